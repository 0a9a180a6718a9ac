// Steps of the main window whose work lives in other modules.
#include "app/UCadrixeFirmWare.h"

#include "state/VersionCheck.h"
#include "platform/Services.h"

bool TFCadrixeFirmWare::checkForNewerVersion()
{
    return m_services.http && VersionCheck::Check_Version(*m_services.http);
}
