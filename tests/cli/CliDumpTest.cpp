// cadrix-cli dump: bank files read back into named values.
#include "CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs dump on one file, expects exit code 0 and output that parses as JSON, and returns the top
// object. If parsing fails, the check fails and an empty object comes back, so the later field
// checks fail instead of crashing.
QJsonObject dump(const QString& file)
{
    const CliRun r = cli({ QStringLiteral("dump"), file });
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(r.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return json.object();
}

// The example compiled into tmp, its ParGen.xml edited by (from, to)
// replacements first; returns the configuration folder.
QString compiledExample(const QTemporaryDir& tmp, const QList<std::pair<QByteArray, QByteArray>>& edits = {})
{
    const QString dir = copyConfiguration(exampleDir(), tmp.path());
    const QString parGen = QDir(dir).filePath(QStringLiteral("ParGen.xml"));
    QByteArray text = readFile(parGen);
    // Each from text must be present in the document; otherwise the replacement would do nothing
    // and the compiled image would silently match the unedited example.
    for (const auto& [from, to] : edits) {
        EXPECT_TRUE(text.contains(from)) << from.constData();
        text.replace(from, to);
    }
    writeFile(parGen, text);
    // Compiling writes bin/bank1.bin and bin/bank2.bin into the copy, and the tests then dump
    // those files.
    EXPECT_EQ(cli({ QStringLiteral("compile"), dir }).exitCode, 0);
    return dir;
}

} // namespace

TEST(CliDump, Bank1ValuesCountsAndChecksum)
{
    QTemporaryDir tmp;
    const QString bank1 = QDir(compiledExample(tmp)).filePath(QStringLiteral("bin/bank1.bin"));
    QJsonObject j = dump(bank1);
    EXPECT_EQ(j["bank"].toInt(), 1);
    EXPECT_EQ(j["device_ip_address"].toString(), "192.168.10.50");
    EXPECT_EQ(j["default_gateway"].toString(), "192.168.10.1");
    EXPECT_EQ(j["bacnet_ip_udp_port"].toInt(), 47808);
    EXPECT_EQ(j["bacnet_device_name"].toString(), "RiversideGW1");
    EXPECT_EQ(j["bacnet_ip_device_instance"].toInt(), 10501);
    EXPECT_EQ(j["host_name"].toString(), "riverside-gw1");
    EXPECT_EQ(j["format_stamp"].toString(), "1.001");
    EXPECT_EQ(j["lorawan_block_address"].toInt(), 0x80000);
    const QJsonObject counts = j["object_counts"].toObject();
    EXPECT_EQ(counts.size(), 19);
    EXPECT_EQ(counts["ANALOG INPUT"].toInt(), 7);
    EXPECT_EQ(counts["BINARY OUT"].toInt(), 3);
    EXPECT_EQ(counts["ACCESS DOOR"].toInt(), 2);
    EXPECT_EQ(counts["OCTET STRING"].toInt(), 0);
    EXPECT_TRUE(j["checksum_ok"].toBool());

    // One byte changed behind the checksum's back.
    QByteArray image = readFile(bank1);
    // The byte at 0x514 is the host name's first character, as the decoded name shows. Because 'R'
    // is 32 below 'r', the test expects the recomputed checksum to be the stored one less exactly
    // 32, and the stored checksum no longer matches.
    image[0x514] = 'R';
    writeFile(bank1, image);
    j = dump(bank1);
    EXPECT_EQ(j["host_name"].toString(), "Riverside-gw1");
    EXPECT_FALSE(j["checksum_ok"].toBool());
    EXPECT_EQ(j["checksum_computed"].toInteger(), j["checksum"].toInteger() - ('r' - 'R'));
}

// The example as a BACnet/IP and as an MS/TP device: the serial fields are
// set only in the MS/TP image and the IP ones only in the other. Each value
// is also read at its offset in the file, so a field moved in the layout
// fails here even though the compiler and the dump would agree on it.
TEST(CliDump, Bank1OfBACnetIpAndOfMsTp)
{
    // One bank 1 field per entry: its name in the dump, its byte offset and width in the file, and
    // its expected value in the IP image and in the MS/TP image. A zero marks a field that the
    // other variant leaves unset.
    struct Value {
        const char* name;
        int offset;
        int size;
        qint64 ip;
        qint64 msTp;
    };
    const Value values[] = {
        { "bacnet_ip_udp_port", 0x03A, 2, 47808, 0 },
        { "bacnet_ip_device_instance", 0x134, 4, 10501, 0 },
        { "mstp_mac_address", 0x100, 1, 0, 17 },
        { "mstp_max_master", 0x101, 1, 0, 100 },
        { "mstp_max_info_frames", 0x102, 1, 0, 50 },
        { "mstp_network_number", 0x10E, 2, 0, 65534 },
        { "mstp_device_instance", 0x12C, 4, 0, 70000 },
        { "mstp_baud_rate_copy", 0x190, 4, 0, 115200 },
        { "mstp_baud_rate", 0x19C, 4, 0, 115200 },
        { "mstp_parity_copy", 0x1A8, 1, 0, 2 }, // odd
        { "mstp_parity", 0x1AB, 1, 0, 2 },
    };
    for (const bool msTp : { false, true }) {
        SCOPED_TRACE(msTp ? "MS/TP" : "BACnet/IP");
        QTemporaryDir tmp;
        // The MS/TP variant switches BACnet_Type to 1 and gives each serial field a non-zero
        // value. The stored codes differ from the dumped values: baud rate 5 is expected as 115200
        // and parity 1 as 2. This shows the dump reports what the compiler wrote, not the
        // document's numbers.
        const QString dir = msTp ? compiledExample(tmp,
                                { { "<BACnet_Type>0<", "<BACnet_Type>1<" },
                                    { "<BACnet_Ser_Baudrate>3<", "<BACnet_Ser_Baudrate>5<" },
                                    { "<BACnet_Ser_Parity>0<", "<BACnet_Ser_Parity>1<" },
                                    { "<BACnet_Ser_ID>0<", "<BACnet_Ser_ID>17<" },
                                    { "<BACnet_Ser_NAME_STA>devicename1<", "<BACnet_Ser_NAME_STA>SerialGW<" },
                                    { "<BACnet_Ser_Max_Master>1<", "<BACnet_Ser_Max_Master>100<" },
                                    { "<BACnet_Ser_Max_Info_Frames>1<", "<BACnet_Ser_Max_Info_Frames>50<" },
                                    { "<BACnet_Ser_DEV_IDE>1<", "<BACnet_Ser_DEV_IDE>70000<" },
                                    { "<BACnet_Ser_Network>1<", "<BACnet_Ser_Network>65534<" } })
                                 : compiledExample(tmp);
        const QString bank1 = QDir(dir).filePath(QStringLiteral("bin/bank1.bin"));
        const QByteArray image = readFile(bank1);
        // A bank 1 image is 2048 bytes, the one bank 1 size dump accepts, so every offset in the
        // table lies inside the file.
        ASSERT_EQ(image.size(), 2048);
        const QJsonObject j = dump(bank1);
        for (const Value& v : values) {
            const qint64 expected = msTp ? v.msTp : v.ip;
            EXPECT_EQ(j[v.name].toInteger(-1), expected) << v.name;
            qint64 stored = 0;
            // Reads the field little-endian, from its last byte down. For example, port 47808 is
            // 0xBAC0 and is stored as C0 then BA; the loop first yields 0xBA, then 0xBA << 8 |
            // 0xC0.
            for (int i = v.size - 1; i >= 0; --i)
                stored = stored << 8 | quint8(image[v.offset + i]);
            EXPECT_EQ(stored, expected) << v.name << " at " << v.offset;
        }
        EXPECT_EQ(j["bacnet_device_name"].toString(), msTp ? "SerialGW" : "RiversideGW1");
        EXPECT_EQ(j["device_ip_address"].toString(), msTp ? "192.168.0.10" : "192.168.10.50");
        EXPECT_TRUE(j["checksum_ok"].toBool());
    }
}

// A bank 2 laid out by hand, so the decoding does not lean on the compiler:
// one uplink rule and one object named Temp.
TEST(CliDump, Bank2RulesObjectsAndNames)
{
    // 75776 bytes is the bank 2 size dump accepts. Everything not written below stays zero, and
    // the test expects exactly one rule and one object from this image.
    QByteArray image(75776, '\0');
    image.replace(0x50, 2, QByteArray::fromHex("0100")); // one uplink rule
    image.replace(0x400, 12,
        QByteArray::fromHex("00000A0005020000"
                            "3C000000"));
    // Every object field checked below (position, unit, length, direction and name address) comes
    // from this one 16-byte entry at 0x2000.
    image.replace(0x2000, 16,
        QByteArray::fromHex("0A0000003E000400"
                            "F19F080001000000"));
    // The name area that the object's name address points into; the dump is expected to read the
    // name Temp from these bytes.
    image.replace(0x9FF0, 6, QByteArray::fromHex("0054656D7000"));
    QTemporaryDir tmp;
    const QString file = QDir(tmp.path()).filePath(QStringLiteral("bank2.bin"));
    writeFile(file, image);

    const QJsonObject j = dump(file);
    EXPECT_EQ(j["bank"].toInt(), 2);
    EXPECT_EQ(j["lorawan_header"].toObject()["uplink_rules"].toInt(), 1);
    const QJsonArray uplink = j["uplink_rules"].toArray();
    ASSERT_EQ(uplink.size(), 1);
    const QJsonObject rule = uplink[0].toObject();
    EXPECT_EQ(rule["start_byte"].toInt(), 0);
    EXPECT_EQ(rule["num_bytes"].toInt(), 10);
    EXPECT_TRUE(rule["on_change"].toBool());
    EXPECT_FALSE(rule["on_cmd"].toBool());
    EXPECT_TRUE(rule["on_timer"].toBool());
    EXPECT_EQ(rule["port"].toInt(), 2);
    EXPECT_EQ(rule["period_s"].toInt(), 60);
    EXPECT_TRUE(j["downlink_rules"].toArray().isEmpty());

    // An image with 16-character names has 2047 object slots; the same example compiled with
    // 32-character names has 1023.
    EXPECT_EQ(j["object_slots"].toInt(), 2047);
    EXPECT_TRUE(j["types_from"].isNull()); // no bank1.bin beside it
    const QJsonArray objects = j["objects"].toArray();
    ASSERT_EQ(objects.size(), 1);
    const QJsonObject object = objects[0].toObject();
    EXPECT_EQ(object["position"].toInt(), 10);
    EXPECT_EQ(object["eng_unit"].toInt(), 62);
    EXPECT_EQ(object["length"].toInt(), 4);
    EXPECT_EQ(object["direction"].toInt(), 0);
    EXPECT_EQ(object["name_address"].toInt(), 0x89FF1);
    EXPECT_EQ(object["row"].toInt(), 1);
    EXPECT_EQ(object["name"].toString(), "Temp");
    // With no bank 1 beside the file there are no types to look up, so objects carry no type key
    // at all, rather than an empty or guessed one.
    EXPECT_FALSE(object.contains("type"));
}

// The example compiled with both name lengths: types from the bank 1 beside
// it, names from the name area wherever the slot count puts it.
TEST(CliDump, Bank2OfTheExampleWithBothNameLengths)
{
    for (const bool longNames : { false, true }) {
        SCOPED_TRACE(longNames ? "32-character names" : "16-character names");
        QTemporaryDir tmp;
        const QString dir = longNames
            ? compiledExample(tmp, { { "<BACnet_Desc_Chars_Limit>0<", "<BACnet_Desc_Chars_Limit>1<" } })
            : compiledExample(tmp);
        const QJsonObject j = dump(QDir(dir).filePath(QStringLiteral("bin/bank2.bin")));
        // The slot count in the header follows the name-length setting, so this also checks that
        // the ParGen.xml edit reached the image.
        EXPECT_EQ(j["object_slots"].toInt(), longNames ? 1023 : 2047);
        EXPECT_EQ(j["lorawan_header"].toObject()["join_eui"].toString(), "3E1F0C5A7D920B64");
        EXPECT_EQ(j["uplink_rules"].toArray().size(), 2); // the disabled rule is not in the image
        EXPECT_EQ(j["downlink_rules"].toArray().size(), 2);
        const QJsonArray objects = j["objects"].toArray();
        ASSERT_EQ(objects.size(), 36);
        const QJsonObject first = objects[0].toObject();
        EXPECT_EQ(first["type"].toString(), "ANALOG INPUT");
        EXPECT_EQ(first["name"].toString(), "Outdoor_Temp");
        // The write rows follow the 22 read rows.
        const QJsonObject analogOut = objects[7].toObject();
        EXPECT_EQ(analogOut["type"].toString(), "ANALOG OUT");
        EXPECT_EQ(analogOut["name"].toString(), "Supply_Air_Setpt");
        EXPECT_EQ(analogOut["direction"].toInt(), 1);
        EXPECT_EQ(analogOut["row"].toInt(), 23);
        const QJsonObject last = objects[35].toObject();
        EXPECT_EQ(last["type"].toString(), "ACCUMULATOR");
        EXPECT_EQ(last["name"].toString(), "Water_Meter_m3");
    }
}

TEST(CliDump, RefusesFilesOfAnyOtherSize)
{
    QTemporaryDir tmp;
    // Zero, and sizes one below and one above each accepted size, must all be refused with exit
    // code 1. Nothing goes to stdout, and the message names 2048.
    for (const int size : { 0, 2047, 2049, 75775, 75777 }) {
        const QString file = QDir(tmp.path()).filePath(QStringLiteral("bank_%1.bin").arg(size));
        writeFile(file, QByteArray(size, '\x11'));
        const CliRun r = cli({ QStringLiteral("dump"), file });
        EXPECT_EQ(r.exitCode, 1) << size;
        EXPECT_TRUE(r.out.isEmpty()) << size;
        EXPECT_TRUE(r.err.contains("2048")) << size;
    }
    // A missing file and a folder both exit with 1. With no file argument at all the exit code is
    // 2, the code the CLI uses for bad arguments.
    EXPECT_EQ(cli({ QStringLiteral("dump"), QStringLiteral("/no/such/bank1.bin") }).exitCode, 1);
    EXPECT_EQ(cli({ QStringLiteral("dump"), tmp.path() }).exitCode, 1);
    EXPECT_EQ(cli({ QStringLiteral("dump") }).exitCode, 2);
    // Any bytes of the right size decode without harm.
    const QString noise = QDir(tmp.path()).filePath(QStringLiteral("bank2.bin"));
    // All bytes 0xFF put the largest possible value in every count and address field; dump must
    // still decode them and exit with 0.
    writeFile(noise, QByteArray(75776, '\xFF'));
    EXPECT_EQ(cli({ QStringLiteral("dump"), noise }).exitCode, 0);
}
