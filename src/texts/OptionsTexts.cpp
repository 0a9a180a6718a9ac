// English wording of the options dialog.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 300, "Software Options" },
    { 301, "Software Options" },
    { 302, "Language" },
    { 303, "Connection Options" },
    { 304, "Selected Language : " },
    { 305, "Page " },
    { 306, " / " },
    { 307, "Previous" },
    { 308, "Next" },
    { 309, "Enable Internet Connection" },
    { 310, "Check Software Update at Start of Program" },
    { 311, "Check Available Update" },
    { 312, "OK" },
    { 313, "Cancel" },
    { 314, "New Version Available. Click Here for more Details" },
    { 315, "No Update Available" },
    { 316, "Do you want to change the Language from " },
    { 317, " to " },
    { 318, "?" },
    { 319, "Software Settings" },
    { 320, "Jump into next field in the tables by pressing the Enter Key" },
    { 321, "Enable Auto Size of Table Columns by Double Click" },
    { 2643, "The language file could not be read, so the language stays as it was: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
