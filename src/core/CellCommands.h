#pragma once
#include "core/RowCommands.h"
#include "core/TableData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

// The spreadsheet commands of the table editors on plain table data: copy a
// block of cells as clipboard text, paste such text, clear cells. Like the
// row commands they show nothing; the grid words their results.

// What a column takes when a text is pasted into it, the same as it takes
// from the keyboard.
struct CellRule {
    enum class Kind {
        Text, // any text
        List, // one of items only
        EditableList, // any text; an item's text is stored in the list's spelling
        CheckBox, // "Y" or "N"
    };
    Kind kind = Kind::Text;
    QStringList items;
    QString allowedCharacters; // the characters the key filter lets through; empty: any
    int maxLength = 0; // 0: no limit
    bool readOnly = false;
};

// The text the cell stores when `text` is pasted into it, or no value when
// the column refuses it. Lists match ignoring case; check boxes take Y/N,
// 1/0, true/false and x/empty, ignoring case. No column takes a control
// character (a tab, a line break or any other below the blank): the EDE
// files and the spreadsheets the cells go to would split the cell there.
std::optional<QString> acceptedCellText(const CellRule& rule, const QString& text);

// A character below the blank (U+0000 to U+001F): no cell takes one.
inline bool isControlCharacter(QChar c) { return c.unicode() < 0x20; }
// Whether text holds a control character.
bool holdsControlCharacter(const QString& text);
// The text with each control character as a blank, as a line editor shows it.
QString controlsAsBlanks(QString text);

// The smallest block of rows and columns that holds every cell (anything
// with a row and a column); cells must not be empty.
struct CellBlock {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};
template <class Cells> CellBlock boundingBlock(const Cells& cells)
{
    CellBlock b { cells.front().row, cells.front().column, cells.front().row, cells.front().column };
    for (const auto& cell : cells) {
        b.top = std::min(b.top, cell.row);
        b.bottom = std::max(b.bottom, cell.row);
        b.left = std::min(b.left, cell.column);
        b.right = std::max(b.right, cell.column);
    }
    return b;
}

// The cells sorted row by row, then by column, each once.
QList<GridCell> inReadingOrder(QList<GridCell> cells);

// The columns of `columns` (the visible columns in ascending order) from the
// block's left to its right.
QList<int> blockColumns(const CellBlock& block, const QList<int>& columns);

// The cells as one block: every column of `columns` (the visible columns in
// ascending order) between the first and the last, on every row between the
// first and the last, and no other cell. No value when the cells leave a gap,
// as cells picked apart with Ctrl+click do, or there are none.
std::optional<CellBlock> Grid_Cells_Block(const QList<GridCell>& cells, const QList<int>& columns);

// The texts of the block rows x columns, for the clipboard; check-box cells
// are "Y" or "N".
QList<QStringList> Grid_Copy_Cells(const TableData& table, const QList<int>& rows, const QList<int>& columns);

struct CellPasteResult {
    enum class Outcome {
        Pasted,
        Declined, // nothing to paste, or the user answered No to the overwrite question
        Outside, // the text reaches past the last row or the last column
        NotAccepted, // a cell's column refuses its text
        NotOneBlock, // a block of cells onto a selection of cells apart
    };
    Outcome outcome = Outcome::Declined;
    // The first cell that stopped the paste. Its row or column lies past the
    // table's when it is Outside; column is then 0 past the last column.
    GridCell cell;
    QString value;
    // When pasted: the block the text was laid on, or, when one value filled
    // the selection, the block around the selection.
    CellBlock block;
    bool filled = false;
    // When pasted: every cell written, row by row.
    QList<GridCell> written;
};

namespace RowCommandText {
// Asked before rows in use are overwritten.
inline constexpr int CellPasteOverwriteQuestion = 2505;
} // namespace RowCommandText

// Pastes `text` onto the selected cells, `selection` (the current cell when
// no other is selected), over `columns` (the visible columns in ascending
// order), as a spreadsheet does:
// - one value (a text of one cell) onto more than one cell fills each of them;
// - any other text is laid from the selection's top-left cell to the right
//   over `columns` and down; the selection must then be one block.
// Nothing changes unless every cell fits and is accepted by rule(column);
// the first cell that is not, from the top left, is named. When a target row
// is in use, confirmOverwrite(RowCommandText::CellPasteOverwriteQuestion) is asked once
// first. Ragged rows are padded with empty cells, so the block pasted is a
// rectangle.
CellPasteResult Grid_Paste_Cells(TableData& table, const QList<GridCell>& selection,
    const QList<int>& columns, const QString& text, const std::function<CellRule(int column)>& rule,
    const std::function<bool(int questionText)>& confirmOverwrite);

// Empties the cells; check-box cells become "N".
void Grid_Clear_Cells(TableData& table, const QList<GridCell>& cells);
