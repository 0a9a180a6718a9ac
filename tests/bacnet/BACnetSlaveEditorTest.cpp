// The BACnet object editor as the user drives it: opening, row commands,
// the unit picker, the length fill and OK.
#include "bacnet/ui/UBACnetSlaveSetAccess.h"

#include "bacnet/ui/UBACnet_Eng_Unit.h"
#include "support/TestApp.h"
#include "widgets/ColumnGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds one row element as the editor's file holds it. Passing nullptr as swap leaves the Swap
// attribute out, which tests the default Swap on load.
QByteArray row(const char* type, const char* unit, const char* pos, const char* bit, const char* len,
    const char* name, const char* swap = "N")
{
    QByteArray r = QByteArray("<row Data_Type=\"") + type + "\" Eng_Unit=\"" + unit + "\" Position=\"" + pos
        + "\" Bit=\"" + bit + "\" Length=\"" + len + "\"";
    // A null swap omits the attribute entirely rather than writing an empty value.
    if (swap)
        r += QByteArray(" Swap=\"") + swap + "\"";
    return r + " Mnemonic=\"" + name + "\"/>";
}

// Wraps read and write rows in the root and both sections, so every document these tests write has
// both sections the loader requires.
QByteArray doc(const QByteArray& readRows, const QByteArray& writeRows)
{
    return "<BACnet_to_Modbus><BACnet_in_Read>" + readRows + "</BACnet_in_Read><BACnet_in_Write>" + writeRows
        + "</BACnet_in_Write></BACnet_to_Modbus>\n";
}

// A program on fakes with the configuration "Plant_Room" open.
struct EditorApp : TestApp {
    // Taken from windows->bacnetSlave() once in the constructor, so every FormShow in a test
    // reuses the same dialog and its two tables.
    TFBACnetSlaveSetAccess* editor = nullptr;
    EditorApp()
    {
        // start must run before state.Projects_Dir is used. The project folder is created empty,
        // so by default the editor opens with no object document and no ParGen.xml.
        start();
        const QString project = QDir(state.Projects_Dir).filePath(QStringLiteral("Plant_Room"));
        QDir().mkpath(project);
        state.openConfiguration(project);
        editor = windows->bacnetSlave();
    }
    void writeProject(const QString& name, const QByteArray& bytes) const
    {
        // Files written here, such as ParGen.xml and the object document, are the ones the editor
        // reads on FormShow.
        writeFile(QStringLiteral("PROJECTS/Plant_Room/") + name, bytes);
    }
    QByteArray savedDocument() const
    {
        // The refused-OK cases compare this with empty bytes or with the bytes written before, to
        // show that OK wrote nothing.
        return readFile(QStringLiteral("PROJECTS/Plant_Room/BACnet_Slave_SetAccess.xml"));
    }
    ColumnGrid* readTable() const { return editor->ACG_BACnet_in_Read; }
    ColumnGrid* writeTable() const { return editor->ACG_BACnet_in_Write; }
    // FormShow loads the tables. Showing the window and waiting until it is exposed is needed by
    // the tests that measure visual rects, open cell editors or send mouse clicks.
    void showEditor()
    {
        ASSERT_TRUE(editor->FormShow());
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    }
};

// TableData rows are 1-based. The table counts as empty when every row's cells join to nothing,
// and it must still have all seven columns, the hidden Swap included.
bool isEmpty(const TableData& t)
{
    for (int r = 1; r <= t.rowCount(); ++r) {
        if (!t.row(r).join(QString()).isEmpty())
            return false;
    }
    return t.columnCount() == 7;
}

// Goes through updateTable, so setting the whole row is a single table change.
void fillRow(ColumnGrid* grid, int r, const QStringList& cells)
{
    grid->updateTable([&](TableData& t) { t.setRow(r, cells); });
}

// A valid Analog Value row in column order: Position 10 with Length 4 ends at byte 13, inside the
// 0–1499 area, so it passes every check.
const QStringList analogValue = { QStringLiteral("Analog Value"), QStringLiteral("62"), QStringLiteral("10"),
    QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("N"), QStringLiteral("Temperature_Room1") };

} // namespace

TEST(BACnetSlaveEditor, OpensEmptyTablesSizedByTheDescriptionOption)
{
    // With nullptr no ParGen.xml is written. Only the option value "1" limits the tables to 1000
    // rows; "0" and a missing file both give 2000.
    for (const char* limit : std::initializer_list<const char*> { "0", "1", nullptr }) {
        EditorApp app;
        if (limit)
            app.writeProject(QStringLiteral("ParGen.xml"),
                QByteArray("<Par_Gen><BACnet_Desc_Chars_Limit>") + limit
                    + "</BACnet_Desc_Chars_Limit></Par_Gen>");
        ASSERT_TRUE(app.editor->FormShow());
        const int rows = limit && QByteArray(limit) == "1" ? 1000 : 2000;
        for (ColumnGrid* grid : { app.readTable(), app.writeTable() }) {
            EXPECT_EQ(grid->rowCount(), rows);
            EXPECT_TRUE(isEmpty(grid->table()));
            // The vertical header at model row rows-1 shows the 1-based row number, so the last
            // row reads "1000" or "2000".
            EXPECT_EQ(grid->model()->headerData(rows - 1, Qt::Vertical, Qt::DisplayRole).toString(),
                QString::number(rows));
            // Column 6 is the hidden Swap. listItems takes 1-based columns: Position (3) lists 0
            // to 1499 and Bit (4) lists 0 to 7.
            EXPECT_TRUE(grid->isColumnHidden(6));
            EXPECT_EQ(grid->visibleColumns(), (QList<int> { 1, 2, 3, 4, 5, 7 }));
            EXPECT_EQ(grid->model()->listItems(3).size(), 1500);
            EXPECT_EQ(grid->model()->listItems(3).last(), QStringLiteral("1499"));
            EXPECT_EQ(grid->model()->listItems(4), QStringList({ "0", "1", "2", "3", "4", "5", "6", "7" }));
        }
        // Desc_Lenght follows the option; it is true exactly when the tables have 1000 rows.
        EXPECT_EQ(app.editor->Desc_Lenght, rows == 1000);
        // The Data Type lists differ by table: 13 read types against 10 write types.
        EXPECT_EQ(app.readTable()->model()->listItems(1).size(), 13);
        EXPECT_EQ(app.writeTable()->model()->listItems(1).size(), 10);
        EXPECT_EQ(app.editor->PageControl->currentWidget(), app.editor->TS_BACnet_in_Read);
        EXPECT_TRUE(app.dialogs.shown.isEmpty());
    }
}

TEST(BACnetSlaveEditor, LoadsTheDocumentAndForgetsUnsavedEdits)
{
    EditorApp app;
    // The read table's second row has odd capitals, a unit with a leading space and no Swap
    // attribute. It loads unchanged, with Swap filled as "N".
    app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"),
        doc(row("Analog Value", "62", "10", "0", "4", "Temperature_Room1")
                + row("ANALOG INPUT", " 7", "12", "", "", "Odd", nullptr),
            row("Binary Out", "95", "3", "7", "1", "Pump", "Y")));
    ASSERT_TRUE(app.editor->FormShow());
    EXPECT_EQ(app.readTable()->table().row(1), analogValue);
    EXPECT_EQ(
        app.readTable()->table().row(2), QStringList({ "ANALOG INPUT", " 7", "12", "", "", "N", "Odd" }));
    // Row 3 is blank because rows past the document's end stay empty.
    EXPECT_EQ(app.readTable()->cell(3, 1), QString());
    // The unit code's hint names the unit.
    EXPECT_EQ(
        app.readTable()->model()->data(app.readTable()->model()->index(0, 1), Qt::ToolTipRole).toString(),
        QStringLiteral("degrees-Celsius"));
    EXPECT_EQ(
        app.writeTable()->table().row(1), QStringList({ "Binary Out", "95", "3", "7", "1", "Y", "Pump" }));

    // Leaves an unsaved edit, a set copy flag and the write page shown. The second FormShow must
    // reload from the file, clear Do_Copy_Read and return to the read page.
    app.readTable()->setCell(1, 7, QStringLiteral("edited"));
    app.editor->Do_Copy_Read = true;
    app.editor->PageControl->setCurrentWidget(app.editor->TS_BACnet_in_Write);
    ASSERT_TRUE(app.editor->FormShow());
    EXPECT_EQ(app.readTable()->cell(1, 7), QStringLiteral("Temperature_Room1"));
    EXPECT_FALSE(app.editor->Do_Copy_Read);
    EXPECT_EQ(app.editor->PageControl->currentWidget(), app.editor->TS_BACnet_in_Read);
}

TEST(BACnetSlaveEditor, LoadingFaultsAndSurplusRows)
{
    {
        // A row without Position: the rows before it stay, the fault is shown.
        EditorApp app;
        // The second write row has no Position, so loading stops there. Read row "a" and write row
        // "b" stay, the faulty row is not loaded, and a single error names the row and section.
        app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"),
            doc(row("Analog Value", "62", "10", "0", "4", "a"),
                row("Analog Value", "1", "1", "0", "4", "b")
                    + "<row Data_Type=\"Analog Value\" Eng_Unit=\"1\" Bit=\"0\" Length=\"4\" "
                      "Mnemonic=\"c\"/>"));
        EXPECT_TRUE(app.editor->FormShow());
        ASSERT_EQ(app.dialogs.errors().size(), 1);
        EXPECT_TRUE(app.dialogs.errors()[0].contains(QLatin1String("row 2 of BACnet_in_Write")))
            << app.dialogs.errors()[0].toStdString();
        EXPECT_EQ(app.readTable()->cell(1, 7), QStringLiteral("a"));
        EXPECT_EQ(app.writeTable()->cell(1, 7), QStringLiteral("b"));
        EXPECT_EQ(app.writeTable()->cell(2, 1), QString());
    }
    {
        // Not well-formed: the editor does not open and nothing is written.
        EditorApp app;
        // A document cut off inside the read section is not well-formed. exec rejects without
        // showing the dialog, and the file keeps its bytes because nothing is saved.
        app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"), "<BACnet_to_Modbus><BACnet_in_Read>");
        EXPECT_EQ(app.editor->exec(), QDialog::Rejected);
        EXPECT_FALSE(app.editor->isVisible());
        ASSERT_EQ(app.dialogs.errors().size(), 1);
        EXPECT_TRUE(app.dialogs.errors()[0].contains(QLatin1String("BACnet_Slave_SetAccess.xml")));
        EXPECT_EQ(app.savedDocument(), QByteArray("<BACnet_to_Modbus><BACnet_in_Read>"));
    }
    {
        // More rows than the option allows: the first 1000 load, a warning counts the rest.
        EditorApp app;
        app.writeProject(QStringLiteral("ParGen.xml"),
            "<Par_Gen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Par_Gen>");
        // Writes 1500 rows against a 1000-row limit. Rows 0–999 load, so cell (1000, 7) holds
        // Mnemonic "999". The warning joins texts around the table name, the limit 1000 and the
        // 1500 − 1000 = 500 rows left out.
        QByteArray rows;
        for (int i = 0; i < 1500; ++i)
            rows += row("Analog Value", "62", "0", "0", "4", QByteArray::number(i).constData());
        app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"), doc(rows, {}));
        EXPECT_TRUE(app.editor->FormShow());
        EXPECT_EQ(app.readTable()->rowCount(), 1000);
        EXPECT_EQ(app.readTable()->cell(1000, 7), QStringLiteral("999"));
        ASSERT_EQ(app.dialogs.warnings().size(), 1);
        EXPECT_EQ(app.dialogs.warnings()[0],
            app.state.text(2426) + QStringLiteral("BACnet in Read") + app.state.text(2427)
                + QStringLiteral("1000") + app.state.text(2428) + QStringLiteral("500"));
    }
}

TEST(BACnetSlaveEditor, OkChecksThenWritesTheUsedRows)
{
    {
        EditorApp app;
        ASSERT_TRUE(app.editor->FormShow());
        // OK on empty tables saves a document with two empty sections and the version comment, and
        // accepts the dialog.
        app.editor->Btn_OK->click();
        EXPECT_EQ(app.editor->result(), QDialog::Accepted);
        EXPECT_EQ(app.savedDocument(),
            QByteArray("<BACnet_to_Modbus>\n\t<BACnet_in_Read />\n\t<BACnet_in_Write />\n"
                       "</BACnet_to_Modbus>\n<!--SW_VERSION = 1.001-->\n"));
    }
    {
        // Rows 1-3 filled, row 5 blank but for a ticked hidden Swap, row 6
        // blanks only: only rows 1-3 count.
        EditorApp app;
        ASSERT_TRUE(app.editor->FormShow());
        for (int r : { 1, 2, 3 })
            fillRow(app.readTable(), r, analogValue);
        // Rows 5 and 6 lie past the empty row 4 and hold only a hidden Swap or spaces. These count
        // as blank, so just three rows are written and no error is raised.
        app.readTable()->setCell(5, 6, QStringLiteral("Y"));
        fillRow(app.readTable(), 6, { QStringLiteral("  "), QStringLiteral(" ") });
        app.editor->bitbtn1Click();
        EXPECT_TRUE(app.dialogs.errors().isEmpty());
        EXPECT_EQ(app.savedDocument().count("<row "), 3);
    }
    {
        // The last object with its Data Type deleted and its other cells
        // still filled: refused, not dropped.
        EditorApp app;
        ASSERT_TRUE(app.editor->FormShow());
        for (int r : { 1, 2, 3 })
            fillRow(app.writeTable(), r, analogValue);
        // Row 3 loses its Data Type but keeps its other cells, so saving would drop it. The error
        // joins text 1532, the row number and text 2623, and no file is created.
        app.writeTable()->setCell(3, 1, QString());
        app.editor->bitbtn1Click();
        EXPECT_EQ(app.dialogs.errors(),
            QStringList(app.state.text(1532) + QStringLiteral("3") + app.state.text(2623)));
        EXPECT_EQ(app.editor->result(), QDialog::Rejected);
        EXPECT_FALSE(QFile::exists(app.state.bacnetSlavePath()));
    }
    {
        // A fault: its message, the dialog stays, nothing is written.
        EditorApp app;
        ASSERT_TRUE(app.editor->FormShow());
        // A result of -1 tells "dialog left open" apart from both Accepted and Rejected after a
        // refused OK.
        app.editor->setResult(-1);
        fillRow(app.readTable(), 1, analogValue);
        fillRow(app.writeTable(), 1, analogValue);
        // Position 1495 with Length 8 ends at byte 1495 + 8 − 1 = 1502, past 1499. Write row 2
        // fails even though the read row and write row 1 are valid.
        fillRow(app.writeTable(), 2,
            { QStringLiteral("Large Analog Value"), QStringLiteral("0"), QStringLiteral("1495"), QString(),
                QStringLiteral("8") });
        app.editor->Btn_OK->click();
        EXPECT_EQ(app.dialogs.errors(),
            QStringList {
                QStringLiteral("Error row 2!! [BACnet in Write] Too many bytes to save starting from "
                               "the Position indicate") });
        EXPECT_EQ(app.editor->result(), -1);
        EXPECT_TRUE(app.savedDocument().isEmpty());
    }
    {
        // An empty row inserted above filled rows would drop them: refused.
        EditorApp app;
        app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"), doc({}, {}));
        ASSERT_TRUE(app.editor->FormShow());
        app.editor->setResult(-1);
        fillRow(app.readTable(), 1, analogValue);
        fillRow(app.readTable(), 2, analogValue);
        // Inserting at row 1 moves both filled rows down to 2 and 3, leaving an empty row 1 with
        // objects after it. OK refuses rather than saving nothing, and the file keeps its earlier
        // contents.
        app.readTable()->setCurrentCell(1, 1);
        app.editor->Btn_InsRow->click();
        app.editor->Btn_OK->click();
        EXPECT_EQ(app.dialogs.errors(),
            QStringList { QStringLiteral("Error row 1!! [BACnet in Read] Data Type is empty but objects "
                                         "follow. Fill the row or delete it") });
        EXPECT_EQ(app.editor->result(), -1);
        EXPECT_EQ(app.savedDocument(), doc({}, {}));
    }
}

TEST(BACnetSlaveEditor, ARefusedOkShowsTheFailingCellOnItsPage)
{
    EditorApp app;
    app.showEditor();
    // Position 1500 is one past the last allowed value, 1499.
    QStringList badPosition = analogValue;
    badPosition[2] = QStringLiteral("1500");
    const struct {
        const char* name;
        bool write; // the table at fault; the other page is shown before OK
        std::function<void(ColumnGrid*)> edit;
        int row;
        int column;
        QString message;
    } cases[] = {
        { "a write object far down", true,
            [&](ColumnGrid* grid) {
                // Row 60 lies below the visible area, so this case also checks that the view
                // scrolls to the failing cell.
                for (int r = 1; r <= 60; ++r)
                    fillRow(grid, r, r == 60 ? badPosition : analogValue);
            },
            60, 3, QStringLiteral("Error row 60") + app.state.text(1548) + QStringLiteral("1499") },
        { "a read row after a gap", false,
            [&](ColumnGrid* grid) {
                // Rows 1 and 3 are filled and row 2 is empty, so the gap itself is the failing
                // row, reported in column 1 (Data Type).
                fillRow(grid, 1, analogValue);
                fillRow(grid, 3, analogValue);
            },
            2, 1, QStringLiteral("Error row 2") + app.state.text(2422) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One app serves both cases; FormShow reloads the tables between them. The other page is
        // shown first, so OK has to switch to the failing table.
        ASSERT_TRUE(app.editor->FormShow());
        ColumnGrid* grid = c.write ? app.writeTable() : app.readTable();
        c.edit(grid);
        app.editor->PageControl->setCurrentWidget(
            c.write ? app.editor->TS_BACnet_in_Read : app.editor->TS_BACnet_in_Write);
        // Clearing the dialogs leaves only the error raised by this OK.
        app.dialogs.clear();
        app.editor->Btn_OK->click();

        // The message stays as it was; the table it names is shown with the cell selected.
        EXPECT_EQ(app.dialogs.errors(), QStringList { c.message });
        EXPECT_EQ(app.editor->shownTable(), grid);
        // Exactly one cell is selected, it lies inside the viewport and the table's view has
        // focus, so the user can correct the cell at once.
        EXPECT_EQ(grid->selectedCells(), (QList<GridCell> { { c.row, c.column } }));
        QTableView* view = grid->view();
        EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
        EXPECT_EQ(app.editor->focusWidget(), view);
    }
}

TEST(BACnetSlaveEditor, RowCommandsWorkOnThePageShown)
{
    EditorApp app;
    ASSERT_TRUE(app.editor->FormShow());
    for (int r : { 1, 2, 3 }) {
        QStringList cells = analogValue;
        cells[6] = QStringLiteral("row%1").arg(r);
        fillRow(app.readTable(), r, cells);
    }
    app.readTable()->setCurrentCell(2, 1);

    // The first delete is answered No, so row 2 stays. The second is answered Yes, so row 3 moves
    // up and the old row 3 becomes empty.
    app.dialogs.yesNoAnswers = { false, true };
    app.editor->Btn_DelRow->click();
    EXPECT_EQ(app.readTable()->cell(2, 7), QStringLiteral("row2"));
    app.editor->Btn_DelRow->click();
    EXPECT_EQ(
        app.dialogs.questions(), QStringList(2, QStringLiteral("Are you sure to delete the Row number 2")));
    EXPECT_EQ(app.readTable()->cell(2, 7), QStringLiteral("row3"));
    EXPECT_EQ(app.readTable()->cell(3, 1), QString());

    // Insert puts an empty seven-cell row at the current row 2 and pushes "row3" down to row 3.
    app.editor->Btn_InsRow->click();
    EXPECT_EQ(app.readTable()->table().row(2), QStringList(7, QString()));
    EXPECT_EQ(app.readTable()->cell(3, 7), QStringLiteral("row3"));

    // Copy in the read table; the write table refuses the paste.
    app.dialogs.clear();
    // Copying in the read table sets only Do_Copy_Read. Pasting on the write page is then refused
    // with an error, so a row copied in the read table cannot be pasted into the write table.
    app.readTable()->setCurrentCell(1, 1);
    app.editor->Btn_CopyRow->click();
    EXPECT_TRUE(app.editor->Do_Copy_Read);
    EXPECT_FALSE(app.editor->Do_Copy_Write);
    app.editor->PageControl->setCurrentWidget(app.editor->TS_BACnet_in_Write);
    app.writeTable()->setCurrentCell(1, 1);
    app.editor->Btn_PasteRow->click();
    EXPECT_EQ(
        app.dialogs.errors(), QStringList { QStringLiteral("Error!!! Copy a valid row before Paste it") });
    EXPECT_EQ(app.writeTable()->cell(1, 1), QString());

    // Back in the read table it pastes into the empty row 2 without asking.
    app.dialogs.clear();
    app.editor->PageControl->setCurrentWidget(app.editor->TS_BACnet_in_Read);
    // Pasting into an empty row asks no question. The copied row lands in row 2 even though column
    // 3 is current.
    app.readTable()->setCurrentCell(2, 3);
    app.editor->Btn_PasteRow->click();
    EXPECT_TRUE(app.dialogs.shown.isEmpty());
    EXPECT_EQ(app.readTable()->cell(2, 7), QStringLiteral("row1"));
}

TEST(BACnetSlaveEditor, PickingAnObjectTypeFillsTheWriteLength)
{
    EditorApp app;
    app.showEditor();
    const struct {
        bool write;
        const char* type;
        const char* length;
    } cases[] = {
        { true, "Large Analog Value", "8" }, { true, "Binary Out", "1" }, { true, "Multi State Output", "4" },
        { true, "Access Door", "1" }, { false, "Analog Input", "" }, // the read table fills nothing
    };
    // Each case uses its own row r on its table's page. Activating the combo commits the type; the
    // write table fills Length from it, while the read table leaves Length empty.
    int r = 0;
    for (const auto& c : cases) {
        ++r;
        ColumnGrid* grid = c.write ? app.writeTable() : app.readTable();
        app.editor->PageControl->setCurrentWidget(
            c.write ? app.editor->TS_BACnet_in_Write : app.editor->TS_BACnet_in_Read);
        QTableView* view = grid->view();
        // Model indexes are 0-based, so grid row r, column 1 is index (r-1, 0).
        const QModelIndex cell = grid->model()->index(r - 1, 0);
        view->setCurrentIndex(cell);
        view->edit(cell);
        auto* combo = qobject_cast<QComboBox*>(view->indexWidget(cell));
        ASSERT_NE(combo, nullptr);
        const int i = combo->findText(QLatin1String(c.type));
        combo->setCurrentIndex(i);
        // QComboBox::setCurrentIndex does not emit activated, so the test emits it by hand, as a
        // user's choice would.
        emit combo->activated(i);
        EXPECT_EQ(grid->cell(r, 1), QLatin1String(c.type));
        EXPECT_EQ(grid->cell(r, 5), QLatin1String(c.length)) << c.type;
        view->setCurrentIndex(grid->model()->index(r - 1, 1)); // leaves the list cell
    }
}

TEST(BACnetSlaveEditor, APastedTypeFillsTheWriteLengthInTheSameUndoStep)
{
    EditorApp app;
    app.showEditor();
    ColumnGrid* write = app.writeTable();
    app.editor->PageControl->setCurrentWidget(app.editor->TS_BACnet_in_Write);
    write->setCurrentCell(1, 1);
    // Three types pasted down column 1, whatever their capitals, each fill their row's Length: 8
    // for Large Analog Value, 1 for Binary Out and for Access Door.
    ASSERT_TRUE(write->pasteText(QStringLiteral("large analog value\r\nBinary Out\r\nAccess Door\r\n")));
    EXPECT_EQ(write->cell(1, 5), QStringLiteral("8"));
    EXPECT_EQ(write->cell(2, 5), QStringLiteral("1"));
    EXPECT_EQ(write->cell(3, 5), QStringLiteral("1"));
    // One undo takes back the types and the lengths they filled.
    ASSERT_TRUE(write->undo());
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(write->table().row(r), QStringList(7, QString())) << r;
    EXPECT_FALSE(write->undo());

    // A Length pasted with its type is kept.
    ASSERT_TRUE(write->pasteText(QStringLiteral("Large Analog Value\t62\t0\t0\t2\tSetpoint")));
    EXPECT_EQ(write->cell(1, 5), QStringLiteral("2"));
    // One type filling a selected block fills each row's Length, in one step too.
    write->selectCells({ 4, 1 }, { 6, 1 });
    ASSERT_TRUE(write->pasteText(QStringLiteral("Binary Value")));
    for (int r = 4; r <= 6; ++r)
        EXPECT_EQ(write->cell(r, 5), QStringLiteral("1")) << r;
    ASSERT_TRUE(write->undo());
    EXPECT_EQ(write->cell(5, 1), QString());
    EXPECT_EQ(write->cell(5, 5), QString());
    // The read table fills nothing, as its list does not.
    app.readTable()->setCurrentCell(1, 1);
    ASSERT_TRUE(app.readTable()->pasteText(QStringLiteral("Analog Input")));
    EXPECT_EQ(app.readTable()->cell(1, 5), QString());
}

TEST(BACnetSlaveEditor, DoubleClickOnEngUnitOpensThePicker)
{
    struct Case {
        const char* cell;
        const char* label; // Label5 when the picker opens
        bool select; // press "Select Engineering Unit" (Temperature, first unit)
        bool ok;
        const char* result;
    };
    // Three cases: an empty cell opens the picker reading "-> unknown", and picking Temperature's
    // first unit gives 62. The code 300 also reads unknown and stays 300 through OK. With 95,
    // Cancel keeps 95 even after a selection.
    const Case cases[] = {
        { "", "-> unknown", true, true, "62" },
        { "300", "-> unknown", false, true, "300" },
        { "95", "-> no-units", true, false, "95" },
    };
    for (const Case& c : cases) {
        EditorApp app;
        app.showEditor();
        TFBACnet_Eng_Unit* picker = app.windows->engUnit();
        app.readTable()->setCell(4, 2, QLatin1String(c.cell));
        QString seenCode;
        QString seenLabel;
        // Zero-timer work runs only once the event loop turns, after the double click has opened
        // the picker. Because the results are checked after mouseDClick, the picker must be closed
        // with OK or Cancel here.
        QTimer::singleShot(0, picker, [&] {
            seenCode = picker->E_Selected_EU->text();
            seenLabel = picker->Label5->text();
            if (c.select) {
                picker->CB_Select_Type->setCurrentIndex(
                    picker->CB_Select_Type->findText(QStringLiteral("Temperature")));
                picker->CB_Select_TypeSelect();
                picker->Btn_Select_Eng_Unit->click();
            }
            (c.ok ? picker->Btn_OK : picker->Btn_Cancel)->click();
        });
        QTableView* view = app.readTable()->view();
        // Model index (3, 1) is grid row 4, column 2 (Eng. Unit).
        const QPoint at = view->visualRect(app.readTable()->model()->index(3, 1)).center();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(seenCode, QLatin1String(c.cell));
        EXPECT_EQ(seenLabel, QLatin1String(c.label));
        EXPECT_EQ(app.readTable()->cell(4, 2), QLatin1String(c.result));
        // The picker replaces the cell's text editor.
        EXPECT_EQ(view->indexWidget(app.readTable()->model()->index(3, 1)), nullptr);
    }
}

TEST(BACnetSlaveEditor, TextsFromTheTable)
{
    EditorApp app;
    TFBACnetSlaveSetAccess* e = app.editor;
    EXPECT_EQ(e->windowTitle(), QStringLiteral("BACnet Set Access"));
    EXPECT_EQ(e->PageControl->tabText(1), QStringLiteral("BACnet in Write"));
    EXPECT_EQ(e->Btn_PasteRow->toolTip(), QStringLiteral("Paste the Copied Fields in the Selected Row"));
    EXPECT_EQ(app.writeTable()->model()->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Mnemonic"));
    // After text 1525 changes, Set_Lang renames the write table's first header. The read table
    // still shows "Data Type", so the two headers take different texts.
    app.state.Lang_Table.set(1525, QStringLiteral("Tipo dato"));
    e->Set_Lang();
    EXPECT_EQ(app.writeTable()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Tipo dato"));
    EXPECT_EQ(app.readTable()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Data Type"));
}

TEST(BACnetSlaveEditor, UndoReachesEveryChangeAndOkSavesWhatTheTablesShow)
{
    EditorApp app;
    app.showEditor();
    // A point list from a spreadsheet: 6 visible columns, the hidden Swap left out.
    app.readTable()->setCurrentCell(1, 1);
    // A six-value line maps onto the visible columns and skips the hidden Swap. The lower-case
    // "analog value" is stored in the list's spelling.
    ASSERT_TRUE(app.readTable()->pasteText(QStringLiteral("analog value\t62\t10\t0\t4\tTemperature_Room1\r\n"
                                                          "Binary Input\t95\t14\t1\t1\tFan_Running\r\n")));
    EXPECT_EQ(app.readTable()->cell(1, 1), QStringLiteral("Analog Value"));
    EXPECT_EQ(app.readTable()->cell(2, 7), QStringLiteral("Fan_Running"));

    // A type chosen in the write table and the Length it fills are one step.
    app.editor->PageControl->setCurrentWidget(app.editor->TS_BACnet_in_Write);
    QTableView* view = app.writeTable()->view();
    const QModelIndex cell = app.writeTable()->model()->index(0, 0);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto* combo = qobject_cast<QComboBox*>(view->indexWidget(cell));
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(QStringLiteral("Large Analog Value"));
    combo->setCurrentIndex(i);
    emit combo->activated(i);
    view->setCurrentIndex(app.writeTable()->model()->index(0, 1));
    EXPECT_EQ(app.writeTable()->cell(1, 5), QStringLiteral("8"));
    // One undo takes back both the chosen type and the Length 8 it filled, and leaves the write
    // table with no history.
    EXPECT_TRUE(app.writeTable()->undo());
    EXPECT_EQ(app.writeTable()->table().row(1), QStringList(7, QString()));
    EXPECT_FALSE(app.writeTable()->undo());

    // OK after an undo saves the undone state.
    app.readTable()->setCell(1, 7, QStringLiteral("Room_1"));
    ASSERT_TRUE(app.readTable()->undo());
    app.editor->bitbtn1Click();
    EXPECT_TRUE(app.dialogs.errors().isEmpty());
    EXPECT_EQ(app.savedDocument().count("<row "), 2);
    EXPECT_TRUE(app.savedDocument().contains("Mnemonic=\"Temperature_Room1\""));
    EXPECT_FALSE(app.savedDocument().contains("Room_1\""));

    // Each opening starts without history.
    app.readTable()->redo();
    ASSERT_TRUE(app.editor->FormShow());
    EXPECT_FALSE(app.readTable()->undo());
    EXPECT_NE(app.readTable()->contextMenu(), nullptr);
    EXPECT_NE(app.writeTable()->contextMenu(), nullptr);
}
