/*
 * Row commands on a TableData whose rows and columns count from 1; delete and insert shift rows by
 * copying each over its neighbour, so the row count never changes. Grid_Paste_Row checks the
 * clipboard's origin, width and target row and asks confirmOverwrite only for a row in use, and
 * pasteErrorText turns its refusals into text numbers.
 */
#include "core/RowCommands.h"

#include <algorithm>

void Grid_Delete_Row(TableData& table, int row)
{
    const int last = table.rowCount();
    if (row < 1 || row > last)
        return;
    // Ascending, so each row is read before it is overwritten: deleting row 2 of 4 copies 3 to 2
    // and 4 to 3, then clears 4.
    for (int r = row; r < last; ++r)
        table.copyRow(r + 1, r);
    table.clearRow(last);
}

void Grid_Insert_Row(TableData& table, int row, bool mark_enabled)
{
    const int last = table.rowCount();
    if (row < 1 || row > last)
        return;
    // Descending, so each row moves before it is overwritten: inserting at 2 of 4 copies 3 to 4
    // and 2 to 3, then clears 2.
    for (int r = last - 1; r >= row; --r)
        table.copyRow(r, r + 1);
    table.clearRow(row);
    if (mark_enabled)
        table.setCell(row, 1, QStringLiteral("Y"));
}

void Grid_Copy_Row(const TableData& table, int row, QStringList& Row_Clipboard)
{
    Row_Clipboard.clear();
    for (int c = 1; c <= table.columnCount(); ++c)
        Row_Clipboard.append(table.cell(row, c));
}

bool Grid_Row_In_Use(const TableData& table, int row)
{
    for (int c = 1; c <= table.columnCount(); ++c) {
        // Check-box columns are ignored, so a row with only its boxes set is overwritten without a
        // question.
        if (!table.isCheckBoxColumn(c) && !table.cell(row, c).trimmed().isEmpty())
            return true;
    }
    return false;
}

int pasteErrorText(PasteResult result)
{
    switch (result) {
    case PasteResult::NoCopy:
        return RowCommandText::PasteNothingCopied;
    case PasteResult::WrongColumnCount:
        return RowCommandText::PasteWrongColumns;
    case PasteResult::Pasted:
    case PasteResult::Declined:
        break;
    }
    return 0;
}

PasteResult Grid_Paste_Row(TableData& table, int row, bool copied, const QStringList& Row_Clipboard,
    const std::function<bool(int questionText)>& confirmOverwrite)
{
    if (!copied)
        return PasteResult::NoCopy;
    // Refusals are tried in this order: no copy first, then the width, then the row range.
    if (table.columnCount() != Row_Clipboard.size())
        return PasteResult::WrongColumnCount;
    if (row < 1 || row > table.rowCount())
        return PasteResult::Declined;
    if (Grid_Row_In_Use(table, row) && !confirmOverwrite(RowCommandText::PasteOverwriteQuestion))
        return PasteResult::Declined;
    table.setRow(row, Row_Clipboard);
    return PasteResult::Pasted;
}

std::optional<GridCell> Grid_Enter_Key_Target(GridCell current, int lastRow, const QList<int>& visibleColumns)
{
    if (current.row < 1 || current.column < 1 || visibleColumns.isEmpty() || lastRow < 1)
        return std::nullopt;
    // upper_bound finds the first visible column past the current one, even when the current one
    // is hidden; with {1,3,5}, column 3 goes to 5, and column 5 on the last row goes to row 1,
    // column 1.
    const auto next = std::upper_bound(visibleColumns.begin(), visibleColumns.end(), current.column);
    if (next != visibleColumns.end())
        return GridCell { current.row, *next };
    const int row = current.row >= lastRow ? 1 : current.row + 1;
    return GridCell { row, visibleColumns.front() };
}
