/*
 * Builds the title strip that dialogs put across their top, and the layout that places it above a
 * dialog's body. The strip paints its own background and white text through its palette. It shows
 * the software code in a large bold font, with the subtitle label taking the remaining width.
 * stackUnderHeader uses zero margins and spacing so the strip reaches every edge of the window.
 */
#include "widgets/HeaderStrip.h"

#include "state/Identity.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HeaderStrip::HeaderStrip(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HeaderStrip"));
    // Without autofill, the Window colour set below would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x79));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    L_SW_Code = new QLabel(QString::fromLatin1(Identity::SW_Code), this);
    L_SW_Code->setObjectName(QStringLiteral("L_SW_Code"));
    QFont big = L_SW_Code->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    L_SW_Code->setFont(big);

    L_SW_Desc = new QLabel(this);
    L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    QFont sub = L_SW_Desc->font();
    sub.setPointSizeF(sub.pointSizeF() * 1.15);
    L_SW_Desc->setFont(sub);
    // A long subtitle takes a second line rather than widening the window.
    L_SW_Desc->setWordWrap(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(16);
    layout->addWidget(L_SW_Code);
    // Stretch 1 gives the subtitle all spare width; the code label keeps its natural size.
    layout->addWidget(L_SW_Desc, 1);
}

QVBoxLayout* stackUnderHeader(QWidget* window, HeaderStrip* header, QLayout* body, int stretch)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addLayout(body, stretch);
    return layout;
}
