#pragma once
#include <QList>
#include <QString>

class LangWindow;
class TFCadrixeFirmWare;
class TFNew_Project;
class TFOpenConf;
class TFAbout;
class TFSoftOptions;
class TFParGen;
class TFBoot;
class TFLoRa_Set_Access;
class TFBACnetAccess;
class TFImportEDEFile;
class TFBACnet_Eng_Unit;
class TFBACnetSlaveSetAccess;
class TFDataMap;
struct AppState;
struct Services;

// Every window of the program. The main window is created with this object
// and runs the start-up; every other window is created the first time it is
// asked for, as a child of the main window, so it starts in the language
// chosen by then. A window once created stays until the main window goes,
// so there is never a second one of a kind; an editor still rebuilds itself
// from its document at every opening.
class Windows {
public:
    Windows(AppState& state, Services& services, const QString& programDir);
    // Deletes the main window and with it every other.
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    TFCadrixeFirmWare* main() const { return m_main; }
    TFNew_Project* newProject();
    TFOpenConf* openConf();
    TFAbout* about();
    TFSoftOptions* options();
    TFParGen* parGen();
    TFBoot* boot();
    TFLoRa_Set_Access* loraAccess();
    TFBACnetAccess* bacnetAccess();
    TFImportEDEFile* importEde();
    TFBACnet_Eng_Unit* engUnit();
    TFBACnetSlaveSetAccess* bacnetSlave();
    TFDataMap* dataMap();

    // The windows created so far, in the order Change_Language re-labels them.
    QList<LangWindow*> inLanguageOrder() const;

private:
    template <class Window> Window* created(Window*& window);

    AppState& m_state;
    Services& m_services;
    TFCadrixeFirmWare* m_main = nullptr;
    TFNew_Project* m_newProject = nullptr;
    TFOpenConf* m_openConf = nullptr;
    TFAbout* m_about = nullptr;
    TFSoftOptions* m_options = nullptr;
    TFParGen* m_parGen = nullptr;
    TFBoot* m_boot = nullptr;
    TFLoRa_Set_Access* m_loraAccess = nullptr;
    TFBACnetAccess* m_bacnetAccess = nullptr;
    TFImportEDEFile* m_importEde = nullptr;
    TFBACnet_Eng_Unit* m_engUnit = nullptr;
    TFBACnetSlaveSetAccess* m_bacnetSlave = nullptr;
    TFDataMap* m_dataMap = nullptr;
};
