// The commissioning report: what it holds of the documents, what it leaves
// out, the state of the bank files, and a document it cannot read.
#include "report/Report.h"
#include "bacnet/BACnetSlaveDocument.h"
#include "cli/CliRun.h"
#include "core/ReadFile.h"
#include "image/BankFolder.h"
#include "lorawan/LoRaAccessDocument.h"
#include "parameters/ParGenDocument.h"
#include "report/ReportTexts.h"
#include "report/gui/ReportPages.h"
#include "support/Fakes.h"
#include "texts/LangTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Example = exampleDir();
const QString ExampleAppKey = QStringLiteral("9C41D27E05B86FA3E1704C2B98D5A61F");

const LangTable& english()
{
    static const LangTable table = [] {
        LangTable t;
        t.Load_Default_Texts();
        return t;
    }();
    return table;
}

QString readText(const QString& path) { return QString::fromUtf8(ReadFile::whole(path).bytes); }

// Every name and rule the documents hold, as the report shows them.
QStringList objectNames(const QString& project)
{
    const auto loaded
        = BACnetSlave::load(QDir(project).filePath(QStringLiteral("BACnet_Slave_SetAccess.xml")));
    EXPECT_TRUE(loaded.ok());
    QStringList names;
    for (const auto* rows : { &loaded.document.read, &loaded.document.write })
        for (const BACnetObjectRow& row : *rows)
            names.append(row.Mnemonic.left(16));
    return names;
}

QStringList ruleNames(const QString& project)
{
    const auto loaded = LoRaAccess::load(QDir(project).filePath(QStringLiteral("LoRaWAN_SetAccess.xml")));
    EXPECT_TRUE(loaded.ok());
    QStringList names;
    for (const auto& [table, column] : { std::pair { &loaded.document.uplink, int(LoRaAccess::Up_Mnemonic) },
             std::pair { &loaded.document.downlink, int(LoRaAccess::Down_Mnemonic) } })
        for (int r = 1; r <= LoRaAccess::endOfTable(*table); ++r)
            names.append(table->cell(r, column));
    return names;
}

} // namespace

TEST(ReportHtml, HoldsEveryObjectAndRuleAndTheKeysOnlyWhenAsked)
{
    const QTemporaryDir dir;
    const QString project = copyConfiguration(Example, dir.path());
    const QStringList names = objectNames(project);
    const QStringList rules = ruleNames(project);
    ASSERT_EQ(names.size(), 36);
    ASSERT_EQ(rules.size(), 5);
    FakeClock clock;
    for (const bool withKeys : { false, true }) {
        const QString out = QDir(dir.path()).filePath(QStringLiteral("report.html"));
        ASSERT_EQ(ReportPages::write(project, out, english(), clock, withKeys), QString());
        const QString html = readText(out);
        for (const QString& name : names)
            EXPECT_TRUE(
                html.contains(QStringLiteral("<td>") + name.toHtmlEscaped() + QStringLiteral("</td>")))
                << name.toStdString();
        for (const QString& rule : rules)
            EXPECT_TRUE(html.contains(rule.toHtmlEscaped())) << rule.toStdString();
        // The map travels inside the page.
        EXPECT_TRUE(html.contains(QStringLiteral("src=\"data:image/png;base64,iVBORw0KGgo")));
        EXPECT_EQ(html.contains(ExampleAppKey), withKeys);
        EXPECT_EQ(html.contains(QStringLiteral("\u2022\u2022\u2022\u2022A61F")), !withKeys);
        EXPECT_TRUE(html.contains(english().text(withKeys ? ReportText::KeysWhole : ReportText::KeysMasked)));
    }
}

TEST(ReportPdf, ExampleFillsAFewPagesWhoseTextHoldsTheObjectNames)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed here";
    const QTemporaryDir dir;
    const QString project = copyConfiguration(Example, dir.path());
    const QString out = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
    FakeClock clock;
    ASSERT_EQ(ReportPages::write(project, out, english(), clock, false), QString());
    ASSERT_TRUE(ReadFile::whole(out).bytes.startsWith("%PDF-"));
    QProcess p;
    p.start(pdftotext, { out, QStringLiteral("-") });
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext ends every page with a form feed.
    const qsizetype pages = text.count(QLatin1Char('\f'));
    EXPECT_GE(pages, 4);
    EXPECT_LE(pages, 9);
    for (const QString& name : objectNames(project))
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    // The last page's number, however pdftotext spaces it.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b%1 ?/ ?%1\\b").arg(pages))));
    EXPECT_FALSE(text.contains(ExampleAppKey));
}

// Each bank file against the image the documents compile to now.
TEST(ReportBanks, EachFileIsUpToDateOlderOrMissing)
{
    const QByteArray image1(64, '\x11');
    const QByteArray image2(32, '\x22');
    const struct {
        const char* name;
        std::optional<QByteArray> bank1; // none: no file
        QByteArray compiled1; // empty: the documents do not compile
        Report::BankStatus status;
    } cases[] = {
        { "no file", std::nullopt, image1, Report::BankStatus::Missing },
        { "same bytes", image1, image1, Report::BankStatus::UpToDate },
        { "other bytes", QByteArray(64, '\x12'), image1, Report::BankStatus::OlderThanDocuments },
        { "documents that do not compile", image1, QByteArray(), Report::BankStatus::OlderThanDocuments },
    };
    for (const auto& c : cases) {
        const QTemporaryDir dir;
        if (c.bank1) {
            QDir(dir.path()).mkpath(QStringLiteral("bin"));
            writeFile(BankImage::bank1Path(dir.path()), *c.bank1);
        }
        const QList<Report::BankFile> files = Report::bankFiles(dir.path(), c.compiled1, image2);
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(files[0].name, QStringLiteral("bank1.bin"));
        EXPECT_EQ(files[0].status, c.status) << c.name;
        EXPECT_EQ(files[1].status, Report::BankStatus::Missing) << c.name;
        if (c.bank1) {
            EXPECT_EQ(files[0].size, c.bank1->size()) << c.name;
            EXPECT_EQ(files[0].sha256, QCryptographicHash::hash(*c.bank1, QCryptographicHash::Sha256).toHex())
                << c.name;
        }
    }
}

// The layout an integrator writes a decoder from: offsets from the rule's
// first byte, a bit for a binary object, and the bytes nobody uses.
TEST(ReportLayouts, ObjectsInsideARuleWithTheirOffsetsAndTheUnusedBytes)
{
    const QTemporaryDir dir;
    writeFile(QDir(dir.path()).filePath(QStringLiteral("LoRaWAN_SetAccess.xml")),
        "<LoRaWAN_Set_Access><LoRaWAN_Uplink>"
        "<row Enable=\"Y\" StartByte=\"10\" NumByte=\"10\" OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"N\" "
        "Time=\"\" "
        "FPort=\"\" Mnemonic=\"Plant\" />"
        "<row Enable=\"N\" StartByte=\"30\" NumByte=\"4\" OnChange=\"N\" OnCMD=\"N\" OnTimer=\"N\" Time=\"\" "
        "FPort=\"\" Mnemonic=\"Off\" />"
        "</LoRaWAN_Uplink><LoRaWAN_Downlink/></LoRaWAN_Set_Access>");
    writeFile(QDir(dir.path()).filePath(QStringLiteral("BACnet_Slave_SetAccess.xml")),
        "<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write>"
        "<row Data_Type=\"Analog Value\" Eng_Unit=\"62\" Position=\"10\" Bit=\"0\" Length=\"4\" Swap=\"N\" "
        "Mnemonic=\"Supply\" />"
        "<row Data_Type=\"Binary Value\" Eng_Unit=\"95\" Position=\"14\" Bit=\"3\" Length=\"1\" Swap=\"N\" "
        "Mnemonic=\"Pump\" />"
        "<row Data_Type=\"Analog Value\" Eng_Unit=\"62\" Position=\"18\" Bit=\"0\" Length=\"4\" Swap=\"N\" "
        "Mnemonic=\"Across\" />"
        "<row Data_Type=\"Analog Value\" Eng_Unit=\"62\" Position=\"30\" Bit=\"0\" Length=\"4\" Swap=\"N\" "
        "Mnemonic=\"Outside\" />"
        "</BACnet_in_Write></BACnet_to_Modbus>");
    const Report::Built built = Report::build(dir.path(), english(), QDateTime(), false);
    ASSERT_EQ(built.error, QString());
    const QList<Report::Block>& blocks = built.document.blocks;
    const auto heading = std::find_if(blocks.begin(), blocks.end(), [](const Report::Block& b) {
        return b.kind == Report::Block::Kind::Subheading && b.text.startsWith(QStringLiteral("Uplink rule "));
    });
    ASSERT_NE(heading, blocks.end());
    EXPECT_EQ(heading->text, QStringLiteral("Uplink rule 1: Plant"));
    // Only the enabled rule has a layout.
    EXPECT_EQ(std::count_if(blocks.begin(), blocks.end(),
                  [](const Report::Block& b) { return b.text.startsWith(QStringLiteral("Uplink rule ")); }),
        1);
    const Report::Table& range = (heading + 1)->table;
    EXPECT_EQ(range.rows,
        (QList<QStringList> { { "Bytes of the data area", "10-19" }, { "Payload length (bytes)", "10" },
            { "Unused bytes (offsets)", "5-7" } }));
    const Report::Table& objects = (heading + 2)->table;
    EXPECT_EQ(objects.rows,
        (QList<QStringList> { { "0", "4", "", "Analog Value", "Supply", "1" },
            { "4", "", "3", "Binary Value", "Pump", "2" },
            { "8", "4", "", "Analog Value", "Across (partly outside the rule)", "3" } }));
}

TEST(ReportWrite, RefusesADocumentItCannotReadAndANameOfNoKnownFormat)
{
    const QTemporaryDir dir;
    const QString project = copyConfiguration(Example, dir.path());
    const QString out = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
    writeFile(out, "the report before");
    const QString parGen = QDir(project).filePath(QStringLiteral("ParGen.xml"));
    writeFile(parGen, "<Par_Gen><LoRa_RF_Band>EU868</LoRa_RF_Band>");
    FakeClock clock;
    const QString error = ReportPages::write(project, out, english(), clock, false);
    EXPECT_EQ(error, ParGen::load(parGen).error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile::whole(out).bytes, QByteArray("the report before"));

    const QString text = QDir(dir.path()).filePath(QStringLiteral("report.txt"));
    EXPECT_EQ(ReportPages::write(Example, text, english(), clock, false),
        english().text(ReportText::UnknownFileType) + QStringLiteral("report.txt"));
    EXPECT_FALSE(QFile::exists(text));
}
