// The update window on fakes: opening, the address boxes, and an update from
// the ping to the start of the update tool.
#include "update/ui/UBoot.h"

#include "support/TestApp.h"
#include "update/UpdateScript.h"
#include "update/ui/ToolWaitDialog.h"
#include "widgets/HeaderStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using Echo = FakeIcmpEcho;

struct BootFixture : ::testing::Test {
    TestApp app;
    TFBoot* boot = nullptr;

    void SetUp() override
    {
        app.start();
        ASSERT_TRUE(app.openNewConfiguration("Plant"));
        boot = app.windows->boot();
        writeFirmware();
    }

    void writeFirmware() const
    {
        QFile firmware(UpdateScript::firmwarePath(app.state.Master_Dir));
        ASSERT_TRUE(firmware.open(QIODevice::WriteOnly));
        firmware.write("firmware");
    }

    void typeAddress(const QStringList& parts)
    {
        QLineEdit* boxes[] = { boot->E_IP1, boot->E_IP2, boot->E_IP3, boot->E_IP4 };
        for (int i = 0; i < 4; ++i)
            boxes[i]->setText(parts.at(i));
    }

    QString scriptPath() const { return UpdateScript::scriptPath(app.programDir()); }
};

QStringList boxTexts(const TFBoot* boot)
{
    return { boot->E_IP1->text(), boot->E_IP2->text(), boot->E_IP3->text(), boot->E_IP4->text() };
}

} // namespace

TEST_F(BootFixture, OpeningShowsTheStoredAddressAndLastChoices)
{
    EXPECT_EQ(boxTexts(boot), (QStringList { "0", "0", "0", "0" }));
    EXPECT_TRUE(boot->CB_Update_Option_Read_Back->isChecked());

    app.state.Device_IP = " 127.0.0.1 ";
    app.state.Update_Option_Index = 2;
    app.state.Update_Read_Back = false;
    boot->show();
    EXPECT_EQ(boot->windowTitle(), "Update Device by Ethernet (UDP)");
    EXPECT_EQ(boot->P_Title->L_SW_Code->text(), "CFGQ488");
    EXPECT_EQ(boot->P_Title->L_SW_Desc->text(), "Update Device Using the Ethernet Port");
    EXPECT_EQ(boot->L_IP_Address->text(), "Insert the IP Address of Device");
    EXPECT_EQ(boot->E_IP3->toolTip(), "Insert third byte of IP Address");
    ASSERT_EQ(boot->CB_Update_Options->count(), 3);
    EXPECT_EQ(boot->CB_Update_Options->itemText(0), "Firmware + Configuration");
    EXPECT_EQ(boot->CB_Update_Options->itemText(2), "Configuration");
    EXPECT_EQ(boxTexts(boot), (QStringList { "127", "0", "0", "1" }));
    EXPECT_EQ(boot->CB_Update_Options->currentIndex(), 2);
    EXPECT_FALSE(boot->CB_Update_Option_Read_Back->isChecked());
    EXPECT_EQ(boot->focusWidget(), boot->E_IP1);
    boot->hide();

    // An address outside the rule leaves what the boxes hold.
    app.state.Device_IP = "127.0.0.300";
    typeAddress({ "127", "0", "0", "9" });
    boot->FormShow();
    EXPECT_EQ(boxTexts(boot), (QStringList { "127", "0", "0", "9" }));
}

TEST_F(BootFixture, DotKeyMovesToTheNextBoxAndIsNeverTyped)
{
    boot->show();
    QTest::keyClicks(boot->E_IP1, "12");
    QTest::keyClick(boot->E_IP1, '.');
    EXPECT_EQ(boot->focusWidget(), boot->E_IP2);
    QTest::keyClick(boot->E_IP2, '.');
    QTest::keyClick(boot->E_IP3, '.');
    EXPECT_EQ(boot->focusWidget(), boot->E_IP4);
    QTest::keyClick(boot->E_IP4, '.');
    EXPECT_EQ(boot->focusWidget(), boot->E_IP4);
    for (const QString& t : boxTexts(boot))
        EXPECT_FALSE(t.contains('.'));
    // Other keys are the box's business: no digit filter.
    QTest::keyClicks(boot->E_IP4, "x");
    EXPECT_TRUE(boot->E_IP4->text().endsWith('x'));
}

TEST_F(BootFixture, AnsweringDeviceGetsTheScriptAndTheTool)
{
    boot->FormShow();
    typeAddress({ " 127", "0", "0", "1" });
    boot->CB_Update_Options->setCurrentIndex(2);
    boot->CB_Update_Option_Read_Back->setChecked(false);
    boot->BACnetType = 1;
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };

    QTest::mouseClick(boot->Btn_Update, Qt::LeftButton);

    EXPECT_TRUE(app.dialogs.shown.isEmpty());
    ASSERT_EQ(app.icmp.requests.size(), 2);
    EXPECT_EQ(app.icmp.requests[0].host, " 127.0.0.1");
    EXPECT_EQ(app.state.Device_IP, " 127.0.0.1");
    EXPECT_EQ(app.state.Update_Option_Index, 2);
    EXPECT_FALSE(app.state.Update_Read_Back);

    UpdateScript::Input expected;
    expected.deviceAddress = " 127.0.0.1";
    expected.optionIndex = 2;
    expected.readBack = false;
    expected.bacnetType = 1;
    expected.masterDir = app.state.Master_Dir;
    expected.projectPath = app.state.Project_Path;
    QFile script(scriptPath());
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_EQ(script.readAll(), UpdateScript::build(expected));

    ASSERT_EQ(app.launcher.started.size(), 1);
    EXPECT_EQ(app.launcher.started[0].program, UpdateScript::toolPath(app.programDir()));
    EXPECT_EQ(app.launcher.started[0].parameters, "");
    EXPECT_FALSE(app.launcher.started[0].hidden);

    // The next opening offers the choices of this update.
    boot->FormShow();
    EXPECT_EQ(boot->CB_Update_Options->currentIndex(), 2);
    EXPECT_FALSE(boot->CB_Update_Option_Read_Back->isChecked());
}

TEST_F(BootFixture, DeviceThatDoesNotAnswerStopsTheUpdate)
{
    struct Case {
        const char* name;
        std::deque<Echo::Scripted> script;
        FakeDialogs::Kind kind;
        const char* text;
    };
    const Case cases[] = {
        { "silent device", {}, FakeDialogs::Kind::Warning, "Device Not Found!" },
        { "answers once, then not again", { Echo::reply(89) }, FakeDialogs::Kind::Warning,
            "Device Not Found!" },
        { "request cannot be made", { Echo::failure() }, FakeDialogs::Kind::Error,
            "Error!!! Check the Ip Address" },
        { "failure after a silent attempt", { Echo::timeout(), Echo::failure() }, FakeDialogs::Kind::Warning,
            "Device Not Found!" },
        { "failure after an answer", { Echo::reply(89), Echo::failure() }, FakeDialogs::Kind::Error,
            "Error!!! Check the Ip Address" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.dialogs.clear();
        app.state.Device_IP = "127.0.0.9";
        boot->FormShow();
        typeAddress({ "127", "0", "0", "1" });
        boot->CB_Update_Options->setCurrentIndex(1);
        app.icmp.script = c.script;
        boot->Btn_UpdateClick();
        ASSERT_EQ(app.dialogs.shown.size(), 1);
        EXPECT_EQ(app.dialogs.shown[0].kind, c.kind);
        EXPECT_EQ(app.dialogs.shown[0].text, c.text);
        EXPECT_FALSE(QFile::exists(scriptPath()));
        EXPECT_TRUE(app.launcher.started.isEmpty());
        EXPECT_EQ(app.state.Device_IP, "127.0.0.9");
        EXPECT_EQ(app.state.Update_Option_Index, 0);
    }
}

TEST_F(BootFixture, WindowsStayAliveWhileTheToolRunsUntilTheLimit)
{
    boot->show();
    typeAddress({ "127", "0", "0", "1" });
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };
    app.launcher.runMs = 600000; // ten minutes, far beyond the limit
    ToolWaitDialog* wait = boot->W_Tool_Wait;
    QStringList elapsedShown; // each entry: the event loop came round during the wait
    app.launcher.onStart = [&] {
        QMetaObject::invokeMethod(
            boot,
            [&] {
                elapsedShown << wait->L_Elapsed->text();
                EXPECT_TRUE(wait->isVisible());
                EXPECT_TRUE(wait->isModal());
                EXPECT_EQ(wait->parentWidget(), boot);
                EXPECT_EQ(wait->windowTitle(), "Device Update");
                EXPECT_EQ(wait->L_Tool->text(),
                    "Waiting for the update tool: "
                        + QFileInfo(UpdateScript::toolPath(app.programDir())).fileName());
                // Neither window can be closed, and no second update starts.
                boot->close();
                QTest::keyClick(boot, Qt::Key_Escape);
                wait->close();
                QTest::keyClick(wait, Qt::Key_Escape);
                boot->Btn_Update->click();
                EXPECT_TRUE(boot->isVisible());
                EXPECT_TRUE(wait->isVisible());
                app.clock.ms += 42000;
                QMetaObject::invokeMethod(
                    boot, [&] { elapsedShown << wait->L_Elapsed->text(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    };
    const qint64 before = app.clock.ms;
    boot->Btn_UpdateClick();

    EXPECT_EQ(elapsedShown, (QStringList { "Seconds elapsed: 0 of 150", "Seconds elapsed: 42 of 150" }));
    EXPECT_EQ(app.launcher.started.size(), 1);
    // The wait ends at the limit, the tool is left alone and nothing is said.
    EXPECT_GE(app.clock.ms - before, 150000);
    EXPECT_LT(app.clock.ms - before, 150100);
    EXPECT_TRUE(app.launcher.state(0).running);
    EXPECT_TRUE(app.dialogs.shown.isEmpty());
    EXPECT_FALSE(wait->isVisible());
    EXPECT_TRUE(boot->isVisible());
    // Afterwards the window closes again.
    boot->close();
    EXPECT_FALSE(boot->isVisible());
}

TEST_F(BootFixture, EveryFailureOfTheUpdateStepIsSaidAndEndsIt)
{
    const QString tool = QDir::toNativeSeparators(UpdateScript::toolPath(app.programDir()));
    const QString firmware = UpdateScript::firmwarePath(app.state.Master_Dir);
    struct Case {
        const char* name;
        int option;
        bool firmwareThere;
        bool toolFileThere;
        bool startFails;
        qint64 exitStatus;
        QStringList errors;
        bool goesOn; // pings, writes the script and starts the tool
    };
    const Case cases[] = {
        { "tool missing", 0, true, false, true, 0, { "The update tool was not found: " + tool }, true },
        { "tool cannot be started", 0, true, true, true, 0,
            { "The update tool could not be started: " + tool }, true },
        { "firmware missing for Firmware + Configuration", 0, false, true, false, 0,
            { "The firmware file of the chosen update option is missing: " + firmware }, false },
        { "firmware missing for Firmware", 1, false, true, false, 0,
            { "The firmware file of the chosen update option is missing: " + firmware }, false },
        { "firmware missing, Configuration needs none", 2, false, true, false, 0, {}, true },
        { "tool ends with status 3", 0, true, true, false, 3,
            { "The update tool ended with exit status 3. Its own window holds the details." }, true },
        { "tool ends with status 0", 0, true, true, false, 0, {}, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.dialogs.clear();
        app.icmp.requests.clear();
        app.launcher.started.clear();
        QFile::remove(scriptPath());
        QFile::remove(firmware);
        QFile::remove(tool);
        if (c.firmwareThere)
            writeFirmware();
        if (c.toolFileThere)
            app.writeFile(QFileInfo(tool).fileName(), "tool");
        app.launcher.failStart = c.startFails;
        app.launcher.exitStatus = c.exitStatus;
        app.state.Device_IP = "127.0.0.9";
        boot->FormShow();
        typeAddress({ "127", "0", "0", "1" });
        boot->CB_Update_Options->setCurrentIndex(c.option);
        app.icmp.script = { Echo::reply(89), Echo::reply(89) };

        boot->Btn_UpdateClick();

        EXPECT_EQ(app.dialogs.errors(), c.errors);
        EXPECT_EQ(app.dialogs.shown.size(), c.errors.size());
        EXPECT_EQ(app.icmp.requests.size(), c.goesOn ? 2 : 0);
        EXPECT_EQ(app.state.Device_IP, c.goesOn ? "127.0.0.1" : "127.0.0.9");
        EXPECT_EQ(QFile::exists(scriptPath()), c.goesOn);
        EXPECT_EQ(app.launcher.started.size(), c.goesOn ? 1 : 0);
    }
}

TEST_F(BootFixture, LeavingDuringThePingEndsTheUpdateSilently)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        { "Cancel", [&] { boot->Btn_Cancel->click(); } },
        { "close box", [&] { boot->close(); } },
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        app.icmp.requests.clear();
        app.state.Device_IP = "127.0.0.9";
        boot->show();
        typeAddress({ "127", "0", "0", "1" });
        // A device that answers, slowly: left alone the update would go on.
        app.icmp.script = { Echo::reply(89, 390), Echo::reply(89, 390) };
        QMetaObject::invokeMethod(boot, leave, Qt::QueuedConnection);

        boot->Btn_UpdateClick();
        QCoreApplication::processEvents();

        EXPECT_FALSE(boot->isVisible());
        EXPECT_EQ(app.icmp.requests.size(), 1);
        EXPECT_FALSE(QFile::exists(scriptPath()));
        EXPECT_TRUE(app.launcher.started.isEmpty());
        EXPECT_TRUE(app.dialogs.shown.isEmpty());
        EXPECT_EQ(app.state.Device_IP, "127.0.0.9");
    }
}

TEST_F(BootFixture, ScriptThatCannotBeWrittenStopsBeforeTheTool)
{
    boot->FormShow();
    typeAddress({ "127", "0", "0", "1" });
    ASSERT_TRUE(QDir().mkpath(scriptPath())); // a folder where the script belongs
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };
    boot->Btn_UpdateClick();
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    EXPECT_TRUE(app.dialogs.errors()[0].contains("Net_Flasher.xml"));
    EXPECT_TRUE(app.launcher.started.isEmpty());
}
