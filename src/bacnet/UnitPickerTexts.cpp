// English wording of the engineering-unit picker.
#include "bacnet/UnitPickerTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { UnitPickerText::WindowTitle, "Select the BACnet Engineering Unit" },
    { UnitPickerText::Heading, "Select the BACnet Engineering Unit" },
    { UnitPickerText::Ok, "OK" },
    { UnitPickerText::Cancel, "Cancel" },
    { UnitPickerText::SelectedUnit, "Selected BACnet Engineering Unit" },
    { UnitPickerText::NewUnit, "Select a New BACnet Engineering Unit" },
    { UnitPickerText::TypeLabel, "Select the Type" },
    { UnitPickerText::UnitLabel, "Select Unit" },
    { UnitPickerText::SelectButton, "Select Engineering Unit" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
