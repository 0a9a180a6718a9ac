// cadrix-cli compile: the bank files of the Update Device step, written
// without the window, and left alone on every failure.
#include "CliRun.h"

#include "app/UCadrixeFirmWare.h"
#include "support/TestApp.h"
#include "update/ui/UBoot.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Everything a folder holds, hidden entries and links included, sorted by code.
QStringList entries(const QDir& dir)
{
    QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

} // namespace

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
        ASSERT_TRUE(editDocument(dir, c.file, c.from, c.to));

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

// What the editors refuse is never compiled: the compiler takes every number
// as it stands, so each of these would reach the device as another value.
// compile stops with the line check prints for the document.
TEST(CliCompile, WhatTheChecksRefuseIsNeverCompiled)
{
    struct Case {
        const char* file;
        QByteArray from, to;
        QByteArray line; // on stderr; check prints it too
    };
    const Case cases[] = {
        { "ParGen.xml", "<BACnet_IP1>192<", "<BACnet_IP1>300<",
            "ParGen.xml: Error BACnet!! IP Address 1 must be between 0 and 255" },
        { "ParGen.xml", "<BACnet_PORT>47808<", "<BACnet_PORT>-1<",
            "ParGen.xml: Error BACnet!! PORT must be between 0 and 65535, and different from 10000 and "
            "10001" },
        { "ParGen.xml", "<BACnet_DEV_IDE>10501<", "<BACnet_DEV_IDE>4194304<",
            "ParGen.xml: Error BACnet!! Device Identifier must be between 0 and 4194303" },
        // The editor recomputes the payload when it opens; the stored one goes into the image.
        { "ParGen.xml", "<LoRa_Payload_Size>115<", "<LoRa_Payload_Size>300<",
            "ParGen.xml: Error LoRa!! Payload Size must be between 1 and 115" },
        { "LoRaWAN_SetAccess.xml", "StartByte=\"14\"", "StartByte=\"-1\"",
            "LoRaWAN_SetAccess.xml: Error row 2!! [LoraWAN Uplink] Start Byte must be between 0 and 1536" },
        { "BACnet_Slave_SetAccess.xml", "Position=\"58\"", "Position=\"-4\"",
            "BACnet_Slave_SetAccess.xml: Error row 22!! [BACnet in Read] Position must be between 0 and "
            "1499" },
        { "BACnet_Slave_SetAccess.xml", "Length=\"8\" Swap=\"N\" Mnemonic=\"Energy",
            "Length=\"2147483647\" Swap=\"N\" Mnemonic=\"Energy",
            "BACnet_Slave_SetAccess.xml: Error row 13!! [BACnet in Write] Length with variable \"Large "
            "Analog "
            "Value\" must be between 1 and 8" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        QTemporaryDir tmp;
        const QString dir = copyConfiguration(exampleDir(), tmp.path());
        ASSERT_EQ(cli({ QStringLiteral("compile"), dir }).exitCode, 0);
        const QByteArray earlier = readFile(QDir(dir).filePath(QStringLiteral("bin/bank1.bin")))
            + readFile(QDir(dir).filePath(QStringLiteral("bin/bank2.bin")));
        ASSERT_TRUE(editDocument(dir, c.file, c.from, c.to));

        const CliRun r = cli({ QStringLiteral("compile"), dir });
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, c.line + '\n');
        EXPECT_TRUE(cli({ QStringLiteral("check"), dir }).out.contains(c.line + '\n'));
        EXPECT_EQ(readFile(QDir(dir).filePath(QStringLiteral("bin/bank1.bin")))
                + readFile(QDir(dir).filePath(QStringLiteral("bin/bank2.bin"))),
            earlier);
    }
}

// Links in the bank folder are neither followed nor carried over: a link to
// a large folder is not copied by every compilation, and one to the project
// itself does not make the copy endless. Regular files stay, also in real
// sub-folders; temporaries of an interrupted bank write do not.
TEST(CliCompile, LinksInTheBinFolderAreNeitherFollowedNorCopied)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "links need rights on Windows";
#else
    QTemporaryDir tmp;
    const QString dir = copyConfiguration(exampleDir(), tmp.path());
    const QDir bin(QDir(dir).filePath(QStringLiteral("bin")));
    const QDir elsewhere(tmp.filePath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(elsewhere.mkpath(QStringLiteral("deep")));
    writeFile(elsewhere.filePath(QStringLiteral("deep/large.txt")), QByteArray(100000, 'x'));
    ASSERT_TRUE(bin.mkpath(QStringLiteral("notes")));
    writeFile(bin.filePath(QStringLiteral("notes/read_me.txt")), "kept");
    writeFile(bin.filePath(QStringLiteral("flash.log")), "kept too");
    writeFile(bin.filePath(QStringLiteral("bank1.bin.Xa12bZ")), "left by a write that died");
    ASSERT_TRUE(QFile::link(elsewhere.path(), bin.filePath(QStringLiteral("docs"))));
    ASSERT_TRUE(QFile::link(QStringLiteral(".."), bin.filePath(QStringLiteral("up"))));
    ASSERT_TRUE(QFile::link(
        elsewhere.filePath(QStringLiteral("deep/large.txt")), bin.filePath(QStringLiteral("large"))));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const CliRun r = cli({ QStringLiteral("compile"), dir });
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(entries(bin), (QStringList { "bank1.bin", "bank2.bin", "flash.log", "notes" }));
        EXPECT_EQ(readFile(bin.filePath(QStringLiteral("notes/read_me.txt"))), "kept");
        EXPECT_EQ(readFile(bin.filePath(QStringLiteral("flash.log"))), "kept too");
        EXPECT_EQ(readFile(bin.filePath(QStringLiteral("bank1.bin"))).size(), 2048);
        EXPECT_EQ(QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList { "bin" });
    }
    EXPECT_EQ(readFile(elsewhere.filePath(QStringLiteral("deep/large.txt"))).size(), 100000);
#endif
}

// Two compilations of one configuration at once: the second waits for the
// first. Whichever way a round ends, the folder holds one whole pair and
// nothing else, never a temporary file.
TEST(CliCompile, TwoCompilesAtOnceLeaveOneWholePair)
{
    QTemporaryDir tmp;
    const QString dir = copyConfiguration(exampleDir(), tmp.path());
    ASSERT_EQ(cli({ QStringLiteral("compile"), dir }).exitCode, 0);
    const QDir bin(QDir(dir).filePath(QStringLiteral("bin")));
    const QByteArray pair = readFile(bin.filePath(QStringLiteral("bank1.bin")))
        + readFile(bin.filePath(QStringLiteral("bank2.bin")));
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        QProcess first;
        QProcess second;
        ASSERT_TRUE(startCli(first, { QStringLiteral("compile"), dir })) << processTrouble(first);
        ASSERT_TRUE(startCli(second, { QStringLiteral("compile"), dir })) << processTrouble(second);
        for (QProcess* p : { &first, &second }) {
            ASSERT_TRUE(p->waitForFinished(30000)) << processTrouble(*p);
            ASSERT_EQ(p->exitStatus(), QProcess::NormalExit) << processTrouble(*p);
            // Refused only after waiting for the other one in vain.
            if (p->exitCode() != 0) {
                EXPECT_EQ(p->exitCode(), 1);
                EXPECT_EQ(p->readAllStandardError(),
                    "The bank files of this configuration are being written by another compilation. Try "
                    "again when it has finished.\n");
            }
        }
        ASSERT_EQ(entries(bin), (QStringList { "bank1.bin", "bank2.bin" }));
        ASSERT_EQ(readFile(bin.filePath(QStringLiteral("bank1.bin")))
                + readFile(bin.filePath(QStringLiteral("bank2.bin"))),
            pair);
        ASSERT_EQ(entries(QDir(dir)),
            (QStringList { "BACnet_Slave_SetAccess.xml", "LoRaWAN_SetAccess.xml", "ParGen.xml", "bin" }));
    }
}

// The lock of a compilation that is running is waited for, then the second
// one is refused and writes nothing; the lock left by a killed one is taken over.
TEST(CliCompile, ARunningCompileIsWaitedForAndAKilledOnesLockTakenOver)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a killed holder is made with fork()";
#else
    QTemporaryDir tmp;
    const QString dir = copyConfiguration(exampleDir(), tmp.path());
    const QString lockPath = QDir(dir).filePath(QStringLiteral("bin.lock"));
    {
        // Held by this running process.
        QLockFile held(lockPath);
        ASSERT_TRUE(held.tryLock());
        QElapsedTimer waited;
        waited.start();
        const CliRun r = cli({ QStringLiteral("compile"), dir });
        EXPECT_GE(waited.elapsed(), 4500);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err,
            "The bank files of this configuration are being written by another compilation. Try again when "
            "it has finished.\n");
        EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath(QStringLiteral("bin"))));
    }
    // Held by a process that died holding it.
    const pid_t holder = ::fork();
    if (holder == 0) {
        QLockFile dying(lockPath);
        ::_exit(dying.tryLock() ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(QFileInfo::exists(lockPath));
    const CliRun r = cli({ QStringLiteral("compile"), dir });
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(readFile(QDir(dir).filePath(QStringLiteral("bin/bank2.bin"))).size(), 75776);
    EXPECT_FALSE(QFileInfo::exists(lockPath));
#endif
}

// A replacement stopped where there is no "bin" (where the folders cannot be
// traded in one step): the next command that reads or writes the folder puts
// the old pair back first, even a compile that is then refused.
TEST(CliCompile, AnInterruptedReplacementIsPutBackBeforeTheFolderIsRead)
{
    struct Case {
        const char* name;
        const char* broken; // a document spoilt before the command, or nullptr
        QStringList args; // after the configuration folder is known
        int exitCode;
    };
    const Case cases[] = {
        { "dump", nullptr, { QStringLiteral("dump"), QStringLiteral("bin/bank2.bin") }, 0 },
        { "refused compile", "ParGen.xml", { QStringLiteral("compile"), QString() }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const QString dir = copyConfiguration(exampleDir(), tmp.path());
        ASSERT_EQ(cli({ QStringLiteral("compile"), dir }).exitCode, 0);
        QDir project(dir);
        const QByteArray pair = readFile(project.filePath(QStringLiteral("bin/bank1.bin")))
            + readFile(project.filePath(QStringLiteral("bin/bank2.bin")));
        // The old pair moved aside, the new one half written.
        ASSERT_TRUE(project.rename(QStringLiteral("bin"), QStringLiteral("bin.old")));
        ASSERT_TRUE(project.mkdir(QStringLiteral("bin.new")));
        writeFile(project.filePath(QStringLiteral("bin.new/bank1.bin")), "half");
        if (c.broken)
            writeFile(project.filePath(QString::fromLatin1(c.broken)), "<Par_Gen>");

        QStringList args;
        for (const QString& a : c.args)
            args << (a.isEmpty() ? dir : a.startsWith(QLatin1String("bin/")) ? project.filePath(a) : a);
        const CliRun r = cli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_EQ(project.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList { "bin" });
        EXPECT_EQ(readFile(project.filePath(QStringLiteral("bin/bank1.bin")))
                + readFile(project.filePath(QStringLiteral("bin/bank2.bin"))),
            pair);
    }
}
