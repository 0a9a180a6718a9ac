/*
 * Builds a button for a dialog's button row: named, never the default on Enter, minimum width.
 */
#include "widgets/DialogButton.h"

#include <QPushButton>

QPushButton* makeButton(const char* name, QWidget* parent, int minimumWidth)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setMinimumWidth(minimumWidth);
    return b;
}
