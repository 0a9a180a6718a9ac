// The grid as a spreadsheet: selecting, copying and pasting through the
// clipboard, clearing, undo and redo, and the context menu.
#include "widgets/ColumnGrid.h"

#include "parameters/QStringPrinter.h"
#include "state/AppState.h"
#include "support/Fakes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// List choices for column 3, also used by the editable list in the editor test; pastes give them
// in other letter cases ("binary value", "ANALOG INPUT") and the grid is expected to store this
// spelling.
const QStringList Types = { QStringLiteral("Analog Input"), QStringLiteral("Binary Value") };

// Columns: 1 check box, 2 text, 3 list, 4 hidden text, 5 text.
std::unique_ptr<ColumnGrid> makeGrid(AppState& state, FakeDialogs& dialogs)
{
    auto grid = std::make_unique<ColumnGrid>(state);
    // Row numbers shown start at 0, so error messages name grid row 1 as "0", row 2 as "1", and a
    // row past the last one (row 5 of 4) as "4".
    grid->setFirstRowNumber(0);
    // Column 4 holds text in the table but is hidden, so selecting, copying and pasting skip it
    // while its values ("h1" and so on) must survive every command.
    GridColumn hidden = GridColumn::text(1250);
    hidden.hidden = true;
    // The numbers given to each column are the same ones whose state.text() the refused-paste
    // messages use as column names, e.g. state.text(1219) names column 3.
    grid->setColumns({ GridColumn::checkBox(1217), GridColumn::text(1218), GridColumn::list(1219, 0, Types),
        hidden, GridColumn::text(1224) });
    // Four rows, of which the fixture fills only 1 to 3, so a paste into row 4 meets no row in use
    // and asks nothing.
    grid->setRowCount(4);
    // Edit commands turn on the keys, the context menu and multi-cell selection; errors and
    // questions go to the given dialogs, where the tests read them back.
    grid->setEditCommands(dialogs);
    grid->resize(600, 300);
    // Shown and sized so that clicks at visualRect centres land on real cells.
    grid->show();
    return grid;
}

struct SpreadsheetFixture : ::testing::Test {
    AppState state;
    FakeDialogs dialogs;
    std::unique_ptr<ColumnGrid> grid;
    // The table as the grid holds it after loading; refused commands and undo must leave the grid
    // equal to it.
    TableData start;

    void SetUp() override
    {
        // Default texts, so the messages built from state.text() below match what the grid
        // reports.
        state.Lang_Table.Load_Default_Texts();
        grid = makeGrid(state, dialogs);
        // Mouse clicks and visualRect need a mapped window, so the setup stops here if it never
        // appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        // Four rows by five columns, addressed from 1; row 4 is left empty.
        TableData t(4, 5);
        // Quotes where Calc leaves them as they stand.
        t.setRow(1, { "Y", "10", "Analog Input", "h1", "\"Supply" });
        t.setRow(2, { "N", "12", "Binary Value", "h2", "Say \"on\"" });
        // Column 3 is empty here, so every copy of this row shows two tabs in a row, as in
        // "14\t\t".
        t.setRow(3, { "Y", "14", "", "h3", "\"a\"\"b\"" });
        grid->setTable(t);
        // Read back from the grid rather than taken from t, so comparisons use what the grid
        // actually stored.
        start = grid->table();
    }

    QTableView* view() const { return grid->view(); }
    // Keys go to the view, where the grid's shortcuts act.
    void key(int k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(view(), Qt::Key(k), m); }
    // Goes through the clipboard and Ctrl+V, the same path as a user's paste, instead of calling
    // pasteText directly.
    void paste(GridCell at, const QString& text)
    {
        grid->setCurrentCell(at.row, at.column);
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier);
    }
    QPoint cellCentre(int row, int column) const
    {
        // Converts 1-based grid coordinates to the 0-based model index before asking for the
        // cell's rectangle.
        return view()->visualRect(grid->model()->index(row - 1, column - 1)).center();
    }
    // Selects the first block, current cell at its first corner, then adds
    // the others as Ctrl+drag does.
    using Blocks = QList<std::pair<GridCell, GridCell>>;
    // Later blocks use the Select flag, so they are added to the earlier ones and may overlap them
    // or lie apart from them.
    void select(const Blocks& blocks)
    {
        grid->selectCells(blocks.front().first, blocks.front().second);
        for (qsizetype i = 1; i < blocks.size(); ++i) {
            const auto [from, to] = blocks[i];
            view()->selectionModel()->select(
                QItemSelection(grid->model()->index(from.row - 1, from.column - 1),
                    grid->model()->index(to.row - 1, to.column - 1)),
                QItemSelectionModel::Select);
        }
    }
};

// Copies through the shortcut and the API, then pastes into a second grid and checks that each
// visible cell arrived unchanged.
TEST_F(SpreadsheetFixture, CopyThenPasteBetweenTwoGridsGivesIdenticalCells)
{
    // Shift+click spans the block; hidden column 4 is left out of it.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(1, 2));
    // The block spans rows 1 to 3 and columns 2 to 5; hidden column 4 is absent from the text. A
    // value that begins with a quote is wrapped in quotes with its own quotes doubled, e.g. "a""b"
    // becomes """a""""b""", while Say "on" stays as it is.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(3, 5));
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral("10\tAnalog Input\t\"\"\"Supply\"\r\n"
                       "12\tBinary Value\tSay \"on\"\r\n"
                       "14\t\t\"\"\"a\"\"\"\"b\"\"\"\r\n"));
    // Check boxes travel as Y and N.
    grid->selectCells({ 1, 1 }, { 3, 1 });
    grid->copyCells();
    // Each row ends in CRLF, including the last.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Y\r\nN\r\nY\r\n"));
    grid->selectCells({ 1, 1 }, { 3, 5 });
    grid->copyCells();

    // The second grid gets its own dialogs, so anything it shows can be told apart from the first
    // grid.
    FakeDialogs otherDialogs;
    auto other = makeGrid(state, otherDialogs);
    // Pasting at row 2 shifts every source row down by one, onto rows 2 to 4, which are empty, so
    // no question is asked.
    other->setCurrentCell(2, 1);
    QTest::keyClick(other->view(), Qt::Key_V, Qt::ControlModifier);
    for (int r = 1; r <= 3; ++r) {
        for (int c : { 1, 2, 3, 5 })
            EXPECT_EQ(other->cell(r + 1, c), grid->cell(r, c)) << r << "," << c;
        // The hidden column of the target stays empty, since the copied text never held it.
        EXPECT_EQ(other->cell(r + 1, 4), QString()) << "hidden cells are not pasted into";
    }
    // An empty target means neither a question nor an error.
    EXPECT_TRUE(otherDialogs.shown.isEmpty());
}

TEST_F(SpreadsheetFixture, CtrlClickAndRowNumbersSelectCellsOfVisibleColumnsOnly)
{
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(1, 2));
    // Ctrl+click adds one cell without extending the block, which gives two cells apart.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(3, 5));
    EXPECT_EQ(grid->selectedCells(), (QList<GridCell> { { 1, 2 }, { 3, 5 } }));

    QHeaderView* numbers = view()->verticalHeader();
    // The centre of a row's number in the vertical header; the height of section 0 stands for
    // every row, which all share one height.
    const auto rowCentre = [&](int row) {
        return QPoint(
            numbers->width() / 2, numbers->sectionViewportPosition(row - 1) + numbers->sectionSize(0) / 2);
    };
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, rowCentre(2));
    // Shift+click on a row number extends the selection from row 2 to row 3.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(3));
    EXPECT_TRUE(grid->isRowSelected(2));
    EXPECT_TRUE(grid->isRowSelected(3));
    EXPECT_FALSE(grid->isRowSelected(1));
    // 8 = 2 rows × 4 visible columns; the hidden column is not selected even when whole rows are.
    EXPECT_EQ(grid->selectedCells().size(), 8);
    EXPECT_EQ(grid->selectionText(),
        QStringLiteral("N\t12\tBinary Value\tSay \"on\"\r\nY\t14\t\t\"\"\"a\"\"\"\"b\"\"\"\r\n"));
}

TEST_F(SpreadsheetFixture, RefusedPastesChangeNothingAndNameTheFirstBadCell)
{
    const QString refusedValue = state.text(2507);
    const QString outside = state.text(2506);
    // Reason, then row, column and quoted value, each on its own line; the row is the shown
    // number, one less than the grid row.
    const auto message = [&](const QString& why, const char* row, const QString& column, const char* value) {
        return why + "\nRow: " + row + "\nColumn: " + column + "\nValue: \"" + value + "\"";
    };
    struct Case {
        Blocks selection;
        const char* text;
        QString error;
    };
    // The whole text is checked before anything is written, so one bad value refuses the paste
    // even when earlier rows are valid.
    const Case cases[] = {
        // Row 2 of the grid shows the number 1.
        { { { { 1, 2 }, { 1, 2 } } }, "11\tanalog input\r\n13\tDigital\r\n",
            message(refusedValue, "1", state.text(1219), "Digital") },
        { { { { 1, 1 }, { 1, 1 } } }, "maybe\r\n", message(refusedValue, "0", state.text(1217), "maybe") },
        { { { { 3, 2 }, { 3, 2 } } }, "1\r\n2\r\n3\r\n", message(outside, "4", state.text(1218), "3") },
        // Past the last visible column: the hidden one does not count.
        { { { { 2, 3 }, { 2, 3 } } }, "Binary Value\tname\textra\r\n",
            message(outside, "1", state.text(2511), "extra") },
        // No cell takes a control character; the message shows where it was.
        { { { { 1, 5 }, { 1, 5 } } }, "\"a\tb\"\r\n",
            message(refusedValue, "0", state.text(1224),
                "a\xe2\x90\x89"
                "b") },
        { { { { 1, 5 }, { 1, 5 } } }, "\"two\r\nlines\"",
            message(refusedValue, "0", state.text(1224), "two\xe2\x90\x8d\xe2\x90\x8alines") },
        { { { { 2, 2 }, { 2, 2 } } }, "7\t\tbell\x07\r\n",
            message(refusedValue, "1", state.text(1224), "bell\xe2\x90\x87") },
        // One value fills a selection only where every column takes it; the
        // first cell that does not, from the top left, is named.
        { { { { 2, 3 }, { 1, 2 } } }, "7", message(refusedValue, "0", state.text(1219), "7") },
        // A block has nowhere to start on cells apart.
        { { { { 1, 2 }, { 1, 2 } }, { { 3, 5 }, { 3, 5 } } }, "a\tb\r\n", state.text(2646) },
    };
    // Every case starts from the unchanged start table, since a refused paste writes nothing.
    for (const Case& c : cases) {
        dialogs.clear();
        select(c.selection);
        // pasteText returns false when it refuses.
        EXPECT_FALSE(grid->pasteText(QString::fromLatin1(c.text))) << c.text;
        EXPECT_EQ(grid->table(), start) << c.text;
        // Errors are joined so that a second message would make the comparison fail too.
        EXPECT_EQ(dialogs.errors().join("|").toStdString(), c.error.toStdString());
        // A refused paste stops before the question about overwriting rows in use.
        EXPECT_TRUE(dialogs.questions().isEmpty());
    }
    // No refusal leaves an undo step behind.
    EXPECT_FALSE(grid->model()->history().canUndo());
}

TEST_F(SpreadsheetFixture, PasteAsksOnceBeforeOverwritingRowsInUse)
{
    // Scripted answers are taken in order: No for the first paste, Yes for the second.
    dialogs.yesNoAnswers = { false, true };
    grid->setCurrentCell(2, 2);
    // Rows 2 and 3 are in use, so the paste asks; No returns false and leaves the table as it was.
    EXPECT_FALSE(grid->pasteText(QStringLiteral("20\tbinary value\r\n22\tANALOG INPUT\r\n")));
    EXPECT_EQ(grid->table(), start);
    EXPECT_TRUE(grid->pasteText(QStringLiteral("20\tbinary value\r\n22\tANALOG INPUT\r\n")));
    // One question per paste, not one per row: two pastes give two questions.
    EXPECT_EQ(dialogs.questions(), QStringList(2, state.text(2505)));
    // Lists store their own spelling.
    EXPECT_EQ(grid->table().row(2), (QStringList { "N", "20", "Binary Value", "h2", "Say \"on\"" }));
    EXPECT_EQ(grid->table().row(3), (QStringList { "Y", "22", "Analog Input", "h3", "\"a\"\"b\"" }));

    // Into an empty row: no question.
    dialogs.clear();
    grid->setCurrentCell(4, 1);
    // From column 1 the four values land in columns 1, 2, 3 and 5; "x" in the check box column
    // becomes "Y".
    EXPECT_TRUE(grid->pasteText(QStringLiteral("x\t5\tbinary value\tname")));
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(grid->table().row(4), (QStringList { "Y", "5", "Binary Value", "", "name" }));
    // A ragged row clears the cells of the block it does not reach.
    dialogs.unscriptedAnswer = Dialogs::Answer::Yes;
    grid->setCurrentCell(3, 1);
    // The block is as wide as its longest row: four values reach columns 1, 2, 3 and 5. Row 3
    // gives only "0" and "7", so "0" becomes "N" and columns 3 and 5 are cleared, while hidden
    // "h3" stays.
    EXPECT_TRUE(grid->pasteText(QStringLiteral("0\t7\r\nx\t6\tbinary value\tnew\r\n")));
    EXPECT_EQ(grid->table().row(3), (QStringList { "N", "7", "", "h3", "" }));
    EXPECT_EQ(grid->table().row(4), (QStringList { "Y", "6", "Binary Value", "", "new" }));
}

TEST_F(SpreadsheetFixture, PasteGoesOntoTheSelectionAndSelectsWhatItChanged)
{
    // Each case pastes onto rows the fixture filled, so every question is answered Yes.
    dialogs.unscriptedAnswer = Dialogs::Answer::Yes; // rows in use are overwritten
    struct Write {
        int row;
        int column;
        const char* text;
    };
    struct Case {
        const char* name;
        Blocks selection;
        const char* text;
        QList<Write> writes;
        QList<GridCell> selectedAfter;
    };
    // Each case lists the cells written and the cells selected afterwards; everything else must
    // stay as in start.
    const Case cases[] = {
        // Selected from the bottom right up: the current cell is (3, 5).
        { "block onto a block starts at its top left", { { { 3, 5 }, { 2, 2 } } },
            "20\tbinary value\r\n22\tANALOG INPUT\r\n",
            { { 2, 2, "20" }, { 2, 3, "Binary Value" }, { 3, 2, "22" }, { 3, 3, "Analog Input" } },
            { { 2, 2 }, { 2, 3 }, { 3, 2 }, { 3, 3 } } },
        { "block wider than the selection, past the hidden column", { { { 4, 1 }, { 4, 2 } } },
            "x\t5\tbinary value\tname",
            { { 4, 1, "Y" }, { 4, 2, "5" }, { 4, 3, "Binary Value" }, { 4, 5, "name" } },
            { { 4, 1 }, { 4, 2 }, { 4, 3 }, { 4, 5 } } },
        { "one value fills a block", { { { 1, 2 }, { 3, 2 } } }, "7\r\n",
            { { 1, 2, "7" }, { 2, 2, "7" }, { 3, 2, "7" } }, { { 1, 2 }, { 2, 2 }, { 3, 2 } } },
        { "one value fills cells apart, in the list's spelling",
            { { { 1, 3 }, { 1, 3 } }, { { 3, 3 }, { 3, 3 } } }, "binary value",
            { { 1, 3, "Binary Value" }, { 3, 3, "Binary Value" } }, { { 1, 3 }, { 3, 3 } } },
        { "one value fills check boxes", { { { 2, 1 }, { 4, 1 } } }, "x",
            { { 2, 1, "Y" }, { 3, 1, "Y" }, { 4, 1, "Y" } }, { { 2, 1 }, { 3, 1 }, { 4, 1 } } },
        { "one value onto one cell", { { { 4, 5 }, { 4, 5 } } }, "solo", { { 4, 5, "solo" } }, { { 4, 5 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloaded for each case, so earlier pastes leave nothing behind.
        grid->setTable(start);
        dialogs.clear();
        select(c.selection);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
        key(Qt::Key_V, Qt::ControlModifier);
        TableData expected = start;
        for (const Write& w : c.writes)
            expected.setCell(w.row, w.column, QString::fromLatin1(w.text));
        EXPECT_EQ(grid->table(), expected);
        // After a paste the selection is exactly the cells the paste wrote, in the order of
        // selectedCells().
        EXPECT_EQ(grid->selectedCells(), c.selectedAfter);
        EXPECT_TRUE(dialogs.errors().isEmpty());
    }
}

TEST_F(SpreadsheetFixture, CopyAndCutTakeOneBlockAndRefuseCellsApart)
{
    struct Case {
        const char* name;
        Blocks selection;
        Qt::Key key;
        const char* copied; // null: refused
    };
    // Two single cells that share neither rows nor columns, so they cannot form one block.
    const Blocks apart = { { { 1, 2 }, { 1, 2 } }, { { 3, 5 }, { 3, 5 } } };
    // The second case's union is rows 1 to 3 by columns 2 to 3, a single block despite the
    // overlap. In the third, columns 3 and 5 touch once the hidden column is skipped. In the last,
    // row 1 lacks column 3 between 2 and 5.
    const Case cases[] = {
        { "cut a block", { { { 1, 1 }, { 2, 3 } } }, Qt::Key_X,
            "Y\t10\tAnalog Input\r\nN\t12\tBinary Value\r\n" },
        // Ctrl+drag over two blocks that together make one, overlapping too.
        { "copy blocks that make one",
            { { { 1, 2 }, { 1, 3 } }, { { 2, 2 }, { 2, 3 } }, { { 2, 2 }, { 3, 3 } } }, Qt::Key_C,
            "10\tAnalog Input\r\n12\tBinary Value\r\n14\t\r\n" },
        { "a hidden column leaves no gap", { { { 2, 3 }, { 2, 3 } }, { { 2, 5 }, { 2, 5 } } }, Qt::Key_C,
            "Binary Value\tSay \"on\"\r\n" },
        { "copy cells apart", apart, Qt::Key_C, nullptr },
        { "cut cells apart", apart, Qt::Key_X, nullptr },
        { "cut with a gap in one row", { { { 1, 1 }, { 1, 2 } }, { { 1, 5 }, { 1, 5 } } }, Qt::Key_X,
            nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setTable(start);
        dialogs.clear();
        // Primed so that a refused copy or cut can be seen to leave the clipboard alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        select(c.selection);
        // Captured before the key, so the cells expected to be cleared are the ones that were
        // selected.
        const QList<GridCell> selected = grid->selectedCells();
        key(c.key, Qt::ControlModifier);
        if (!c.copied) {
            // Cells apart always give the same single message, the one a block paste onto cells
            // apart gives.
            EXPECT_EQ(dialogs.errors(), QStringList { state.text(2646) });
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
            EXPECT_EQ(grid->table(), start);
            continue;
        }
        EXPECT_TRUE(dialogs.shown.isEmpty());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.copied));
        // A cut clears as Delete does: check boxes become "N".
        TableData expected = start;
        if (c.key == Qt::Key_X)
            for (const GridCell& cell : selected)
                expected.setCell(cell.row, cell.column, cell.column == 1 ? QStringLiteral("N") : QString());
        EXPECT_EQ(grid->table(), expected);
    }
}

TEST_F(SpreadsheetFixture, CopyOffersAnHtmlTableBesideTheText)
{
    // Markup-like text, to show that the HTML version escapes it.
    grid->setCell(2, 5, QStringLiteral("<b>&amp;</b>"));
    // A line break in a cell turns into <br> in the HTML.
    grid->setCell(2, 2, QStringLiteral("two\nlines")); // only a hand-edited document holds one
    grid->selectCells({ 1, 1 }, { 2, 5 });
    ASSERT_TRUE(grid->copyCells());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The plain text on the clipboard is the same as selectionText().
    EXPECT_EQ(data->text(), grid->selectionText());
    // Hidden column 4 is left out, check boxes are Y and N, the text is escaped.
    EXPECT_EQ(data->html(),
        QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n"
                       "<tr><td>Y</td><td>10</td><td>Analog Input</td><td>&quot;Supply</td></tr>\n"
                       "<tr><td>N</td><td>two<br>lines</td><td>Binary Value</td>"
                       "<td>&lt;b&gt;&amp;amp;&lt;/b&gt;</td></tr>\n"
                       "</table></body></html>\n"));
}

TEST_F(SpreadsheetFixture, EveryCommandIsUndoneAndRedoneCellForCell)
{
    struct Case {
        const char* name;
        std::function<void(SpreadsheetFixture&)> command;
        // Only the insert case sets it: row 4 then holds a name, so dropping the last row is a
        // visible change that undo must bring back.
        const char* lastRowName = nullptr; // loaded into row 4 first
    };
    const Case cases[] = {
        { "typed cell",
            [](SpreadsheetFixture& f) {
                f.grid->setCurrentCell(2, 2);
                f.view()->edit(f.view()->currentIndex());
                auto* editor = qobject_cast<QLineEdit*>(f.view()->indexWidget(f.view()->currentIndex()));
                ASSERT_NE(editor, nullptr);
                editor->setText(QStringLiteral("77"));
                QTest::keyClick(editor, Qt::Key_Return);
                // The typed value reaches the model only after the event loop runs.
                QCoreApplication::processEvents(); // the view stores the text a moment later
            } },
        { "check box click",
            [](SpreadsheetFixture& f) {
                // Clicking the check box of row 2 toggles its "N".
                QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, f.cellCentre(2, 1));
            } },
        { "editor's setCell",
            [](SpreadsheetFixture& f) { f.grid->setCell(3, 3, QStringLiteral("Binary Value")); } },
        { "delete row", [](SpreadsheetFixture& f) { f.grid->deleteRow(1); } },
        { "insert row drops the last", [](SpreadsheetFixture& f) { f.grid->insertRow(1, true); },
            "falls off" },
        { "paste row",
            [](SpreadsheetFixture& f) {
                f.grid->copyRow(1);
                f.dialogs.unscriptedAnswer = Dialogs::Answer::Yes;
                // Row 3 is in use, so the paste asks, and Yes overwrites it with a copy of row 1.
                f.grid->pasteRow(3, true, f.dialogs);
            } },
        { "paste",
            [](SpreadsheetFixture& f) {
                f.dialogs.unscriptedAnswer = Dialogs::Answer::Yes;
                // At (1, 2): row 1 gets "1" and two empty values in columns 3 and 5; row 2 gets
                // "2", "Binary Value" and "b".
                f.paste({ 1, 2 }, QStringLiteral("1\t\t\r\n2\tbinary value\tb\r\n"));
            } },
        { "clear",
            [](SpreadsheetFixture& f) {
                f.grid->selectCells({ 1, 1 }, { 2, 5 });
                f.key(Qt::Key_Delete);
            } },
        { "one value filling a block",
            [](SpreadsheetFixture& f) {
                f.dialogs.unscriptedAnswer = Dialogs::Answer::Yes;
                f.grid->selectCells({ 1, 2 }, { 3, 2 });
                QGuiApplication::clipboard()->setText(QStringLiteral("7"));
                f.key(Qt::Key_V, Qt::ControlModifier);
            } },
        { "cut",
            [](SpreadsheetFixture& f) {
                f.grid->selectCells({ 1, 1 }, { 2, 5 });
                f.key(Qt::Key_X, Qt::ControlModifier);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableData initial = start;
        if (c.lastRowName)
            initial.setCell(4, 5, QString::fromLatin1(c.lastRowName));
        grid->setTable(initial);
        c.command(*this);
        const TableData before = grid->table();
        // Without a real change the undo and redo checks below would pass trivially.
        ASSERT_NE(grid->table(), initial);
        // Undo, redo and undo again from the keys; Ctrl+Shift+Z redoes too.
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(grid->table(), initial);
        key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(grid->table(), before);
        // The undo, then Ctrl+Shift+Z, must give the same result as Ctrl+Y.
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(grid->table(), before);
        // After the redo nothing is left to redo, so redo() returns false.
        EXPECT_FALSE(grid->redo());
    }
    // The cut: check boxes become "N", the hidden column keeps its text.
    EXPECT_EQ(grid->table().row(1), (QStringList { "N", "", "", "h1", "" }));

    // A new change forgets what could be redone; loading a table forgets everything.
    EXPECT_TRUE(grid->undo());
    // A new change after an undo empties the redo history.
    grid->setCell(1, 2, QStringLiteral("new"));
    EXPECT_FALSE(grid->redo());
    // Loading a table empties the whole history, undo included.
    grid->setTable(start);
    EXPECT_FALSE(grid->undo());
}

TEST_F(SpreadsheetFixture, ContextMenuOffersTheCommandsWithTheirShortcuts)
{
    // The menu's enabled states are checked only after contextMenu() is called again below.
    QMenu* menu = grid->contextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            entries.append(a->text() + " " + a->shortcut().toString());
    }
    EXPECT_EQ(entries,
        (QStringList { "Undo Ctrl+Z", "Redo Ctrl+Y", "Cut Ctrl+X", "Copy Ctrl+C", "Paste Ctrl+V", "Clear Del",
            "Select All Ctrl+A" }));
    // Actions are found by object name, independent of the language of their text.
    const auto action = [&](const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); };
    // A freshly loaded table has nothing to undo.
    EXPECT_FALSE(action("undoAction")->isEnabled());

    grid->selectCells({ 2, 2 }, { 2, 3 });
    // Clears row 2, columns 2 and 3; the check box keeps "N".
    action("clearAction")->trigger();
    EXPECT_EQ(grid->table().row(2), (QStringList { "N", "", "", "h2", "Say \"on\"" }));
    grid->contextMenu();
    EXPECT_TRUE(action("undoAction")->isEnabled());
    EXPECT_FALSE(action("redoAction")->isEnabled());
    action("undoAction")->trigger();
    EXPECT_EQ(grid->table(), start);

    // Select All takes every cell of the visible columns, from the menu and from the key.
    for (const auto& selectAll : std::initializer_list<std::function<void()>> {
             [&] { action("selectAllAction")->trigger(); }, [&] { key(Qt::Key_A, Qt::ControlModifier); } }) {
        grid->setCurrentCell(2, 2);
        selectAll();
        // 16 = 4 rows × 4 visible columns, whatever the current cell was.
        EXPECT_EQ(grid->selectedCells().size(), 4 * 4);
    }
    // With everything selected, the cut clears every visible cell; row 3 shows this, keeping its
    // hidden "h3".
    action("cutAction")->trigger();
    EXPECT_EQ(grid->table().row(3), (QStringList { "N", "", "", "h3", "" }));

    // Set_Lang reads the action texts again from the language table.
    state.Lang_Table.set(2503, QStringLiteral("Annulla"));
    grid->Set_Lang();
    EXPECT_EQ(action("undoAction")->text(), QStringLiteral("Annulla"));
}

// What the cell editors take from the keyboard and the clipboard: never a
// control character, in a text, an editable list or a restricted column.
TEST(SpreadsheetGrid, NoCellEditorTakesAControlCharacter)
{
    AppState state;
    state.Lang_Table.Load_Default_Texts();
    ColumnGrid grid(state);
    // A text column restricted to digits, beside a plain text column and an editable list.
    GridColumn digits = GridColumn::text(1219);
    digits.allowedCharacters = QStringLiteral("0123456789");
    grid.setColumns({ GridColumn::text(1218), GridColumn::editableList(1223, 0, Types), digits });
    grid.setRowCount(2);
    grid.resize(600, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QTableView* view = grid.view();
    // Opens the cell's editor and returns its widget, a combo box for the list.
    const auto openEditor = [&](int row, int column) {
        grid.setCurrentCell(row, column);
        view->edit(view->currentIndex());
        return view->indexWidget(view->currentIndex());
    };
    // The line edit to type into: the combo box's own one, or the editor itself.
    const auto lineOf = [](QWidget* editor) {
        auto* combo = qobject_cast<QComboBox*>(editor);
        return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(editor);
    };
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        QWidget* editor = openEditor(1, c);
        QLineEdit* line = lineOf(editor);
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, QStringLiteral("12"));
        // Each pasted text contains a control character; the paste is refused whole, not stripped,
        // so the text stays "12".
        for (const char* pasted : { "3\n4", "3\r\n", "3\t4", "\x01" }) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
            line->paste();
            EXPECT_EQ(line->text(), QStringLiteral("12")) << pasted;
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("3"));
        line->paste();
        EXPECT_EQ(line->text(), QStringLiteral("123"));
        // Commit and close as the delegate does when editing ends, so the value is stored through
        // the editor's path.
        emit view->itemDelegate()->commitData(editor);
        emit view->itemDelegate()->closeEditor(editor);
        EXPECT_EQ(grid.cell(1, c), QStringLiteral("123"));
        // What reaches the model by any other way of typing is refused there too.
        EXPECT_FALSE(
            grid.model()->setData(grid.model()->index(0, c - 1), QStringLiteral("1\n2"), Qt::EditRole));
        EXPECT_EQ(grid.cell(1, c), QStringLiteral("123"));
    }
    // A control character of a document edited by hand shows as a blank in
    // the editor, and the blank is what an edit stores.
    grid.setCell(2, 1, QStringLiteral("two\nlines"));
    QLineEdit* line = lineOf(openEditor(2, 1));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("two lines"));
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, QStringLiteral("!"));
    QTest::keyClick(line, Qt::Key_Return);
    // Lets the view store the edited text before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("two lines!"));
}

TEST(SpreadsheetGrid, WithoutEditCommandsTheKeysAndMenuStayOff)
{
    AppState state;
    // No setEditCommands call, so the grid gets no edit commands.
    ColumnGrid grid(state);
    grid.setColumns({ GridColumn::text(1218) });
    grid.setRowCount(2);
    grid.setCell(1, 1, QStringLiteral("kept"));
    grid.setCurrentCell(1, 1);
    // Delete has no effect without edit commands.
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("kept"));
    EXPECT_EQ(grid.contextMenu(), nullptr);
    // Without edit commands only one cell can be selected.
    EXPECT_EQ(grid.view()->selectionMode(), QAbstractItemView::SingleSelection);
}

} // namespace
