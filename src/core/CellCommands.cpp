/*
 * Copies, pastes and clears grid cells on a TableData, and checks each pasted text against its
 * column's CellRule before any cell is written. Grid_Paste_Cells first parses the clipboard text
 * with fromSpreadsheetText and chooses between filling the selection and laying a block. It then
 * gathers accepted values through acceptedCellText, asks confirmOverwrite at most once, and only
 * after that writes. Grid_Cells_Block and inReadingOrder decide whether a selection is one
 * rectangle over the visible columns.
 */
#include "core/CellCommands.h"

#include "core/SpreadsheetText.h"
#include "core/TableHistory.h"

#include <algorithm>
#include <tuple>

namespace {

// The stored spellings of check-box cells; copy and clear turn every check-box cell into one of
// these two.
const QString Checked = QStringLiteral("Y");
const QString Unchecked = QStringLiteral("N");

std::optional<QString> checkBoxText(const QString& text)
{
    // Trimmed and lowered first, so " TRUE " gives "Y" and "" or " 0 " give "N"; any other text,
    // such as "yes", is refused.
    const QString t = text.trimmed().toLower();
    if (t == u"y" || t == u"1" || t == u"true" || t == u"x")
        return Checked;
    if (t == u"n" || t == u"0" || t == u"false" || t.isEmpty())
        return Unchecked;
    return std::nullopt;
}

std::optional<QString> listItem(const QStringList& items, const QString& text)
{
    // Returns the list's own spelling, so pasting "auto" into a list holding "Auto" stores "Auto";
    // the first match wins.
    for (const QString& item : items) {
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return item;
    }
    return std::nullopt;
}

} // namespace

bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

QString controlsAsBlanks(QString text)
{
    std::replace_if(text.begin(), text.end(), isControlCharacter, QChar(u' '));
    return text;
}

std::optional<QString> acceptedCellText(const CellRule& rule, const QString& text)
{
    // A read-only column refuses every text, the empty one included.
    if (rule.readOnly)
        return std::nullopt;
    switch (rule.kind) {
    case CellRule::Kind::CheckBox:
        return checkBoxText(text);
    case CellRule::Kind::List:
        // An empty text clears the cell, as Clear does.
        return text.isEmpty() ? std::optional<QString>(text) : listItem(rule.items, text);
    case CellRule::Kind::EditableList:
        // A matching text is stored in the item's spelling and skips the checks below; any other
        // text falls through and is checked as free text.
        if (const auto item = listItem(rule.items, text))
            return item;
        break;
    case CellRule::Kind::Text:
        break;
    }
    // Only Text cells and unmatched EditableList texts reach these checks; with maxLength 4,
    // "12345" is refused.
    if (holdsControlCharacter(text))
        return std::nullopt;
    if (rule.maxLength > 0 && text.size() > rule.maxLength)
        return std::nullopt;
    if (!rule.allowedCharacters.isEmpty() && !std::all_of(text.begin(), text.end(), [&](QChar c) {
            return rule.allowedCharacters.contains(c);
        }))
        return std::nullopt;
    return text;
}

QList<GridCell> inReadingOrder(QList<GridCell> cells)
{
    // Sorting puts equal cells side by side, which std::unique needs to drop the duplicates.
    std::sort(cells.begin(), cells.end(), [](const GridCell& a, const GridCell& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

QList<int> blockColumns(const CellBlock& block, const QList<int>& columns)
{
    QList<int> inBlock;
    for (int c : columns) {
        // Hidden columns between left and right are not in `columns`, so they are skipped.
        if (c >= block.left && c <= block.right)
            inBlock.append(c);
    }
    return inBlock;
}

std::optional<CellBlock> Grid_Cells_Block(const QList<GridCell>& cells, const QList<int>& columns)
{
    if (cells.isEmpty())
        return std::nullopt;
    const CellBlock b = boundingBlock(cells);
    const QList<int> inBlock = blockColumns(b, columns);
    // Example: cells (2,3),(2,5),(3,3),(3,5) with columns {3,5} rebuild exactly, so a hidden
    // column 4 does not break the block; cells (2,3),(3,5) alone rebuild to four cells and give no
    // value.
    QList<GridCell> block;
    for (int r = b.top; r <= b.bottom; ++r) {
        for (int c : inBlock)
            block.append({ r, c });
    }
    if (inReadingOrder(cells) != block)
        return std::nullopt;
    return b;
}

QList<QStringList> Grid_Copy_Cells(const TableData& table, const QList<int>& rows, const QList<int>& columns)
{
    QList<QStringList> block;
    block.reserve(rows.size());
    for (int r : rows) {
        QStringList cells;
        cells.reserve(columns.size());
        for (int c : columns) {
            const QString& text = table.cell(r, c);
            // A check-box cell holding anything but "Y" is copied as "N".
            cells.append(table.isCheckBoxColumn(c) ? (text == Checked ? Checked : Unchecked) : text);
        }
        block.append(cells);
    }
    return block;
}

CellPasteResult Grid_Paste_Cells(TableData& table, const QList<GridCell>& selection,
    const QList<int>& columns, const QString& text, const std::function<CellRule(int column)>& rule,
    const std::function<bool(int questionText)>& confirmOverwrite)
{
    using Outcome = CellPasteResult::Outcome;
    const QList<QStringList> block = fromSpreadsheetText(text);
    if (block.isEmpty() || selection.isEmpty())
        return {};
    CellPasteResult pasted { Outcome::Pasted, {}, {}, {}, false, {} };

    // Every cell is checked before any is written.
    QList<CellChange> writes;
    const auto take = [&](int row, int column, const QString& value) {
        const auto accepted = acceptedCellText(rule(column), value);
        if (accepted)
            writes.append({ row, column, {}, *accepted });
        return accepted.has_value();
    };
    const auto notAccepted = [](int row, int column, const QString& value) {
        return CellPasteResult { Outcome::NotAccepted, { row, column }, value, {}, false, {} };
    };

    // Fill mode needs one value and more than one selected cell; a single selected cell takes even
    // one value through block mode.
    if (block.size() == 1 && block.front().size() == 1 && selection.size() > 1) {
        const QList<GridCell> cells = inReadingOrder(selection);
        for (const GridCell& cell : cells) {
            // A selected cell outside the table declines the whole paste with nothing written.
            if (!table.contains(cell.row, cell.column))
                return {};
            if (!take(cell.row, cell.column, block.front().front()))
                return notAccepted(cell.row, cell.column, block.front().front());
        }
        pasted.block = boundingBlock(cells);
        pasted.filled = true;
    } else {
        const auto selected = Grid_Cells_Block(selection, columns);
        if (!selected)
            return { Outcome::NotOneBlock, {}, {}, {}, false, {} };
        const GridCell at { selected->top, selected->left };
        // first is the index of the block's left column among the visible columns; the pasted
        // columns step on from it, skipping hidden ones.
        const qsizetype first = columns.indexOf(at.column);
        if (first < 0 || !table.contains(at.row, at.column))
            return {};
        // width is the longest pasted row; shorter rows get empty texts, and those must pass the
        // rule as well.
        qsizetype width = 0;
        for (const QStringList& cells : block)
            width = std::max(width, cells.size());
        writes.reserve(block.size() * width);
        for (qsizetype i = 0; i < block.size(); ++i) {
            const int row = at.row + int(i);
            for (qsizetype j = 0; j < width; ++j) {
                const QString value = j < block[i].size() ? block[i][j] : QString();
                const qsizetype k = first + j;
                // Example: columns {1,2,4} and a paste three wide at column 2 give columns 2, 4
                // and then 0, which stops the paste as Outside.
                const int column = k < columns.size() ? columns[k] : 0;
                if (row > table.rowCount() || column == 0)
                    return { Outcome::Outside, { row, column }, value, {}, false, {} };
                if (!take(row, column, value))
                    return notAccepted(row, column, value);
            }
        }
        // The right edge is the last visible column used, not left plus width minus one.
        pasted.block = { at.row, at.column, at.row + int(block.size()) - 1, columns[first + width - 1] };
    }

    // The writes go row by row, so each row written is looked at once.
    int lastRow = 0;
    for (const CellChange& w : writes) {
        if (w.row == lastRow)
            continue;
        lastRow = w.row;
        if (Grid_Row_In_Use(table, w.row)) {
            // No leaves the table unchanged and returns the default, Declined, result.
            if (!confirmOverwrite(RowCommandText::CellPasteOverwriteQuestion))
                return {};
            break;
        }
    }
    pasted.written.reserve(writes.size());
    for (const CellChange& w : writes) {
        table.setCell(w.row, w.column, w.after);
        pasted.written.append({ w.row, w.column });
    }
    pasted.cell = { pasted.block.top, pasted.block.left };
    return pasted;
}

void Grid_Clear_Cells(TableData& table, const QList<GridCell>& cells)
{
    // A check-box cell is cleared to "N", not to an empty text.
    for (const GridCell& cell : cells)
        table.setCell(cell.row, cell.column, table.isCheckBoxColumn(cell.column) ? Unchecked : QString());
}
