/*
 * Tests how the BACnet slave object document is saved and loaded. It covers the exact XML bytes
 * that toBytes and save produce, a save/load round trip, hand-edited and faulty files, the
 * Required mode that relaxes the needed attributes, and the write-table Length fill with the type
 * lists. Each file test gets its own temporary directory through DocFiles, so no case sees another
 * case's file. Rows are built from seven cells in column order: Data Type, Eng. Unit, Position,
 * Bit, Length, Swap, Mnemonic. The saved attributes take the same order.
 */
#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/ObjectTypes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a row from all seven cells in column order, Swap included. A row loaded from a file may
// instead lack Swap and take a default.
BACnetObjectRow row(const char* type, const char* unit, const char* pos, const char* bit, const char* len,
    const char* swap, const char* name)
{
    return BACnetObjectRow::fromCells(
        { QString::fromUtf8(type), QString::fromUtf8(unit), QString::fromUtf8(pos), QString::fromUtf8(bit),
            QString::fromUtf8(len), QString::fromUtf8(swap), QString::fromUtf8(name) });
}

// Holds one temporary directory with the document file under its fixed name. The directory is
// removed when the struct is destroyed, so each test or loop case starts with no file.
struct DocFiles {
    QTemporaryDir dir;
    QString path() const { return QDir(dir.path()).filePath(QStringLiteral("BACnet_Slave_SetAccess.xml")); }
    // ASSERT_TRUE inside a void member only returns from this function on failure, so the calling
    // test goes on. The file is closed when f leaves scope, before any load reads it.
    void write(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns empty bytes when the file cannot be opened, so a missing file and an empty one
    // compare alike.
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST(BACnetSlaveDocument, SavesAttributesInColumnOrderThenTheVersionComment)
{
    BACnetSlaveDocument doc;
    doc.read.append(row("Analog Value", "62", "10", "0", "4", "N", "Temperature_Room1"));
    // The expected bytes fix the format: tab indentation, attributes in column order with Swap
    // before Mnemonic, a self-closing empty write section, and the version comment after the root
    // end tag.
    EXPECT_EQ(BACnetSlave::toBytes(doc),
        QByteArray("<BACnet_to_Modbus>\n"
                   "\t<BACnet_in_Read>\n"
                   "\t\t<row Data_Type=\"Analog Value\" Eng_Unit=\"62\" Position=\"10\" "
                   "Bit=\"0\" Length=\"4\" Swap=\"N\" Mnemonic=\"Temperature_Room1\" />\n"
                   "\t</BACnet_in_Read>\n"
                   "\t<BACnet_in_Write />\n"
                   "</BACnet_to_Modbus>\n"
                   "<!--SW_VERSION = 1.001-->\n"));
}

TEST(BACnetSlaveDocument, RoundTripKeepsEveryTextUnchanged)
{
    DocFiles files;
    BACnetSlaveDocument doc;
    // Several cells must come back exactly as written: XML special characters, non-ASCII letters,
    // an upper-case type name, spaces around a unit, and an empty Bit and Length. So neither
    // escaping nor trimming may alter a cell.
    doc.read.append(row("Analog Input", "62", "0", "", "4", "N", "Temp <\"&'> °C"));
    doc.read.append(row("ANALOG INPUT", " 5 ", "12", "", "", "Y", ""));
    doc.write.append(row("Binary Out", "95", "3", "7", "", "N", "Relais_Pumpe_Süd"));
    ASSERT_EQ(BACnetSlave::save(files.path(), doc), QString());

    const auto r = BACnetSlave::load(files.path());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.document.read, doc.read);
    EXPECT_EQ(r.document.write, doc.write);

    // Empty tables give empty sections, still with the comment.
    ASSERT_EQ(BACnetSlave::save(files.path(), BACnetSlaveDocument()), QString());
    EXPECT_EQ(files.read(),
        QByteArray("<BACnet_to_Modbus>\n\t<BACnet_in_Read />\n\t<BACnet_in_Write />\n"
                   "</BACnet_to_Modbus>\n<!--SW_VERSION = 1.001-->\n"));
}

TEST(BACnetSlaveDocument, ReadsHandEditedDocuments)
{
    // Load accepts an XML declaration and a comment before the root, a root element of another
    // name, and a row without Swap. The expected row shows that a missing Swap reads as "N".
    DocFiles files;
    // Declaration in front, another root name, no Swap, capitals as typed.
    files.write("<?xml version=\"1.0\"?>\n<!-- edited -->\n<Objects>"
                "<BACnet_in_Read><row Data_Type=\"ANALOG INPUT\" Eng_Unit=\"62\" Position=\"1\" Bit=\"0\" "
                "Length=\"2\" Mnemonic=\"a\"/></BACnet_in_Read>"
                "<BACnet_in_Write/></Objects>");
    const auto r = BACnetSlave::load(files.path());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const BACnetSlaveDocument& doc = r.document;
    ASSERT_EQ(doc.read.size(), 1);
    EXPECT_EQ(doc.read[0], row("ANALOG INPUT", "62", "1", "0", "2", "N", "a"));
    EXPECT_TRUE(doc.write.isEmpty());
}

TEST(BACnetSlaveDocument, LoadingStopsAtTheFirstFaultKeepingEarlierRows)
{
    // One row with every attribute but Swap, and one that lacks Position, the attribute whose
    // absence the third case reports.
    const QByteArray good
        = "<row Data_Type=\"Analog Value\" Eng_Unit=\"1\" Position=\"1\" Bit=\"0\" Length=\"4\" "
          "Mnemonic=\"x\"/>";
    const QByteArray noPosition = "<row Data_Type=\"Analog Value\" Eng_Unit=\"1\" Bit=\"0\" Length=\"4\" "
                                  "Mnemonic=\"y\"/>";
    const struct {
        const char* name;
        QByteArray xml;
        int readRows;
        int writeRows;
        const char* errorPart;
    } cases[] = {
        { "no read section", "<R><BACnet_in_Write>" + good + "</BACnet_in_Write></R>", 0, 0,
            "BACnet_in_Read" },
        { "no write section", "<R><BACnet_in_Read>" + good + good + "</BACnet_in_Read></R>", 2, 0,
            "BACnet_in_Write" },
        { "write row 2 without Position",
            "<R><BACnet_in_Read>" + good + "</BACnet_in_Read><BACnet_in_Write>" + good + noPosition + good
                + "</BACnet_in_Write></R>",
            1, 1, "row 2 of BACnet_in_Write has no attribute \"Position\"" },
        { "not well-formed", "<R><BACnet_in_Read>" + good, 0, 0, "BACnet_Slave_SetAccess.xml" },
    };
    // Each case expects load to fail without setting missing. The row counts show what was kept
    // before the fault: in the third case the write section's first row loads and loading stops at
    // its second.
    for (const auto& c : cases) {
        DocFiles files;
        files.write(c.xml);
        const auto r = BACnetSlave::load(files.path());
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_FALSE(r.missing) << c.name;
        // The editor still opens a well-formed document, with the rows read before the fault.
        EXPECT_EQ(r.wellFormed, std::string(c.name) != "not well-formed") << c.name;
        EXPECT_TRUE(r.error.contains(QLatin1String(c.errorPart))) << c.name << ": " << r.error.toStdString();
        EXPECT_EQ(r.document.read.size(), c.readRows) << c.name;
        EXPECT_EQ(r.document.write.size(), c.writeRows) << c.name;
    }
}

TEST(BACnetSlaveDocument, MissingFileIsEmptyAndTheExportNeedsFewerAttributes)
{
    DocFiles files;
    // A file that does not exist loads as ok with missing set and an empty document, so a new
    // configuration opens without an error.
    auto r = BACnetSlave::load(files.path());
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.missing);
    EXPECT_TRUE(r.document.read.isEmpty());

    files.write("<R><BACnet_in_Read><row Data_Type=\"Analog Value\" Eng_Unit=\"1\" Mnemonic=\"m\"/>"
                "</BACnet_in_Read><BACnet_in_Write/></R>");
    // With Required::TypeUnitAndName only Data Type, Eng. Unit and Mnemonic must be present. An
    // absent Position, Bit or Length reads as empty, and an absent Swap as "N". The default load
    // refuses the same file.
    r = BACnetSlave::load(files.path(), BACnetSlave::Required::TypeUnitAndName);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.document.read.value(0), row("Analog Value", "1", "", "", "", "N", "m"));
    r = BACnetSlave::load(files.path());
    EXPECT_FALSE(r.ok());
}

TEST(BACnetSlaveDocument, WriteLengthFillAndTypeLists)
{
    // writeLengthFor ignores case ("access door" gives "1"). It returns an empty string for a
    // read-only type such as Analog Input and for an empty name.
    const struct {
        const char* type;
        const char* length;
    } cases[] = {
        { "Analog Out", "4" },
        { "Analog Value", "4" },
        { "Binary Out", "1" },
        { "Binary Value", "1" },
        { "Positive Integer Value", "4" },
        { "Large Analog Value", "8" },
        { "Integer Value", "4" },
        { "Multi State Output", "4" },
        { "Multi State Value", "4" },
        { "Access Door", "1" },
        { "access door", "1" },
        { "Analog Input", "" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(BACnetSlave::writeLengthFor(QLatin1String(c.type)), QLatin1String(c.length)) << c.type;
    // Every type the write table offers fills a length.
    for (const QString& t : ObjectTypes::offered(BACnetTable::Write))
        EXPECT_FALSE(BACnetSlave::writeLengthFor(t).isEmpty()) << t.toStdString();
    // The read table offers 13 types and the write table 10; the editor tests expect the same list
    // sizes in the Data Type cells.
    EXPECT_EQ(ObjectTypes::offered(BACnetTable::Read).size(), 13);
    EXPECT_EQ(ObjectTypes::offered(BACnetTable::Write).size(), 10);
}
