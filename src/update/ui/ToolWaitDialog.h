#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
struct AppState;

// Shown over the update window while the update tool runs: the tool's name,
// the seconds waited and the most the configurator waits. The user cannot
// close it; it goes when the wait ends.
class ToolWaitDialog : public QDialog {
    Q_OBJECT
public:
    ToolWaitDialog(const AppState& state, QWidget* parent);

    // Worded in the current language, at 0 seconds, and shown modal.
    void begin(const QString& toolName, qint64 limitMs);
    void setElapsed(qint64 elapsedMs);

    // Escape and the close box must not end the wait.
    void reject() override { }

    QLabel* L_Tool;
    QLabel* L_Elapsed;
    QLabel* L_Hint;
    QProgressBar* PB_Elapsed;

private:
    const AppState& m_state;
    qint64 m_limitSeconds = 0;
    qint64 m_shownSeconds = -1;
};
