// The rules document: what is written, what is read back, what is refused.
#include "lorawan/LoRaAccessDocument.h"

#include "core/XmlFile.h"
#include "state/DocumentNames.h"
#include "texts/LangTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace LoRaAccess;

// Each test gets its own temporary directory, so the rules document and the parameter document
// written beside it never outlive the test; write() and read() move raw bytes so that tests can
// compare a file's exact content.
struct DocumentFixture : ::testing::Test {
    QTemporaryDir dir;
    QString path() const
    {
        return QDir(dir.path()).filePath(QString::fromLatin1(DocumentNames::LoRaWANAccess));
    }
    void write(const QByteArray& bytes) const
    {
        QFile f(path());
        // A failed assertion here returns only from write(); the calling test goes on and fails
        // later on the missing content.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read() const
    {
        QFile f(path());
        // A file that cannot be opened reads as an empty array, so a missing file and an empty one
        // compare alike.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens the rules as the editor does, beside a parameter document with the port mode.
    Opening open(bool fPortFixed) const
    {
        // The parameter document is rewritten on every call, so each open() sees only the port
        // mode passed to it; that mode sets the number of rows (256 fixed, 223 variable, as the
        // tests below show).
        const QString parGen = QDir(dir.path()).filePath(QString::fromLatin1(DocumentNames::ParGen));
        QFile f(parGen);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fPortFixed ? "<Par_Gen><LoRa_FPort>Fixed</LoRa_FPort></Par_Gen>"
                           : "<Par_Gen><LoRa_FPort>Variable</LoRa_FPort></Par_Gen>");
        // Closing flushes the bytes to disk before openForEditing reads the file.
        f.close();
        return openForEditing(parGen, path());
    }
};

QStringList split(const char* row) { return QString::fromUtf8(row).split(QLatin1Char('|')); }

TEST_F(DocumentFixture, WritesRowsUpToTheEndOfTableWithAttributesInOrder)
{
    LoRaAccessRules rules = LoRaAccess::emptyRules(true);
    rules.uplink.setRow(1, split("Y|0|10|Y|N|Y|60||"));
    rules.uplink.setRow(2, split("N|5000|x|N|N|N||7|disabled rules are kept"));
    // Row 3 keeps an empty Start Byte, which ends the table at row 2, so this row is not expected
    // in the file.
    rules.uplink.setRow(4, split("Y|30|1|N|N|N|||after the end"));
    ASSERT_EQ(LoRaAccess::save(path(), rules), QString());
    // Attributes come in column order and rows are indented with tabs. The downlink table, whose
    // first Start Byte is empty, is written as an empty element. Row 2 is disabled and holds "x"
    // and 5000, and it is still written as is: save does not check.
    EXPECT_EQ(read(),
        QByteArray("<LoRaWAN_Set_Access>\n"
                   "\t<LoRaWAN_Uplink>\n"
                   "\t\t<row Enable=\"Y\" StartByte=\"0\" NumByte=\"10\" OnChange=\"Y\" OnCMD=\"N\" "
                   "OnTimer=\"Y\" Time=\"60\" FPort=\"\" Mnemonic=\"\" />\n"
                   "\t\t<row Enable=\"N\" StartByte=\"5000\" NumByte=\"x\" OnChange=\"N\" OnCMD=\"N\" "
                   "OnTimer=\"N\" Time=\"\" FPort=\"7\" Mnemonic=\"disabled rules are kept\" />\n"
                   "\t</LoRaWAN_Uplink>\n"
                   "\t<LoRaWAN_Downlink />\n"
                   "</LoRaWAN_Set_Access>\n"
                   "<!--SW_VERSION = 1.001-->\n"));
}

TEST_F(DocumentFixture, RoundTripKeepsEveryTextAsItIs)
{
    LoRaAccessRules rules = LoRaAccess::emptyRules(false);
    // Spaces around values, markup characters and a non-ASCII sign must survive escaping without
    // being trimmed.
    rules.uplink.setRow(1, split(" Y | 12 |4 |N|Y|N| 60 |9|  Zone <A> & \"B\" °C  "));
    rules.uplink.setRow(2, split("N|1||||||  |\ttab"));
    rules.downlink.setRow(1, split("Y|100|2|17|Pump ON/OFF"));
    ASSERT_EQ(LoRaAccess::save(path(), rules), QString());

    // A variable port gives 223 rows; two rules fit, so none are counted as not loaded.
    const Opening back = open(false);
    ASSERT_TRUE(back.rules.ok()) << back.rules.error.toStdString();
    EXPECT_EQ(back.notLoaded, 0);
    // Whole tables are compared, so the rows after the end must also come back as a new table has
    // them.
    EXPECT_EQ(back.rules.document.uplink, rules.uplink);
    EXPECT_EQ(back.rules.document.downlink, rules.downlink);
}

TEST_F(DocumentFixture, MissingAttributesLoadAsDefaultsAndTheRootNameIsNotChecked)
{
    // The root is named "Anything" and is still accepted. The unknown attribute "Extra" is
    // ignored, and the non-row element in the downlink table yields no row.
    write("<Anything>"
          "<LoRaWAN_Uplink><row StartByte=\"3\"/><row Enable=\"N\" Mnemonic=\"m\" "
          "Extra=\"?\"/></LoRaWAN_Uplink>"
          "<LoRaWAN_Downlink><other/><row/></LoRaWAN_Downlink>"
          "</Anything>");
    const Loaded<LoRaAccessRules> loaded = load(path());
    ASSERT_TRUE(loaded.ok());
    // load() yields one row per document row; only opening pads the tables to their full size.
    EXPECT_EQ(loaded.document.uplink.rowCount(), 2) << "one table row per row of the document";
    EXPECT_EQ(loaded.document.downlink.rowCount(), 1);

    const Opening opening = open(true);
    ASSERT_TRUE(opening.rules.ok());
    const LoRaAccessRules& rules = opening.rules.document;
    // A missing Enable loads as "Y", the missing check-box columns as "N", and every other column
    // as empty.
    EXPECT_EQ(rules.uplink.row(1), split("Y|3||N|N|N|||"));
    EXPECT_EQ(rules.uplink.row(2), split("N|||N|N|N|||m"));
    EXPECT_EQ(rules.downlink.row(1), split("Y||||"));
    EXPECT_EQ(rules.uplink.row(3), split("Y||||||||")) << "rows the document does not fill stay new";
    // The fixed port mode gives 256 rows.
    EXPECT_EQ(rules.uplink.rowCount(), 256);
}

TEST_F(DocumentFixture, MoreRulesThanRowsLoadWhatFitsAndCountTheRest)
{
    // 256 rules saved with a fixed port, opened with a variable port (223 rows).
    LoRaAccessRules full = LoRaAccess::emptyRules(true);
    // Each Start Byte holds its own row number, so the value found in row 223 shows which rules
    // were kept.
    for (int r = 1; r <= full.uplink.rowCount(); ++r)
        full.uplink.setRow(r, { QStringLiteral("Y"), QString::number(r) });
    full.downlink.setRow(1, { QStringLiteral("Y"), QStringLiteral("0") });
    ASSERT_EQ(LoRaAccess::save(path(), full), QString());

    const Opening opening = open(false);
    ASSERT_TRUE(opening.rules.ok());
    // 256 rules minus the 223 rows a variable port allows leaves 33 that are not loaded.
    EXPECT_EQ(opening.notLoaded, 33);
    const LoRaAccessRules& rules = opening.rules.document;
    EXPECT_EQ(rules.uplink.rowCount(), 223);
    EXPECT_EQ(rules.uplink.cell(223, Up_StartByte), QStringLiteral("223"));
    EXPECT_EQ(rules.downlink.cell(1, Down_StartByte), QStringLiteral("0"));
    LangTable texts;
    texts.Load_Default_Texts();
    EXPECT_EQ(opening.notLoadedWarning(texts), texts.text(1256) + QStringLiteral("33"));
    // open(true) rewrites the parameter document as fixed, so all 256 rules fit and the warning is
    // empty.
    EXPECT_EQ(open(true).notLoadedWarning(texts), QString()) << "all 256 fit with a fixed port";
}

TEST_F(DocumentFixture, UnreadableDocumentsAreRefusedWithTheirReason)
{
    // Each reason is matched as a case-insensitive substring of the error. Malformed XML brings
    // the parser's own message, a missing table is named, and an empty or comment-only file has no
    // document element.
    const struct {
        const char* content;
        const char* reason;
    } cases[] = {
        { "<LoRaWAN_Set_Access><LoRaWAN_Uplink>", "end" }, // not well-formed: the parser's message
        { "<LoRaWAN_Set_Access><LoRaWAN_Uplink/></LoRaWAN_Set_Access>", "LoRaWAN_Downlink" },
        { "<LoRaWAN_Set_Access><LoRaWAN_Downlink/></LoRaWAN_Set_Access>", "LoRaWAN_Uplink" },
        { "", "document element" },
        { "<?xml version=\"1.0\"?><!--x-->", "document element" },
    };
    for (const auto& c : cases) {
        write(c.content);
        const Loaded<LoRaAccessRules> loaded = load(path());
        EXPECT_FALSE(loaded.ok()) << c.content;
        EXPECT_TRUE(loaded.error.contains(path())) << loaded.error.toStdString();
        EXPECT_TRUE(loaded.error.contains(QLatin1String(c.reason), Qt::CaseInsensitive))
            << loaded.error.toStdString();
        // The file is compared again after each failed load.
        EXPECT_EQ(read(), QByteArray(c.content)) << "a read never changes the file";
    }

    QFile::remove(path());
    // A missing file is not an error: ok() holds and the missing flag is set.
    const Loaded<LoRaAccessRules> missing = load(path());
    EXPECT_TRUE(missing.ok());
    EXPECT_TRUE(missing.missing);
}

TEST(LoRaAccessTables, NewTablesAndTheirEnd)
{
    const LoRaAccessRules fixed = LoRaAccess::emptyRules(true);
    const LoRaAccessRules variable = LoRaAccess::emptyRules(false);
    EXPECT_EQ(fixed.uplink.rowCount(), 256);
    EXPECT_EQ(fixed.downlink.rowCount(), 256);
    EXPECT_EQ(variable.uplink.rowCount(), 223);
    EXPECT_EQ(fixed.uplink.columnCount(), 9);
    EXPECT_EQ(fixed.downlink.columnCount(), 5);
    EXPECT_EQ(fixed.uplink.row(256), split("Y||||||||"));
    EXPECT_TRUE(fixed.uplink.isCheckBoxColumn(Up_OnTimer));
    EXPECT_FALSE(fixed.uplink.isCheckBoxColumn(Up_Time));
    // A new table's row 1 has an empty Start Byte, so the table ends before its first row.
    EXPECT_EQ(endOfTable(fixed.uplink), 0);

    TableData t = LoRaAccess::emptyRules(true).uplink;
    for (int r = 1; r <= t.rowCount(); ++r)
        t.setCell(r, Up_StartByte, QStringLiteral("1"));
    // With every Start Byte filled, the end equals the row count.
    EXPECT_EQ(endOfTable(t), 256) << "a full table has no empty row to end it";
    // Whitespace alone counts as empty: row 3 now ends the table, and the two rows before it are
    // counted.
    t.setCell(3, Up_StartByte, QStringLiteral(" \t"));
    EXPECT_EQ(endOfTable(t), 2);
}

} // namespace
