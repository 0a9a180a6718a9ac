// The shared row commands on plain table data, without a window.
#include "core/RowCommands.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tables are written as one string per row, cells joined by "|". Column 1 is
// a check-box column, as the Enable column of the LoRaWAN tables.
TableData makeTable(const std::vector<const char*>& rows, int columns = 3)
{
    // The table has as many rows as texts are given. Columns default to 3, and fewer cells in a
    // text leave the rest of that row empty.
    TableData t(int(rows.size()), columns);
    t.setCheckBoxColumn(1, true);
    for (int r = 1; r <= int(rows.size()); ++r)
        t.setRow(r, QString::fromUtf8(rows[size_t(r - 1)]).split(QLatin1Char('|')));
    return t;
}

std::vector<std::string> dump(const TableData& t)
{
    std::vector<std::string> out;
    for (int r = 1; r <= t.rowCount(); ++r)
        out.push_back(t.row(r).join(QLatin1Char('|')).toStdString());
    return out;
}

// One row command on one table. The name becomes the test name, and after lists each row with its
// cells joined by "|".
struct MoveCase {
    const char* name;
    std::vector<const char*> before;
    enum { Delete, Insert, InsertMarked } command;
    int row;
    std::vector<std::string> after;
};

// Parameterised on MoveCase, so each command case runs as a test of its own.
class RowMoves : public ::testing::TestWithParam<MoveCase> { };

TEST_P(RowMoves, ChangeOnlyTheDataCellsAsExpected)
{
    const MoveCase& c = GetParam();
    TableData t = makeTable(c.before);
    switch (c.command) {
    case MoveCase::Delete:
        Grid_Delete_Row(t, c.row);
        break;
    case MoveCase::Insert:
        Grid_Insert_Row(t, c.row, false);
        break;
    case MoveCase::InsertMarked:
        Grid_Insert_Row(t, c.row, true);
        break;
    }
    EXPECT_EQ(dump(t), c.after);
    // Deleting empties the last row and inserting drops the last row, so the count stays fixed.
    EXPECT_EQ(t.rowCount(), int(c.before.size())) << "row commands never change the row count";
}

// An insert with the mark sets "Y" in the check-box column of the new row. Without the mark, that
// column stays empty too. Row 0 lies outside the table, so nothing changes.
INSTANTIATE_TEST_SUITE_P(Cases, RowMoves,
    ::testing::Values(MoveCase { "DeleteLastRowOnlyClearsIt", { "Y|1|a", "Y|2|b", "N|3|c" }, MoveCase::Delete,
                          3, { "Y|1|a", "Y|2|b", "||" } },
        MoveCase { "DeleteRowOneOfThreeMovesTheOthersUp", { "Y|1|a", "N|2|b", "Y|3|c", "||" },
            MoveCase::Delete, 1, { "N|2|b", "Y|3|c", "||", "||" } },
        MoveCase { "InsertIntoFullTableDropsLastRow", { "N|1|a", "Y|2|b", "Y|3|c" }, MoveCase::InsertMarked,
            1, { "Y||", "N|1|a", "Y|2|b" } },
        MoveCase { "InsertWithoutMarkLeavesTheRowEmpty", { "N|1|a", "Y|2|b", "Y|3|c" }, MoveCase::Insert, 2,
            { "N|1|a", "||", "Y|2|b" } },
        MoveCase { "InsertAtLastRowReplacesIt", { "N|1|a", "Y|2|b" }, MoveCase::InsertMarked, 2,
            { "N|1|a", "Y||" } },
        MoveCase { "RowOutsideTheTableChangesNothing", { "N|1|a", "Y|2|b" }, MoveCase::Delete, 0,
            { "N|1|a", "Y|2|b" } }),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// Copying replaces all four old clipboard entries with the row's three cells, including hidden
// text and untrimmed blanks.
TEST(RowCommands, CopyTakesEveryDataColumnAndReplacesTheClipboard)
{
    const TableData t = makeTable({ "Y| 10 |", "N|x|hidden text" });
    // The clipboard has four entries, one more than the table's columns, so a successful copy must
    // shrink it and not merely overwrite the first cells.
    QStringList clipboard { QStringLiteral("old"), QStringLiteral("older"), QStringLiteral("x"),
        QStringLiteral("y") };
    Grid_Copy_Row(t, 2, clipboard);
    EXPECT_EQ(
        clipboard, (QStringList { QStringLiteral("N"), QStringLiteral("x"), QStringLiteral("hidden text") }));
    Grid_Copy_Row(t, 1, clipboard);
    EXPECT_EQ(clipboard, (QStringList { QStringLiteral("Y"), QStringLiteral(" 10 "), QString() }))
        << "texts are copied unchanged";
}

// One paste onto row 1 of a two-row table. Row 2 must be left unchanged in every case.
struct PasteCase {
    const char* name;
    const char* target; // row 1 before the paste
    bool copied;
    int clipboardColumns;
    bool answer; // answer to the overwrite question
    PasteResult result;
    bool asked;
    const char* after;
};

class Paste : public ::testing::TestWithParam<PasteCase> { };

TEST_P(Paste, RefusesAsksAndPastes)
{
    const PasteCase& c = GetParam();
    TableData t = makeTable({ c.target, "N|9|z" });
    QStringList clipboard { QStringLiteral("Y"), QStringLiteral("5"), QStringLiteral("copied") };
    // Pads or trims the three-cell clipboard to the column count the case asks for.
    while (clipboard.size() < c.clipboardColumns)
        clipboard.append(QStringLiteral("extra"));
    while (clipboard.size() > c.clipboardColumns)
        clipboard.removeLast();
    std::vector<int> questions;
    // The callback records which question was asked and answers with the case's answer.
    const PasteResult result = Grid_Paste_Row(t, 1, c.copied, clipboard, [&](int q) {
        questions.push_back(q);
        return c.answer;
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(questions, c.asked ? std::vector<int> { 1100 } : std::vector<int> {});
    EXPECT_EQ(dump(t), (std::vector<std::string> { c.after, "N|9|z" }));
}

// The check-box cell and cells holding only blanks or tabs count as empty, so no question is
// asked. A single character makes the row count as filled. Declining keeps the row untouched.
INSTANTIATE_TEST_SUITE_P(Cases, Paste,
    ::testing::Values(
        PasteCase { "NoCopyOfThisTable", "||", false, 3, true, PasteResult::NoCopy, false, "||" },
        PasteCase {
            "CopyOfOtherColumnCount", "||", true, 4, true, PasteResult::WrongColumnCount, false, "||" },
        PasteCase { "EmptyRowAsksNothing", "||", true, 3, false, PasteResult::Pasted, false, "Y|5|copied" },
        PasteCase { "OnlyCheckBoxFilledAsksNothing", "Y||", true, 3, false, PasteResult::Pasted, false,
            "Y|5|copied" },
        PasteCase { "BlankOnlyCellAsksNothing", "N|   |\t", true, 3, false, PasteResult::Pasted, false,
            "Y|5|copied" },
        PasteCase { "OneCharacterAsks", "N||x", true, 3, true, PasteResult::Pasted, true, "Y|5|copied" },
        PasteCase { "NoKeepsTheRow", "N| 7 |", true, 3, false, PasteResult::Declined, true, "N| 7 |" }),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST(RowCommands, PasteRefusalsNameTheirTexts)
{
    // A result that needs no error message maps to text 0.
    EXPECT_EQ(pasteErrorText(PasteResult::NoCopy), 1102);
    EXPECT_EQ(pasteErrorText(PasteResult::WrongColumnCount), 1101);
    EXPECT_EQ(pasteErrorText(PasteResult::Declined), 0);
    EXPECT_EQ(pasteErrorText(PasteResult::Pasted), 0);
}

struct EnterCase {
    GridCell from;
    std::optional<GridCell> to;
};

TEST(RowCommands, EnterMovesOverVisibleColumnsAndWrapsToRowOne)
{
    // Three rows; column 4 is hidden.
    const QList<int> visible { 1, 2, 3, 5 };
    // Row 0 is the header row and column 0 the row-number column. Enter from either of them gives
    // no target.
    const EnterCase cases[] = {
        { { 1, 1 }, GridCell { 1, 2 } }, { { 1, 3 }, GridCell { 1, 5 } }, // skips the hidden column
        { { 2, 5 }, GridCell { 3, 1 } }, // last visible column: next row
        { { 3, 5 }, GridCell { 1, 1 } }, // last row: back to row 1
        { { 0, 2 }, std::nullopt }, // header row: nothing moves
        { { 2, 0 }, std::nullopt }, // row-number column: nothing moves
    };
    for (const EnterCase& c : cases) {
        const auto to = Grid_Enter_Key_Target(c.from, 3, visible);
        EXPECT_EQ(to.has_value(), c.to.has_value()) << c.from.row << "," << c.from.column;
        // Compared only when both sides have a value, so a wrong has_value is reported once, by
        // the line above.
        if (to && c.to) {
            EXPECT_EQ(*to, *c.to) << c.from.row << "," << c.from.column;
        }
    }
    // When the first column is hidden, the next row starts at the first visible one.
    EXPECT_EQ(Grid_Enter_Key_Target({ 1, 3 }, 3, { 2, 3 }), (GridCell { 2, 2 }));
}

} // namespace
