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
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The shipped example configuration. Tests that edit it first copy it into a temporary folder.
const QString Example = exampleDir();
// The whole key that the example's documents hold; it may appear in a report only when keys are
// asked for.
const QString ExampleAppKey = QStringLiteral("9CE8D1806F8BDAE17FE47DD4A9C08DF3");

// Built on first call and shared by every test, so the texts the report prints and the texts the
// tests expect come from the same table.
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
    // The example's BACnet document; both the read and the write rows are taken, in that order.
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
    // The LoRaWAN rules, uplink then downlink, each read from its own mnemonic column.
    const auto loaded = LoRaAccess::load(QDir(project).filePath(QStringLiteral("LoRaWAN_SetAccess.xml")));
    EXPECT_TRUE(loaded.ok());
    QStringList names;
    for (const auto& [table, column] : { std::pair { &loaded.document.uplink, int(LoRaAccess::Up_Mnemonic) },
             std::pair { &loaded.document.downlink, int(LoRaAccess::Down_Mnemonic) } })
        for (int r = 1; r <= LoRaAccess::endOfTable(*table); ++r)
            names.append(table->cell(r, column));
    return names;
}

// The text of a PDF as pdftotext (poppler-utils) reads it; nothing where it is not installed.
std::optional<QString> pdfText(const QString& path)
{
    // An empty result means pdftotext is not on the PATH; callers then skip their text checks.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess p;
    // The output file "-" makes pdftotext write the text to standard output, where it is read
    // below.
    p.start(pdftotext, { path, QStringLiteral("-") });
    // The process is given up to 30 seconds to finish.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(ReportHtml, HoldsEveryObjectAndRuleAndTheKeysOnlyWhenAsked)
{
    const QTemporaryDir dir;
    const QString project = copyConfiguration(Example, dir.path());
    const QStringList names = objectNames(project);
    const QStringList rules = ruleNames(project);
    // These counts guard the loops below: an example that loads with no rows would otherwise let
    // every containment check pass without testing anything.
    ASSERT_EQ(names.size(), 36);
    ASSERT_EQ(rules.size(), 5);
    FakeClock clock;
    // The same report is written twice to the same path, first with the keys masked and then with
    // them whole, so each pass checks only its own output.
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
        // The masked form keeps only the last four characters behind four bullets; for this key
        // that gives ••••A61F.
        EXPECT_EQ(html.contains(QStringLiteral("\u2022\u2022\u2022\u2022A61F")), !withKeys);
        EXPECT_TRUE(html.contains(english().text(withKeys ? ReportText::KeysWhole : ReportText::KeysMasked)));
    }

    // Activation by personalisation: both session keys are masked too.
    const QString nwkSKey = QStringLiteral("00112233445566778899AABBCCDDEEFF");
    const QString appSKey = QStringLiteral("FFEEDDCCBBAA99887766554433221100");
    // Each edit must succeed, so a changed example fails here rather than silently running the
    // OTAA case again.
    ASSERT_TRUE(editDocument(
        project, "ParGen.xml", "Over-the-Air Activation [OTAA]", "Activation by Personalization [ABP]"));
    ASSERT_TRUE(editDocument(project, "ParGen.xml", "<LoRa_Network_Session_Key></LoRa_Network_Session_Key>",
        "<LoRa_Network_Session_Key>" + nwkSKey.toUtf8() + "</LoRa_Network_Session_Key>"));
    ASSERT_TRUE(
        editDocument(project, "ParGen.xml", "<LoRa_Application_Session_Key></LoRa_Application_Session_Key>",
            "<LoRa_Application_Session_Key>" + appSKey.toUtf8() + "</LoRa_Application_Session_Key>"));
    const QString out = QDir(dir.path()).filePath(QStringLiteral("abp.html"));
    ASSERT_EQ(ReportPages::write(project, out, english(), clock, false), QString());
    const QString html = readText(out);
    // Neither session key may appear whole; each shows as bullets followed by its last four
    // characters, EEFF and 1100.
    EXPECT_FALSE(html.contains(nwkSKey));
    EXPECT_FALSE(html.contains(appSKey));
    EXPECT_TRUE(html.contains(QStringLiteral("\u2022\u2022\u2022\u2022EEFF")));
    EXPECT_TRUE(html.contains(QStringLiteral("\u2022\u2022\u2022\u20221100")));
}

TEST(ReportPdf, ExampleFillsAFewPagesWhoseTextHoldsTheObjectNames)
{
    const QTemporaryDir dir;
    const QString project = copyConfiguration(Example, dir.path());
    const QString out = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
    FakeClock clock;
    ASSERT_EQ(ReportPages::write(project, out, english(), clock, false), QString());
    // The PDF header is checked before the skip, so where pdftotext is missing a PDF is still
    // proven to have been written.
    ASSERT_TRUE(ReadFile::whole(out).bytes.startsWith("%PDF-"));
    const std::optional<QString> text = pdfText(out);
    if (!text)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed here";
    // pdftotext ends every page with a form feed.
    const qsizetype pages = text->count(QLatin1Char('\f'));
    // A loose page range, so small layout changes do not break the test.
    EXPECT_GE(pages, 4);
    EXPECT_LE(pages, 9);
    for (const QString& name : objectNames(project))
        EXPECT_TRUE(text->contains(name)) << name.toStdString();
    // The last page's number, however pdftotext spaces it.
    EXPECT_TRUE(text->contains(QRegularExpression(QStringLiteral("\\b%1 ?/ ?%1\\b").arg(pages))));
    // Keys are masked by default, so the whole key must not appear in the PDF.
    EXPECT_FALSE(text->contains(ExampleAppKey));
}

// With the 32-character option the names are in the pages whole, a word
// wider than its cell included.
TEST(ReportPdf, LongNamesAreWhole)
{
    const QTemporaryDir dir;
    const QString project = copyConfiguration(Example, dir.path());
    // 32 wide letters with no point at which to break, so they cannot fit a narrow cell in one
    // piece.
    const QString wide(32, QLatin1Char('W'));
    ASSERT_TRUE(editDocument(project, "ParGen.xml", "<BACnet_Desc_Chars_Limit>0</BACnet_Desc_Chars_Limit>",
        "<BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>"));
    ASSERT_TRUE(editDocument(
        project, "BACnet_Slave_SetAccess.xml", "\"Outdoor_Temp\"", "\"AHU_Supply_Air_Temperature_SetpX\""));
    ASSERT_TRUE(editDocument(
        project, "BACnet_Slave_SetAccess.xml", "\"Boost_Minutes\"", "\"" + wide.toUtf8() + "\""));
    const QString out = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
    FakeClock clock;
    ASSERT_EQ(ReportPages::write(project, out, english(), clock, false), QString());
    std::optional<QString> text = pdfText(out);
    if (!text)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed here";
    // All whitespace is removed, so a name that was broken across lines inside a cell still
    // matches as one string.
    text->remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text->contains(QStringLiteral("AHU_Supply_Air_Temperature_SetpX")));
    EXPECT_TRUE(text->contains(wide));
}

// However a cell's text is made, it is broken so that it fits its width.
TEST(ReportPdf, CellTextsAreBrokenToTheirWidth)
{
    QFont font;
    font.setPointSizeF(7.5);
    const QFontMetricsF metrics(font);
    // The cell width is exactly that of "Supply_Air_Temp" at 7.5 points, so that text fits exactly
    // and each of the others must be broken.
    const qreal width = metrics.horizontalAdvance(QStringLiteral("Supply_Air_Temp"));
    for (const QString& text : { QStringLiteral("Supply_Air_Temp"), QString(32, QLatin1Char('W')),
             QStringLiteral("AHU_Supply_Air_Temperature_SetpX"),
             QStringLiteral("Setpoints of the air handling unit and heating"),
             QStringLiteral("2147483647 2147483647") }) {
        // A very large height means only the width limits the layout, and the flags are the ones
        // wrapFlags picks for this particular text.
        const QRectF box = metrics.boundingRect(
            QRectF(0, 0, width, 1e6), ReportPages::wrapFlags(metrics, text, width), text);
        // Half a point of slack allows for rounding in the measured width.
        EXPECT_LE(box.width(), width + 0.5) << text.toStdString();
    }
}

// Each bank file against the image the documents compile to now.
TEST(ReportBanks, EachFileIsUpToDateOlderOrMissing)
{
    const QByteArray image1(64, '\x11');
    // Bank 2 is never written, so its status is Missing in every case.
    const QByteArray image2(32, '\x22');
    const struct {
        const char* name;
        std::optional<QByteArray> bank1; // none: no file
        // An empty image stands for documents that fail to compile; even a file that exists then
        // counts as older.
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
            // In the Missing case neither the bin folder nor the file is made.
            QDir(dir.path()).mkpath(QStringLiteral("bin"));
            writeFile(BankImage::bank1Path(dir.path()), *c.bank1);
        }
        const QList<Report::BankFile> files = Report::bankFiles(dir.path(), c.compiled1, image2);
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(files[0].name, QStringLiteral("bank1.bin"));
        EXPECT_EQ(files[0].status, c.status) << c.name;
        EXPECT_EQ(files[1].status, Report::BankStatus::Missing) << c.name;
        if (c.bank1) {
            // Size and SHA-256 are given for any existing file, whether it is up to date or not.
            EXPECT_EQ(files[0].size, c.bank1->size()) << c.name;
            EXPECT_EQ(files[0].sha256, QCryptographicHash::hash(*c.bank1, QCryptographicHash::Sha256).toHex())
                << c.name;
        }
    }
}

// The layout an integrator writes a decoder from: offsets from the rule's
// first byte, a bit for a binary object, and the bytes nobody uses; a rule of
// no bytes holds no object, and one past the area's end stops there.
TEST(ReportLayouts, ObjectsInsideARuleWithTheirOffsetsAndTheUnusedBytes)
{
    const QTemporaryDir dir;
    const auto uplink = [](const char* start, const char* bytes, const char* enable, const char* name) {
        return QByteArray("<row Enable=\"") + enable + "\" StartByte=\"" + start + "\" NumByte=\"" + bytes
            + "\" OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"N\" Time=\"\" FPort=\"\" Mnemonic=\"" + name + "\" />";
    };
    // Rule 1 covers bytes 10-19, rule 2 is disabled, rule 3 has no bytes, and rule 4 starts at
    // 1495.
    writeFile(QDir(dir.path()).filePath(QStringLiteral("LoRaWAN_SetAccess.xml")),
        "<LoRaWAN_Set_Access><LoRaWAN_Uplink>" + uplink("10", "10", "Y", "Plant")
            + uplink("30", "4", "N", "Off") + uplink("20", "0", "Y", "Empty")
            + uplink("1495", "10", "Y", "Edge")
            + "</LoRaWAN_Uplink><LoRaWAN_Downlink/></LoRaWAN_Set_Access>");
    const auto object = [](const char* type, const char* position, const char* bit, const char* length,
                            const char* name) {
        return QByteArray("<row Data_Type=\"") + type + "\" Eng_Unit=\"62\" Position=\"" + position
            + "\" Bit=\"" + bit + "\" Length=\"" + length + "\" Swap=\"N\" Mnemonic=\"" + name + "\" />";
    };
    // Read holds an Analog Value at 0. Write holds Supply at 10-13, Pump at bit 3 of byte 14,
    // Across at 18-21 (crossing rule 1's end at 19) and Outside at 30.
    writeFile(QDir(dir.path()).filePath(QStringLiteral("BACnet_Slave_SetAccess.xml")),
        "<BACnet_to_Modbus><BACnet_in_Read>" + object("Analog Value", "0", "0", "4", "Reading")
            + "</BACnet_in_Read><BACnet_in_Write>" + object("Analog Value", "10", "0", "4", "Supply")
            + object("Binary Value", "14", "3", "1", "Pump")
            + object("Analog Value", "18", "0", "4", "Across")
            + object("Analog Value", "30", "0", "4", "Outside") + "</BACnet_in_Write></BACnet_to_Modbus>");
    // Only the two documents are in the folder, and keys are not shown.
    const Report::Built built = Report::build(dir.path(), english(), QDateTime(), false);
    ASSERT_EQ(built.error, QString());
    const QList<Report::Block>& blocks = built.document.blocks;
    struct Layout {
        QString heading;
        QList<QStringList> range;
        QList<QStringList> objects; // empty: the sentence that none lies inside
    };
    // Rule 1: Supply is at offset 0, Pump at 4, Across at 8, which leaves offsets 5-7 unused. Rule
    // 4 spans 10 bytes, but only offsets 0-4 lie before the area's end, so only they are listed as
    // unused. The last column is the instance number.
    const QList<Layout> expected = {
        { "Uplink rule 1: Plant",
            { { "Bytes of the data area", "10-19" }, { "Payload length (bytes)", "10" },
                { "Unused bytes (offsets)", "5-7" } },
            { { "0", "4", "", "Analog Value", "Supply", "1" }, { "4", "", "3", "Binary Value", "Pump", "2" },
                { "8", "4", "", "Analog Value", "Across (partly outside the rule)", "3" } } },
        { "Uplink rule 3: Empty",
            { { "Bytes of the data area", "" }, { "Payload length (bytes)", "0" },
                { "Unused bytes (offsets)", "none" } },
            {} },
        { "Uplink rule 4: Edge",
            { { "Bytes of the data area", "1495-1504" }, { "Payload length (bytes)", "10" },
                { "Unused bytes (offsets)", "0-4" } },
            {} },
    };
    // Each heading is searched for after the previous one, so the headings must appear in this
    // order. The block after a heading is its range table, and the block after that is the objects
    // table or the no-objects sentence.
    qsizetype at = 0;
    for (const Layout& layout : expected) {
        const auto heading = std::find_if(blocks.begin() + at, blocks.end(),
            [](const Report::Block& b) { return b.text.startsWith(QStringLiteral("Uplink rule ")); });
        ASSERT_NE(heading, blocks.end()) << layout.heading.toStdString();
        EXPECT_EQ(heading->text, layout.heading);
        EXPECT_EQ((heading + 1)->table.rows, layout.range) << layout.heading.toStdString();
        if (layout.objects.isEmpty())
            EXPECT_EQ((heading + 2)->text, english().text(ReportText::NoObjectsInRule));
        else
            EXPECT_EQ((heading + 2)->table.rows, layout.objects) << layout.heading.toStdString();
        at = heading - blocks.begin() + 1;
    }
    // No rule heading may follow rule 4; in particular the disabled rule 2 must not appear
    // anywhere.
    EXPECT_EQ(std::find_if(blocks.begin() + at, blocks.end(),
                  [](const Report::Block& b) { return b.text.startsWith(QStringLiteral("Uplink rule ")); }),
        blocks.end())
        << "the disabled rule has no layout";

    // The instances count each type across both tables, as the EDE export does.
    const auto writeObjects = std::find_if(blocks.begin(), blocks.end(),
        [](const Report::Block& b) { return b.text == english().text(ReportText::WriteObjectsSection); });
    ASSERT_NE(writeObjects, blocks.end());
    QStringList instances;
    for (const QStringList& row : (writeObjects + 1)->table.rows)
        instances.append(row.at(2));
    // Instances are numbered per type across both tables. Reading, in the read table, takes Analog
    // Value 0, so Supply is 1, Across 2 and Outside 3, while Pump, the first Binary Value, is 0.
    EXPECT_EQ(instances, (QStringList { "1", "0", "2", "3" }));
}

TEST(ReportWrite, RefusesADocumentItCannotReadAndANameOfNoKnownFormat)
{
    const QTemporaryDir dir;
    const QString project = copyConfiguration(Example, dir.path());
    const QString out = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
    // The earlier report must be left untouched when writing fails.
    writeFile(out, "the report before");
    const QString parGen = QDir(project).filePath(QStringLiteral("ParGen.xml"));
    // A ParGen.xml whose root element is never closed.
    writeFile(parGen, "<Par_Gen><LoRa_RF_Band>EU868</LoRa_RF_Band>");
    FakeClock clock;
    const QString error = ReportPages::write(project, out, english(), clock, false);
    // The report passes on the loader's own error message unchanged.
    EXPECT_EQ(error, ParGen::load(parGen).error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile::whole(out).bytes, QByteArray("the report before"));

    const QString text = QDir(dir.path()).filePath(QStringLiteral("report.txt"));
    // An unknown extension gives the UnknownFileType text followed directly by the file name, and
    // no file is created.
    EXPECT_EQ(ReportPages::write(Example, text, english(), clock, false),
        english().text(ReportText::UnknownFileType) + QStringLiteral("report.txt"));
    EXPECT_FALSE(QFile::exists(text));
}
