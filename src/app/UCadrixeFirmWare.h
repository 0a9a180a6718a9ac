#pragma once
#include "widgets/LangWindow.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QTimer;
class QToolButton;
class QPushButton;
class Windows;
struct AppState;
struct Services;

// The main window: the numbered steps of a configuration's life.
class TFCadrixeFirmWare : public QWidget, public LangWindow {
    Q_OBJECT
public:
    // Runs FormCreate: folders, settings, language, last configuration.
    TFCadrixeFirmWare(
        AppState& state, Services& services, const QString& programDir, QWidget* parent = nullptr);

    // The program's other windows, for the steps and Change_Language.
    void setWindows(Windows* windows) { m_windows = windows; }

    void Set_Lang() override;
    void Change_Language();
    void Btn_Click(QObject* sender);
    void Create_New_Project();
    void Open_Project();
    void Save_Setting();
    void BACnet_EDE_File();
    // Asks where, in which format and whether with the keys, then writes the report.
    void Write_Report();
    void Update_Device();
    // The open project's BACnet type: 0 BACnet/IP, 1 MS/TP; 0 without a readable value.
    int Get_Type_BACnet() const;
    void Timer_UpdateTimer();
    // Enables the version-check timer exactly when both internet options are on.
    void applyTimerOptions();

    QLabel* L_SW_Code;
    QLabel* L_SW_Desc;
    QLabel* LL_Update;
    QToolButton* Btn_Info;
    QToolButton* Btn_Opz;
    QToolButton* Btn_Close;
    QLabel* L_Begin;
    QLabel* L_Name_Conf;
    QLabel* L_Name_Conf_L2;
    QLabel* L_Step[8];
    QPushButton* Btn_New;
    QPushButton* Btn_Open;
    QPushButton* Btn_Prm_Gen;
    QPushButton* Btn_LoRaWAN_Access;
    QPushButton* Btn_BACnet_SetAccess;
    QPushButton* Btn_Data_Map; // beside step 4: the map of both data areas
    QPushButton* Btn_BACnet_EDE_File;
    QPushButton* Btn_Report; // beside step 5: the commissioning report
    QPushButton* Btn_CreateBin;
    QLabel* L_Velmora;
    QTimer* Timer_Update;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const QString& programDir);
    // Sets a settings file that cannot be read aside and tells the user where.
    void keepDamagedSettings(const QString& reason);
    void buildLayout();
    void setConfigurationFrame();
    // The version check; true when the server offers a newer version.
    bool checkForNewerVersion();
    void startTimerForNextCheck();

    AppState& m_state;
    Services& m_services;
    Windows* m_windows = nullptr;
    bool m_versionChecked = false;
    // A settings file that could not be read and could not be set aside either.
    bool m_damagedSettingsInPlace = false;
    qint64 m_nextCheckAtMs = 0; // on the clock's monotonic time
};
