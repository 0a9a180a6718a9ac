// Step 6: payload check, image compilation and the device update window.
#include "app/UCadrixeFirmWare.h"

#include "state/AppState.h"
#include "image/BankImage.h"
#include "lorawan/PayloadCheck.h"
#include "parameters/ParGenDocument.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "update/ui/UBoot.h"

void TFCadrixeFirmWare::Update_Device()
{
    const PayloadCheckResult payload
        = Check_Config_LoraWAN(m_state.parGenPath(), m_state.loRaWANAccessPath());
    if (!payload.error.isEmpty()) {
        m_services.dialogs->error(this, payload.error);
        return;
    }
    if (!payload.fits) {
        m_services.dialogs->error(this, m_state.text(30));
        return;
    }
    QString error;
    // A compilation that is abandoned, or bank files that cannot be written,
    // end the step: the tool must never get images other than this project's.
    if (!compileProjectBanks(m_state.Project_Path, &error)) {
        m_services.dialogs->error(this, error);
        return;
    }
    if (!m_windows.boot)
        return;
    m_windows.boot->BACnetType = Get_Type_BACnet();
    m_windows.boot->Form_Type = 1;
    m_windows.boot->exec();
}

int TFCadrixeFirmWare::Get_Type_BACnet() const
{
    const ParGenLoad parameters = loadParGen(m_state.parGenPath());
    return parameters.storedInt(QStringLiteral("BACnet_Type"), 0);
}
