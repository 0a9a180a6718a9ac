// English wording of the row and spreadsheet commands shared by the table editors.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 1100, "Row Already used. Do you want to overwrite the values?" },
    { 1101, "Error in the Copy values!!! Copy a valid row before Paste it" },
    { 1102, "Error!!! Copy a valid row before Paste it" },
    { 2500, "Copy" },
    { 2501, "Paste" },
    { 2502, "Clear" },
    { 2503, "Undo" },
    { 2504, "Redo" },
    { 2505, "Rows Already used. Do you want to overwrite the values?" },
    { 2506, "Nothing was pasted: the text reaches past the last row or the last column of the table." },
    { 2507, "Nothing was pasted: a value is not accepted by its column." },
    { 2508, "Row: " },
    { 2509, "Column: " },
    { 2510, "Value: " },
    { 2511, "past the last column" },
    { 2644, "Cut" },
    { 2645, "Select All" },
    { 2646, "This command cannot be used with multiple selections: select one block of cells." },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
