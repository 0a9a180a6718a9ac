#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

class HeaderStrip;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppState;
struct Services;

// Device update window: the device's address and what to write, then a ping,
// the update script and the external update tool.
class TFBoot : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFBoot(AppState& state, Services& services, QWidget* parent = nullptr);

    void Set_Lang() override;
    // Prepares the window; runs on every opening.
    void FormShow();
    // Pings the device and, when it answers, writes the script and runs the tool.
    void Btn_UpdateClick();
    // True when the device answered; ping_res tells how the last request ended.
    bool Send_Ping();
    // Writes the update script from the window's current values.
    bool Compile_XML_Parameter_New_Boot(QString* error);
    // The four address boxes joined by ".", exactly as typed.
    QString typedAddress() const;

    int Form_Type = 1; // 1: update over Ethernet, the only kind this model uses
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
    QPushButton* Btn_Cancel;
    QPushButton* Btn_Update;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addressBox(int index) const;

    AppState& m_state;
    Services& m_services;
    bool m_updating = false;
};
