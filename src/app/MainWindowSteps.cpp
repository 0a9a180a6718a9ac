// Steps of the main window whose work lives in other modules.
#include "app/UCadrixeFirmWare.h"

bool TFCadrixeFirmWare::checkForNewerVersion() { return false; }
