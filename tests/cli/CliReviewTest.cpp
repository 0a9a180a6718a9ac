// cadrix-cli review: the findings as lines or JSON, told apart by the exit status.
#include "CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The example with its second read object moved onto the bytes of the first.
QString exampleWithOverlap(const QString& parent)
{
    // Position 2 with length 4 makes the second read object use bytes the first one also uses; the
    // finding reports the joined range 0-5.
    const QString dir = copyConfiguration(exampleDir(), parent);
    const QString path = QDir(dir).filePath(QStringLiteral("BACnet_Slave_SetAccess.xml"));
    QByteArray xml = readFile(path);
    xml.replace("Position=\"4\" Bit=\"0\" Length=\"4\" Swap=\"N\" Mnemonic=\"Outdoor_Humidity\"",
        "Position=\"2\" Bit=\"0\" Length=\"4\" Swap=\"N\" Mnemonic=\"Outdoor_Humidity\"");
    writeFile(path, xml);
    return dir;
}

} // namespace

// 0 means no findings, 1 findings, 2 a usage error or a missing folder; --json does not change the
// status, and --help gives 0.
TEST(CliReview, ExitStatusTellsFindingsFromNoneFromUsage)
{
    QTemporaryDir tmp;
    const QString overlap = exampleWithOverlap(tmp.path());
    struct Case {
        QStringList args;
        int exitCode;
    };
    const QList<Case> cases = {
        { { "review", exampleDir() }, 0 },
        { { "review", exampleDir(), "--json" }, 0 },
        { { "review", overlap }, 1 },
        { { "review", "--json", overlap }, 1 },
        { { "review" }, 2 },
        { { "review", overlap, "--xml" }, 2 },
        { { "review", QDir(tmp.path()).filePath("none") }, 2 },
        { { "review", "--help" }, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(cli(c.args).exitCode, c.exitCode) << c.args.join(' ').toStdString();
}

TEST(CliReview, OneLinePerFindingOrJson)
{
    QTemporaryDir tmp;
    const QString dir = exampleWithOverlap(tmp.path());
    const CliRun lines = cli({ "review", dir });
    // Without --json, each finding is one line, naming the rows in the read table.
    EXPECT_EQ(lines.out, "Objects share bytes: read row 1, read row 2 (0-5)\n");

    // With --json the output is an array of finding objects; text carries the same words as the
    // line form.
    const QJsonArray findings = QJsonDocument::fromJson(cli({ "review", dir, "--json" }).out).array();
    ASSERT_EQ(findings.size(), 1);
    const QJsonObject f = findings[0].toObject();
    EXPECT_EQ(f["kind"].toString(), "object-overlap");
    EXPECT_EQ(f["table"].toString(), "read");
    EXPECT_EQ(f["rows"].toArray(),
        (QJsonArray { QJsonObject { { "table", "read" }, { "row", 1 } },
            QJsonObject { { "table", "read" }, { "row", 2 } } }));
    EXPECT_EQ(f["text"].toString(), "Objects share bytes: read row 1, read row 2 (0-5)");

    // The example without the overlap gives an empty array.
    EXPECT_EQ(QJsonDocument::fromJson(cli({ "review", exampleDir(), "--json" }).out).array(), QJsonArray());
}
