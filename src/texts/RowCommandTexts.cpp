// English wording of the row and spreadsheet commands shared by the table editors.
#include "texts/RowCommandTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { RowCommandText::PasteOverwriteQuestion, "Row Already used. Do you want to overwrite the values?" },
    { RowCommandText::PasteWrongColumns, "Error in the Copy values!!! Copy a valid row before Paste it" },
    { RowCommandText::PasteNothingCopied, "Error!!! Copy a valid row before Paste it" },
    { RowCommandText::Copy, "Copy" },
    { RowCommandText::Paste, "Paste" },
    { RowCommandText::Clear, "Clear" },
    { RowCommandText::Undo, "Undo" },
    { RowCommandText::Redo, "Redo" },
    { RowCommandText::CellPasteOverwriteQuestion, "Rows Already used. Do you want to overwrite the values?" },
    { RowCommandText::PasteOutside,
        "Nothing was pasted: the text reaches past the last row or the last column of the table." },
    { RowCommandText::PasteNotAccepted, "Nothing was pasted: a value is not accepted by its column." },
    { RowCommandText::BadCellRow, "Row: " },
    { RowCommandText::BadCellColumn, "Column: " },
    { RowCommandText::BadCellValue, "Value: " },
    { RowCommandText::PastLastColumn, "past the last column" },
    { RowCommandText::Cut, "Cut" },
    { RowCommandText::SelectAll, "Select All" },
    { RowCommandText::NotOneBlock,
        "This command cannot be used with multiple selections: select one block of cells." },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
