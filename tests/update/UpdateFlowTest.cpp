// Step 6 of the main window on a real project: payload check, bank files, the
// update window, and a substitute update tool that records what it was handed.
#include "app/UCadrixeFirmWare.h"
#include "image/BankFolder.h"
#include "platform/ProcessLauncher.h"
#include "support/TestApp.h"
#include "update/UpdateScript.h"
#include "update/ui/UBoot.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A file that cannot be opened reads as an empty array, so a missing output shows up as a failed
// comparison and the test goes on.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test starts a fresh TestApp and gets its own copy of the Plant project from the test data.
// Only plain files are copied, and the project's bin folder is created empty.
struct FlowFixture : ::testing::Test {
    TestApp app;
    QString project;

    void SetUp() override
    {
        app.start();
        // Projects_Dir is read only after start(), and the project folder is named "Plant" inside
        // it.
        project = QDir(app.state.Projects_Dir).filePath("Plant");
        // Tests that write earlier bank files into bin/ rely on this folder already existing.
        ASSERT_TRUE(QDir().mkpath(QDir(project).filePath("bin")));
        const QDir source(testDataDir() + "/update/Plant");
        for (const QString& name : source.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(name), QDir(project).filePath(name)));
        // Opens the copied project as the current configuration before Set_Lang and before the
        // device address is set. The loopback address set below is what the update window is
        // expected to show in its address box.
        app.state.openConfiguration(project);
        app.windows->main()->Set_Lang();
        app.state.Device_IP = "127.0.0.1";
    }

    QString projectFile(const QString& name) const { return QDir(project).filePath(name); }

    // Presses "Update Device UDP". While the update window is open, inWindow
    // runs and then the window is closed. Returns whether it opened.
    bool pressUpdateDevice(const std::function<void(TFBoot*)>& inWindow = {})
    {
        // Set from inside the timer lambda, which captures it by reference. The processEvents call
        // below makes sure that lambda has run before this frame returns.
        bool opened = false;
        // Queued before the click so it fires from the event loop that runs while the update
        // window is open. reject() then closes the window and lets Btn_Click return. A zero delay
        // means nothing runs until an event loop is entered.
        QTimer::singleShot(0, [&] {
            TFBoot* boot = app.windows->boot();
            if (!boot->isVisible())
                return;
            opened = true;
            if (inWindow)
                inWindow(boot);
            boot->reject();
        });
        // When the checks refuse the update, no window opens and Btn_Click returns with the timer
        // still pending.
        app.windows->main()->Btn_Click(app.windows->main()->Btn_CreateBin);
        QCoreApplication::processEvents(); // the check above runs even when no window opened
        return opened;
    }
};

} // namespace

TEST_F(FlowFixture, UpdateHandsTheToolTheScriptAndTheFiles)
{
    // QFile::copy does not overwrite, so this assertion also fails if a tool already lies beside
    // the program.
    const QString tool = UpdateScript::toolPath(app.programDir());
    ASSERT_TRUE(QFile::copy(QStringLiteral(SUBSTITUTE_UPDATE_TOOL), tool));
    const QByteArray firmware = "firmware image of the device";
    {
        // The firmware image goes into Master_Dir under the name that the firmware operation of
        // the script points at. Its known content is compared below with the copy the tool made.
        QFile f(QDir(app.state.Master_Dir).filePath("SimQ488.sim"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(firmware);
    }
    // The real launcher and clock replace the test doubles, so the substitute tool really runs as
    // a separate process.
    SystemProcessLauncher launcher;
    SystemClock clock;
    app.services.launcher = &launcher;
    app.services.clock = &clock;

    const bool opened = pressUpdateDevice([&](TFBoot* boot) {
        // Type 1 is read from the project's ParGen.xml; BACnetTypeOfTheProject shows how that
        // value is derived.
        EXPECT_EQ(boot->BACnetType, 1);
        EXPECT_EQ(boot->typedAddress(), "127.0.0.1");
        // The fake ICMP echo is given its scripted replies before Btn_Update is clicked.
        app.icmp.script = { FakeIcmpEcho::reply(89), FakeIcmpEcho::reply(89) };
        boot->Btn_Update->click();
        EXPECT_TRUE(boot->isVisible()); // the window stays open for another attempt
    });
    // Everything in the lambda ran only if this holds, so the remaining checks are pointless
    // without it.
    ASSERT_TRUE(opened);
    EXPECT_EQ(app.dialogs.texts(FakeDialogs::Kind::Information),
        QStringList { "The update tool has ended. Its own window shows how the transfer went." });
    // Only one dialog, the information dialog, appears in a successful run.
    EXPECT_EQ(app.dialogs.shown.size(), 1);

    // The bank files of this project.
    const QByteArray bank1 = readAll(projectFile("bin/bank1.bin"));
    // The bank files are read after the run, so these are the banks compiled for this update and
    // not ones prepared by the test.
    const QByteArray bank2 = readAll(projectFile("bin/bank2.bin"));
    ASSERT_EQ(bank1.size(), 2048);
    ASSERT_EQ(bank2.size(), 75776);
    // "PlantRoom2" has 10 characters, so the 11 bytes include its terminating zero.
    EXPECT_EQ(bank1.mid(0x050, 11), QByteArray("PlantRoom2\0", 11));
    EXPECT_EQ(quint8(bank1[0x100]), 12); // MS/TP MAC address
    EXPECT_EQ(bank2.mid(0x50, 4), QByteArray::fromHex("02000100")); // two uplink rules, one downlink
    EXPECT_EQ(quint8(bank2[0x405]), 10); // variable port of the first uplink rule

    // What the tool received: the script beside it, nothing on the command line, and every file it names.
    const QDir received(QDir(app.programDir()).filePath("received"));
    // The script the tool copied must be byte for byte the one written beside the program. The
    // tool reads it from its own folder and gets no path for it.
    EXPECT_EQ(
        readAll(received.filePath("Net_Flasher.xml")), readAll(UpdateScript::scriptPath(app.programDir())));
    // 0x304 is the protection code for BACnet type 1, the type this project has.
    EXPECT_TRUE(readAll(received.filePath("Net_Flasher.xml")).contains("<Protection>0x304</Protection>"));
    // The tool joins its arguments after the program name with newlines, so an empty file means
    // the tool was started with no arguments.
    EXPECT_EQ(readAll(received.filePath("arguments.txt")), "");
    // The tool writes one line per Ope_FileName element, whether or not the copy succeeded. Three
    // lines match the firmware operation followed by the two bank operations.
    const QList<QByteArray> files = readAll(received.filePath("files.txt")).trimmed().split('\n');
    ASSERT_EQ(files.size(), 3);
    // Copies are named index_basename in script order, so 0 is the firmware, 1 is bank1 and 2 is
    // bank2.
    EXPECT_EQ(readAll(received.filePath("0_SimQ488.sim")), firmware);
    EXPECT_EQ(readAll(received.filePath("1_bank1.bin")), bank1);
    EXPECT_EQ(readAll(received.filePath("2_bank2.bin")), bank2);
}

TEST_F(FlowFixture, RulesLongerThanThePayloadStopTheUpdate)
{
    // The first uplink rule sends 10 bytes; two bytes of each payload are the rule's own.
    const QByteArray parameters = readAll(projectFile("ParGen.xml"));
    // The rule's 10 bytes plus its own 2 bytes need 12. A payload size of 11 is one byte short and
    // is refused, while 12 fits exactly.
    for (const auto& [payload, runs] : { std::pair { "11", false }, std::pair { "12", true } }) {
        SCOPED_TRACE(payload);
        app.dialogs.clear();
        // bank1 is removed before each run, so its existence afterwards shows whether the banks
        // were compiled.
        QFile::remove(projectFile("bin/bank1.bin"));
        // Each pass edits the untouched text. The second pass therefore still finds "222" and not
        // the "11" of the first pass.
        QByteArray changed = parameters;
        changed.replace("<LoRa_Payload_Size>222<", QByteArray("<LoRa_Payload_Size>") + payload + "<");
        QFile f(projectFile("ParGen.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(changed);
        f.close();

        EXPECT_EQ(pressUpdateDevice(), runs);
        EXPECT_EQ(QFile::exists(projectFile("bin/bank1.bin")), runs);
        if (runs) {
            // An accepted payload size opens the update window without showing any dialog.
            EXPECT_TRUE(app.dialogs.shown.isEmpty());
        } else {
            EXPECT_EQ(app.dialogs.errors(),
                QStringList { "Error in configuration, Num. Byte not conformed with Max Payload Size" });
        }
    }
}

TEST_F(FlowFixture, AbandonedCompilationKeepsTheOldFilesAndOpensNoWindow)
{
    // These bytes cannot be a compiled bank. Finding them unchanged afterwards proves that the
    // abandoned compilation wrote nothing to bin/.
    const QByteArray old = "bank files of an earlier update";
    for (const char* name : { "bin/bank1.bin", "bin/bank2.bin" }) {
        QFile f(projectFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    QByteArray objects = readAll(projectFile("BACnet_Slave_SetAccess.xml"));
    // Drops the Length attribute from the Supply_Air row while keeping the rest of the row.
    objects.replace(R"(Length="4" Swap="N" Mnemonic="Supply_Air")", R"(Swap="N" Mnemonic="Supply_Air")");
    {
        QFile f(projectFile("BACnet_Slave_SetAccess.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(objects);
    }

    EXPECT_FALSE(pressUpdateDevice());
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    // The message itself is streamed on failure, so a change of wording can be seen in the test
    // output.
    EXPECT_TRUE(app.dialogs.errors()[0].contains("Length")) << app.dialogs.errors()[0].toStdString();
    EXPECT_EQ(readAll(projectFile("bin/bank1.bin")), old);
    EXPECT_EQ(readAll(projectFile("bin/bank2.bin")), old);
}

// What a document's editor refuses stops the update with the editor's
// message, before any bank is compiled: the compiler would take each of these
// numbers as it stands and hand the device another value.
TEST_F(FlowFixture, WhatTheChecksRefuseStopsTheUpdate)
{
    // Each case swaps one text in one document for a value that the editor's range refuses, and
    // gives the exact message expected.
    struct Case {
        const char* file;
        QByteArray from, to;
        QString message;
    };
    // Each value lies just outside its range, for example 4194304 is one more than the allowed
    // 4194303, and 255 is above 222.
    const Case cases[] = {
        { "ParGen.xml", "<BACnet_Ser_ID>12<", "<BACnet_Ser_ID>300<",
            "ParGen.xml: Error BACnet!! MAC Address must be between 0 and 127" },
        { "ParGen.xml", "<BACnet_Ser_DEV_IDE>1201<", "<BACnet_Ser_DEV_IDE>4194304<",
            "ParGen.xml: Error BACnet!! Device Instance must be between 0 and 4194303" },
        { "ParGen.xml", "<LoRa_Payload_Size>222<", "<LoRa_Payload_Size>255<",
            "ParGen.xml: Error LoRa!! Payload Size must be between 1 and 222" },
        { "BACnet_Slave_SetAccess.xml", R"(Position="10")", R"(Position="-4")",
            "BACnet_Slave_SetAccess.xml: Error row 1!! [BACnet in Read] Position must be between 0 and "
            "1499" },
        { "LoRaWAN_SetAccess.xml", R"(StartByte="20")", R"(StartByte="-1")",
            "LoRaWAN_SetAccess.xml: Error row 3!! [LoraWAN Uplink] Start Byte must be between 0 and 1536" },
    };
    // Earlier bank files are put back before each case, so each case alone proves that its refusal
    // left them unchanged.
    const QByteArray old = "bank files of an earlier update";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Dialogs are cleared per case, so the comparison below sees only this case's message.
        app.dialogs.clear();
        const QString path = projectFile(QString::fromLatin1(c.file));
        const QByteArray original = readAll(path);
        // If the test data ever lost the original text, replace would change nothing. This
        // assertion stops the case from then passing silently.
        ASSERT_TRUE(original.contains(c.from));
        // A failed ASSERT inside the lambda returns only from the lambda, so the loop continues
        // with the remaining calls.
        const auto put = [](const QString& file, const QByteArray& bytes) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        put(projectFile("bin/bank1.bin"), old);
        put(projectFile("bin/bank2.bin"), old);
        put(path, QByteArray(original).replace(c.from, c.to));

        EXPECT_FALSE(pressUpdateDevice());
        EXPECT_EQ(app.dialogs.errors(), QStringList { c.message });
        EXPECT_EQ(readAll(projectFile("bin/bank1.bin")), old);
        EXPECT_EQ(readAll(projectFile("bin/bank2.bin")), old);
        // Restores the document so the next case differs from the project by its own change only.
        put(path, original);
    }
    // The documents as they were pass and compile again.
    EXPECT_TRUE(pressUpdateDevice());
    EXPECT_EQ(readAll(projectFile("bin/bank1.bin")).size(), 2048);
}

TEST_F(FlowFixture, BankFileThatCannotBeWrittenStopsTheUpdate)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a dangling link as the bin folder";
#else
    // "bin" is a link to nowhere: the new bank folder cannot take its place.
    ASSERT_TRUE(QDir(projectFile("bin")).removeRecursively());
    // The dangling link sits where the bin folder was, so the compiled bank folder cannot be put
    // in its place.
    ASSERT_TRUE(QFile::link(projectFile("nowhere"), projectFile("bin")));
    EXPECT_FALSE(pressUpdateDevice());
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    // The error names the bin folder in native separators, as a user would see the path.
    EXPECT_TRUE(app.dialogs.errors()[0].contains(QDir::toNativeSeparators(projectFile("bin"))))
        << app.dialogs.errors()[0].toStdString();
    // bank2 cannot exist, because the old bin folder was deleted and no new one was created. The
    // check on bin.new expects no leftover folder after the failure.
    EXPECT_FALSE(QFile::exists(projectFile("bin/bank2.bin")));
    EXPECT_FALSE(QFile::exists(projectFile("bin.new")));
#endif
}

TEST_F(FlowFixture, BACnetTypeOfTheProject)
{
    // Only the text "1" gives type 1. "0", a non-numeric text and a missing element all give 0.
    for (const auto& [content, type] :
        { std::pair<QByteArray, int> { "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>", 1 },
            { "<Par_Gen><BACnet_Type>0</BACnet_Type></Par_Gen>", 0 },
            { "<Par_Gen><BACnet_Type>MS/TP</BACnet_Type></Par_Gen>", 0 }, { "<Par_Gen></Par_Gen>", 0 } }) {
        QFile f(projectFile("ParGen.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // The file is rewritten before each call, so Get_Type_BACnet reads ParGen.xml anew each
        // time.
        EXPECT_EQ(app.windows->main()->Get_Type_BACnet(), type) << content.constData();
    }
    QFile::remove(projectFile("ParGen.xml"));
    // With the file gone, the type falls back to 0.
    EXPECT_EQ(app.windows->main()->Get_Type_BACnet(), 0);
}
