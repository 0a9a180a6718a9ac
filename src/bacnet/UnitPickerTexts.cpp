// English wording of the engineering-unit picker.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 1600, "Select the BACnet Engineering Unit" },
    { 1601, "Select the BACnet Engineering Unit" },
    { 1602, "OK" },
    { 1603, "Cancel" },
    { 1604, "Selected BACnet Engineering Unit" },
    { 1605, "Select a New BACnet Engineering Unit" },
    { 1606, "Select the Type" },
    { 1607, "Select Unit" },
    { 1608, "Select Engineering Unit" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
