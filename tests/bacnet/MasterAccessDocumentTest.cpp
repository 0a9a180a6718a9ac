/*
 * Tests for loading and saving the BACnet master access document. A hand-written file with any
 * root name and missing attributes loads with default cells. A save then writes every column as an
 * attribute in one fixed order, leaves out the hidden conversion column and adds a version
 * trailer, and the saved file loads back the same. Missing, malformed and bare files are covered,
 * as are `tableEnd` and `usedRows`, which decide how many rows of each table count as used.
 */
#include "bacnet/MasterAccessDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MasterAccess;

namespace {

// The ASSERT inside this void helper only leaves the helper on failure. gtest still records the
// failure, so the test is marked failed.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // On an open failure this returns an empty array, so the byte comparison below fails with a
    // visible diff instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(MasterAccessDocument, MissingAttributesTakeTheirDefaultsAndSaveWritesEveryAttributeInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BACnet_Master_Access.xml"));
    // A hand-written document: any root name, attributes missing or out of order.
    writeBytes(path,
        "<Other>\n"
        " <BACnet_Read>\n"
        "  <row Mnemonic=\"Room &amp; hall\" Object_Type=\"Analog Input\"/>\n"
        "  <row Enable=\"N\" Swap=\"Y\" Position=\" 12 \"/>\n"
        " </BACnet_Read>\n"
        " <BACnet_Write>\n"
        "  <row Data_Type=\"Real\"/>\n"
        " </BACnet_Write>\n"
        "</Other>\n");
    const Loaded<Document> loaded = load(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    Document doc = loaded.document;
    // Two read rows and one write row, each missing most attributes, so every other cell must come
    // from the defaults.
    ASSERT_EQ(doc.read.rowCount(), 2);
    ASSERT_EQ(doc.write.rowCount(), 1);

    // Rows as lists of columns 1.. in order.
    QStringList firstRead(ReadColumnCount);
    // Columns are numbered from 1, so column c sits at list index c - 1. Among these flag columns,
    // only Enable defaults to "Y"; EnDest, Swap and FloatToInt default to "N", and all other cells
    // default to empty.
    for (int c : { R_Enable, R_EnDest, R_Swap, R_FloatToInt })
        firstRead[c - 1] = c == R_Enable ? QStringLiteral("Y") : QStringLiteral("N");
    firstRead[R_ObjectType - 1] = QStringLiteral("Analog Input");
    // The &amp; entity in the file is decoded to a plain ampersand on load.
    firstRead[R_Mnemonic - 1] = QStringLiteral("Room & hall");
    EXPECT_EQ(doc.read.row(1), firstRead);
    // Texts are kept unchanged, blanks included.
    EXPECT_EQ(doc.read.cell(2, R_Enable), QStringLiteral("N"));
    EXPECT_EQ(doc.read.cell(2, R_Swap), QStringLiteral("Y"));
    // " 12 " keeps its blanks: loading does not trim cell text.
    EXPECT_EQ(doc.read.cell(2, R_Position), QStringLiteral(" 12 "));

    QStringList write(WriteColumnCount);
    write[W_Enable - 1] = QStringLiteral("Y");
    for (int c : { W_EnDest, W_Change, W_Timer, W_Swap, W_IntToFloat })
        write[c - 1] = QStringLiteral("N");
    write[W_DataType - 1] = QStringLiteral("Real");
    EXPECT_EQ(doc.write.row(1), write);

    // Every row of the tables is written; the hidden conversion columns are never stored.
    doc.read.setRowCount(1);
    // Setting the conversion cell proves it is not stored: the expected bytes have no attribute
    // for it.
    doc.read.setCell(1, R_Convertion, QStringLiteral("Float to Int"));
    // An empty string from save means success.
    ASSERT_EQ(save(path, doc), QString());
    const QByteArray expected
        = "<BACnet_Master_Access>\n"
          "\t<BACnet_Read>\n"
          "\t\t<row Enable=\"Y\" IP_Address_Slave_ID=\"\" Object_Type=\"Analog Input\" Instance=\"\" "
          "Property=\"\" "
          "NumByte=\"\" Enable_Destination=\"N\" Destination_Network=\"\" Destination_Length=\"\" "
          "Destination_Address=\"\" PollTime=\"\" MaxError=\"\" Position=\"\" StartBit=\"\" Swap=\"N\" "
          "FloatToInt=\"N\" MultiplicationFactor=\"\" Mnemonic=\"Room &amp; hall\" />\n"
          "\t</BACnet_Read>\n"
          "\t<BACnet_Write>\n"
          "\t\t<row Enable=\"Y\" IP_Address_Slave_ID=\"\" Object_Type=\"\" Data_Type=\"Real\" Instance=\"\" "
          "Property=\"\" Priority=\"\" NumByte=\"\" Enable_Destination=\"N\" Destination_Network=\"\" "
          "Destination_Length=\"\" Destination_Address=\"\" OnChange=\"N\" OnTimer=\"N\" PollTime=\"\" "
          "MaxError=\"\" Position=\"\" StartBit=\"\" Swap=\"N\" IntToFloat=\"N\" MultiplicationFactor=\"\" "
          "Mnemonic=\"\" />\n"
          "\t</BACnet_Write>\n"
          "</BACnet_Master_Access>\n"
          "<!--SW_VERSION = 1.006-->\n";
    // Comparing as std::string lets gtest print both texts when the bytes differ.
    EXPECT_EQ(readBytes(path).toStdString(), expected.toStdString());

    // What was saved loads back unchanged.
    const Loaded<Document> loadedAgain = load(path);
    ASSERT_TRUE(loadedAgain.ok());
    const Document& again = loadedAgain.document;
    ASSERT_EQ(again.read.rowCount(), 1);
    QStringList savedRead = doc.read.row(1);
    // The conversion cell was never written, so it reloads empty. Every other cell must match what
    // was saved.
    savedRead[R_Convertion - 1].clear();
    EXPECT_EQ(again.read.row(1), savedRead);
    EXPECT_EQ(again.write, doc.write);
}

TEST(MasterAccessDocument, AbsentOrBrokenDocuments)
{
    QTemporaryDir dir;
    // A missing file is not an error. It loads as ok, with the missing flag set and empty tables.
    const Loaded<Document> missing = load(dir.filePath(QStringLiteral("none.xml")));
    EXPECT_TRUE(missing.ok());
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.document.read.rowCount(), 0);

    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    // The row element is never closed, so the document is not well-formed.
    writeBytes(broken, "<BACnet_Master_Access><BACnet_Read><row Enable=\"Y\"></BACnet_Read>");
    const Loaded<Document> bad = load(broken);
    EXPECT_FALSE(bad.ok());
    // The error text must name the file so the user knows which document failed.
    EXPECT_TRUE(bad.error.contains(QStringLiteral("broken.xml")));

    // A root without the sections gives empty tables.
    const QString bare = dir.filePath(QStringLiteral("bare.xml"));
    writeBytes(bare, "<BACnet_Master_Access/>");
    const Loaded<Document> bareLoad = load(bare);
    EXPECT_TRUE(bareLoad.ok());
    EXPECT_EQ(bareLoad.document.read.rowCount(), 0);
    EXPECT_EQ(bareLoad.document.write.rowCount(), 0);
}

TEST(MasterAccessDocument, TableEndsAtTheFirstEmptyKeyCell)
{
    TableData rows = emptyTable(4, ReadColumnCount);
    for (int r = 1; r <= 4; ++r) {
        // Row 3 holds only blanks in the address column, and that counts as empty. With the
        // address as the key for types 0 and 1, the table ends after row 2.
        rows.setCell(r, R_Address, r == 3 ? QStringLiteral("  ") : QStringLiteral("10.0.0.1"));
        rows.setCell(r, R_ObjectType, QStringLiteral("Analog Input"));
    }
    EXPECT_EQ(tableEnd(rows, keyColumn(0)), 2);
    EXPECT_EQ(tableEnd(rows, keyColumn(1)), 2);
    // For type 7 the key column is not the address. The rows below then have no empty key, so all
    // 4 rows count.
    EXPECT_EQ(tableEnd(rows, keyColumn(7)), 4);
    EXPECT_EQ(tableEnd(TableData(0, ReadColumnCount), keyColumn(0)), 0);

    // What is saved: each table up to its end, by the key of the BACnet type.
    const Document tables { rows, emptyTable(3, WriteColumnCount) };
    // For type 0 the read table is cut to 2 rows. The write table from emptyTable has no key cells
    // filled, so it keeps 0 rows.
    const Document used = usedRows(tables, 0);
    ASSERT_EQ(used.read.rowCount(), 2);
    EXPECT_EQ(used.read.row(2), rows.row(2));
    EXPECT_EQ(used.write.rowCount(), 0);
    EXPECT_EQ(usedRows(tables, 7).read.rowCount(), 4);
}
