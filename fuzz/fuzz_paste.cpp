// Clipboard text pasted into a table: read as spreadsheets write it, each
// cell through its column's rules. What is read must be written back and
// read again unchanged, and Cadrix's own copy of what was pasted must paste
// back into the same cells.
#include "core/CellCommands.h"
#include "core/SpreadsheetText.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "==fuzz== %s\n", what);
    std::abort();
}

// Five columns of every kind a table editor has.
CellRule ruleOf(int column)
{
    CellRule rule;
    switch (column) {
    case 1:
        break; // any text
    case 2:
        rule.kind = CellRule::Kind::List;
        rule.items = { QStringLiteral("Analog Input"), QStringLiteral("Binary Value") };
        break;
    case 3:
        rule.kind = CellRule::Kind::EditableList;
        rule.items = { QStringLiteral("Present Value (85)") };
        break;
    case 4:
        rule.kind = CellRule::Kind::CheckBox;
        break;
    default:
        rule.allowedCharacters = QStringLiteral("0123456789\"'; x");
        rule.maxLength = 8;
        break;
    }
    return rule;
}

constexpr int Rows = 16;
constexpr int Columns = 5;

TableData emptyTable()
{
    TableData table(Rows, Columns);
    table.setCheckBoxColumn(4, true);
    for (int r = 1; r <= Rows; ++r)
        table.setCell(r, 4, QStringLiteral("N")); // an unticked box, as a copy gives it
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QStringList> rows = fromSpreadsheetText(text);
    for (const QStringList& row : rows) {
        if (row.isEmpty())
            fail("a row without cells");
    }
    if (fromSpreadsheetText(toSpreadsheetText(rows)) != rows)
        fail("the cells read do not read back from their own text");

    const QList<int> columns = { 1, 2, 3, 4, 5 };
    TableData table = emptyTable();
    const auto yes = [](int) { return true; };
    // Onto a selected block as well: one value fills it, a block starts at its corner.
    TableData onBlock = emptyTable();
    const QList<GridCell> block = { { 1, 1 }, { 1, 2 }, { 2, 1 }, { 2, 2 } };
    if (Grid_Paste_Cells(onBlock, block, columns, text, ruleOf, yes).outcome
            != CellPasteResult::Outcome::Pasted
        && onBlock != emptyTable())
        fail("a refused paste onto a block changed the table");

    const CellPasteResult pasted = Grid_Paste_Cells(table, { GridCell { 1, 1 } }, columns, text, ruleOf, yes);
    if (pasted.outcome != CellPasteResult::Outcome::Pasted) {
        if (table != emptyTable())
            fail("a refused paste changed the table");
        return 0;
    }
    QList<int> allRows;
    for (int r = 1; r <= Rows; ++r)
        allRows.append(r);
    for (int r : allRows) {
        for (int c : columns) {
            if (holdsControlCharacter(table.cell(r, c)))
                fail("a pasted cell holds a control character");
        }
    }
    TableData copy = emptyTable();
    const QString copied = toSpreadsheetText(Grid_Copy_Cells(table, allRows, columns));
    if (Grid_Paste_Cells(copy, { GridCell { 1, 1 } }, columns, copied, ruleOf, yes).outcome
            != CellPasteResult::Outcome::Pasted
        || copy != table)
        fail("the copy of the pasted cells does not paste back");
    return 0;
}
