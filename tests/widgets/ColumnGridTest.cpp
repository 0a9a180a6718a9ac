// The column grid as the user drives it: keys, clicks, double clicks, lists
// and check boxes, language changes.
#include "widgets/ColumnGrid.h"

#include "state/AppState.h"
#include "support/Fakes.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The grid has three rows numbered from 0. Its columns are a check box, a text column, a list
// offering "1" and "2", a hidden text column and a 40-wide mnemonic column. It is shown and
// exposed so that clicks and cell rectangles use real geometry.
struct GridFixture : ::testing::Test {
    AppState state;
    std::unique_ptr<ColumnGrid> grid;

    void SetUp() override
    {
        state.Lang_Table.Load_Default_Texts();
        grid = std::make_unique<ColumnGrid>(state);
        // The vertical header's heading text comes from the text table, like every other header in
        // this grid.
        grid->setRowNumberHeader(1216);
        grid->setFirstRowNumber(0);
        // The second number given for each column is its hint text.
        // HeaderHintsFollowTheRealColumnWhenOneIsHidden checks this for the mnemonic column.
        GridColumn hidden = GridColumn::text(1250, 1251);
        hidden.hidden = true;
        GridColumn mnemonic = GridColumn::text(1224, 1232);
        mnemonic.width = 40;
        grid->setColumns({ GridColumn::checkBox(1217, 1225), GridColumn::text(1218, 1226),
            GridColumn::list(1219, 1227, { QStringLiteral("1"), QStringLiteral("2") }), hidden, mnemonic });
        grid->setRowCount(3);
        grid->resize(600, 300);
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }

    QTableView* view() const { return grid->view(); }

    // Grid rows and columns count from 1 and model indexes from 0. For example, cell (1, 5) is
    // model index (0, 4).
    QPoint cellCentre(int row, int column) const
    {
        return view()->visualRect(grid->model()->index(row - 1, column - 1)).center();
    }

    // A point in the header viewport at the middle of the section. A hidden section has size 0, so
    // its centre falls on the next section.
    QPoint headerCentre(int column) const
    {
        QHeaderView* h = view()->horizontalHeader();
        return QPoint(
            h->sectionViewportPosition(column - 1) + h->sectionSize(column - 1) / 2, h->height() / 2);
    }
};

TEST_F(GridFixture, RowNumbersAndHeadersComeFromTheTextTable)
{
    // With the first row number set to 0, model row 2 is labelled "2" and not "3".
    EXPECT_EQ(grid->model()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("0"));
    EXPECT_EQ(grid->model()->headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("2"));
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Start Byte"));

    // Set_Lang shows a language's wording without rebuilding the table.
    grid->setCell(1, 2, QStringLiteral("kept"));
    // Changes only the text table entry. The grid shows the new header after Set_Lang and not
    // before.
    state.Lang_Table.set(1218, QStringLiteral("Byte iniziale"));
    grid->Set_Lang();
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Byte iniziale"));
    // Set_Lang leaves cell contents as they were.
    EXPECT_EQ(grid->cell(1, 2), QStringLiteral("kept"));
}

TEST_F(GridFixture, ColumnsGrowToShowTheirWholeHeaderInAnyLanguage)
{
    QHeaderView* h = view()->horizontalHeader();
    const auto headerFits = [&](int c) {
        const QString header = grid->model()->headerData(c - 1, Qt::Horizontal, Qt::DisplayRole).toString();
        return grid->columnWidth(c) >= h->fontMetrics().horizontalAdvance(header);
    };
    // Width taken before the language change, so the growth below is measured against the default
    // wording.
    const int startByteWidth = grid->columnWidth(2);
    state.Lang_Table.set(1218, QStringLiteral("Byte iniziale del campo nel messaggio"));
    state.Lang_Table.set(1250, QStringLiteral("Porta del messaggio LoRaWAN in uscita"));
    grid->Set_Lang();
    EXPECT_GT(grid->columnWidth(2), startByteWidth);
    EXPECT_TRUE(headerFits(2));
    // A column hidden during the change fits its new header once shown.
    grid->setColumnHidden(4, false);
    EXPECT_TRUE(headerFits(4));
}

TEST_F(GridFixture, HeaderHintsFollowTheRealColumnWhenOneIsHidden)
{
    // The last section on screen is the Mnemonic column although column 4 is hidden.
    QHeaderView* h = view()->horizontalHeader();
    // Logical index 4 is model column 4, that is grid column 5. The hidden column 4 takes no room,
    // so the point lands on the mnemonic column.
    const int logical = h->logicalIndexAt(headerCentre(5));
    EXPECT_EQ(logical, 4);
    EXPECT_EQ(
        grid->model()->headerData(logical, Qt::Horizontal, Qt::ToolTipRole).toString(), state.text(1232));
    // Data cells have no hint unless the editor gives them one.
    EXPECT_FALSE(grid->model()->data(grid->model()->index(0, 1), Qt::ToolTipRole).isValid());
}

TEST_F(GridFixture, EnterJumpsOverVisibleCellsOnlyWithTheOption)
{
    // Row 3, column 5 is the last visible cell of the table.
    grid->setCurrentCell(3, 5);
    QTest::keyClick(view(), Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 3) << "without the option Enter does not move";
    EXPECT_EQ(grid->currentColumn(), 5);

    state.Enable_Jump_Field_Tables = true;
    QTest::keyClick(view(), Qt::Key_Return);
    // With the option on, Enter moves from the last cell to row 1, column 1.
    EXPECT_EQ(grid->currentRow(), 1) << "last column of the last row wraps to row 1";
    EXPECT_EQ(grid->currentColumn(), 1);

    grid->setCurrentCell(2, 3);
    // Key_Enter behaves like Key_Return.
    QTest::keyClick(view(), Qt::Key_Enter);
    EXPECT_EQ(grid->currentColumn(), 5) << "the hidden column 4 is skipped";

    // Enter in an open editor keeps the typed text and moves on.
    grid->setCurrentCell(2, 2);
    view()->edit(view()->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(view()->indexWidget(view()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("12"));
    // Enter in the open line edit commits "12" before moving on to column 3.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->cell(2, 2), QStringLiteral("12"));
    EXPECT_EQ(grid->currentColumn(), 3);
}

TEST_F(GridFixture, HeaderDoubleClickFitsTheColumnOnlyWithTheOption)
{
    grid->setCell(2, 5, QStringLiteral("A rather long description of this rule"));
    const int narrow = grid->columnWidth(5);
    // Without Double_Click_Auto_Size a header double click leaves the width as it was.
    QTest::mouseDClick(view()->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerCentre(5));
    EXPECT_EQ(grid->columnWidth(5), narrow);

    state.Double_Click_Auto_Size = true;
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(1, 5));
    EXPECT_EQ(grid->columnWidth(5), narrow) << "a data cell never changes a width";

    QTest::mouseDClick(view()->horizontalHeader()->viewport(), Qt::LeftButton, {}, headerCentre(5));
    // After fitting, the column is wider than the long text in row 2.
    EXPECT_GT(grid->columnWidth(5), view()->fontMetrics().horizontalAdvance(grid->cell(2, 5)));
}

TEST_F(GridFixture, ClickOnTheRowNumberSelectsTheRowAndReportsColumnZero)
{
    QList<std::pair<int, int>> clicks;
    QObject::connect(grid.get(), &ColumnGrid::cellClicked, [&](int r, int c) { clicks.append({ r, c }); });
    // Clicks go to the vertical header's viewport. Section 1 counts from 0 and is therefore grid
    // row 2.
    QHeaderView* v = view()->verticalHeader();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
        QPoint(v->width() / 2, v->sectionViewportPosition(1) + v->sectionSize(1) / 2));
    EXPECT_TRUE(grid->isRowSelected(2));
    EXPECT_EQ(grid->currentRow(), 2);
    ASSERT_EQ(clicks.size(), 1);
    // Column 0 is reported for the row-number column, since data columns count from 1.
    EXPECT_EQ(clicks[0], std::make_pair(2, 0));
}

TEST_F(GridFixture, CheckBoxCellsHoldYAndN)
{
    // Each click toggles the stored text between "Y" and "N", starting here from "Y".
    grid->setCell(1, 1, QStringLiteral("Y"));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
    EXPECT_EQ(grid->cell(1, 1), QStringLiteral("N"));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
    EXPECT_EQ(grid->cell(1, 1), QStringLiteral("Y"));
    // Shown as a box, not as text.
    EXPECT_FALSE(grid->model()->data(grid->model()->index(0, 0), Qt::DisplayRole).isValid());
}

TEST_F(GridFixture, ListCellTakesAChoiceAndKeepsATextOutsideTheList)
{
    QList<QString> chosen;
    QObject::connect(
        grid.get(), &ColumnGrid::comboChanged, [&](int, int, const QString& text) { chosen.append(text); });
    // "99" is not one of the list's entries "1" and "2".
    grid->setCell(1, 3, QStringLiteral("99"));
    grid->setCurrentCell(1, 3);
    view()->edit(view()->currentIndex());
    auto* combo = qobject_cast<QComboBox*>(view()->indexWidget(view()->currentIndex()));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    // Leaving the list without a choice keeps a stored text that is not in it.
    grid->setCurrentCell(2, 3);
    EXPECT_EQ(grid->cell(1, 3), QStringLiteral("99"));

    grid->setCurrentCell(1, 3);
    view()->edit(view()->currentIndex());
    combo = qobject_cast<QComboBox*>(view()->indexWidget(view()->currentIndex()));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, so the user's choice is simulated by emitting
    // it directly. comboChanged then fires once with the chosen text.
    emit combo->activated(1);
    EXPECT_EQ(grid->cell(1, 3), QStringLiteral("2"));
    EXPECT_EQ(chosen, QList<QString> { QStringLiteral("2") });
}

TEST_F(GridFixture, PasteShowsItsMessagesThroughTheDialogs)
{
    FakeDialogs dialogs;
    // Row 1 fills all five columns, including the hidden one. Row 2 has text in its second cell,
    // so pasting onto it raises the overwrite question.
    grid->updateTable([](TableData& t) {
        t.setRow(1,
            { QStringLiteral("Y"), QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("7"),
                QStringLiteral("hidden cells travel too") });
        t.setRow(2, { QStringLiteral("N"), QStringLiteral("x") });
    });
    // No row has been copied in this table yet, so the paste is refused with text 1102.
    EXPECT_FALSE(grid->pasteRow(2, false, dialogs));
    EXPECT_EQ(dialogs.errors(), QStringList { state.text(1102) });

    grid->copyRow(1);
    // The first question is answered no and the second yes. Row 2 therefore stays as it was on the
    // first paste and takes row 1 on the second.
    dialogs.yesNoAnswers = { false, true };
    EXPECT_FALSE(grid->pasteRow(2, true, dialogs));
    EXPECT_EQ(grid->cell(2, 2), QStringLiteral("x"));
    EXPECT_TRUE(grid->pasteRow(2, true, dialogs));
    EXPECT_EQ(grid->table().row(2), grid->table().row(1));
    EXPECT_EQ(dialogs.questions(), (QStringList { state.text(1100), state.text(1100) }));

    // Dropping one clipboard entry gives a column count that differs from the table's. The paste
    // is then refused with text 1101 before any question is asked, even on the empty row 3.
    state.Row_Clipboard.removeLast();
    EXPECT_FALSE(grid->pasteRow(3, true, dialogs));
    EXPECT_EQ(dialogs.errors().last(), state.text(1101));
}

TEST_F(GridFixture, RowCountChangesKeepTheCellsThatRemain)
{
    grid->setCell(2, 2, QStringLiteral("20"));
    // Growing keeps existing cells. The last of the 2000 rows is labelled 1999 because numbering
    // starts at 0.
    grid->setRowCount(2000);
    EXPECT_EQ(grid->rowCount(), 2000);
    EXPECT_EQ(grid->cell(2, 2), QStringLiteral("20"));
    EXPECT_EQ(
        grid->model()->headerData(1999, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("1999"));
    grid->setRowCount(1);
    // Row 2 is gone after shrinking, so reading it gives an empty text. The current row is moved
    // to row 1, which still exists.
    EXPECT_EQ(grid->cell(2, 2), QString());
    EXPECT_EQ(grid->currentRow(), 1);
}

} // namespace
