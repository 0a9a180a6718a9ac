#include "bacnet/MasterAccessDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MasterAccess;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(MasterAccessDocument, MissingAttributesTakeTheirDefaultsAndSaveWritesEveryAttributeInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BACnet_Master_Access.xml"));
    // A hand-written document: any root name, attributes missing or out of order.
    writeBytes(path, "<Other>\n"
                     " <BACnet_Read>\n"
                     "  <row Mnemonic=\"Room &amp; hall\" Object_Type=\"Analog Input\"/>\n"
                     "  <row Enable=\"N\" Swap=\"Y\" Position=\" 12 \"/>\n"
                     " </BACnet_Read>\n"
                     " <BACnet_Write>\n"
                     "  <row Data_Type=\"Real\"/>\n"
                     " </BACnet_Write>\n"
                     "</Other>\n");
    Document doc;
    const LoadResult loaded = load(path, doc);
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    ASSERT_EQ(doc.read.size(), 2);
    ASSERT_EQ(doc.write.size(), 1);

    QStringList firstRead = emptyRow(ReadColumnCount);
    firstRead[R_Enable] = QStringLiteral("Y");
    firstRead[R_ObjectType] = QStringLiteral("Analog Input");
    firstRead[R_EnDest] = QStringLiteral("N");
    firstRead[R_Swap] = QStringLiteral("N");
    firstRead[R_FloatToInt] = QStringLiteral("N");
    firstRead[R_Mnemonic] = QStringLiteral("Room & hall");
    EXPECT_EQ(doc.read.at(0), firstRead);
    // Texts are kept unchanged, blanks included.
    EXPECT_EQ(doc.read.at(1).at(R_Enable), QStringLiteral("N"));
    EXPECT_EQ(doc.read.at(1).at(R_Swap), QStringLiteral("Y"));
    EXPECT_EQ(doc.read.at(1).at(R_Position), QStringLiteral(" 12 "));

    QStringList write = emptyRow(WriteColumnCount);
    for (int c : {W_EnDest, W_Change, W_Timer, W_Swap, W_IntToFloat})
        write[c] = QStringLiteral("N");
    write[W_DataType] = QStringLiteral("Real");
    EXPECT_EQ(doc.write.at(0), write);

    // Only the first rows up to the given count are written; the hidden
    // conversion columns are never stored.
    doc.read[0][R_Convertion] = QStringLiteral("Float to Int");
    ASSERT_TRUE(save(path, doc.read, 1, doc.write, 1));
    const QByteArray expected =
        "<BACnet_Master_Access>\n"
        "\t<BACnet_Read>\n"
        "\t\t<row Enable=\"Y\" IP_Address_Slave_ID=\"\" Object_Type=\"Analog Input\" Instance=\"\" Property=\"\" "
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
    EXPECT_EQ(readBytes(path).toStdString(), expected.toStdString());

    // What was saved loads back unchanged.
    Document again;
    ASSERT_TRUE(load(path, again).ok);
    ASSERT_EQ(again.read.size(), 1);
    QStringList savedRead = doc.read.at(0);
    savedRead[R_Convertion].clear();
    EXPECT_EQ(again.read.at(0), savedRead);
    EXPECT_EQ(again.write, doc.write);
}

TEST(MasterAccessDocument, AbsentOrBrokenDocuments)
{
    QTemporaryDir dir;
    Document doc;
    doc.read.append(emptyRow(ReadColumnCount));

    const LoadResult missing = load(dir.filePath(QStringLiteral("none.xml")), doc);
    EXPECT_TRUE(missing.ok);
    EXPECT_TRUE(missing.missing);
    EXPECT_TRUE(doc.read.isEmpty());

    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    writeBytes(broken, "<BACnet_Master_Access><BACnet_Read><row Enable=\"Y\"></BACnet_Read>");
    const LoadResult bad = load(broken, doc);
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.error.contains(QStringLiteral("broken.xml")));

    // A root without the sections gives empty tables.
    const QString bare = dir.filePath(QStringLiteral("bare.xml"));
    writeBytes(bare, "<BACnet_Master_Access/>");
    EXPECT_TRUE(load(bare, doc).ok);
    EXPECT_TRUE(doc.read.isEmpty());
    EXPECT_TRUE(doc.write.isEmpty());
}

TEST(MasterAccessDocument, TableEndsAtTheFirstEmptyKeyCell)
{
    QStringList used = emptyRow(ReadColumnCount);
    used[R_Address] = QStringLiteral("10.0.0.1");
    used[R_ObjectType] = QStringLiteral("Analog Input");
    QStringList blankAddress = used;
    blankAddress[R_Address] = QStringLiteral("  ");
    const MasterRows rows = {used, used, blankAddress, used};
    EXPECT_EQ(tableEnd(rows, keyColumn(0)), 2);
    EXPECT_EQ(tableEnd(rows, keyColumn(1)), 2);
    EXPECT_EQ(tableEnd(rows, keyColumn(7)), 4);
    EXPECT_EQ(tableEnd({}, keyColumn(0)), 0);
}
