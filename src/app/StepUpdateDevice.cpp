// Step 6: payload check, image compilation and the device update window.
#include "app/UCadrixeFirmWare.h"

void TFCadrixeFirmWare::Update_Device() {}
