// The update window on fakes: opening, the address boxes, and an update from
// the ping to the start of the update tool.
#include "update/UBoot.h"

#include "projects/ProjectFolders.h"
#include "support/TestApp.h"
#include "update/UpdateScript.h"
#include "widgets/HeaderStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Echo = FakeIcmpEcho;

struct BootFixture : ::testing::Test {
    TestApp app;
    TFBoot* boot = nullptr;

    void SetUp() override
    {
        app.start();
        ASSERT_EQ(ProjectFolders::createConfiguration(app.state.Projects_Dir, "Plant"), 0);
        app.state.Project_Name = "Plant";
        app.state.Project_Path = QDir(app.state.Projects_Dir).filePath("Plant");
        ProjectFolders::Set_Files(app.state);
        boot = app.windows.boot;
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

TEST_F(BootFixture, WaitForTheToolEndsAtTheLimitAndAStartFailureIsNotReported)
{
    boot->FormShow();
    typeAddress({ "127", "0", "0", "1" });

    // A tool that runs for ten minutes: the wait ends at the limit, the tool is left alone.
    app.launcher.runMs = 600000;
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };
    const qint64 before = app.clock.ms;
    boot->Btn_UpdateClick();
    ASSERT_EQ(app.launcher.started.size(), 1);
    EXPECT_GE(app.clock.ms - before, 150000);
    EXPECT_LT(app.clock.ms - before, 150100);
    EXPECT_TRUE(app.launcher.isRunning(0));

    // A tool that cannot be started (missing): nothing is said.
    app.launcher.failStart = true;
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };
    boot->Btn_UpdateClick();
    EXPECT_EQ(app.launcher.started.size(), 2);
    EXPECT_TRUE(app.dialogs.shown.isEmpty());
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
