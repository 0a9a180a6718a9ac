/*
 * Owns the main window and creates every other window the first time its getter is called. created
 * builds each window with the shared state and services and the main window as parent, then hands
 * back the same pointer on every later call. A few getters also wire a new window to another one
 * it needs right after making it: the main window's re-labelling, the import dialog, or the unit
 * picker. inLanguageOrder lists only the windows made so far, with the main window first.
 */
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

Windows::Windows(AppState& state, Services& services, const QString& programDir)
    : m_state(state)
    , m_services(services)
    , m_main(new TFCadrixeFirmWare(state, services, programDir))
{
    m_main->setWindows(this);
}

// Every other window is made with the main window as its Qt parent, so deleting it deletes them
// too.
Windows::~Windows() { delete m_main; }

// Every window's constructor applies the current texts, and none of them runs
// an event loop, so nothing can ask for the same window while it is made.
template <class Window> Window* Windows::created(Window*& window)
{
    if (!window)
        window = new Window(m_state, m_services, m_main);
    return window;
}

TFNew_Project* Windows::newProject() { return created(m_newProject); }
TFOpenConf* Windows::openConf() { return created(m_openConf); }
TFAbout* Windows::about() { return created(m_about); }
TFParGen* Windows::parGen() { return created(m_parGen); }
TFBoot* Windows::boot() { return created(m_boot); }
TFLoRa_Set_Access* Windows::loraAccess() { return created(m_loraAccess); }
TFImportEDEFile* Windows::importEde() { return created(m_importEde); }
TFBACnet_Eng_Unit* Windows::engUnit() { return created(m_engUnit); }
TFDataMap* Windows::dataMap() { return created(m_dataMap); }

TFSoftOptions* Windows::options()
{
    // The callback is set only on the first creation, and it captures the main window pointer
    // rather than this object.
    if (!m_options)
        created(m_options)->Change_Language = [main = m_main] { main->Change_Language(); };
    return m_options;
}

TFBACnetAccess* Windows::bacnetAccess()
{
    // Asking for the access window also creates the import dialog if needed, so the one import
    // dialog is shared with later callers of importEde.
    if (!m_bacnetAccess)
        created(m_bacnetAccess)->setImportDialog(importEde());
    return m_bacnetAccess;
}

TFBACnetSlaveSetAccess* Windows::bacnetSlave()
{
    if (!m_bacnetSlave)
        created(m_bacnetSlave)->setUnitPicker(engUnit());
    return m_bacnetSlave;
}

QList<LangWindow*> Windows::inLanguageOrder() const
{
    QList<LangWindow*> windows;
    // Null entries are windows not yet asked for and are skipped, so the order stays fixed while
    // the list grows.
    for (LangWindow* w :
        std::initializer_list<LangWindow*> { m_main, m_newProject, m_openConf, m_options, m_boot, m_parGen,
            m_loraAccess, m_bacnetAccess, m_importEde, m_bacnetSlave, m_engUnit, m_dataMap }) {
        if (w)
            windows.append(w);
    }
    return windows;
}
