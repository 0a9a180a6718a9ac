// English wording of the engineering-unit picker.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

std::span<const Entry> unitPickerTexts()
{
    static const Entry entries[] = {
        {1600, "Select the BACnet Engineering Unit"},
        {1601, "Select the BACnet Engineering Unit"},
    };
    return entries;
}

} // namespace DefaultTexts
