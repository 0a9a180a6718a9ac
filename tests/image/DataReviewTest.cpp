// The review of the data areas: which object and rule rows it reports, in
// which order, and that bad documents give what can be read.
#include "image/DataReview.h"

#include "texts/LangTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace DataReview;

// An object row of the read table: type, position, bit, length, name.
BACnetObjectRow object(const char* type, const char* position, const char* bit, const char* length,
    const QString& name = QStringLiteral("Point"))
{
    // Only the type, position, bit, length and name vary between test rows; every row gets the
    // same fixed Eng_Unit, so that field plays no part in the findings.
    BACnetObjectRow r;
    r.Data_Type = QString::fromLatin1(type);
    r.Eng_Unit = QStringLiteral("95");
    r.Position = QString::fromLatin1(position);
    r.Bit = QString::fromLatin1(bit);
    r.Length = QString::fromLatin1(length);
    r.Mnemonic = name;
    return r;
}

// Each object of the read table gets a name of its own.
BACnetSlaveDocument readTable(QList<BACnetObjectRow> rows)
{
    // Every name passed to object() is overwritten with Point_1, Point_2 and so on, so names never
    // repeat, and the overlap cases below can only give overlap findings. The write table stays
    // empty.
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].Mnemonic = QStringLiteral("Point_%1").arg(i + 1);
    return { rows, {} };
}

// Enabled uplink and downlink rules as start/count pairs.
LoRaAccessRules rules(QList<std::pair<int, int>> uplinks, QList<std::pair<int, int>> downlinks)
{
    // One loop over two tuples fills both tables with the same code, each with its own start and
    // count columns. Cells are addressed from row 1, so list entry i goes to row i + 1. The enable
    // column is left as emptyRules gives it.
    LoRaAccessRules r = LoRaAccess::emptyRules(true);
    for (auto [table, list, start, count] :
        { std::tuple { &r.uplink, uplinks, int(LoRaAccess::Up_StartByte), int(LoRaAccess::Up_NumByte) },
            std::tuple {
                &r.downlink, downlinks, int(LoRaAccess::Down_StartByte), int(LoRaAccess::Down_NumByte) } }) {
        table->setRowCount(int(list.size()));
        for (int i = 0; i < list.size(); ++i) {
            table->setCell(i + 1, start, QString::number(list[i].first));
            table->setCell(i + 1, count, QString::number(list[i].second));
        }
    }
    return r;
}

// Only row numbers are kept and the table is dropped, so this fits findings whose places all lie
// in one table.
QList<int> readRows(const Finding& f)
{
    QList<int> rows;
    for (const Place& p : f.places)
        rows.append(p.row);
    return rows;
}

struct OverlapCase {
    const char* what;
    QList<BACnetObjectRow> rows;
    // One inner list per expected finding, in the order the review reports them, holding
    // read-table rows counted from 1.
    QList<QList<int>> overlapping; // the rows of each finding
};

TEST(DataReview, ObjectsOverlapByByteAndByBitOnly)
{
    // Worked cases: rows at 0-3 and 3-4 share byte 3, while 0-3 and 4-7 only touch. A binary
    // object takes a single bit, so its length 9 spans no bytes, yet bit 7 of byte 23 lies inside
    // an analog object at 20-23. In the chain, rows 1 and 3 share no byte but are joined through
    // row 2. In the unreadable case, rows 1 and 2 (position "x", empty length) appear in no
    // finding.
    const QList<OverlapCase> cases = {
        { "bytes shared", { object("Analog Input", "0", "0", "4"), object("Analog Input", "3", "0", "2") },
            { { 1, 2 } } },
        { "touching is no overlap",
            { object("Analog Input", "0", "0", "4"), object("Analog Input", "4", "0", "4") }, {} },
        { "same bit of a byte",
            { object("Binary Input", "22", "3", "1"), object("binary value", "22", "3", "1") },
            { { 1, 2 } } },
        { "other bits of the byte",
            { object("Binary Input", "22", "0", "1"), object("Binary Input", "22", "1", "1") }, {} },
        { "binary length is no byte range",
            { object("Binary Input", "10", "0", "9"), object("Analog Input", "11", "0", "2") }, {} },
        { "binary inside non-binary bytes",
            { object("Analog Input", "20", "0", "4"), object("Binary Input", "23", "7", "1") },
            { { 1, 2 } } },
        { "chain is one finding, apart is another",
            { object("Analog Input", "0", "0", "4"), object("Analog Input", "3", "0", "4"),
                object("Analog Input", "6", "0", "2"), object("Analog Input", "100", "0", "2"),
                object("Analog Input", "101", "0", "1") },
            { { 1, 2, 3 }, { 4, 5 } } },
        { "type not in the image is not placed",
            { object("Analog Input", "0", "0", "4"), object("Pump", "0", "0", "4") }, {} },
        { "unreadable numbers give what they can",
            { object("Analog Input", "x", "0", "4"), object("Analog Input", " 2 ", "0", ""),
                object("Analog Input", "1", "0", "99999"), object("Analog Input", "-5", "0", "7") },
            { { 3, 4 } } },
    };
    for (const OverlapCase& c : cases) {
        // With both rule tables empty, only object findings can come up.
        const Result result = review(readTable(c.rows), rules({}, {}), false);
        QList<QList<int>> found;
        for (const Finding& f : result.findings) {
            EXPECT_EQ(f.kind, Kind::ObjectOverlap) << c.what;
            found.append(readRows(f));
        }
        EXPECT_EQ(found, c.overlapping) << c.what;
        // The map hatches bytes exactly when the review finds an overlap.
        const std::vector<bool> hatched = overlappedBytes(result.objects, Table::Read);
        EXPECT_EQ(std::count(hatched.begin(), hatched.end(), true) > 0, !c.overlapping.isEmpty()) << c.what;
    }
}

TEST(DataReview, OverlapsAreWithinOneTable)
{
    BACnetSlaveDocument doc = readTable({ object("Analog Input", "0", "0", "4") });
    doc.write = { object("Analog Out", "0", "0", "4", QStringLiteral("Set")) };
    // Both objects fill bytes 0-3, one in the read table and one in the write table, and there is
    // no finding. Their names, Point_1 and Set, also differ.
    EXPECT_TRUE(review(doc, rules({}, {}), false).findings.isEmpty());
}

TEST(DataReview, NamesRepeatOnceCutToTheDeviceLimit)
{
    // a is 32 characters long, and c is a followed by "_too". Cut to 32, c equals a. a and b first
    // differ at "0001"/"0002", which lies past the first 16 characters, so at 16 all three read
    // "Read_Point_Numbe".
    const QString a = QStringLiteral("Read_Point_Number_0001_long_name");
    const QString b = QStringLiteral("Read_Point_Number_0002_long_name");
    const QString c = QStringLiteral("Read_Point_Number_0001_long_name_too");
    BACnetSlaveDocument doc { { object("Analog Input", "0", "0", "2", a),
                                  object("Analog Input", "2", "0", "2", b) },
        { object("Analog Out", "0", "0", "2", c),
            object("Analog Out", "2", "0", "2", QStringLiteral("read_point_numbe")) } };

    // With false the names are cut to 16 characters: rows read 1, read 2 and write 1 become one
    // finding. "read_point_numbe" differs only in capitals and is left out.
    const Result cut16 = review(doc, rules({}, {}), false);
    ASSERT_EQ(cut16.findings.size(), 1);
    EXPECT_EQ(cut16.findings[0].kind, Kind::RepeatedName);
    // Across both tables; other capitals are another name.
    EXPECT_EQ(cut16.findings[0].places,
        (QList<Place> { { Table::Read, 1 }, { Table::Read, 2 }, { Table::Write, 1 } }));
    EXPECT_EQ(cut16.findings[0].detail, "\"Read_Point_Numbe\"");

    // With true the cut is 32, so b no longer matches and only a and c remain.
    const Result cut32 = review(doc, rules({}, {}), true);
    ASSERT_EQ(cut32.findings.size(), 1);
    EXPECT_EQ(cut32.findings[0].places, (QList<Place> { { Table::Read, 1 }, { Table::Write, 1 } }));
}

TEST(DataReview, EmptyNamesAreOneFinding)
{
    BACnetSlaveDocument doc { { object("Analog Input", "0", "0", "2", QString()) },
        { object("Analog Out", "0", "0", "2", QStringLiteral("Set")),
            object("Analog Out", "2", "0", "2", QString()) } };
    // Empty names in both tables give a single finding that lists both places, not one finding per
    // table.
    const Result result = review(doc, rules({}, {}), false);
    ASSERT_EQ(result.findings.size(), 1);
    EXPECT_EQ(result.findings[0].kind, Kind::EmptyName);
    EXPECT_EQ(result.findings[0].places, (QList<Place> { { Table::Read, 1 }, { Table::Write, 2 } }));
}

TEST(DataReview, RulesPastTheAreaAndOverlappingDownlinks)
{
    // Uplinks may share bytes; downlinks may not. Disabled rules do not count.
    LoRaAccessRules r = rules({ { 0, 10 }, { 5, 10 }, { 1490, 11 }, { 1490, 10 } },
        { { 0, 10 }, { 10, 4 }, { 12, 4 }, { 0, 1 }, { 30, 2 }, { 31, 1 } });
    // Row 6 (byte 31) would otherwise overlap row 5 (bytes 30-31).
    r.downlink.setCell(6, LoRaAccess::Down_Enable, QStringLiteral("N"));
    const Result result = review({}, r, false);
    ASSERT_EQ(result.findings.size(), 3);
    EXPECT_EQ(result.findings[0].kind, Kind::RulePastArea);
    EXPECT_EQ(result.findings[0].places, (QList<Place> { { Table::Uplink, 3 } }));
    EXPECT_EQ(result.findings[0].detail, "1490-1500");
    EXPECT_EQ(result.findings[1].kind, Kind::DownlinkOverlap);
    EXPECT_EQ(readRows(result.findings[1]), (QList<int> { 1, 4 }));
    EXPECT_EQ(readRows(result.findings[2]), (QList<int> { 2, 3 }));
}

TEST(DataReview, ObjectsBeyondTheSlotsAreLeftOutInImageOrder)
{
    // The image fills its slots type by type: the analog inputs of the write
    // table come before the binary inputs of the read table.
    BACnetSlaveDocument doc;
    // All 1022 analog objects have length 0 and names of their own, so slot filling is the only
    // thing that can give a finding here.
    for (int i = 0; i < 1022; ++i)
        doc.read.append(object("Analog Input", "0", "0", "0", QStringLiteral("AI_%1").arg(i)));
    doc.read.append(object("Binary Input", "5", "0", "1", QStringLiteral("Last")));
    doc.write.append(object("Analog Input", "0", "0", "0", QStringLiteral("AI_w")));
    const Result result = review(doc, rules({}, {}), true);
    ASSERT_EQ(result.findings.size(), 1);
    EXPECT_EQ(result.findings[0].kind, Kind::BeyondImage);
    // With true, the write table's analog input takes a slot before the read table's binary input,
    // so read row 1023 is the one left out. With false the same document fits.
    EXPECT_EQ(result.findings[0].places, (QList<Place> { { Table::Read, 1023 } }));
    EXPECT_TRUE(review(doc, rules({}, {}), false).findings.isEmpty());
}

TEST(DataReview, FindingsSortByKindThenTableThenRowAndReadAsOneLine)
{
    BACnetSlaveDocument doc { { object("Analog Input", "0", "0", "4", QStringLiteral("A")),
                                  object("Analog Input", "2", "0", "4", QStringLiteral("B")) },
        { object("Analog Out", "0", "0", "4", QStringLiteral("A")),
            object("Analog Out", "2", "0", "4", QStringLiteral("C")) } };
    // Trace: read rows 1 and 2 share bytes 2-3, and the detail spans both objects, 0-5; the write
    // rows do the same. "A" repeats across the tables. Uplink 1499+2 ends at 1500. Downlinks 0-3
    // and 3 give 0-3.
    const Result result = review(doc, rules({ { 1499, 2 } }, { { 0, 4 }, { 3, 1 } }), false);
    QStringList lines;
    LangTable english;
    // The wording comes from the language table, so the expected English lines depend on the
    // default texts being loaded.
    english.Load_Default_Texts();
    for (const Finding& f : result.findings)
        lines.append(f.wording(english));
    EXPECT_EQ(lines,
        (QStringList { "Objects share bytes: read row 1, read row 2 (0-5)",
            "Objects share bytes: write row 1, write row 2 (0-5)",
            "Object names repeat in the device: read row 1, write row 1 (\"A\")",
            "Rule reaches past the 1500 bytes of the area: uplink row 1 (1499-1500)",
            "Downlink rules fill the same bytes: downlink row 1, downlink row 2 (0-3)" }));
}

TEST(DataReview, DocumentsOnDiskMissingOrBroken)
{
    QTemporaryDir dir;
    const BankImage::Documents docs = BankImage::Documents::inProject(dir.path());
    // A folder with no documents gives an empty review rather than a failure.
    EXPECT_TRUE(review(docs).objects.isEmpty());

    // Rows read before a missing attribute still count; a broken file gives nothing.
    QFile objects(docs.bacnetSlave);
    ASSERT_TRUE(objects.open(QIODevice::WriteOnly));
    // The third row has no position or length. The two rows before it share bytes 2-3 and the name
    // X, which gives the two expected findings.
    objects.write("<BACnet_to_Modbus><BACnet_in_Read>"
                  "<row Data_Type=\"Analog Input\" Eng_Unit=\"1\" Position=\"0\" Bit=\"0\" Length=\"4\" "
                  "Mnemonic=\"X\"/>"
                  "<row Data_Type=\"Analog Input\" Eng_Unit=\"1\" Position=\"2\" Bit=\"0\" Length=\"4\" "
                  "Mnemonic=\"X\"/>"
                  "<row Data_Type=\"Analog Input\"/></BACnet_in_Read></BACnet_to_Modbus>");
    objects.close();
    QFile rulesFile(docs.loRaWANAccess);
    ASSERT_TRUE(rulesFile.open(QIODevice::WriteOnly));
    // The rules file is cut off mid-tag, and the whole rule set then comes out empty.
    rulesFile.write("<LoRaWAN_Set_Access><LoRaWAN_Uplink");
    rulesFile.close();
    const Result result = review(docs);
    EXPECT_EQ(result.objects.size(), 2);
    EXPECT_TRUE(result.rules.isEmpty());
    ASSERT_EQ(result.findings.size(), 2);
    EXPECT_EQ(result.findings[0].kind, Kind::ObjectOverlap);
    EXPECT_EQ(result.findings[1].kind, Kind::RepeatedName);
}

TEST(DataReview, TheShippedExampleHasNoFindings)
{
    // This is the same example the window tests copy and alter to create their findings.
    const Result result
        = review(BankImage::Documents::inProject(QStringLiteral(CADRIX_EXAMPLES_DIR "/Riverside_Office")));
    EXPECT_FALSE(result.objects.isEmpty());
    EXPECT_FALSE(result.rules.isEmpty());
    EXPECT_TRUE(result.findings.isEmpty());
}

} // namespace
