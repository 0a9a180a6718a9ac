// cadrix-cli compile: the bank files of the Update Device step, written
// without the window, and left alone on every failure.
#include "CliRun.h"

#include "app/UCadrixeFirmWare.h"
#include "support/TestApp.h"
#include "update/ui/UBoot.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

TEST(CliCompile, WritesTheSameBanksAsTheUpdateDeviceStep)
{
    // The main window's step 6 on a copy of the example.
    TestApp app;
    app.start();
    const QString gui = copyConfiguration(exampleDir(), app.state.Projects_Dir);
    app.state.openConfiguration(gui);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = app.windows->boot()->isVisible();
        app.windows->boot()->reject();
    });
    app.windows->main()->Btn_Click(app.windows->main()->Btn_CreateBin);
    QCoreApplication::processEvents();
    ASSERT_TRUE(opened) << "the update window opens once the banks are written";
    ASSERT_TRUE(app.dialogs.shown.isEmpty());

    // The command line on another copy, whose bin folder does not exist yet.
    QTemporaryDir tmp;
    const QString dir = copyConfiguration(exampleDir(), tmp.path());
    const CliRun r = cli({ QStringLiteral("compile"), dir });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    for (const char* bank : { "bin/bank1.bin", "bin/bank2.bin" }) {
        const QByteArray expected = readFile(QDir(gui).filePath(QString::fromLatin1(bank)));
        ASSERT_FALSE(expected.isEmpty()) << bank;
        EXPECT_EQ(readFile(QDir(dir).filePath(QString::fromLatin1(bank))), expected) << bank;
    }
}

// Every refusal leaves the banks of an earlier compilation as they were.
TEST(CliCompile, FailuresLeaveTheBinFolderAlone)
{
    struct Case {
        const char* name;
        const char* file;
        QByteArray from, to;
        QByteArray message; // on stderr
    };
    const Case cases[] = {
        // The stored payload shrank below a rule saved earlier.
        { "payload", "ParGen.xml", "<LoRa_Payload_Size>115<", "<LoRa_Payload_Size>11<",
            "Error in configuration, Num. Byte not conformed with Max Payload Size\n" },
        { "malformed rules", "LoRaWAN_SetAccess.xml", "</LoRaWAN_Set_Access>", "</LoRaWAN_Set_Acc", "" },
        { "object without a length", "BACnet_Slave_SetAccess.xml",
            "Length=\"8\" Swap=\"N\" Mnemonic=\"Energy", "Swap=\"N\" Mnemonic=\"Energy", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const QString dir = copyConfiguration(exampleDir(), tmp.path());
        QDir(dir).mkpath(QStringLiteral("bin"));
        const QString bank1 = QDir(dir).filePath(QStringLiteral("bin/bank1.bin"));
        const QString bank2 = QDir(dir).filePath(QStringLiteral("bin/bank2.bin"));
        writeFile(bank1, "earlier bank 1");
        writeFile(bank2, "earlier bank 2");
        const QString path = QDir(dir).filePath(QString::fromLatin1(c.file));
        QByteArray doc = readFile(path);
        ASSERT_TRUE(doc.contains(c.from));
        writeFile(path, doc.replace(c.from, c.to));

        const CliRun r = cli({ QStringLiteral("compile"), dir });
        EXPECT_EQ(r.exitCode, 1);
        if (!c.message.isEmpty())
            EXPECT_EQ(r.err, c.message);
        else
            EXPECT_TRUE(r.err.contains(c.file)) << r.err.toStdString();
        EXPECT_EQ(readFile(bank1), "earlier bank 1");
        EXPECT_EQ(readFile(bank2), "earlier bank 2");
        EXPECT_EQ(QDir(dir + QStringLiteral("/bin")).entryList(QDir::Files).size(), 2);
    }
}

TEST(CliCompile, RefusesAMissingFolderAndBadArguments)
{
    EXPECT_EQ(cli({ QStringLiteral("compile"), QStringLiteral("/no/such/configuration") }).exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/no/such/configuration")));
    EXPECT_EQ(cli({ QStringLiteral("compile") }).exitCode, 2);
    EXPECT_EQ(cli({ QStringLiteral("compile"), QStringLiteral("--force"), exampleDir() }).exitCode, 2);
    EXPECT_EQ(cli({ QStringLiteral("compile"), QStringLiteral("--help") }).exitCode, 0);
}
