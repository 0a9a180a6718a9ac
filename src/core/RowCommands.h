#pragma once
#include "core/TableData.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// The row commands every table editor offers (Delete, Insert, Copy, Paste
// Row) and the Enter-key jump, on plain table data. They never show
// anything: Paste Row asks its question through a callback and reports its
// refusals as a result, so the window decides how to show them.

// Rows below `row` move up by one; the last row becomes empty.
void Grid_Delete_Row(TableData& table, int row);

// Rows from `row` move down by one, dropping the last row's content; the
// new row is empty, except column 1 which is "Y" when mark_enabled.
void Grid_Insert_Row(TableData& table, int row, bool mark_enabled);

// Replaces the clipboard with the texts of every data column of `row`.
void Grid_Copy_Row(const TableData& table, int row, QStringList& Row_Clipboard);

// A row is in use when a cell outside the check-box columns holds more than blanks.
bool Grid_Row_In_Use(const TableData& table, int row);

enum class PasteResult {
    Pasted,
    Declined, // the user answered No to the overwrite question, or there is no such row
    NoCopy, // no row of this table was copied
    WrongColumnCount, // the copy comes from a table with other columns
};

// The texts Paste Row asks and refuses with, named here below the text table;
// the rest of their list is named in texts/RowCommandTexts.h.
namespace RowCommandText {
// Asked before overwriting a row in use.
inline constexpr int PasteOverwriteQuestion = 1100;
// The copy comes from a table with other columns.
inline constexpr int PasteWrongColumns = 1101;
// No row of this table was copied.
inline constexpr int PasteNothingCopied = 1102;
} // namespace RowCommandText

// Text number of the error to show for a refused paste; 0 when there is none.
int pasteErrorText(PasteResult result);

// Pastes the clipboard into `row`. `copied` says whether the clipboard holds
// a row of this table. confirmOverwrite(RowCommandText::PasteOverwriteQuestion) is asked when
// the row is in use and must return true for Yes.
PasteResult Grid_Paste_Row(TableData& table, int row, bool copied, const QStringList& Row_Clipboard,
    const std::function<bool(int questionText)>& confirmOverwrite);

struct GridCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Where Enter moves the current cell with the jump option on: the next
// visible column, or the first visible column of the next row, wrapping from
// the last row to row 1. No value when the cell stays where it is (a cell in
// the header row or the row-number column, or no visible column).
// visibleColumns lists the visible data columns in ascending order.
std::optional<GridCell> Grid_Enter_Key_Target(
    GridCell current, int lastRow, const QList<int>& visibleColumns);
