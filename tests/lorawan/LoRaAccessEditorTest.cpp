// The rules editor as the user meets it: opening, row commands, hints, OK.
#include "lorawan/ui/ULoRa_Set_Access.h"

#include "lorawan/LoRaAccessDocument.h"
#include "support/TestApp.h"
#include "widgets/ColumnGrid.h"

#include <QDir>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace LoRaAccess;

// Each test starts the application with a new configuration named "Plant" and works on its LoRaWAN
// rules editor. The helpers reach the project folder directly, so a test can place documents
// before the editor reads them and inspect what the editor wrote.
struct EditorFixture : ::testing::Test {
    TestApp app;
    TFLoRa_Set_Access* editor = nullptr;

    void SetUp() override
    {
        app.start();
        ASSERT_TRUE(app.openNewConfiguration(QStringLiteral("Plant")));
        editor = app.windows->loraAccess();
        ASSERT_NE(editor, nullptr);
    }

    void writeDoc(const char* name, const QByteArray& content)
    {
        app.writeFile(QStringLiteral("PROJECTS/Plant/") + QString::fromLatin1(name), content);
    }
    QByteArray rulesFile() const
    {
        return app.readFile(QStringLiteral("PROJECTS/Plant/LoRaWAN_SetAccess.xml"));
    }
    // The payload size and port mode go in as text; the editor takes them from this document each
    // time FormShow runs.
    void writeParGen(const char* payload, const char* port)
    {
        writeDoc("ParGen.xml",
            QByteArray("<Par_Gen><LoRa_Payload_Size>") + payload + "</LoRa_Payload_Size><LoRa_FPort>" + port
                + "</LoRa_FPort></Par_Gen>");
    }
    // The grids are found by object name, so a renamed grid gives null here.
    ColumnGrid* up() const { return editor->findChild<ColumnGrid*>(QStringLiteral("ACG_LoRa_Uplink")); }
    ColumnGrid* down() const { return editor->findChild<ColumnGrid*>(QStringLiteral("ACG_LoRa_Downlink")); }
    void showPage(const char* name)
    {
        // Pages are picked by the object name of their tab widget.
        editor->PC_LoRa->setCurrentWidget(editor->findChild<QWidget*>(QString::fromLatin1(name)));
    }
};

TEST_F(EditorFixture, NewProjectOpensEmptyTablesAfterTheWarning)
{
    ASSERT_TRUE(editor->FormShow());
    // With no parameter document, the payload size is unset and one warning, text 1242, is shown.
    EXPECT_EQ(app.dialogs.warnings(), QStringList { app.state.text(1242) });
    EXPECT_EQ(app.state.text(1242),
        QStringLiteral("Warning!! Max Payload Size not Set Up. Set it in \"Set Communication\" section"));
    for (ColumnGrid* grid : { up(), down() }) {
        EXPECT_EQ(grid->rowCount(), 256);
        EXPECT_EQ(
            grid->model()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("0"));
        EXPECT_EQ(
            grid->model()->headerData(255, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("255"));
        EXPECT_EQ(grid->cell(256, 1), QStringLiteral("Y"));
    }
    // With no parameter document, the port columns stay hidden, as they are with a fixed port.
    EXPECT_TRUE(up()->isColumnHidden(Up_FPort));
    EXPECT_TRUE(down()->isColumnHidden(Down_FPort));
    EXPECT_EQ(editor->PC_LoRa->currentWidget()->objectName(), QStringLiteral("TS_LoRa_Uplink"));

    // Nothing enabled can be saved without a payload size; with all rules disabled it can.
    up()->setCell(1, Up_StartByte, QStringLiteral("0"));
    up()->setCell(1, Up_NumByte, QStringLiteral("0"));
    // With the payload unset, the Number Byte limit falls below 0 (payload minus two), so even 0
    // fails; a disabled rule is not checked at all.
    EXPECT_FALSE(editor->Controllo_dati());
    up()->setCell(1, Up_Enable, QStringLiteral("N"));
    EXPECT_TRUE(editor->Controllo_dati());
}

TEST_F(EditorFixture, VariablePortShowsThePortColumnsWithFewerRows)
{
    // Rules saved with a fixed port: 256 of them, each with a port number in the hidden column.
    LoRaAccessRules saved = LoRaAccess::emptyRules(true);
    for (int r = 1; r <= 256; ++r)
        saved.uplink.setRow(r,
            { QStringLiteral("Y"), QString::number(r), QStringLiteral("1"), QStringLiteral("N"),
                QStringLiteral("N"), QStringLiteral("N"), QString(), QStringLiteral("0") });
    ASSERT_EQ(LoRaAccess::save(app.state.loRaWANAccessPath(), saved), QString());

    writeParGen("51", "Fixed");
    ASSERT_TRUE(editor->FormShow());
    EXPECT_TRUE(app.dialogs.warnings().isEmpty());
    // With a fixed port, the port column is hidden and its stored 0 is not checked.
    EXPECT_TRUE(editor->Controllo_dati()) << "a stored port 0 in the hidden column passes";

    writeParGen("51", "Variable");
    // A second FormShow rereads both documents. A variable port shows the port columns and cuts
    // both tables to 223 rows, and 256 − 223 = 33 rules are reported.
    ASSERT_TRUE(editor->FormShow());
    EXPECT_FALSE(editor->FPortFixed);
    EXPECT_FALSE(up()->isColumnHidden(Up_FPort));
    EXPECT_FALSE(down()->isColumnHidden(Down_FPort));
    EXPECT_EQ(up()->rowCount(), 223);
    EXPECT_EQ(down()->rowCount(), 223);
    // The rules that do not fit are announced, not dropped in silence.
    EXPECT_EQ(app.dialogs.warnings(), QStringList { app.state.text(1256) + QStringLiteral("33") });
    // Clearing the warnings leaves only the check's error to compare.
    app.dialogs.clear();
    // The port column is now shown, so row 1's port 0 fails the 1..223 range.
    EXPECT_FALSE(editor->Controllo_dati());
    EXPECT_EQ(app.dialogs.errors(),
        QStringList { QStringLiteral("Error row 1!! [LoraWAN Uplink] FPort must be between 1 and 223") });
}

TEST_F(EditorFixture, UnreadableRulesKeepTheEditorClosed)
{
    writeDoc("LoRaWAN_SetAccess.xml", "<LoRaWAN_Set_Access><LoRaWAN_Uplink/></LoRaWAN_Set_Access>");
    bool shown = false;
    // The zero timer keeps the test from hanging. If the editor opens, the lambda runs inside
    // exec's loop, records that the editor was visible and rejects it. If the editor refuses to
    // open, exec returns at once and the lambda runs only at processEvents, finding the editor
    // hidden.
    QTimer::singleShot(0, editor, [&]() {
        shown = editor->isVisible();
        editor->reject();
    });
    EXPECT_EQ(editor->exec(), QDialog::Rejected);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    EXPECT_TRUE(app.dialogs.errors()[0].contains(QLatin1String("LoRaWAN_Downlink")));
    // A refused opening leaves the broken document as it was.
    EXPECT_EQ(rulesFile(), QByteArray("<LoRaWAN_Set_Access><LoRaWAN_Uplink/></LoRaWAN_Set_Access>"));
}

TEST_F(EditorFixture, OkSavesValidRulesAndKeepsTheWindowOpenOnAFault)
{
    writeParGen("51", "Fixed");
    ASSERT_TRUE(editor->FormShow());
    // A Number Byte of 50 exceeds the limit of 51 − 2 = 49.
    up()->updateTable([](TableData& t) {
        t.setRow(1,
            { QStringLiteral("Y"), QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("Y"),
                QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("60"), QStringLiteral("3"),
                QStringLiteral(" Boiler ") });
    });
    // A failed check shows its error, writes nothing and keeps the edits in the grid.
    editor->Btn_OKClick();
    EXPECT_EQ(app.dialogs.errors(),
        QStringList {
            QStringLiteral("Error row 1!! [LoraWAN Uplink] Number Byte must be between 0 and 49") });
    EXPECT_TRUE(rulesFile().isEmpty()) << "nothing is written after a failed check";
    EXPECT_EQ(up()->cell(1, Up_NumByte), QStringLiteral("50")) << "the edits stay";

    up()->setCell(1, Up_NumByte, QStringLiteral("49"));
    editor->Btn_OKClick();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    // Once the check passes, the row is written as entered, Mnemonic spaces included.
    EXPECT_TRUE(
        rulesFile().contains("<row Enable=\"Y\" StartByte=\"0\" NumByte=\"49\" OnChange=\"Y\" OnCMD=\"N\" "
                             "OnTimer=\"Y\" Time=\"60\" FPort=\"3\" Mnemonic=\" Boiler \" />"));

    // Reopening shows what was saved; unsaved edits are gone.
    up()->setCell(2, Up_StartByte, QStringLiteral("5"));
    // FormShow reloads from the file, so the unsaved edit to row 2 is gone.
    ASSERT_TRUE(editor->FormShow());
    EXPECT_EQ(up()->cell(1, Up_Mnemonic), QStringLiteral(" Boiler "));
    EXPECT_EQ(up()->cell(2, Up_StartByte), QString());
}

TEST_F(EditorFixture, ARefusedOkShowsTheFailingCellOnItsPage)
{
    writeParGen("51", "Fixed");
    const QString Y = QStringLiteral("Y");
    const QString N = QStringLiteral("N");
    // Each case edits one table while the other page is shown, so the test can see OK switch to
    // the page of the failing table.
    const struct {
        const char* name;
        std::function<void(ColumnGrid* up, ColumnGrid* down)> edit;
        const char* page; // shown before OK: the other one
        bool downlink;
        int row;
        int column;
        QString message;
    } cases[] = {
        { "a bad downlink rule far down",
            [&](ColumnGrid*, ColumnGrid* down) {
                down->updateTable([&](TableData& t) {
                    // Forty downlink rules, with only the last one over the limit of 49, so the
                    // failing cell starts out of view.
                    for (int r = 1; r <= 40; ++r)
                        t.setRow(r,
                            { Y, QStringLiteral("0"), r == 40 ? QStringLiteral("99") : QStringLiteral("1") });
                });
            },
            "TS_LoRa_Uplink", true, 40, Down_NumByte,
            QStringLiteral("Error row 40") + app.state.text(1248) + QStringLiteral("49") },
        { "an uplink gap",
            [&](ColumnGrid* up, ColumnGrid*) {
                up->updateTable([&](TableData& t) {
                    // All three rules are disabled, yet row 2 has no Start Byte while row 3 has
                    // one, and the failure points at row 2.
                    t.setRow(1, { N, QStringLiteral("0") });
                    t.setRow(2, { N });
                    t.setRow(3, { N, QStringLiteral("4") });
                });
            },
            "TS_LoRa_Downlink", false, 2, Up_StartByte,
            QStringLiteral("Error row 2") + app.state.text(2420) },
    };
    // The editor must be shown and exposed for the visible-rect and focus checks to mean anything.
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening before each case reloads the tables, so an edit from one case does not reach
        // the next.
        ASSERT_TRUE(editor->FormShow());
        c.edit(up(), down());
        showPage(c.page);
        app.dialogs.clear();
        // Clicking goes through the button's signal rather than calling the handler directly.
        editor->Btn_OK->click();

        // The message stays as it was; the table it names is shown with the cell selected.
        EXPECT_EQ(app.dialogs.errors(), QStringList { c.message });
        ColumnGrid* grid = c.downlink ? down() : up();
        // The grid's parent is its tab page.
        EXPECT_EQ(editor->PC_LoRa->currentWidget(), grid->parentWidget());
        EXPECT_EQ(grid->selectedCells(), (QList<GridCell> { { c.row, c.column } }));
        EXPECT_EQ(grid->currentRow(), c.row);
        // The screen numbers rules from 0, the message rows from 1: the cell selected is the message's row.
        EXPECT_EQ(grid->model()->headerData(c.row - 1, Qt::Vertical, Qt::DisplayRole).toString(),
            QString::number(c.row - 1));
        QTableView* view = grid->view();
        // The selected cell must be scrolled into the viewport.
        EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
        EXPECT_EQ(editor->focusWidget(), view);
    }
    editor->hide();
}

TEST_F(EditorFixture, RowCommandsActOnTheShownTableAndItsCurrentRow)
{
    writeParGen("51", "Fixed");
    ASSERT_TRUE(editor->FormShow());
    up()->updateTable([](TableData& t) {
        t.setRow(1, { QStringLiteral("Y"), QStringLiteral("1") });
        t.setRow(2, { QStringLiteral("N"), QStringLiteral("2") });
    });

    // Delete asks with the row number counted from 1; No keeps the row.
    up()->setCurrentCell(2, Up_StartByte);
    // Answers are used in order: the first delete is answered No, the second Yes.
    app.dialogs.yesNoAnswers = { false, true };
    editor->Btn_DelRowClick();
    EXPECT_EQ(up()->cell(2, Up_StartByte), QStringLiteral("2"));
    editor->Btn_DelRowClick();
    EXPECT_EQ(up()->cell(2, Up_StartByte), QString());
    // Both questions carry text 1249 and the row counted from 1.
    EXPECT_EQ(app.dialogs.questions(), QStringList(2, app.state.text(1249) + QStringLiteral("2")));

    // Insert marks the new row enabled and leaves its Start Byte empty.
    up()->setCurrentCell(1, Up_StartByte);
    // Inserting at row 1 shifts the old row 1 down to row 2.
    editor->Btn_InsRowClick();
    EXPECT_EQ(up()->table().row(1), QString::fromLatin1("Y||||||||").split(QLatin1Char('|')));
    EXPECT_EQ(up()->cell(2, Up_StartByte), QStringLiteral("1"));

    // A row copied in the uplink table cannot be pasted in the downlink one...
    up()->setCurrentCell(2, Up_StartByte);
    editor->Btn_CopyRowClick();
    // The copy flags record which table the copied row came from; only one is set at a time.
    EXPECT_TRUE(editor->Do_Copy_Uplink);
    EXPECT_FALSE(editor->Do_Copy_Downlink);
    showPage("TS_LoRa_Downlink");
    app.dialogs.clear();
    editor->Btn_PasteRowClick();
    // Pasting into the other table shows text 1102 and changes nothing.
    EXPECT_EQ(app.dialogs.errors(), QStringList { app.state.text(1102) });
    EXPECT_EQ(down()->cell(1, Down_StartByte), QString());

    // ...but in its own table, and a copy from the downlink table clears the uplink flag.
    showPage("TS_LoRa_Uplink");
    up()->setCurrentCell(5, Up_StartByte);
    editor->Btn_PasteRowClick();
    // The copy of row 2 lands on the current row, 5.
    EXPECT_EQ(up()->table().row(5), up()->table().row(2));
    showPage("TS_LoRa_Downlink");
    editor->Btn_CopyRowClick();
    EXPECT_FALSE(editor->Do_Copy_Uplink);
    EXPECT_TRUE(editor->Do_Copy_Downlink);

    // Every opening forgets which table was copied from.
    ASSERT_TRUE(editor->FormShow());
    EXPECT_FALSE(editor->Do_Copy_Uplink || editor->Do_Copy_Downlink);
}

TEST_F(EditorFixture, SpreadsheetPasteSkipsTheHiddenPortAndEveryChangeCanBeUndone)
{
    writeParGen("51", "Fixed");
    ASSERT_TRUE(editor->FormShow());
    const TableData opened = up()->table();
    // A rule as a spreadsheet row: the hidden port column takes no cell.
    up()->setCurrentCell(1, Up_Enable);
    // Eight tab-separated cells fill the nine columns by skipping the hidden port. In check-box
    // columns "0" becomes "N" and any other value becomes "Y" ("1" and "x" both do), and the
    // trailing line break adds no row.
    ASSERT_TRUE(up()->pasteText(QStringLiteral("1\t0\t2\tx\t0\t1\t60\tSupply_Temp\r\n")));
    EXPECT_EQ(
        up()->table().row(1), QString::fromLatin1("Y|0|2|Y|N|Y|60||Supply_Temp").split(QLatin1Char('|')));

    up()->setCurrentCell(1, Up_StartByte);
    editor->Btn_InsRowClick();
    app.dialogs.yesNoAnswers = { true };
    editor->Btn_DelRowClick();
    // Three undo steps take back the paste, the insert and the delete, in reverse order, and leave
    // the table as it was opened.
    for (int step = 0; step < 3; ++step)
        EXPECT_TRUE(up()->undo());
    EXPECT_EQ(up()->table(), opened);
    EXPECT_NE(down()->contextMenu(), nullptr);
}

TEST_F(EditorFixture, HeaderHintsAndRowSelectionUnderTheMouse)
{
    writeParGen("51", "Fixed");
    ASSERT_TRUE(editor->FormShow());
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));

    // The Mnemonic header is the last one shown, the port column being hidden before it.
    QHeaderView* header = up()->view()->horizontalHeader();
    // Column constants count from 1 and header sections from 0, hence the minus one; the point is
    // 10 pixels into the Mnemonic section.
    const QPoint mnemonic(header->sectionViewportPosition(Up_Mnemonic - 1) + 10, header->height() / 2);
    QHelpEvent help(QEvent::ToolTip, mnemonic, header->viewport()->mapToGlobal(mnemonic));
    QCoreApplication::sendEvent(header->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), app.state.text(1232));
    // Row 0 is the header row; GridHint gives a hint only there.
    EXPECT_EQ(editor->GridHint(up(), 0, Up_Mnemonic), app.state.text(1232));
    EXPECT_EQ(editor->GridHint(down(), 0, Down_Mnemonic), app.state.text(1241));
    EXPECT_EQ(editor->GridHint(up(), 1, Up_Mnemonic), QString()) << "data cells have no hint";
    QToolTip::hideText();

    // A click on the row number selects the whole row of that table.
    QHeaderView* numbers = up()->view()->verticalHeader();
    // Section 3 counts from 0, so the click lands on the rule in cell row 4.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
        QPoint(numbers->width() / 2, numbers->sectionViewportPosition(3) + numbers->sectionSize(3) / 2));
    EXPECT_TRUE(up()->isRowSelected(4));
    EXPECT_EQ(up()->currentRow(), 4);
    // The selection stays in the table that was clicked.
    EXPECT_FALSE(down()->isRowSelected(4));
    editor->hide();
}

TEST_F(EditorFixture, LanguageChangeRelabelsTablesAndHints)
{
    app.state.Lang_Table.set(1224, QStringLiteral("Descrizione"));
    app.state.Lang_Table.set(1232, QStringLiteral("Descrizione della regola"));
    app.state.Lang_Table.set(1214, QStringLiteral("Uplink LoRaWAN"));
    // Set_Lang relabels the headers, hints and tab titles from the changed texts without reopening
    // the editor.
    editor->Set_Lang();
    EXPECT_EQ(up()->model()->headerData(Up_Mnemonic - 1, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Descrizione"));
    EXPECT_EQ(editor->GridHint(up(), 0, Up_Mnemonic), QStringLiteral("Descrizione della regola"));
    EXPECT_EQ(editor->PC_LoRa->tabText(0), QStringLiteral("Uplink LoRaWAN"));
}

} // namespace
