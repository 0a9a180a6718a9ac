#pragma once
#include "platform/StartProgram.h"
#include "widgets/LangWindow.h"

#include <QDialog>
#include <QPointer>

class HeaderStrip;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class ToolWaitDialog;
struct AppState;
struct Services;

// Device update window: the device's address and what to write, then a ping,
// the update script and the external update tool.
class TFBoot : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFBoot(AppState& state, Services& services, QWidget* parent = nullptr);
    ~TFBoot() override;

    void Set_Lang() override;
    // Prepares the window; runs on every opening.
    void FormShow();
    // Pings the device and, when it answers, writes the script and runs the tool.
    void Btn_UpdateClick();
    // True when the device answered; ping_res tells how the last request ended.
    // Leaving the window ends it at once with false.
    bool Send_Ping();
    // Writes the update script from the window's current values.
    bool Compile_XML_Parameter_New_Boot(QString* error);
    // The four address boxes joined by ".", exactly as typed.
    QString typedAddress() const;
    // The window as while the ping runs: the status line names the address,
    // the cursor is busy, Execute and the choices wait. Off: as before.
    void setChecking(bool checking);
    // True while the update tool left running at the end of the wait still
    // runs. Once it has ended it is collected here and a new update may start.
    bool toolStillRunning();

    int BACnetType = 0;
    int ping_res = 0;

    HeaderStrip* P_Title;
    QWidget* P_IP_Address;
    QLabel* L_IP_Address;
    QLineEdit* E_IP1;
    QLineEdit* E_IP2;
    QLineEdit* E_IP3;
    QLineEdit* E_IP4;
    QWidget* P_Options;
    QLabel* L_Update_Option;
    QComboBox* CB_Update_Options;
    QCheckBox* CB_Update_Option_Read_Back;
    QWidget* P_Button;
    // One line above the buttons: the ping under way, or how the tool ended.
    QLabel* L_Status;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_Update;
    // Over this window while the update tool runs.
    ToolWaitDialog* W_Tool_Wait;
    // Looks now and then at a tool left running, until it has ended.
    QTimer* T_Tool_Watch;

    // Cancel, Escape and the close box. While the ping runs they end the
    // update there; while the tool runs the window stays.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Status { None, Checking, ToolEnded, ToolStillRunning };

    QLineEdit* addressBox(int index) const;
    // A whole address put into a box (pasted, dropped) fills it and the boxes after it.
    void spreadAddress(int index, const QString& text);
    void setStatus(Status status, qint64 exitStatus = 0);
    // The status line in the current language.
    void showStatus();
    QString toolEndWording(qint64 exitStatus) const;
    void Run_Update();
    // Starts the tool and waits for it with W_Tool_Wait shown, the windows painting.
    ProgramRun Run_Update_Tool(const QString& tool);

    AppState& m_state;
    Services& m_services;
    bool m_updating = false;
    bool m_left = false; // the user left the window during the update
    bool m_waitingForTool = false;
    bool m_checking = false;
    QPointer<QWidget> m_focusBeforeCheck;
    Status m_status = Status::None;
    qint64 m_statusExit = 0; // Status::ToolEnded: the tool's exit status
    QString m_checkedAddress;
    bool m_toolLeftRunning = false;
    qint64 m_toolLeftRunningId = 0;
    QString m_boxTexts[4]; // what each address box held before its last change
    bool m_spreading = false;
};
