#pragma once
#include <QList>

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
class QString;

// Every window of the program, created once at start-up in a fixed order.
struct Windows {
    TFCadrixeFirmWare* main = nullptr;
    TFNew_Project* newProject = nullptr;
    TFOpenConf* openConf = nullptr;
    TFAbout* about = nullptr;
    TFSoftOptions* options = nullptr;
    TFParGen* parGen = nullptr;
    TFBoot* boot = nullptr;
    TFLoRa_Set_Access* loraAccess = nullptr;
    TFBACnetAccess* bacnetAccess = nullptr;
    TFImportEDEFile* importEde = nullptr;
    TFBACnet_Eng_Unit* engUnit = nullptr;
    TFBACnetSlaveSetAccess* bacnetSlave = nullptr;
    TFDataMap* dataMap = nullptr;

    // The windows in the order Change_Language re-labels them.
    QList<LangWindow*> inLanguageOrder() const;
};

// Creates the main window (which runs its start-up) and then every other
// window in the documented order. The other windows are children of the
// main window, so deleting it deletes them all.
Windows createWindows(AppState& state, Services& services, const QString& programDir);
