// Step 6: payload check, image compilation and the device update window.
#include "app/UCadrixeFirmWare.h"

#include "image/BankImage.h"
#include "parameters/ParGenDocument.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "update/ui/UBoot.h"

void TFCadrixeFirmWare::Update_Device()
{
    if (const QString stop = checkPayloadThenCompile(m_state, m_state.Lang_Table); !stop.isEmpty()) {
        m_services.dialogs->error(this, stop);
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
    const ParGenLoad parameters = ParGen::load(m_state.parGenPath());
    return parameters.storedInt(QStringLiteral("BACnet_Type"), 0);
}
