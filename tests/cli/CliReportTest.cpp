// cadrix-cli report: the file by OUT's extension, the keys only when asked,
// the chosen language, and the refusals that leave OUT as it was.
#include "CliRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The extension is matched without regard to case: ".PDF" still yields a PDF, and ".htm" counts as
// HTML.
TEST(CliReport, WritesTheFormatOutNamesInTheLanguageAsked)
{
    QTemporaryDir tmp;
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("riverside.PDF"));
    CliRun r = cli({ QStringLiteral("report"), exampleDir(), pdf });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF-"));

    const QString html = QDir(tmp.path()).filePath(QStringLiteral("riverside.htm"));
    // The German language file changes the heading, and with --with-keys the page must contain the
    // key text expected from the example.
    r = cli({ QStringLiteral("report"), QStringLiteral("--with-keys"), QStringLiteral("--language"),
        QStringLiteral(CADRIX_SOURCE_DIR "/languages/Deutsch.lng"), exampleDir(), html });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray page = readFile(html);
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(page.contains("<h1>Inbetriebnahmebericht</h1>"));
    EXPECT_TRUE(page.contains("9C41D27E05B86FA3E1704C2B98D5A61F"));
}

TEST(CliReport, RefusalsLeaveOutAsItWas)
{
    QTemporaryDir tmp;
    const QString out = QDir(tmp.path()).filePath(QStringLiteral("report.html"));
    writeFile(out, "an earlier report");
    // The copy lands in a subfolder, so tmp itself holds no configuration documents, which the
    // second case relies on.
    const QString broken = copyConfiguration(exampleDir(), tmp.path());
    // A closing tag that no longer matches its opening one makes this document unreadable; the
    // ASSERT confirms that the edit actually happened.
    ASSERT_TRUE(editDocument(broken, "LoRaWAN_SetAccess.xml", "</LoRaWAN_Uplink>", "</LoRaWAN_Uplonk>"));
    const struct {
        QStringList args;
        int exitCode;
        QByteArray says;
    } cases[] = {
        { { exampleDir(), QDir(tmp.path()).filePath(QStringLiteral("report.txt")) }, 2,
            ".pdf, .html or .htm" },
        { { tmp.path(), out }, 1, "No configuration documents" },
        { { broken, out }, 1, "LoRaWAN_SetAccess.xml" },
        { { QDir(tmp.path()).filePath(QStringLiteral("nowhere")), out }, 1,
            "Configuration folder not found" },
        { { QStringLiteral("--language"), QDir(tmp.path()).filePath(QStringLiteral("none.lng")), exampleDir(),
              out },
            1, "none.lng" },
        { { exampleDir() }, 2, "usage: cadrix-cli report" },
    };
    // Besides the status and the message, every case must leave the earlier report untouched.
    for (const auto& c : cases) {
        const CliRun r = cli(QStringList { QStringLiteral("report") } + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_EQ(readFile(out), "an earlier report") << c.args.join(' ').toStdString();
    }
    // The refused .txt output must not have been created either.
    EXPECT_FALSE(QFile::exists(QDir(tmp.path()).filePath(QStringLiteral("report.txt"))));
}
