// The update window on fakes: opening, the address boxes, and an update from
// the ping to the start of the update tool.
#include "update/ui/UBoot.h"

#include "support/TestApp.h"
#include "update/UpdateScript.h"
#include "update/ui/ToolWaitDialog.h"
#include "widgets/HeaderStrip.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <utility>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#endif

namespace {

using Echo = FakeIcmpEcho;

struct BootFixture : ::testing::Test {
    TestApp app;
    // Each test gets a fresh TestApp with the configuration "Plant" open, the update window taken
    // from its window set, and a firmware file in place. Options that need firmware therefore pass
    // their file check unless a test removes it.
    TFBoot* boot = nullptr;

    void SetUp() override
    {
        // The app is started before a configuration is opened; the window and Master_Dir used
        // below are only read after both calls.
        app.start();
        // A fatal failure here skips the test body, so no test runs without an open configuration.
        ASSERT_TRUE(app.openNewConfiguration("Plant"));
        boot = app.windows->boot();
        writeFirmware();
    }

    void writeFirmware() const
    {
        // The path follows app.state.Master_Dir as it stands after the configuration was opened.
        // The contents are irrelevant; only the file's presence is checked, and
        // EveryOutcomeOfTheUpdateStepIsSaid removes it to make firmware missing.
        QFile firmware(UpdateScript::firmwarePath(app.state.Master_Dir));
        ASSERT_TRUE(firmware.open(QIODevice::WriteOnly));
        firmware.write("firmware");
    }

    void typeAddress(const QStringList& parts)
    {
        // setText bypasses key events, so neither the dot-key handling nor the paste splitting
        // runs here. parts must hold at least four entries, or at() goes out of range.
        QLineEdit* boxes[] = { boot->E_IP1, boot->E_IP2, boot->E_IP3, boot->E_IP4 };
        for (int i = 0; i < 4; ++i)
            boxes[i]->setText(parts.at(i));
    }

    // The script path hangs on the program directory, not the configuration. Tests check for its
    // existence to tell whether an update got as far as writing the script.
    QString scriptPath() const { return UpdateScript::scriptPath(app.programDir()); }
};

QStringList boxTexts(const TFBoot* boot)
{
    // The order is E_IP1 to E_IP4, so results compare directly with the QStringList literals in
    // the tests.
    return { boot->E_IP1->text(), boot->E_IP2->text(), boot->E_IP3->text(), boot->E_IP4->text() };
}

// Answers only once the window has handled an event while the request was
// out: an echo that held up the window's thread would wait in vain and fail.
struct EchoThatNeedsTheWindow : IcmpEcho {
    // Set from a lambda queued on the window's thread while echo() polls it on another, hence
    // atomic; requests is read after the click returns.
    std::atomic<bool> windowAnswered { false };
    std::atomic<int> requests { 0 };
    Result echo(const QString&, const QByteArray&, quint16, int) override
    {
        ++requests;
        // The three-second bound turns a window that never runs its event loop into a Failed
        // result and a failed test, instead of a hang.
        const QDeadlineTimer deadline(3000);
        while (!windowAnswered && !deadline.hasExpired())
            QThread::msleep(1);
        Result r;
        r.kind = windowAnswered ? Result::Kind::Reply : Result::Kind::Failed;
        // 89 data bytes matches the size of DevicePing's payload; a reply without data does not
        // count as an answer.
        r.dataBytes = 89;
        return r;
    }
};

// On exit status 0 this text appears twice: as the information dialog and on the status line.
const QString ToolEnded
    = QStringLiteral("The update tool has ended. Its own window shows how the transfer went.");

} // namespace

TEST_F(BootFixture, OpeningShowsTheStoredAddressAndLastChoices)
{
    // Before the first showing, each box holds 0 and read-back is checked.
    EXPECT_EQ(boxTexts(boot), (QStringList { "0", "0", "0", "0" }));
    EXPECT_TRUE(boot->CB_Update_Option_Read_Back->isChecked());

    app.state.Device_IP = " 127.0.0.1 ";
    app.state.Update_Option_Index = 2;
    app.state.Update_Read_Back = false;
    // The state is changed after construction, so the expectations below show that showing the
    // window loads it into the widgets.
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
    // FormShow is the loading step that show() triggers; here it is called directly, and "300"
    // leaves the typed "9" in place.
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
    // The last box has nowhere to move, so the focus stays, but the dot is still swallowed.
    QTest::keyClick(boot->E_IP4, '.');
    EXPECT_EQ(boot->focusWidget(), boot->E_IP4);
    for (const QString& t : boxTexts(boot))
        EXPECT_FALSE(t.contains('.'));
    // Other keys are the box's business: no digit filter.
    QTest::keyClicks(boot->E_IP4, "x");
    EXPECT_TRUE(boot->E_IP4->text().endsWith('x'));
}

TEST_F(BootFixture, WholeAddressPutIntoABoxFillsTheBoxesFromThere)
{
    struct Case {
        const char* name;
        int box;
        bool typed; // false: pasted with Ctrl+V
        bool selectAll; // the box's text selected first; else the cursor at its end
        QString text;
        QStringList boxes;
    };
    // "168.0.5" into the second box gives three parts that fill boxes two to four, while the first
    // box keeps its 0. In the first case the cursor sits after the 0, yet the box ends with "192",
    // not "0192".
    const Case cases[] = {
        { "pasted after the 0 of the first box", 0, false, false, "192.168.0.5", { "192", "168", "0", "5" } },
        { "pasted over the first box, blanks around", 0, false, true, " 10.1.2.3 ", { "10", "1", "2", "3" } },
        { "the rest of an address into the second box", 1, false, true, "168.0.5", { "0", "168", "0", "5" } },
        { "five parts: the last box takes the rest", 0, false, true, "1.2.3.4.5", { "1", "2", "3", "4.5" } },
        { "no dot: the box takes it as it is", 0, false, true, "12", { "12", "0", "0", "0" } },
        { "typed whole, the dots moving on", 0, true, true, "192.168.0.5", { "192", "168", "0", "5" } },
    };
    boot->show();
    QLineEdit* boxes[] = { boot->E_IP1, boot->E_IP2, boot->E_IP3, boot->E_IP4 };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one window, so the boxes are reset before each case.
        typeAddress({ "0", "0", "0", "0" });
        QLineEdit* box = boxes[c.box];
        box->setFocus();
        if (c.selectAll)
            box->selectAll();
        else
            box->end(false);
        // Typed characters are sent to the current focus widget because each dot moves the focus
        // on.
        if (c.typed) {
            // Each key goes where the focus is, as from the keyboard.
            for (const QChar ch : c.text)
                QTest::keyClick(boot->focusWidget(), ch.toLatin1());
        } else {
            // This goes through the system clipboard, so the test needs a clipboard the platform
            // lets it set.
            QGuiApplication::clipboard()->setText(c.text);
            QTest::keySequence(box, QKeySequence::Paste);
        }
        EXPECT_EQ(boxTexts(boot), c.boxes);
        // The focus ends in the last box filled, ready for a correction.
        const int last = std::min(3, c.box + int(c.text.count('.')));
        EXPECT_EQ(boot->focusWidget(), boxes[last]);
    }
}

TEST_F(BootFixture, DuringThePingTheWindowSaysSoAndKeepsAnswering)
{
    EchoThatNeedsTheWindow echo;
    // The app is pointed at a local echo and restored at the end, before the echo goes out of
    // scope.
    app.services.icmp = &echo;
    boot->show();
    typeAddress({ "127", "0", "0", "1" });
    QString status;
    bool executeEnabled = true;
    bool addressEnabled = true;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    // The queued lambda can only run if the window processes events while the click below is still
    // pinging. It records the busy state, tries a second click and then releases the echo; without
    // it, the echo fails after three seconds.
    QMetaObject::invokeMethod(
        boot,
        [&] {
            status = boot->L_Status->text();
            executeEnabled = boot->Btn_Update->isEnabled();
            addressEnabled = boot->E_IP1->isEnabled();
            if (const QCursor* c = QGuiApplication::overrideCursor())
                cursor = c->shape();
            QTest::mouseClick(boot->Btn_Update, Qt::LeftButton); // refused: no second ping
            echo.windowAnswered = true;
        },
        Qt::QueuedConnection);

    // The click returns only after the whole update, from the ping through the fake tool's start
    // and end.
    QTest::mouseClick(boot->Btn_Update, Qt::LeftButton);

    EXPECT_EQ(status, "Checking whether the device at 127.0.0.1 answers…");
    EXPECT_EQ(cursor, Qt::BusyCursor);
    EXPECT_FALSE(executeEnabled);
    EXPECT_FALSE(addressEnabled);
    // The device answered twice; the tool ran and ended.
    EXPECT_EQ(echo.requests, 2);
    EXPECT_EQ(app.launcher.started.size(), 1);
    EXPECT_EQ(app.dialogs.texts(FakeDialogs::Kind::Information), QStringList { ToolEnded });
    // Afterwards the window is as before, the outcome on its status line.
    EXPECT_EQ(boot->L_Status->text(), ToolEnded);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(boot->Btn_Update->isEnabled());
    EXPECT_TRUE(boot->E_IP1->isEnabled());
    EXPECT_EQ(boot->focusWidget(), boot->Btn_Update);
    app.services.icmp = &app.icmp;
}

TEST_F(BootFixture, AnsweringDeviceGetsTheScriptAndTheTool)
{
    boot->FormShow();
    typeAddress({ " 127", "0", "0", "1" });
    boot->CB_Update_Options->setCurrentIndex(2);
    boot->CB_Update_Option_Read_Back->setChecked(false);
    boot->BACnetType = 1;
    // Two replies are exactly what one successful ping consumes.
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };

    QTest::mouseClick(boot->Btn_Update, Qt::LeftButton);

    EXPECT_EQ(app.dialogs.shown.size(), 1);
    EXPECT_EQ(app.dialogs.texts(FakeDialogs::Kind::Information), QStringList { ToolEnded });
    ASSERT_EQ(app.icmp.requests.size(), 2);
    EXPECT_EQ(app.icmp.requests[0].host, " 127.0.0.1");
    EXPECT_EQ(app.state.Device_IP, " 127.0.0.1");
    EXPECT_EQ(app.state.Update_Option_Index, 2);
    EXPECT_FALSE(app.state.Update_Read_Back);

    // The expected script comes from UpdateScript::build itself, so this checks the inputs the
    // window passes, not the script's format.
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
    // hidden is false, so the tool shows its own window, which the ToolEnded text refers to.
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
        // Replies are consumed in order; an empty script means no answer to any attempt.
        std::deque<Echo::Scripted> script;
        FakeDialogs::Kind kind;
        const char* text;
    };
    // The dialog follows DevicePing's ping_res. Runs that end with 2 (no second answer) warn
    // "Device Not Found!". Runs that fail with 0 or 1 left give the error, which is why a failure
    // after a silent attempt still only warns.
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
        // Device_IP is preset, and option 1 is chosen while the stored index is 0; both staying
        // unchanged shows that a failed ping stores nothing.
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

TEST_F(BootFixture, ToolStillRunningAtTheLimitIsSaidWatchedAndBlocksASecondUpdate)
{
    boot->show();
    typeAddress({ "127", "0", "0", "1" });
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };
    // The fake launcher reports the tool running until the fake clock has moved this far past its
    // start.
    app.launcher.runMs = 600000; // ten minutes, far beyond the limit
    ToolWaitDialog* wait = boot->W_Tool_Wait;
    QStringList elapsedShown; // each entry: the event loop came round during the wait
    // The hook runs when the tool starts. Its queued lambda runs only if the wait dialog turns the
    // event loop, which the first entry of elapsedShown proves.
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
                // This advances the fake clock by 42 s within the wait. The nested queued lambda
                // reads the label only after the wait has run again, giving "42 of 150".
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
    // The wait ends at the limit and says so; the tool is left alone.
    EXPECT_GE(app.clock.ms - before, 150000);
    EXPECT_LT(app.clock.ms - before, 150100);
    EXPECT_TRUE(app.launcher.state(0).running);
    EXPECT_EQ(app.dialogs.texts(FakeDialogs::Kind::Information),
        QStringList { "The update tool is still running after 150 seconds. It goes on in its own window; "
                      "a new update can start once it has ended." });
    EXPECT_FALSE(wait->isVisible());
    EXPECT_TRUE(boot->isVisible());
    // The watch timer keeps checking the tool after the wait has given up.
    EXPECT_TRUE(boot->T_Tool_Watch->isActive());

    // A second update while it runs is refused before the ping, the window
    // closed and opened again in between.
    boot->close();
    EXPECT_FALSE(boot->isVisible());
    boot->show();
    EXPECT_EQ(boot->L_Status->text(), "The update tool is still running in its own window.");
    app.dialogs.clear();
    app.icmp.requests.clear();
    boot->Btn_Update->click();
    EXPECT_EQ(app.dialogs.warnings(),
        QStringList {
            "The update tool started earlier is still running. Start a new update when it has ended." });
    EXPECT_TRUE(app.icmp.requests.isEmpty());
    EXPECT_EQ(app.launcher.started.size(), 1);

    // It ends: the watch sees it, says so and lets a new update start.
    app.clock.ms += 600000;
    // The watch runs on the real event loop, which qWaitFor turns for up to five seconds while the
    // fake clock is already past the tool's end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boot->T_Tool_Watch->isActive(); }, 5000));
    EXPECT_EQ(boot->L_Status->text(), ToolEnded);
    app.dialogs.clear();
    // runMs 0 lets the next tool end at once, so the second update runs to the ToolEnded dialog.
    app.launcher.runMs = 0;
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };
    boot->Btn_Update->click();
    EXPECT_EQ(app.dialogs.texts(FakeDialogs::Kind::Information), QStringList { ToolEnded });
    EXPECT_EQ(app.launcher.started.size(), 2);
}

#ifndef Q_OS_WIN
// A real tool left running at the end of the wait is collected when it ends:
// no process is left behind, not even one that has ended and was not asked for.
TEST_F(BootFixture, ToolThatEndsAfterTheWaitIsCollected)
{
    // This wraps the system launcher and keeps the process id, so the test can probe the child
    // with kill().
    struct RecordingLauncher : ProcessLauncher {
        SystemProcessLauncher system;
        qint64 lastId = 0;
        bool start(const QString& program, const QString& parameters, bool hidden, qint64* id) override
        {
            const bool started = system.start(program, parameters, hidden, &lastId);
            *id = lastId;
            return started;
        }
        State state(qint64 id) override { return system.state(id); }
    } launcher;
    app.services.launcher = &launcher;
    app.services.programWaitLimitMs = 100; // on the fake clock: at once
    // The tool runs in its own folder until the test lets it end.
    app.writeFile(QStringLiteral("Net_Flasher"), "#!/bin/sh\nwhile [ ! -e go ]; do sleep 0.01; done\n");
    // The tool is a shell script named as the update tool, made executable for its owner. It loops
    // until a file "go" exists.
    QFile::setPermissions(
        UpdateScript::toolPath(app.programDir()), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    boot->show();
    typeAddress({ "127", "0", "0", "1" });
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };

    boot->Btn_UpdateClick();

    ASSERT_TRUE(boot->T_Tool_Watch->isActive());
    // Signal 0 only checks for the process; it returns 0 while the child exists.
    EXPECT_EQ(::kill(pid_t(launcher.lastId), 0), 0);
    // Creating "go" lets the script end.
    app.writeFile(QStringLiteral("go"), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boot->T_Tool_Watch->isActive(); }, 5000));
    errno = 0;
    // ESRCH means the child is gone entirely. A child that has ended but was not collected would
    // still answer 0.
    EXPECT_EQ(::kill(pid_t(launcher.lastId), 0), -1);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(boot->L_Status->text(), ToolEnded);
    app.services.launcher = &app.launcher;
}
#endif

TEST_F(BootFixture, EveryOutcomeOfTheUpdateStepIsSaid)
{
    // The messages show the tool path with native separators, so the expected texts are built the
    // same way.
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
        QString told = {}; // an information
    };
    // The tool checks come after the ping and the script, so a missing or unstartable tool still
    // "goes on" in this table. Missing firmware stops before the ping, except for option 2, which
    // needs none.
    const Case cases[] = {
        { "tool missing", 0, true, false, true, 0, { "The update tool was not found: " + tool }, true },
        { "tool cannot be started", 0, true, true, true, 0,
            { "The update tool could not be started: " + tool }, true },
        { "firmware missing for Firmware + Configuration", 0, false, true, false, 0,
            { "The firmware file of the chosen update option is missing: " + firmware }, false },
        { "firmware missing for Firmware", 1, false, true, false, 0,
            { "The firmware file of the chosen update option is missing: " + firmware }, false },
        { "firmware missing, Configuration needs none", 2, false, true, false, 0, {}, true, ToolEnded },
        { "tool ends with status 3", 0, true, true, false, 3,
            { "The update tool ended with exit status 3. Its own window holds the details." }, true },
        { "tool ends with status 0", 0, true, true, false, 0, {}, true, ToolEnded },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.dialogs.clear();
        app.icmp.requests.clear();
        app.launcher.started.clear();
        // Each case starts without script, firmware or tool; only the files the case asks for are
        // written again.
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
        EXPECT_EQ(app.dialogs.texts(FakeDialogs::Kind::Information),
            c.told.isEmpty() ? QStringList() : QStringList { c.told });
        EXPECT_EQ(app.dialogs.shown.size(), c.errors.size() + (c.told.isEmpty() ? 0 : 1));
        // How the tool ended stays on the status line.
        const bool ended = c.goesOn && !c.startFails;
        EXPECT_EQ(boot->L_Status->text(),
            ended ? app.dialogs.texts(FakeDialogs::Kind::Information).value(0) + app.dialogs.errors().value(0)
                  : QString());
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
        // The queued leave runs while the ping turns the event loop, before the first slow reply
        // arrives. One request shows the ping stopped there.
        QMetaObject::invokeMethod(boot, leave, Qt::QueuedConnection);

        boot->Btn_UpdateClick();
        // Events still pending when the click handler returns are processed before the window is
        // checked.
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
    // A directory at the script's path makes writing the script fail.
    ASSERT_TRUE(QDir().mkpath(scriptPath())); // a folder where the script belongs
    app.icmp.script = { Echo::reply(89), Echo::reply(89) };
    boot->Btn_UpdateClick();
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    // The error names the script file, Net_Flasher.xml.
    EXPECT_TRUE(app.dialogs.errors()[0].contains("Net_Flasher.xml"));
    EXPECT_TRUE(app.launcher.started.isEmpty());
}
