// English wording of the row commands shared by the table editors.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 1100, "Row Already used. Do you want to overwrite the values?" },
    { 1101, "Error in the Copy values!!! Copy a valid row before Paste it" },
    { 1102, "Error!!! Copy a valid row before Paste it" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
