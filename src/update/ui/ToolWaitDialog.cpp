/*
 * A modal window shown while the external update tool runs. begin fills its texts in the current
 * language, sets the bar's range to the limit's whole seconds and shows it. setElapsed then takes
 * the milliseconds passed and updates the seconds line and the bar.
 */
#include "update/ui/ToolWaitDialog.h"

#include "state/AppState.h"
#include "update/UpdateTexts.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ToolWaitDialog::ToolWaitDialog(const AppState& state, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("ToolWaitDialog"));
    // CustomizeWindowHint with only WindowTitleHint keeps the title bar but drops its close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);

    L_Tool = new QLabel(this);
    L_Tool->setObjectName(QStringLiteral("L_Tool"));
    L_Tool->setWordWrap(true);
    QFont bold = L_Tool->font();
    bold.setBold(true);
    L_Tool->setFont(bold);
    L_Elapsed = new QLabel(this);
    L_Elapsed->setObjectName(QStringLiteral("L_Elapsed"));
    L_Elapsed->setWordWrap(true);
    L_Hint = new QLabel(this);
    L_Hint->setObjectName(QStringLiteral("L_Hint"));
    L_Hint->setWordWrap(true);
    PB_Elapsed = new QProgressBar(this);
    PB_Elapsed->setObjectName(QStringLiteral("PB_Elapsed"));
    PB_Elapsed->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 20);
    layout->setSpacing(10);
    layout->addWidget(L_Tool);
    layout->addWidget(L_Elapsed);
    layout->addWidget(PB_Elapsed);
    layout->addWidget(L_Hint);
    setMinimumWidth(400);
}

void ToolWaitDialog::begin(const QString& toolName, qint64 limitMs)
{
    setWindowTitle(m_state.text(UpdateText::ToolWaitTitle));
    L_Tool->setText(m_state.text(UpdateText::WaitingForTool) + toolName);
    L_Hint->setText(m_state.text(UpdateText::ToolShowsTransfer));
    m_limitSeconds = limitMs / 1000;
    PB_Elapsed->setRange(0, int(m_limitSeconds));
    // -1 never equals a computed second, so the following setElapsed(0) always writes the line,
    // even when the dialog is reused.
    m_shownSeconds = -1;
    setElapsed(0);
    show();
}

void ToolWaitDialog::setElapsed(qint64 elapsedMs)
{
    // Integer division truncates, so 2999 ms shows 2. The label is only rewritten when the whole
    // second changes.
    const qint64 seconds = elapsedMs / 1000;
    if (seconds == m_shownSeconds)
        return;
    m_shownSeconds = seconds;
    L_Elapsed->setText(m_state.text(UpdateText::SecondsElapsed) + QString::number(seconds)
        + m_state.text(UpdateText::SecondsOf) + QString::number(m_limitSeconds));
    // Capped at the limit, so a call past it keeps the bar full.
    PB_Elapsed->setValue(int(qMin(seconds, m_limitSeconds)));
}
