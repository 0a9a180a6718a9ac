#include "app/Windows.h"

#include "app/UAbout.h"
#include "app/UCadrixeFirmWare.h"
#include "app/USoftOptions.h"
#include "bacnet/ui/UBACnetAccess.h"
#include "bacnet/ui/UBACnetSlaveSetAccess.h"
#include "bacnet/ui/UBACnet_Eng_Unit.h"
#include "bacnet/ui/UImportEDEFile.h"
#include "image/ui/UDataMap.h"
#include "lorawan/ui/ULoRa_Set_Access.h"
#include "parameters/ui/UParGen.h"
#include "projects/ui/UNew_Project.h"
#include "projects/ui/UOpenConf.h"
#include "update/ui/UBoot.h"

QList<LangWindow*> Windows::inLanguageOrder() const
{
    return { main, newProject, openConf, options, boot, parGen, loraAccess, bacnetAccess, importEde,
        bacnetSlave, engUnit, dataMap };
}

Windows createWindows(AppState& state, Services& services, const QString& programDir)
{
    Windows w;
    w.main = new TFCadrixeFirmWare(state, services, programDir);
    QWidget* owner = w.main;
    w.newProject = new TFNew_Project(state, services, owner);
    w.openConf = new TFOpenConf(state, services, owner);
    w.about = new TFAbout(state, services, owner);
    w.options = new TFSoftOptions(state, services, owner);
    w.options->Change_Language = [main = w.main] { main->Change_Language(); };
    w.parGen = new TFParGen(state, services, owner);
    w.boot = new TFBoot(state, services, owner);
    w.loraAccess = new TFLoRa_Set_Access(state, services, owner);
    w.bacnetAccess = new TFBACnetAccess(state, services, owner);
    w.importEde = new TFImportEDEFile(state, services, owner);
    w.bacnetAccess->setImportDialog(w.importEde);
    w.engUnit = new TFBACnet_Eng_Unit(state, services, owner);
    w.bacnetSlave = new TFBACnetSlaveSetAccess(state, services, owner);
    w.bacnetSlave->setUnitPicker(w.engUnit);
    w.dataMap = new TFDataMap(state, services, owner);
    w.main->setWindows(w);
    return w;
}
