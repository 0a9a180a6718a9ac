// English wording of the row and spreadsheet commands shared by the table editors.
#include "texts/RowCommandTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace RowCommandText;

const Entry entries[] = {
    { PasteOverwriteQuestion, "Row Already used. Do you want to overwrite the values?" },
    { PasteWrongColumns, "Error in the Copy values!!! Copy a valid row before Paste it" },
    { PasteNothingCopied, "Error!!! Copy a valid row before Paste it" },
    { Copy, "Copy" },
    { Paste, "Paste" },
    { Clear, "Clear" },
    { Undo, "Undo" },
    { Redo, "Redo" },
    { CellPasteOverwriteQuestion, "Rows Already used. Do you want to overwrite the values?" },
    { PasteOutside,
        "Nothing was pasted: the text reaches past the last row or the last column of the table." },
    { PasteNotAccepted, "Nothing was pasted: a value is not accepted by its column." },
    { BadCellRow, "Row: " },
    { BadCellColumn, "Column: " },
    { BadCellValue, "Value: " },
    { PastLastColumn, "past the last column" },
    { Cut, "Cut" },
    { SelectAll, "Select All" },
    { NotOneBlock, "This command cannot be used with multiple selections: select one block of cells." },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
