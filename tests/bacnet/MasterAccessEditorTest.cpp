// The BACnet master editor and its EDE import dialog, opened directly as the
// main window never opens them.
#include "bacnet/MasterAccessDocument.h"
#include "bacnet/ui/UBACnetAccess.h"
#include "bacnet/ui/UImportEDEFile.h"
#include "support/TestApp.h"
#include "widgets/ColumnGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace MasterAccess;

namespace {

// Builds a parameter document whose master type element holds `type`, the value the editor reads
// to pick the client type. The version trailer matches the form of a saved file.
QByteArray parGenWithMasterType(const char* type)
{
    return QByteArray("<Par_Gen>\n\t<BACnet_Type>0</BACnet_Type>\n\t<BACnet_Master_Type>") + type
        + "</BACnet_Master_Type>\n</Par_Gen>\n<!--SW_VERSION = 1.001-->\n";
}

// Read row 1 is complete and enabled. Read row 2 is disabled and has a malformed address. The
// write row has no Enable attribute and a data type that the OK check refuses.
const QByteArray masterDocument
    = "<BACnet_Master_Access>\n"
      " <BACnet_Read>\n"
      "  <row Enable=\"Y\" IP_Address_Slave_ID=\"10.0.0.5\" Object_Type=\"Analog Input\" Instance=\"1\" "
      "Property=\"Present Value (85)\" NumByte=\"4\" PollTime=\"1000\" MaxError=\"0\" Position=\"0\" "
      "Mnemonic=\"Supply\"/>\n"
      "  <row Enable=\"N\" IP_Address_Slave_ID=\"10.0.0\" Object_Type=\"Binary Input\" Mnemonic=\"Spare\"/>\n"
      " </BACnet_Read>\n"
      " <BACnet_Write>\n"
      "  <row IP_Address_Slave_ID=\"10.0.0.5\" Object_Type=\"Analog Value\" Data_Type=\"Unsigned Int\" "
      "Instance=\"3\" Property=\"Present Value (85)\" Priority=\"8\" NumByte=\"4\" MaxError=\"0\" "
      "Position=\"8\" Mnemonic=\"Setpoint\"/>\n"
      " </BACnet_Write>\n"
      "</BACnet_Master_Access>\n";

QString fixture(const char* name)
{
    return QDir(testDataDir()).filePath(QStringLiteral("bacnet/ede-import/") + QString::fromLatin1(name));
}

// Each test starts the app with a new configuration named Plant_Room. Files are written under that
// project folder, and the editor and import dialog come from the app's window set.
struct MasterEditor : ::testing::Test {
    TestApp app;
    TFBACnetAccess* editor = nullptr;
    TFImportEDEFile* import = nullptr;

    void SetUp() override
    {
        app.start();
        const QString name = QStringLiteral("Plant_Room");
        ASSERT_TRUE(app.openNewConfiguration(name));
        editor = app.windows->bacnetAccess();
        import = app.windows->importEde();
    }

    void writeDocument(const char* fileName, const QByteArray& bytes)
    {
        app.writeFile(QStringLiteral("PROJECTS/Plant_Room/") + QString::fromLatin1(fileName), bytes);
    }

    QByteArray savedDocument() const
    {
        return app.readFile(QStringLiteral("PROJECTS/Plant_Room/BACnet_Master_Access.xml"));
    }

    QString header(ColumnGrid* grid, int column) const
    {
        // Grid columns are counted from 1, but the model's are counted from 0.
        return grid->model()->headerData(column - 1, Qt::Horizontal, Qt::DisplayRole).toString();
    }

    // Runs the editor's import with the import dialog answered by `answer`,
    // which must close it; a dialog left open is closed with Cancel.
    void importWith(const std::function<void()>& answer)
    {
        // The single-shot timer is queued now and fires when an event loop next runs. Normally
        // that is inside the import dialog's own loop, so `answer` runs while the dialog is open.
        // If the dialog never opens, the callback waits for the caller to process events.
        QTimer::singleShot(0, import, [this, answer]() {
            answer();
            // Rejecting a dialog the answer left open lets Btn_Import_CSVClick return, so the test
            // cannot hang.
            if (import->isVisible())
                import->reject();
        });
        editor->Btn_Import_CSVClick();
    }
};

} // namespace

TEST_F(MasterEditor, OpeningTakesTheClientTypeFromTheParameters)
{
    // Each case gives the parameter file content, whether the editor should ask for the type, the
    // client type expected, and the address headers expected. A null header means the address
    // column is hidden.
    const struct {
        const char* name;
        QByteArray parGen; // empty: no parameter document
        bool askedForType;
        int type;
        const char* readHeader;
        const char* writeHeader;
    } cases[] = {
        { "no parameter document", {}, true, 0, "IP Address", "IP Address" },
        { "no master type", "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>", true, 0, "IP Address",
            "IP Address" },
        { "BACnet/IP", parGenWithMasterType("0"), false, 0, "IP Address", "IP Address" },
        { "MS/TP", parGenWithMasterType("1"), false, 1, "Slave ID", "Slave ID" },
        { "not a number counts as 0", parGenWithMasterType("x"), false, 0, "IP Address", "IP Address" },
        { "other type: no address column", parGenWithMasterType("2"), false, 2, nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The parameter file is removed every time so that the previous case's file cannot decide
        // this one.
        QFile::remove(app.state.parGenPath());
        if (!c.parGen.isEmpty())
            writeDocument("ParGen.xml", c.parGen);
        // Clearing the recorded dialogs means only this case's messages are compared.
        app.dialogs.clear();
        // Page 1 is selected first, so the check below shows that FormShow always returns to the
        // first page.
        editor->PageControl1->setCurrentIndex(1);
        ASSERT_TRUE(editor->FormShow());
        EXPECT_EQ(
            app.dialogs.errors(), c.askedForType ? QStringList { app.state.text(1357) } : QStringList());
        EXPECT_EQ(editor->App_BACnet_Type, c.type);
        EXPECT_EQ(editor->PageControl1->currentIndex(), 0);
        // With type 2 the address column is hidden in both tables. Types 0 and 1 only change its
        // header.
        EXPECT_EQ(editor->ACG1->isColumnHidden(R_Address), c.readHeader == nullptr);
        EXPECT_EQ(editor->ACG2->isColumnHidden(W_Address), c.writeHeader == nullptr);
        if (c.readHeader) {
            EXPECT_EQ(header(editor->ACG1, R_Address), QString::fromLatin1(c.readHeader));
            EXPECT_EQ(header(editor->ACG2, W_Address), QString::fromLatin1(c.writeHeader));
        }
    }
    // Message 1357 resolves to this English text with the default language table.
    EXPECT_EQ(
        app.state.text(1357), QStringLiteral("Select the BACnet Type in the \"Set Communication\" section"));

    // Fresh tables: 512 rows with Enable "Y"; the conversion columns are hidden.
    for (ColumnGrid* grid : { editor->ACG1, editor->ACG2 }) {
        // Every fresh row starts with Enable "Y" and an empty column 2; the last of the 512 rows
        // is checked.
        EXPECT_EQ(grid->rowCount(), 512);
        EXPECT_EQ(grid->cell(512, 1), QStringLiteral("Y"));
        EXPECT_EQ(grid->cell(512, 2), QString());
    }
    // These counts include the hidden conversion column of each table.
    EXPECT_EQ(editor->ACG1->columnCount(), 19);
    EXPECT_EQ(editor->ACG2->columnCount(), 23);
    EXPECT_TRUE(editor->ACG1->isColumnHidden(R_Convertion));
    EXPECT_TRUE(editor->ACG2->isColumnHidden(W_Convertion));
    EXPECT_EQ(header(editor->ACG1, R_Convertion), QStringLiteral("Convertion"));
    const QStringList positions = editor->ACG2->model()->listItems(W_Position);
    // The Position list offers 0 through 1439, so it has 1440 entries.
    EXPECT_EQ(positions.size(), 1440);
    EXPECT_EQ(positions.last(), QStringLiteral("1439"));
}

TEST_F(MasterEditor, SavesOnlyAfterTheChecksPass)
{
    writeDocument("ParGen.xml", parGenWithMasterType("0"));
    writeDocument("BACnet_Master_Access.xml", masterDocument);
    ASSERT_TRUE(editor->FormShow());
    EXPECT_EQ(editor->ACG1->cell(1, R_Mnemonic), QStringLiteral("Supply"));
    EXPECT_EQ(editor->ACG1->cell(2, R_Enable), QStringLiteral("N"));
    EXPECT_EQ(editor->ACG2->cell(1, W_Enable), QStringLiteral("Y")); // a missing Enable loads as "Y"
    // Row 3 is past the document's rows, so it is a fresh default row.
    EXPECT_EQ(editor->ACG1->cell(3, R_Enable), QStringLiteral("Y"));

    // A fault: the message names the table and row, nothing is written, the editor stays open.
    editor->Btn_OKClick();
    EXPECT_EQ(app.dialogs.errors(),
        QStringList {
            QStringLiteral("Error in Write, row 1!! Data Type is not correct. Aspected Data Type is Real") });
    EXPECT_EQ(savedDocument(), masterDocument);
    EXPECT_NE(editor->result(), QDialog::Accepted);

    // A row without an address that holds a value would be lost: refused.
    editor->ACG2->setCell(1, W_DataType, QStringLiteral("Real"));
    // Read row 3 has no address, so the table ends there. A mnemonic in row 4 would be dropped on
    // save, so OK refuses with message 1337, the row number 4, and message 2624.
    editor->ACG1->setCell(4, R_Mnemonic, QStringLiteral("after the end"));
    app.dialogs.clear();
    editor->Btn_OKClick();
    EXPECT_EQ(app.dialogs.errors(), QStringList { app.state.text(1337) + "4" + app.state.text(2624) });
    EXPECT_NE(editor->result(), QDialog::Accepted);

    // Fixed: the disabled row with its bad address is saved too; the rows
    // after the first one without an address are not part of the table.
    editor->ACG1->setCell(4, R_Mnemonic, QString());
    editor->Btn_OKClick();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    const Loaded<Document> savedLoad = load(app.state.bacnetMasterPath());
    ASSERT_TRUE(savedLoad.ok());
    const Document& saved = savedLoad.document;
    // Only two read rows are saved. The disabled row 2 keeps its malformed address "10.0.0"
    // without being refused.
    ASSERT_EQ(saved.read.rowCount(), 2);
    EXPECT_EQ(saved.read.cell(2, R_Address), QStringLiteral("10.0.0"));
    EXPECT_EQ(saved.read.cell(2, R_Enable), QStringLiteral("N"));
    ASSERT_EQ(saved.write.rowCount(), 1);
    EXPECT_EQ(saved.write.cell(1, W_DataType), QStringLiteral("Real"));
    EXPECT_TRUE(savedDocument().endsWith("<!--SW_VERSION = 1.006-->\n"));

    // A document that is not well-formed: an error naming it, and the editor does not open.
    writeDocument("BACnet_Master_Access.xml", "<BACnet_Master_Access><BACnet_Read>");
    app.dialogs.clear();
    EXPECT_EQ(editor->exec(), QDialog::Rejected);
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    EXPECT_TRUE(app.dialogs.errors().first().contains(QStringLiteral("BACnet_Master_Access.xml")));
}

TEST_F(MasterEditor, ARefusedOkShowsTheFailingCellOnItsPage)
{
    writeDocument("ParGen.xml", parGenWithMasterType("0"));
    const QString address = QStringLiteral("10.0.0.5");
    // Each case edits one table so that OK fails on a known cell, then checks the message and
    // where the editor puts the focus.
    const struct {
        const char* name;
        bool write; // the table at fault; the other page is shown before OK
        std::function<void(TableData&)> edit;
        int row;
        int column;
        QString message;
    } cases[] = {
        { "a write row far down", true,
            [&](TableData& t) {
                // Rows 1 to 39 are disabled but given an address. That keeps the table going down
                // to row 40, which becomes the row the check reports.
                for (int r = 1; r <= 40; ++r) {
                    t.setCell(r, W_Enable, QStringLiteral("N"));
                    t.setCell(r, W_Address, address);
                }
                // setRow fills row 40's first columns in order. Priority "17" is the value refused
                // with messages 1346 and 1353.
                t.setRow(40,
                    { QStringLiteral("Y"), address, QStringLiteral("Analog Value"), QStringLiteral("Real"),
                        QStringLiteral("1"), QStringLiteral("Present Value (85)"), QStringLiteral("17") });
            },
            40, W_Priority, app.state.text(1346) + QStringLiteral("40") + app.state.text(1353) },
        { "a read row without its address", false,
            [&](TableData& t) {
                // Row 1 has an address, and row 2 has a mnemonic but no address. The check names
                // row 2 and selects its address cell.
                t.setCell(1, R_Enable, QStringLiteral("N"));
                t.setCell(1, R_Address, address);
                t.setCell(2, R_Mnemonic, QStringLiteral("Return"));
            },
            2, R_Address, app.state.text(1337) + QStringLiteral("2") + app.state.text(2624) },
    };
    // The window must be shown and exposed so that viewport geometry and keyboard focus mean
    // something.
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no master document, FormShow gives fresh tables, so each case starts from the
        // defaults.
        ASSERT_TRUE(editor->FormShow());
        ColumnGrid* grid = c.write ? editor->ACG2 : editor->ACG1;
        grid->updateTable(c.edit);
        // The other table's page is shown first, so the test proves OK switches to the page at
        // fault.
        editor->PageControl1->setCurrentWidget(c.write ? editor->TS_Read : editor->TS_Write);
        app.dialogs.clear();
        editor->Btn_OK->click();

        // The message stays as it was; the table it names is shown with the cell selected.
        EXPECT_EQ(app.dialogs.errors(), QStringList { c.message });
        EXPECT_EQ(editor->PageControl1->currentWidget(), c.write ? editor->TS_Write : editor->TS_Read);
        EXPECT_EQ(grid->selectedCells(), (QList<GridCell> { { c.row, c.column } }));
        QTableView* view = grid->view();
        // Row 40 lies below the first screen, so the view must have scrolled the current cell into
        // sight.
        EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
        EXPECT_EQ(editor->focusWidget(), view);
    }
    editor->hide();
}

TEST_F(MasterEditor, RowCommandsAndTheNByteHint)
{
    writeDocument("ParGen.xml", parGenWithMasterType("1"));
    writeDocument("BACnet_Master_Access.xml", masterDocument);
    ASSERT_TRUE(editor->FormShow());

    editor->ACG1->setCurrentCell(1, R_Instance);
    // The first delete question is answered No and leaves the row. The second is answered Yes and
    // removes it, so "Spare" moves up to row 1.
    app.dialogs.yesNoAnswers = { false, true };
    editor->Btn_DelRowClick();
    EXPECT_EQ(editor->ACG1->cell(1, R_Mnemonic), QStringLiteral("Supply"));
    editor->Btn_DelRowClick();
    EXPECT_EQ(editor->ACG1->cell(1, R_Mnemonic), QStringLiteral("Spare"));
    EXPECT_EQ(
        app.dialogs.questions(), QStringList(2, QStringLiteral("Are you sure to delete the Row number 1")));

    // Insert acts on the table of the page shown and marks the new row enabled.
    editor->PageControl1->setCurrentIndex(1);
    editor->ACG2->setCurrentCell(1, W_Instance);
    // The new row goes in at the current row 1 and is empty except Enable "Y". The old write row
    // moves down to row 2.
    editor->Btn_InsRowClick();
    QStringList inserted(WriteColumnCount);
    inserted[0] = QStringLiteral("Y");
    EXPECT_EQ(editor->ACG2->table().row(1), inserted);
    EXPECT_EQ(editor->ACG2->cell(2, W_Mnemonic), QStringLiteral("Setpoint"));

    // The read table's NByte cells hint the size its object type and property take.
    const auto hint = [this](int row) {
        // The hint is the tool tip of the NByte cell, read through the model, whose rows and
        // columns count from 0.
        return editor->ACG1->model()->data(
            editor->ACG1->model()->index(row - 1, R_NByte - 1), Qt::ToolTipRole);
    };
    editor->ACG1->setCell(3, R_ObjectType, QStringLiteral("Binary Value"));
    editor->ACG1->setCell(3, R_Property, QStringLiteral("Polarity (84)"));
    // Row 3's Binary Value with the Polarity property gives a hint of 1 byte.
    EXPECT_EQ(hint(3).toString(), QStringLiteral("1"));
    EXPECT_EQ(hint(1).toString(), QString()); // Binary Input still, with no property
    // The write table's NByte cells have no tool tip at all, so the value is invalid, not empty.
    EXPECT_FALSE(
        editor->ACG2->model()->data(editor->ACG2->model()->index(1, W_NByte - 1), Qt::ToolTipRole).isValid());
}

TEST_F(MasterEditor, ImportFillsTheNextFreeRowsFromTheChosenFile)
{
    writeDocument("ParGen.xml", parGenWithMasterType("0"));
    writeDocument("BACnet_Master_Access.xml", masterDocument);
    ASSERT_TRUE(editor->FormShow());
    const TableData opened = editor->ACG1->table();

    // Cancelling the file dialog does nothing.
    editor->Btn_Import_CSVClick();
    ASSERT_EQ(app.dialogs.shown.size(), 1);
    EXPECT_EQ(app.dialogs.shown.first().kind, FakeDialogs::Kind::OpenFile);
    EXPECT_EQ(app.dialogs.shown.first().filter, QStringLiteral("BACnet EDE File (*.csv)"));
    EXPECT_EQ(app.dialogs.shown.first().dir, QString());

    app.dialogs.fileNames = { fixture("own_export.csv") };
    importWith([this]() {
        EXPECT_EQ(import->App_BACnet_Type, 0);
        // The import dialog was given client type 0 and one grid row per object in the file: 5
        // rows here.
        EXPECT_EQ(import->ACG->rowCount(), 5);
        import->E_ID_IP->setText(QStringLiteral("10.0.0.7"));
        // Leave the second object out.
        import->ACG->model()->setData(
            import->ACG->model()->index(1, TFImportEDEFile::C_Import - 1), Qt::Unchecked, Qt::CheckStateRole);
        import->Btn_OK->click();
    });
    // The rows follow the two rows of the document; the free byte follows read
    // row 1 (0 + 4): the write table's rows address the other data area.
    EXPECT_EQ(editor->ACG1->cell(3, R_Address), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(editor->ACG1->cell(3, R_ObjectType), QStringLiteral("Analog Value"));
    // Read row 1 uses bytes 0 to 3 (position 0, NumByte 4), so the first imported object starts at
    // byte 4. The Binary Value that follows it starts at byte 8.
    EXPECT_EQ(editor->ACG1->cell(3, R_Position), QStringLiteral("4"));
    EXPECT_EQ(editor->ACG1->cell(3, R_Mnemonic), QStringLiteral("Temperature_Room - Temperature_Room"));
    EXPECT_EQ(editor->ACG1->cell(4, R_ObjectType), QStringLiteral("Binary Value"));
    EXPECT_EQ(editor->ACG1->cell(4, R_Position), QStringLiteral("8"));
    EXPECT_EQ(editor->ACG1->cell(6, R_ObjectType), QStringLiteral("Multi-State Value"));
    EXPECT_EQ(editor->ACG1->cell(6, R_Position), QStringLiteral("13"));
    // Four of the five objects were imported into rows 3 to 6, so row 7 stays empty.
    EXPECT_EQ(editor->ACG1->cell(7, R_Address), QString());
    EXPECT_EQ(editor->ACG2->cell(2, W_Address), QString()); // nothing in the file is settable
    EXPECT_TRUE(app.dialogs.warnings().isEmpty());
    // The import is one step of the undo history.
    const TableData imported = editor->ACG1->table();
    // One undo brings back the table as it was opened, and one redo restores the whole import, so
    // the import counts as a single step.
    EXPECT_TRUE(editor->ACG1->undo());
    EXPECT_EQ(editor->ACG1->table(), opened);
    EXPECT_TRUE(editor->ACG1->redo());
    EXPECT_EQ(editor->ACG1->table(), imported);

    // The dialog starts in the folder of the last chosen file, also when the file is gone.
    const QString folder = QFileInfo(fixture("own_export.csv")).absolutePath();
    app.dialogs.clear();
    // The chosen file does not exist. Nothing is imported, but its folder is still remembered and
    // is where the dialog starts.
    app.dialogs.fileNames = { QDir(folder).filePath(QStringLiteral("gone.csv")) };
    const TableData before = editor->ACG1->table();
    editor->Btn_Import_CSVClick();
    EXPECT_EQ(app.dialogs.shown.first().dir, folder);
    EXPECT_EQ(editor->ACG1->table(), before);
    EXPECT_EQ(editor->importFolder(), folder);

    // Cancel in the import dialog imports nothing.
    app.dialogs.fileNames = { fixture("own_export.csv") };
    importWith([this]() { import->Btn_Cancel->click(); });
    EXPECT_EQ(editor->ACG1->table(), before);
}

TEST_F(MasterEditor, ImportIntoFullTablesTellsHowManyDidNotFit)
{
    writeDocument("ParGen.xml", parGenWithMasterType("1"));
    ASSERT_TRUE(editor->FormShow());
    // Rows 1 to 510 get an address, so only rows 511 and 512 are free for read rows.
    editor->ACG1->updateTable([](TableData& t) {
        for (int r = 1; r <= 510; ++r)
            t.setCell(r, R_Address, QStringLiteral("3"));
    });
    app.dialogs.fileNames = { fixture("older_layout.csv") };
    importWith([this]() {
        import->E_ID_IP->setText(QStringLiteral("255"));
        import->Btn_OK->click();
        EXPECT_EQ(app.dialogs.errors(), QStringList { app.state.text(1417) });
        import->E_ID_IP->setText(QStringLiteral("12"));
        import->Btn_OK->click();
    });
    // Three objects, two read rows free: the third object gets only its write rule.
    EXPECT_EQ(
        editor->ACG1->cell(511, R_Mnemonic), QStringLiteral("AHU1_SupplyTemp - Supply air temperature"));
    EXPECT_EQ(editor->ACG1->cell(512, R_Mnemonic), QStringLiteral("AHU1_Setpoint - Supply air setpoint"));
    EXPECT_EQ(editor->ACG2->cell(1, W_Mnemonic), QStringLiteral("AHU1_Setpoint - Supply air setpoint"));
    EXPECT_EQ(editor->ACG2->cell(2, W_Mnemonic), QStringLiteral("AHU1_Mode - Operating mode"));
    EXPECT_EQ(editor->ACG2->cell(2, W_Address), QStringLiteral("12"));
    // Message 1418 is followed by the count of objects that did not fit: 1 here.
    EXPECT_EQ(app.dialogs.warnings(), QStringList { app.state.text(1418) + QStringLiteral("1") });
}

// Rather a message than an empty dialog, and the tables stay as they were.
TEST_F(MasterEditor, ImportOfAFileWithoutObjectsOrThatCannotBeReadSaysSo)
{
    writeDocument("ParGen.xml", parGenWithMasterType("0"));
    ASSERT_TRUE(editor->FormShow());
    QTemporaryDir dir;
    const QString noObjects = dir.filePath(QStringLiteral("ahu.csv"));
    QFile f(noObjects);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // This file has header lines but yields no object for the import.
    f.write("PROJECT_NAME,P\n#mandatory,mandatory\n#keyname,device obj.-instance\nk,1,Door,30,1\n");
    f.close();
    const TableData before = editor->ACG1->table();
    const struct {
        QString path;
        QString message;
    } cases[] = {
        { noObjects, app.state.text(2435) + QDir::toNativeSeparators(noObjects) },
        { dir.path(), QStringLiteral("Not a regular file: ") + dir.path() },
    };
    for (const auto& c : cases) {
        app.dialogs.clear();
        app.dialogs.fileNames = { c.path };
        bool opened = false;
        // The callback only records whether the dialog is visible. Since the dialog never opens,
        // processEvents is what runs the queued callback.
        importWith([this, &opened]() { opened = import->isVisible(); });
        QCoreApplication::processEvents();
        EXPECT_FALSE(opened);
        EXPECT_EQ(app.dialogs.errors(), QStringList { c.message });
        EXPECT_EQ(editor->ACG1->table(), before);
    }
}

TEST_F(MasterEditor, ImportDialogChoices)
{
    import->EDE_File = fixture("older_layout.csv");
    import->App_BACnet_Type = 0;
    import->FormShow();
    ASSERT_EQ(import->List_EDE_Var.size(), 3);
    ColumnGrid* grid = import->ACG;
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->table().row(2),
        (QStringList { "Y", "Y", "Y", "AHU1_Setpoint", "2", "2", "Supply air setpoint", "Y" }));
    EXPECT_EQ(grid->table().row(1).at(TFImportEDEFile::C_Write - 1), QStringLiteral("N"));
    // The click helper flips a checkbox the way a user would: it sets the opposite of the cell's
    // current "Y" state through the check-state role.
    const auto click = [grid](int row, int column) {
        const QModelIndex i = grid->model()->index(row - 1, column - 1);
        const bool on = grid->cell(row, column) == QLatin1String("Y");
        return grid->model()->setData(i, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    };

    // Write on an object that is only read: refused with the row in the message.
    click(1, TFImportEDEFile::C_Write);
    EXPECT_EQ(
        app.dialogs.errors(), QStringList { QStringLiteral("Error line 1!! The Variable is only in read") });
    EXPECT_EQ(grid->cell(1, TFImportEDEFile::C_Write), QStringLiteral("N"));
    EXPECT_FALSE(import->List_EDE_Var.at(0).write);
    // Accepted clicks change the grid cell and the matching List_EDE_Var entry together.
    click(2, TFImportEDEFile::C_Write);
    click(3, TFImportEDEFile::C_Read);
    EXPECT_FALSE(import->List_EDE_Var.at(1).write);
    EXPECT_FALSE(import->List_EDE_Var.at(2).read);
    // "Commandable" only shows the file's flag.
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, TFImportEDEFile::C_Commandable - 1))
        & Qt::ItemIsUserCheckable);

    import->Btn_Unselect_AllClick();
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid->cell(r, TFImportEDEFile::C_Import), QStringLiteral("N"));
        EXPECT_FALSE(import->List_EDE_Var.at(r - 1).import);
    }
    import->Btn_Select_AllClick();
    EXPECT_EQ(grid->cell(2, TFImportEDEFile::C_Import), QStringLiteral("Y"));
    EXPECT_TRUE(import->List_EDE_Var.at(1).import);

    // The device address is checked by the client type.
    const struct {
        int type;
        const char* id;
        int error; // 0: accepted
    } ids[] = {
        { 0, "192.168.0.300", 1416 },
        { 0, "", 1416 },
        { 0, "192.168.0.30", 0 },
        { 1, "255", 1417 },
        { 1, "-1", 1417 },
        { 1, "254", 0 },
        { 2, "", 0 },
    };
    for (const auto& c : ids) {
        SCOPED_TRACE(c.id);
        app.dialogs.clear();
        import->setResult(QDialog::Rejected);
        import->App_BACnet_Type = c.type;
        import->E_ID_IP->setText(QString::fromLatin1(c.id));
        import->Btn_OKClick();
        EXPECT_EQ(app.dialogs.errors(), c.error ? QStringList { app.state.text(c.error) } : QStringList());
        EXPECT_EQ(import->result(), c.error ? QDialog::Rejected : QDialog::Accepted);
    }

    // A file without objects shows one empty row whose boxes choose nothing.
    import->EDE_File = fixture("no such file.csv");
    import->FormShow();
    EXPECT_TRUE(import->List_EDE_Var.isEmpty());
    EXPECT_EQ(grid->rowCount(), 1);
    click(1, TFImportEDEFile::C_Import);
    EXPECT_EQ(grid->cell(1, TFImportEDEFile::C_Import), QString());
}

TEST_F(MasterEditor, LanguageChangeRelabelsBothWindows)
{
    writeDocument("ParGen.xml", parGenWithMasterType("1"));
    ASSERT_TRUE(editor->FormShow());
    // Only these three texts are changed. Then every window relabels itself in the app's language
    // order.
    app.state.Lang_Table.set(1307, QStringLiteral("Scrittura BACnet"));
    app.state.Lang_Table.set(1310, QStringLiteral("ID Slave"));
    app.state.Lang_Table.set(1420, QStringLiteral("Seleziona tutto"));
    for (LangWindow* w : app.windows->inLanguageOrder())
        w->Set_Lang();
    EXPECT_EQ(editor->PageControl1->tabText(1), QStringLiteral("Scrittura BACnet"));
    // With the MS/TP type, the address header uses the Slave ID text, so it picks up the new 1310
    // entry.
    EXPECT_EQ(header(editor->ACG1, R_Address), QStringLiteral("ID Slave"));
    EXPECT_EQ(import->Btn_Select_All->text(), QStringLiteral("Seleziona tutto"));
    // Both titles stay in English, so they come from none of the changed entries.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Set BACnet Access"));
    EXPECT_EQ(import->windowTitle(), QStringLiteral("Import BACnet EDE File"));
}

TEST_F(MasterEditor, DocumentLongerThanTheTablesWarnsWithTheCount)
{
    writeDocument("ParGen.xml", parGenWithMasterType("0"));
    QByteArray doc = "<BACnet_Master_Access><BACnet_Read>";
    // The document holds 3 more read rows than the table has, and each is marked by its index in
    // the mnemonic.
    for (int i = 0; i < TableRows + 3; ++i)
        doc += "<row Enable=\"Y\" IP_Address_Slave_ID=\"10.0.0.5\" Mnemonic=\"r" + QByteArray::number(i)
            + "\"/>";
    doc += "</BACnet_Read><BACnet_Write/></BACnet_Master_Access>";
    writeDocument("BACnet_Master_Access.xml", doc);
    ASSERT_TRUE(editor->FormShow());
    // The table keeps the first TableRows rows, so mnemonic r511 lands in the last row.
    EXPECT_EQ(editor->ACG1->cell(TableRows, R_Mnemonic), QStringLiteral("r511"));
    ASSERT_EQ(app.dialogs.warnings().size(), 1);
    // The warning is made of messages 2426, 1306, 2427 and 2428, with the table size and the 3
    // rows left out placed between them.
    EXPECT_EQ(app.dialogs.warnings().first(),
        app.state.text(2426) + app.state.text(1306) + app.state.text(2427) + QString::number(TableRows)
            + app.state.text(2428) + QStringLiteral("3"));
}
