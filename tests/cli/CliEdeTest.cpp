// cadrix-cli ede: the EDE file of the example, and the refusals that must
// leave OUT as it was.
#include "CliRun.h"

#include "bacnet/EdeExport.h"
#include "state/AppState.h"
#include "support/Fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CliEde, WritesWhatTheMainWindowsExportWrites)
{
    QTemporaryDir tmp;
    const QString out = QDir(tmp.path()).filePath(QStringLiteral("riverside.csv"));
    const CliRun r = cli({ QStringLiteral("ede"), exampleDir(), out });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // The export of the same configuration opened in the program.
    AppState state;
    state.openConfiguration(exampleDir());
    FakeClock clock;
    const QString expectedPath = QDir(tmp.path()).filePath(QStringLiteral("expected.csv"));
    ASSERT_TRUE(EdeExport::Save_EDE_File(expectedPath, state, clock, nullptr));

    QList<QByteArray> written = readFile(out).split('\n');
    QList<QByteArray> expected = readFile(expectedPath).split('\n');
    ASSERT_EQ(written.size(), 7 + 36 + 1); // header, one line per object, nothing after the last CRLF
    EXPECT_EQ(written[0], "PROJECT_NAME; Velmora--Riverside_Office;;;;;;\r");
    // Only the time of the export differs.
    ASSERT_TRUE(written[2].startsWith("TIMESTAMP_OF_LAST_CHANGE;"));
    written.removeAt(2);
    expected.removeAt(2);
    EXPECT_EQ(written, expected);

    // The configuration name is the folder's, however the folder is written.
    const QString again = QDir(tmp.path()).filePath(QStringLiteral("again.csv"));
    ASSERT_EQ(cli({ QStringLiteral("ede"), exampleDir() + QStringLiteral("/"), again }).exitCode, 0);
    EXPECT_TRUE(readFile(again).startsWith("PROJECT_NAME; Velmora--Riverside_Office;;;;;;\r\n"));
}

TEST(CliEde, LeavesOutAloneWhenRefused)
{
    QTemporaryDir tmp;
    const QString out = QDir(tmp.path()).filePath(QStringLiteral("objects.csv"));
    writeFile(out, "an earlier export");

    // An existing file needs --force.
    CliRun r = cli({ QStringLiteral("ede"), exampleDir(), out });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("--force"));
    EXPECT_EQ(readFile(out), "an earlier export");

    // A document the export cannot read: nothing is written, even with --force.
    const QString dir = copyConfiguration(exampleDir(), tmp.path());
    const QString objects = QDir(dir).filePath(QStringLiteral("BACnet_Slave_SetAccess.xml"));
    writeFile(objects, readFile(objects).replace("<BACnet_in_Write>", "<BACnet_in_Write"));
    r = cli({ QStringLiteral("ede"), QStringLiteral("--force"), dir, out });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("BACnet_Slave_SetAccess.xml")) << r.err.toStdString();
    EXPECT_EQ(readFile(out), "an earlier export");
    const QString fresh = QDir(tmp.path()).filePath(QStringLiteral("fresh.csv"));
    EXPECT_EQ(cli({ QStringLiteral("ede"), dir, fresh }).exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(fresh));

    EXPECT_EQ(cli({ QStringLiteral("ede"), QStringLiteral("/no/such/configuration"), fresh }).exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(cli({ QStringLiteral("ede"), exampleDir(), tmp.path() }).exitCode, 1); // OUT is a folder
    EXPECT_EQ(cli({ QStringLiteral("ede"), exampleDir() }).exitCode, 2);
    EXPECT_EQ(cli({ QStringLiteral("ede"), QStringLiteral("--overwrite"), exampleDir(), fresh }).exitCode, 2);
    EXPECT_FALSE(QFileInfo::exists(fresh));

    // With --force the export replaces the file.
    r = cli({ QStringLiteral("ede"), exampleDir(), out, QStringLiteral("--force") });
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(readFile(out).startsWith("PROJECT_NAME; Velmora--Riverside_Office;"));
}

TEST(CliEde, LayoutOption)
{
    QTemporaryDir tmp;
    const QString out = QDir(tmp.path()).filePath(QStringLiteral("riverside.csv"));
    const QString units = QDir(tmp.path()).filePath(QStringLiteral("riverside_Units.csv"));
    const QString types = QDir(tmp.path()).filePath(QStringLiteral("riverside_ObjTypes.csv"));

    // A missing or unknown value is a usage error and writes nothing.
    EXPECT_EQ(cli({ QStringLiteral("ede"), exampleDir(), out, QStringLiteral("--layout") }).exitCode, 2);
    EXPECT_EQ(
        cli({ QStringLiteral("ede"), QStringLiteral("--layout"), QStringLiteral("2.2"), exampleDir(), out })
            .exitCode,
        2);
    EXPECT_FALSE(QFileInfo::exists(out));

    CliRun r = cli(
        { QStringLiteral("ede"), QStringLiteral("--layout"), QStringLiteral("2.3"), exampleDir(), out });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(readFile(out).startsWith("# Engineering-Data-Exchange - B.I.G.-EU;"));
    EXPECT_TRUE(readFile(units).startsWith("#Encoding of BACnet Engineering Units;\r\n"));
    EXPECT_TRUE(readFile(types).startsWith("#Encoding of BACnet Object Types;\r\n"));

    // Any of the three files existing needs --force.
    QFile::remove(out);
    QFile::remove(types);
    writeFile(units, "kept");
    r = cli({ QStringLiteral("ede"), exampleDir(), out, QStringLiteral("--layout"), QStringLiteral("2.3") });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("riverside_Units.csv")) << r.err.toStdString();
    EXPECT_EQ(readFile(units), "kept");
    EXPECT_FALSE(QFileInfo::exists(out));

    // "device" is the default layout, which has no companion files.
    r = cli(
        { QStringLiteral("ede"), QStringLiteral("--layout"), QStringLiteral("device"), exampleDir(), out });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(readFile(out).startsWith("PROJECT_NAME; Velmora--Riverside_Office;;;;;;\r\n"));
    EXPECT_FALSE(QFileInfo::exists(types));
}
