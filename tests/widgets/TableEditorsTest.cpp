// What every editor does around its tables: the keys go back to the table
// after a row button, Esc or Cancel asks before edits are thrown away, and a
// language change fits the columns to the new headers as the opening does.
#include "app/UCadrixeFirmWare.h"
#include "bacnet/ui/UBACnetAccess.h"
#include "bacnet/ui/UBACnetSlaveSetAccess.h"
#include "bacnet/ui/UImportEDEFile.h"
#include "lorawan/ui/ULoRa_Set_Access.h"
#include "parameters/ui/UParGen.h"
#include "support/TestApp.h"
#include "texts/EditorTexts.h"
#include "widgets/ColumnGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Editors : ::testing::Test {
    TestApp app;
    TFLoRa_Set_Access* rules = nullptr;
    TFBACnetSlaveSetAccess* objects = nullptr;
    TFBACnetAccess* master = nullptr;
    TFParGen* parameters = nullptr;

    void SetUp() override
    {
        app.start();
        ASSERT_TRUE(app.openNewConfiguration(QStringLiteral("Plant")));
        // A payload size for the rules editor and a client type for the master editor.
        app.writeFile(QStringLiteral("PROJECTS/Plant/ParGen.xml"),
            "<Par_Gen><LoRa_Payload_Size>51</LoRa_Payload_Size><LoRa_FPort>Fixed</LoRa_FPort>"
            "<BACnet_Master_Type>0</BACnet_Master_Type></Par_Gen>");
        rules = app.windows->loraAccess();
        objects = app.windows->bacnetSlave();
        master = app.windows->bacnetAccess();
        parameters = app.windows->parGen();
    }

    // Loads an editor as its step does and shows it active, without running it.
    void open(QDialog* editor, const std::function<bool()>& formShow)
    {
        ASSERT_TRUE(formShow());
        editor->show();
        editor->activateWindow();
        // Events of a window hidden just before may still be on their way.
        ASSERT_TRUE(QTest::qWaitFor([editor] { return QApplication::activeWindow() == editor; }));
    }
    std::function<bool()> formShowOf(QDialog* editor)
    {
        if (editor == rules)
            return [this] { return rules->FormShow(); };
        if (editor == objects)
            return [this] { return objects->FormShow(); };
        if (editor == master)
            return [this] { return master->FormShow(); };
        return [this] { return parameters->FormShow(); };
    }
};

TEST_F(Editors, AfterEveryRowButtonTheKeysGoToTheTable)
{
    const struct {
        QDialog* editor;
        QTabWidget* pages;
        ColumnGrid* grid;
        QPushButton* button;
        bool asks; // Delete Row asks first
    } cases[] = {
        { rules, rules->PC_LoRa, rules->ACG_LoRa_Uplink, rules->Btn_DelRow, true },
        { rules, rules->PC_LoRa, rules->ACG_LoRa_Uplink, rules->Btn_InsRow, false },
        { rules, rules->PC_LoRa, rules->ACG_LoRa_Uplink, rules->Btn_CopyRow, false },
        { rules, rules->PC_LoRa, rules->ACG_LoRa_Uplink, rules->Btn_PasteRow, false },
        { rules, rules->PC_LoRa, rules->ACG_LoRa_Downlink, rules->Btn_InsRow, false },
        { objects, objects->PageControl, objects->ACG_BACnet_in_Read, objects->Btn_DelRow, true },
        { objects, objects->PageControl, objects->ACG_BACnet_in_Read, objects->Btn_InsRow, false },
        { objects, objects->PageControl, objects->ACG_BACnet_in_Read, objects->Btn_CopyRow, false },
        { objects, objects->PageControl, objects->ACG_BACnet_in_Read, objects->Btn_PasteRow, false },
        { objects, objects->PageControl, objects->ACG_BACnet_in_Write, objects->Btn_DelRow, true },
        { master, master->PageControl1, master->ACG1, master->Btn_InsRow, false },
        { master, master->PageControl1, master->ACG1, master->Btn_DelRow, true },
        { master, master->PageControl1, master->ACG2, master->Btn_InsRow, false },
    };
    QDialog* shown = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor->objectName().toStdString() + " " + c.grid->objectName().toStdString() + " "
            + c.button->objectName().toStdString());
        if (c.editor != shown) {
            if (shown)
                shown->hide();
            shown = c.editor;
            open(c.editor, formShowOf(c.editor));
        }
        c.pages->setCurrentWidget(c.grid->parentWidget());
        c.grid->setCurrentCell(1, c.grid->visibleColumns().front());
        if (c.asks)
            app.dialogs.yesNoAnswers.push_back(true);
        // The click gives the button the focus, as a click of the user's does.
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), c.grid->view());
        EXPECT_TRUE(app.dialogs.yesNoAnswers.empty());
    }
    shown->hide();
}

TEST_F(Editors, TabGoesFromTheTableThroughTheButtonsInTheirRow)
{
    const struct {
        QDialog* editor;
        ColumnGrid* grid; // the table of the page shown at the opening
        std::vector<QPushButton*> buttons; // left to right
    } cases[] = {
        { rules, rules->ACG_LoRa_Uplink,
            { rules->Btn_DelRow, rules->Btn_InsRow, rules->Btn_CopyRow, rules->Btn_PasteRow, rules->Btn_OK,
                rules->Btn_Cancel } },
        { objects, objects->ACG_BACnet_in_Read,
            { objects->Btn_DelRow, objects->Btn_InsRow, objects->Btn_CopyRow, objects->Btn_PasteRow,
                objects->Btn_OK, objects->Btn_Cancel } },
        { master, master->ACG1,
            { master->Btn_InsRow, master->Btn_DelRow, master->Btn_Import_CSV, master->Btn_OK,
                master->Btn_Cancel } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor->objectName().toStdString());
        open(c.editor, formShowOf(c.editor));
        for (size_t i = 0; i + 1 < c.buttons.size(); ++i) {
            c.buttons[i]->setFocus();
            QTest::keyClick(c.buttons[i], Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), c.buttons[i + 1]) << i;
        }
        // Back from the first button: the table of the page shown.
        c.buttons.front()->setFocus();
        QTest::keyClick(c.buttons.front(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), c.grid->view());
        c.editor->hide();
    }
}

TEST_F(Editors, EscOrCancelAsksOnlyWhenSomethingChanged)
{
    QString deviceName;
    const struct {
        QDialog* editor;
        QPushButton* cancel;
        std::function<void()> change;
        std::function<void()> changeBack;
    } cases[] = {
        { rules, rules->Btn_Cancel,
            [this] {
                rules->ACG_LoRa_Downlink->setCell(3, LoRaAccess::Down_Mnemonic, QStringLiteral("Valve"));
            },
            [this] { rules->ACG_LoRa_Downlink->undo(); } },
        { objects, objects->Btn_Cancel,
            [this] { objects->ACG_BACnet_in_Write->setCell(1, 7, QStringLiteral("Setpoint")); },
            [this] { objects->ACG_BACnet_in_Write->undo(); } },
        { master, master->Btn_Cancel,
            [this] { master->ACG1->setCell(2, MasterAccess::R_Address, QStringLiteral("10.0.0.5")); },
            [this] { master->ACG1->undo(); } },
        { parameters, parameters->Btn_Cancel,
            [&] {
                deviceName = parameters->E_EthConn_Device_Name->text();
                parameters->E_EthConn_Device_Name->setText(QStringLiteral("south"));
            },
            [&] { parameters->E_EthConn_Device_Name->setText(deviceName); } },
    };
    const auto escape = [](QDialog* editor) {
        QTest::keyClick(editor->focusWidget() ? editor->focusWidget() : editor, Qt::Key_Escape);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor->objectName().toStdString());
        app.dialogs.clear();
        // Nothing changed: Esc closes at once, as before.
        open(c.editor, formShowOf(c.editor));
        escape(c.editor);
        EXPECT_FALSE(c.editor->isVisible());
        EXPECT_TRUE(app.dialogs.questions().isEmpty());

        // A change: Esc asks, No keeps the window and the change; Cancel asks again, Yes closes.
        open(c.editor, formShowOf(c.editor));
        c.change();
        app.dialogs.yesNoAnswers = { false, true };
        escape(c.editor);
        EXPECT_TRUE(c.editor->isVisible());
        c.cancel->click();
        EXPECT_FALSE(c.editor->isVisible());
        EXPECT_EQ(c.editor->result(), QDialog::Rejected);
        EXPECT_EQ(
            app.dialogs.questions(), QStringList(2, app.state.text(EditorText::DiscardChangesQuestion)));

        // A change taken back is no change.
        app.dialogs.clear();
        open(c.editor, formShowOf(c.editor));
        c.change();
        c.changeBack();
        c.cancel->click();
        EXPECT_FALSE(c.editor->isVisible());
        EXPECT_TRUE(app.dialogs.questions().isEmpty());
    }
}

TEST_F(Editors, ALanguageChangeFitsEveryTableToItsNewHeaders)
{
    const std::vector<ColumnGrid*> grids = { rules->ACG_LoRa_Uplink, rules->ACG_LoRa_Downlink,
        objects->ACG_BACnet_in_Read, objects->ACG_BACnet_in_Write, master->ACG1, master->ACG2,
        app.windows->importEde()->findChild<ColumnGrid*>(QStringLiteral("ACG")) };
    const auto widths = [&] {
        std::vector<std::vector<int>> out;
        for (ColumnGrid* grid : grids) {
            out.emplace_back();
            for (int c : grid->visibleColumns())
                out.back().push_back(grid->columnWidth(c));
        }
        return out;
    };
    const auto opening = widths();

    // A language with longer headers: every header is shown whole.
    app.state.Lang_Table.Load_Lang_File(testDataDir() + QStringLiteral("/languages/LongTexts.lng"));
    app.windows->main()->Change_Language();
    for (ColumnGrid* grid : grids) {
        for (int c : grid->visibleColumns()) {
            EXPECT_GE(grid->columnWidth(c), grid->view()->horizontalHeader()->sectionSizeHint(c - 1))
                << grid->objectName().toStdString() << " column " << c;
        }
    }
    // Back in English the columns are as wide as at the opening, not as the long language left them.
    app.state.Lang_Table.Load_Default_Texts();
    app.windows->main()->Change_Language();
    EXPECT_EQ(widths(), opening);
}

} // namespace
