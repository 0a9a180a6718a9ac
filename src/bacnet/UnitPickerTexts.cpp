// English wording of the engineering-unit picker.
#include "bacnet/UnitPickerTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace UnitPickerText;

const Entry entries[] = {
    { WindowTitle, "Select the BACnet Engineering Unit" },
    { Heading, "Select the BACnet Engineering Unit" },
    { Ok, "OK" },
    { Cancel, "Cancel" },
    { SelectedUnit, "Selected BACnet Engineering Unit" },
    { NewUnit, "Select a New BACnet Engineering Unit" },
    { TypeLabel, "Select the Type" },
    { UnitLabel, "Select Unit" },
    { SelectButton, "Select Engineering Unit" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
