// Step 5: the EDE export of the open configuration.
#include "app/UCadrixeFirmWare.h"

void TFCadrixeFirmWare::BACnet_EDE_File() {}
