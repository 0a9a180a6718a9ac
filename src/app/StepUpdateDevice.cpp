// Step 6: payload check, image compilation and the device update window.
#include "app/UCadrixeFirmWare.h"

#include "app/Windows.h"
#include "image/ProjectCompile.h"
#include "parameters/ParGenDocument.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "update/ui/UBoot.h"

void TFCadrixeFirmWare::Update_Device()
{
    // A non-empty text from the check or the compilation stops the step and is shown as an error;
    // the device window opens only when it comes back empty.
    if (const QString stop = checkPayloadThenCompile(m_state, m_state.Lang_Table); !stop.isEmpty()) {
        m_services.dialogs->error(this, stop);
        return;
    }
    if (!m_windows)
        return;
    TFBoot* boot = m_windows->boot();
    // The type is read from the parameter file again on every update, so the window always gets
    // the value stored at that moment.
    boot->BACnetType = Get_Type_BACnet();
    boot->exec();
}

int TFCadrixeFirmWare::Get_Type_BACnet() const
{
    const ParGenLoad parameters = ParGen::load(m_state.parGenPath());
    return parameters.storedInt(QStringLiteral("BACnet_Type"), 0);
}
