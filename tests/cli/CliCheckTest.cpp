// cadrix-cli check on the example configuration and on documents each editor
// would refuse.
#include "CliRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CliCheck, ExamplePasses)
{
    const CliRun r = cli({ QStringLiteral("check"), exampleDir() });
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "ParGen.xml: ok\nLoRaWAN_SetAccess.xml: ok\nBACnet_Slave_SetAccess.xml: ok\n");
}

// One document of the example spoilt at a time: its line carries the
// editor's message, the other documents stay ok, and the exit code is 1.
TEST(CliCheck, ReportsTheEditorsMessageForTheFailingDocument)
{
    struct Case {
        const char* file;
        QByteArray from, to;
        QByteArray line; // the whole line of the failing document
    };
    const Case cases[] = {
        { "ParGen.xml", "<BACnet_PORT>47808<", "<BACnet_PORT>10000<",
            "ParGen.xml: Error BACnet!! PORT must be between 0 and 65535, and different from 10000 and "
            "10001" },
        // A rule too long for the payload of EU868 at SF9 (115 bytes).
        { "LoRaWAN_SetAccess.xml", "NumByte=\"14\"", "NumByte=\"114\"",
            "LoRaWAN_SetAccess.xml: Error row 1!! [LoraWAN Uplink] Number Byte must be between 0 and 113" },
        { "BACnet_Slave_SetAccess.xml", "Position=\"58\"", "Position=\"1500\"",
            "BACnet_Slave_SetAccess.xml: Error row 22!! [BACnet in Read] Position must be between 0 and "
            "1499" },
        // A binary object without its bit, in the write table.
        { "BACnet_Slave_SetAccess.xml", "Position=\"14\" Bit=\"2\"", "Position=\"14\" Bit=\"\"",
            "BACnet_Slave_SetAccess.xml: Error row 7!! [BACnet in Write] Bit must be between 0 and 7" },
        // An empty key with rows after it: saving would lose those rows.
        { "LoRaWAN_SetAccess.xml", "StartByte=\"14\"", "StartByte=\" \"",
            "LoRaWAN_SetAccess.xml: Error row 2!! [LoraWAN Uplink] Start Byte is empty but rules follow. "
            "Fill the row or delete it" },
        { "BACnet_Slave_SetAccess.xml", "Data_Type=\"Analog Input\" Eng_Unit=\"62\" Position=\"0\"",
            "Data_Type=\"\" Eng_Unit=\"62\" Position=\"0\"",
            "BACnet_Slave_SetAccess.xml: Error row 1!! [BACnet in Read] Data Type is empty but objects "
            "follow. Fill the row or delete it" },
        // The last row without its key but with its other values: saving would drop it.
        { "BACnet_Slave_SetAccess.xml", "Data_Type=\"Access Door\" Eng_Unit=\"95\" Position=\"29\"",
            "Data_Type=\"\" Eng_Unit=\"95\" Position=\"29\"",
            "BACnet_Slave_SetAccess.xml: Error row 14!! [BACnet in Write] Data Type is empty but the row "
            "holds "
            "other values. Fill it or clear the row" },
        { "LoRaWAN_SetAccess.xml", "StartByte=\"32\"", "StartByte=\"\"",
            "LoRaWAN_SetAccess.xml: Error row 2!! [LoraWAN Downlink] Start Byte is empty but the row holds "
            "other values. Fill it or clear the row" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        QTemporaryDir tmp;
        const QString dir = copyConfiguration(exampleDir(), tmp.path());
        ASSERT_TRUE(editDocument(dir, c.file, c.from, c.to));

        const CliRun r = cli({ QStringLiteral("check"), dir });
        EXPECT_EQ(r.exitCode, 1);
        const QList<QByteArray> lines = r.out.split('\n');
        ASSERT_EQ(lines.size(), 4) << r.out.toStdString();
        for (const QByteArray& line : lines.mid(0, 3)) {
            if (line.startsWith(c.file))
                EXPECT_EQ(line, c.line);
            else
                EXPECT_TRUE(line.endsWith(": ok")) << line.toStdString();
        }
    }
}

// Blanks around an object row's number: check and compile read it alike.
// Such a row has always compiled to the number without blanks, so the check
// takes it and the images are those of the plain number. Text that is no
// number is refused by both.
TEST(CliCheck, CheckAndCompileAgreeOnObjectNumbers)
{
    const auto compiled = [](const QByteArray& position, int* checkExit) {
        QTemporaryDir tmp;
        const QString dir = copyConfiguration(exampleDir(), tmp.path());
        const QString path = QDir(dir).filePath(QStringLiteral("BACnet_Slave_SetAccess.xml"));
        QByteArray doc = readFile(path);
        EXPECT_TRUE(doc.contains("Position=\"0\""));
        writeFile(path, doc.replace("Position=\"0\"", "Position=\"" + position + "\""));
        *checkExit = cli({ QStringLiteral("check"), dir }).exitCode;
        const int compileExit = cli({ QStringLiteral("compile"), dir }).exitCode;
        EXPECT_EQ(compileExit, *checkExit) << position.constData();
        return readFile(QDir(dir).filePath(QStringLiteral("bin/bank1.bin")))
            + readFile(QDir(dir).filePath(QStringLiteral("bin/bank2.bin")));
    };
    int exit = -1;
    const QByteArray plain = compiled("0", &exit);
    ASSERT_EQ(exit, 0);
    for (const QByteArray blanks : { " 0", "0 ", "\t0" }) {
        EXPECT_EQ(compiled(blanks, &exit), plain) << blanks.constData();
        EXPECT_EQ(exit, 0) << blanks.constData();
    }
    for (const QByteArray noNumber : { "0 0", "x", "" }) {
        EXPECT_TRUE(compiled(noNumber, &exit).isEmpty()) << noNumber.constData();
        EXPECT_EQ(exit, 1) << noNumber.constData();
    }
}

TEST(CliCheck, MalformedDocumentIsNamedAndNothingIsWritten)
{
    QTemporaryDir tmp;
    const QString dir = copyConfiguration(exampleDir(), tmp.path());
    const QString path = QDir(dir).filePath(QStringLiteral("BACnet_Slave_SetAccess.xml"));
    const QByteArray broken = readFile(path).left(300);
    writeFile(path, broken);

    const CliRun r = cli({ QStringLiteral("check"), dir });
    EXPECT_EQ(r.exitCode, 1);
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[2].startsWith("BACnet_Slave_SetAccess.xml: ")) << lines[2].toStdString();
    EXPECT_GT(lines[2].indexOf("BACnet_Slave_SetAccess.xml", 1), 0) << "the message names the file";
    EXPECT_EQ(readFile(path), broken);
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
}

TEST(CliCheck, RefusesWhatItCannotCheck)
{
    QTemporaryDir empty;
    struct Case {
        QStringList args;
        int exitCode;
    };
    const Case cases[] = {
        { { QStringLiteral("check"), QStringLiteral("/no/such/configuration") }, 1 },
        { { QStringLiteral("check"), empty.path() }, 1 }, // no document: nothing was checked
        { { QStringLiteral("check") }, 2 },
        { { QStringLiteral("check"), exampleDir(), exampleDir() }, 2 },
        { { QStringLiteral("check"), QStringLiteral("--strict"), exampleDir() }, 2 },
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << c.args.join(' ').toStdString();
    }
    const CliRun help = cli({ QStringLiteral("check"), QStringLiteral("--help") });
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: cadrix-cli check DIR"));
}
