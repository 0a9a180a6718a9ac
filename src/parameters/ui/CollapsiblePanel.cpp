/*
 * Builds a checkable heading button above a body widget whose vertical layout holds the rows.
 * Toggling the heading runs setExpanded, which keeps the check state, the arrow and the body's
 * visibility in step. A panel starts expanded.
 */
#include "parameters/ui/CollapsiblePanel.h"

#include <QToolButton>
#include <QVBoxLayout>

CollapsiblePanel::CollapsiblePanel(const QString& objectName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(objectName);

    m_heading = new QToolButton(this);
    m_heading->setObjectName(objectName + QStringLiteral("_Heading"));
    m_heading->setCheckable(true);
    m_heading->setChecked(true);
    m_heading->setArrowType(Qt::DownArrow);
    m_heading->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_heading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_heading->setAutoRaise(false);
    m_heading->setStyleSheet(
        QStringLiteral("QToolButton { font-weight: bold; text-align: left; padding: 4px 6px;"
                       " border: 1px solid #9fb3c8; border-radius: 2px;"
                       " background-color: #dde6ef; color: #1f4e79; }"));

    m_body = new QWidget(this);
    m_body->setObjectName(objectName + QStringLiteral("_Body"));
    m_rows = new QVBoxLayout(m_body);
    m_rows->setContentsMargins(8, 6, 8, 8);
    m_rows->setSpacing(5);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_heading);
    layout->addWidget(m_body);

    // A click toggles the button, which calls setExpanded; setExpanded's own setChecked emits
    // nothing further because the state already matches.
    connect(m_heading, &QToolButton::toggled, this, &CollapsiblePanel::setExpanded);
}

void CollapsiblePanel::setHeading(const QString& text) { m_heading->setText(text); }
QString CollapsiblePanel::heading() const { return m_heading->text(); }
void CollapsiblePanel::addRow(QWidget* row) { m_rows->addWidget(row); }

bool CollapsiblePanel::isExpanded() const { return m_heading->isChecked(); }

// Also called directly by code that unfolds a panel; the arrow points down when open and right
// when folded, and the hidden body takes no room.
void CollapsiblePanel::setExpanded(bool expanded)
{
    m_heading->setChecked(expanded);
    m_heading->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_body->setVisible(expanded);
}
