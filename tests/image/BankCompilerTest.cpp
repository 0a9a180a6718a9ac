// The configuration image, checked byte by byte at its offsets.
#include "image/BankCompiler.h"
#include "image/ProjectCompile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <pugixml.hpp>

#include <map>

namespace {

using Elements = QList<std::pair<QString, QString>>;
using Attributes = QList<std::pair<QString, QString>>;

// QByteArray::fromHex skips characters that are not hex digits, so the blanks in "B2 0D 00 00"
// only make the expected bytes easier to read.
QByteArray bytes(const char* hex) { return QByteArray::fromHex(QByteArray(hex)); }

// Reads a little-endian word, lowest byte first: B2 0D 00 00 gives 0x0DB2, that is 3506, as the
// test below checks. at + 3 must lie inside b.
quint32 u32(const QByteArray& b, int at)
{
    // Each char goes through quint8 first, so a byte such as 0xF1 does not sign-extend and spill
    // ones into the higher bytes.
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
        | quint32(quint8(b[at + 3])) << 24;
}
// Returns quint32 like u32, so every check can compare against unsigned literals such as 47809u.
quint32 u16(const QByteArray& b, int at) { return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8; }
quint32 u8(const QByteArray& b, int at) { return quint8(b[at]); }

// Offsets of the non-zero bytes of an image, with their values.
std::map<int, int> nonZero(const QByteArray& b)
{
    // An ordered map of offset to value equals the expected map only when both hold the same
    // offsets and values, so a stray non-zero byte anywhere in the image fails the whole
    // comparison.
    std::map<int, int> out;
    for (int i = 0; i < b.size(); ++i) {
        // Values are stored as quint8, so a byte 0xFF is recorded as 255, not -1.
        if (b[i])
            out[i] = quint8(b[i]);
    }
    return out;
}

// Writes tab-indented XML without a declaration. A failed ASSERT here returns from this helper
// only; the caller carries on.
void save(const QString& path, const pugi::xml_document& doc)
{
    ASSERT_TRUE(
        doc.save_file(path.toUtf8().constData(), "\t", pugi::format_default | pugi::format_no_declaration));
}

// Each row becomes one "row" element with its attributes in list order. An empty list still leaves
// the section element in place, which matters because a missing section is an error.
void appendRows(pugi::xml_node section, const QList<Attributes>& rows)
{
    for (const Attributes& row : rows) {
        pugi::xml_node r = section.append_child("row");
        for (const auto& [name, value] : row)
            r.append_attribute(name.toUtf8().constData()).set_value(value.toUtf8().constData());
    }
}

// A project folder whose documents each test writes, and one compiler that
// compiles it again and again.
struct ImageFixture : ::testing::Test {
    // A fresh, empty folder for each test. A document exists only after a helper below has written
    // it.
    QTemporaryDir dir;
    // One compiler serves every build in a test, so a test can show that nothing from an earlier
    // build carries over into the next.
    BankCompiler compiler;

    // The name may hold a subfolder, as in "bin/bank1.bin".
    QString file(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

    // Rewrites ParGen.xml from scratch on each call, one child per element with the value as its
    // text, so an element left out of the list is missing from the document.
    void parGen(const Elements& elements)
    {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("Par_Gen");
        for (const auto& [name, value] : elements)
            root.append_child(name.toUtf8().constData()).text().set(value.toUtf8().constData());
        // The comment is appended to the document after the root element;
        // ConnectionFieldsAndTheFormatStamp expects its "1.001" at bank 1 offset 0x66C.
        doc.append_child(pugi::node_comment).set_value("SW_VERSION = 1.001");
        save(file("ParGen.xml"), doc);
    }

    // Both sections are always written, the downlink one empty by default, since a document
    // without its downlink section fails to compile.
    void rules(const QList<Attributes>& uplink, const QList<Attributes>& downlink = {})
    {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("LoRaWAN_Set_Access");
        appendRows(root.append_child("LoRaWAN_Uplink"), uplink);
        appendRows(root.append_child("LoRaWAN_Downlink"), downlink);
        save(file("LoRaWAN_SetAccess.xml"), doc);
    }

    // As with rules, both sections are always present; the write section is empty by default.
    void objects(const QList<Attributes>& read, const QList<Attributes>& write = {})
    {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("BACnet_to_Modbus");
        appendRows(root.append_child("BACnet_in_Read"), read);
        appendRows(root.append_child("BACnet_in_Write"), write);
        save(file("BACnet_Slave_SetAccess.xml"), doc);
    }

    // Writes the bytes exactly as given, so malformed documents can be set up. WriteOnly truncates
    // an older file, and QFile closes and flushes when f goes out of scope.
    void writeRaw(const char* name, const QByteArray& content)
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Every successful build is expected to give a bank 1 of 2048 bytes and a bank 2 of 75776
    // bytes; a failure stops the calling test with the compiler's message.
    void build()
    {
        QString error;
        ASSERT_TRUE(compiler.Build_Bank_Images(BankImage::Documents::inProject(dir.path()), &error))
            << error.toStdString();
        ASSERT_EQ(compiler.bank1().size(), 2048);
        ASSERT_EQ(compiler.bank2().size(), 75776);
    }
    // These are references into the compiler, so they show the result of the most recent build.
    const QByteArray& b1() const { return compiler.bank1(); }
    const QByteArray& b2() const { return compiler.bank2(); }
};

// Swap is always "N" in these rows.
Attributes object(const char* type, const char* unit, const char* position, const char* bit,
    const char* length, const char* name)
{
    return { { "Data_Type", type }, { "Eng_Unit", unit }, { "Position", position }, { "Bit", bit },
        { "Length", length }, { "Swap", "N" }, { "Mnemonic", name } };
}

// An enabled rule that fires on change and on timer but not on command, with no FPort and an empty
// Mnemonic unless given.
Attributes uplinkRule(const char* start, const char* count, const char* time = "60", const char* port = "")
{
    return { { "Enable", "Y" }, { "StartByte", start }, { "NumByte", count }, { "OnChange", "Y" },
        { "OnCMD", "N" }, { "OnTimer", "Y" }, { "Time", time }, { "FPort", port }, { "Mnemonic", "" } };
}

} // namespace

// No document is written at all, so every value comes from the compiler's defaults.
TEST_F(ImageFixture, ProjectWithoutDocumentsGivesTheInitialImage)
{
    build();
    // The last four bytes of the 2048-byte bank 1 hold 3506, little-endian.
    EXPECT_EQ(b1().mid(0x7FC, 4), bytes("B2 0D 00 00"));
    EXPECT_EQ(u32(b1(), 0x7FC), 3506u);
    // Bank 1: the fixed words, the initial network settings and the two addresses.
    const std::map<int, int> expected1 = {
        { 0x000, 0x90 },
        { 0x001, 0xD0 },
        { 0x002, 0x03 }, // 250000
        { 0x004, 0x90 },
        { 0x005, 0xD0 },
        { 0x006, 0x03 }, // 250000
        { 0x00C, 0x80 },
        { 0x00D, 0x25 }, // 9600
        { 0x028, 192 },
        { 0x029, 168 },
        { 0x02A, 2 },
        { 0x02B, 205 }, // 192.168.2.205
        { 0x02C, 255 },
        { 0x02D, 255 },
        { 0x02E, 255 }, // 255.255.255.0
        { 0x030, 255 },
        { 0x031, 255 },
        { 0x032, 255 },
        { 0x033, 255 }, // no gateway
        { 0x034, 0x10 },
        { 0x035, 0x27 },
        { 0x036, 0x11 },
        { 0x037, 0x27 },
        { 0x038, 0x11 },
        { 0x039, 0x27 },
        { 0x0F9, 0x20 },
        { 0x0FA, 0x08 }, // 0x82000
        { 0x1B4, 8 },
        { 0x1B5, 8 },
        { 0x1B6, 8 },
        { 0x1B7, 8 },
        { 0x1B8, 8 },
        { 0x1B9, 8 },
        { 0x1BA, 8 },
        { 0x1BB, 8 },
        { 0x65E, 0x08 }, // 0x80000
        { 0x7FC, 0xB2 },
        { 0x7FD, 0x0D },
    };
    // Compared as a whole: besides these bytes, all of bank 1 must be zero. The word at 0x0F8
    // reads 0x82000; less 0x80000 that is 0x2000, where bank 2's object slots begin.
    EXPECT_EQ(nonZero(b1()), expected1);
    // Bank 2: data rate 6, payload 1, interval 1, link check 5 and the two table addresses.
    const std::map<int, int> expected2 = {
        { 0x03, 6 },
        { 0x42, 1 },
        { 0x44, 1 },
        { 0x49, 0x04 },
        { 0x4A, 0x08 },
        { 0x4D, 0x10 },
        { 0x4E, 0x08 },
        { 0x55, 5 },
    };
    // Only eight bytes of bank 2 are non-zero. The words at 0x48 and 0x4C read 0x80400 and
    // 0x81000, which less 0x80000 are 0x400 and 0x1000, where the uplink and downlink records are
    // checked below.
    EXPECT_EQ(nonZero(b2()), expected2);

    // Written byte for byte into the project's bin folder.
    QString error;
    // The written files are expected to match the images byte for byte.
    ASSERT_TRUE(compiler.Write_Bank_Files(dir.path(), &error)) << error.toStdString();
    // Each pair holds the path and a copy of the image it must equal.
    for (const auto& [name, image] : { std::pair { "bin/bank1.bin", b1() }, { "bin/bank2.bin", b2() } }) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(f.readAll(), image) << name;
    }
}

// One uplink rule and one read object, with the other document missing.
TEST_F(ImageFixture, FirstUplinkRuleAndFirstAnalogInput)
{
    rules({ uplinkRule("0", "10") });
    objects({ object("Analog Input", "62", "10", "0", "4", "Temp") });
    build();
    // The 12-byte uplink record: start 0 and count 10 as 16-bit words, port 2 at +5 because no
    // FPort option was given, and the period 60 = 0x3C at +8.
    EXPECT_EQ(b2().mid(0x400, 12), bytes("00 00 0A 00 05 02 00 00 3C 00 00 00"));
    // The uplink rule count as a 16-bit word.
    EXPECT_EQ(b2().mid(0x50, 2), bytes("01 00"));
    // The 16-byte slot: position 10 (u32), unit 62 = 0x3E (u16), length 4, direction 0, name
    // address 0x89FF1, row 1 at +12 and bit 0 at +14.
    EXPECT_EQ(b2().mid(0x2000, 16), bytes("0A 00 00 00 3E 00 04 00 F1 9F 08 00 01 00 00 00"));
    // File offset 0x9FF0 is image address 0x89FF0 less 0x80000: an empty name first, then "Temp"
    // with its terminator, which is why the name address above is 0x89FF1.
    EXPECT_EQ(b2().mid(0x9FF0, 6), bytes("00 54 65 6D 70 00"));
    EXPECT_EQ(b1().mid(0x138, 4), bytes("01 00 00 00"));
    // Everything between the single slot and the name area stays zero.
    EXPECT_EQ(nonZero(b2().mid(0x2010, 0x9FF0 - 0x2010)).size(), 0u); // one object only
}

TEST_F(ImageFixture, BACnetTypeChoosesTheAddressSetAndItsFields)
{
    const Elements common = {
        { "Ethernet_IP1", "10" },
        { "Ethernet_IP2", "1" },
        { "Ethernet_IP3", "2" },
        { "Ethernet_IP4", "3" },
        { "Ethernet_SM1", "255" },
        { "Ethernet_SM2", "255" },
        { "Ethernet_SM3", "0" },
        { "Ethernet_SM4", "0" },
        { "Ethernet_GAT1", "10" },
        { "Ethernet_GAT2", "1" },
        { "Ethernet_GAT3", "2" },
        { "Ethernet_GAT4", "254" },
        { "Ethernet_EN_GAT", "1" },
        { "BACnet_IP1", "172" },
        { "BACnet_IP2", "16" },
        { "BACnet_IP3", "5" },
        { "BACnet_IP4", "6" },
        { "BACnet_SM1", "255" },
        { "BACnet_SM2", "240" },
        { "BACnet_SM3", "0" },
        { "BACnet_SM4", "0" },
        { "BACnet_GAT1", "172" },
        { "BACnet_GAT2", "16" },
        { "BACnet_GAT3", "0" },
        { "BACnet_GAT4", "1" },
        { "BACnet_EN_GAT", "1" },
        { "BACnet_PORT", "47809" },
        { "BACnet_NAME_STA", "ipname" },
        { "BACnet_DEV_IDE", "4194303" },
        { "BACnet_Ser_Baudrate", "5" },
        { "BACnet_Ser_Parity", "1" },
        { "BACnet_Ser_ID", "127" },
        { "BACnet_Ser_NAME_STA", "mstpname" },
        { "BACnet_Ser_Max_Master", "100" },
        { "BACnet_Ser_Max_Info_Frames", "50" },
        { "BACnet_Ser_DEV_IDE", "70000" },
        { "BACnet_Ser_Network", "65534" },
    };
    // Bank 1 offsets that only the type-1 fields fill; with type 0 each of them must stay zero.
    const int msTpOffsets[] = { 0x100, 0x101, 0x102, 0x10E, 0x10F, 0x12C, 0x12D, 0x12E, 0x190, 0x191, 0x192,
        0x19C, 0x19D, 0x19E, 0x1A8, 0x1AB };

    Elements ip = common;
    ip.append(std::pair<QString, QString>("BACnet_Type", "0"));
    parGen(ip);
    build();
    // Type 0 takes the BACnet_ address, mask and gateway; the gateway appears because
    // BACnet_EN_GAT is "1".
    EXPECT_EQ(b1().mid(0x028, 12), bytes("AC 10 05 06 FF F0 00 00 AC 10 00 01"));
    EXPECT_EQ(u16(b1(), 0x03A), 47809u);
    EXPECT_EQ(b1().mid(0x050, 16), QByteArray("ipname").leftJustified(16, '\0'));
    EXPECT_EQ(u32(b1(), 0x134), 4194303u);
    for (int at : msTpOffsets)
        EXPECT_EQ(u8(b1(), at), 0u) << std::hex << at;

    Elements msTp = common;
    msTp.append(std::pair<QString, QString>("BACnet_Type", "1"));
    parGen(msTp);
    build();
    // Type 1 switches to the Ethernet_ set, and the port and device identifier at 0x03A and 0x134
    // are left zero.
    EXPECT_EQ(b1().mid(0x028, 12), bytes("0A 01 02 03 FF FF 00 00 0A 01 02 FE"));
    EXPECT_EQ(u16(b1(), 0x03A), 0u);
    EXPECT_EQ(u32(b1(), 0x134), 0u);
    EXPECT_EQ(b1().mid(0x050, 16), QByteArray("mstpname").leftJustified(16, '\0'));
    EXPECT_EQ(u8(b1(), 0x100), 127u);
    EXPECT_EQ(u8(b1(), 0x101), 100u);
    EXPECT_EQ(u8(b1(), 0x102), 50u);
    EXPECT_EQ(u16(b1(), 0x10E), 65534u);
    EXPECT_EQ(u32(b1(), 0x12C), 70000u);
    // Baud code 5 becomes 115200 bits per second, written in two places; parity 1 becomes 2, also
    // in two places.
    EXPECT_EQ(u32(b1(), 0x19C), 115200u);
    EXPECT_EQ(u32(b1(), 0x190), 115200u);
    EXPECT_EQ(u8(b1(), 0x1AB), 2u);
    EXPECT_EQ(u8(b1(), 0x1A8), 2u);

    // A type that is neither leaves the Ethernet set and no BACnet fields.
    Elements other = common;
    // Type 2 keeps the Ethernet_ addresses yet fills neither the port, nor the serial rate, nor
    // the name.
    other.append(std::pair<QString, QString>("BACnet_Type", "2"));
    parGen(other);
    build();
    EXPECT_EQ(b1().mid(0x028, 4), bytes("0A 01 02 03"));
    EXPECT_EQ(u16(b1(), 0x03A), 0u);
    EXPECT_EQ(u32(b1(), 0x19C), 0u);
    EXPECT_EQ(u32(b1(), 0x050), 0u);
}

TEST_F(ImageFixture, GatewayOnlyWithItsFlagExactlyOne)
{
    // Each type reads its gateway from its own prefix and its own flag.
    for (const auto& [type, prefix, flag] : { std::tuple { "0", "BACnet_", "BACnet_EN_GAT" },
             std::tuple { "1", "Ethernet_", "Ethernet_EN_GAT" } }) {
        // Only the text "1" turns the gateway on; "0", "true" and an empty text all give FF FF FF
        // FF.
        for (const auto& [flagText, expected] : { std::pair { "1", "0A 00 00 01" }, { "0", "FF FF FF FF" },
                 { "true", "FF FF FF FF" }, { "", "FF FF FF FF" } }) {
            const QString p = QString::fromLatin1(prefix);
            parGen({ { "BACnet_Type", type }, { p + "GAT1", "10" }, { p + "GAT2", "0" }, { p + "GAT3", "0" },
                { p + "GAT4", "1" }, { flag, flagText } });
            build();
            EXPECT_EQ(b1().mid(0x030, 4), bytes(expected)) << flag << " = " << flagText;
        }
    }
    // A missing flag counts as not set; missing octets take their defaults.
    parGen({ { "BACnet_Type", "0" }, { "BACnet_EN_GAT", "1" } });
    build();
    EXPECT_EQ(b1().mid(0x028, 12), bytes("C0 A8 00 05 FF FF FF 00 C0 A8 00 01"));
    parGen({ { "BACnet_Type", "0" } });
    build();
    EXPECT_EQ(b1().mid(0x030, 4), bytes("FF FF FF FF"));
}

TEST_F(ImageFixture, ConnectionFieldsAndTheFormatStamp)
{
    const Elements dns = {
        { "Eth_Conn_Device_Name", "host-name-of-forty-characters-0123456789" },
        { "Eth_Conn_DHCP_Cable", "1" }, { "Eth_Conn_DHCP_WiFi", "1" }, { "Eth_Conn_Enable_DNS", "1" },
        { "Eth_Conn_Primary_DNS1", "1" }, { "Eth_Conn_Primary_DNS2", "2" }, { "Eth_Conn_Primary_DNS3", "3" },
        { "Eth_Conn_Primary_DNS4", "4" }, { "Eth_Conn_Secondary_DNS1", "5" },
        { "Eth_Conn_Secondary_DNS2", "6" },
        { "Eth_Conn_Secondary_DNS3", "7" }, // the fourth octet is missing: its default 4
    };
    parGen(dns);
    build();
    // The version text from the comment that parGen appends after the root element.
    EXPECT_EQ(b1().mid(0x66C, 8), bytes("31 2E 30 30 31 00 00 00")); // "1.001"
    // The forty-character device name is cut to 31 characters, leaving the terminator inside the
    // 32-byte field.
    EXPECT_EQ(b1().mid(0x514, 32), QByteArray("host-name-of-forty-characters-0").leftJustified(32, '\0'));
    // The word reads 3 with both DHCP elements "1" and 0 once neither is exactly "1".
    EXPECT_EQ(u16(b1(), 0x4E8), 3u);
    EXPECT_EQ(b1().mid(0x58C, 4), bytes("01 02 03 04"));
    // Secondary DNS: 5, 6 and 7 as given, then 4 for the missing fourth octet.
    EXPECT_EQ(b1().mid(0x53C, 4), bytes("05 06 07 04"));
    // These two values are present although no element for them is written here.
    EXPECT_EQ(u32(b1(), 0x1A4), 19200u);
    EXPECT_EQ(u8(b1(), 0x1B3), 1u);
    // The device name that is present but empty stays empty; missing it is "devicename1".
    EXPECT_EQ(b1().mid(0x050, 16), QByteArray("devicename1").leftJustified(16, '\0'));

    // The same compiler, DNS now off and DHCP words not exactly "1".
    Elements off = dns;
    // Indices follow the order of dns: 1 is DHCP_Cable, 2 DHCP_WiFi, 3 Enable_DNS. "01" and "true"
    // are not exactly "1".
    off[1].second = "01";
    off[2].second = "true";
    off[3].second = "0";
    off.append(std::pair<QString, QString>("BACnet_NAME_STA", ""));
    parGen(off);
    build();
    // With DNS off, both DNS addresses are written as zero even though their octets are still
    // given.
    EXPECT_EQ(b1().mid(0x58C, 4), bytes("00 00 00 00"));
    EXPECT_EQ(b1().mid(0x53C, 4), bytes("00 00 00 00"));
    EXPECT_EQ(u16(b1(), 0x4E8), 0u);
    EXPECT_EQ(b1().mid(0x050, 16), QByteArray(16, '\0'));
}

TEST_F(ImageFixture, LoRaWANHeaderValues)
{
    struct Case {
        const char* element;
        const char* text; // nullptr: the element is missing
        int offset;
        int expected;
    };
    // Data rate: the leading number is taken, while "12", a text not starting with a digit and a
    // missing element all give 0. The band ignores case and blanks, and an unknown one gives 0.
    // Transmission type matches "Confirmed" only in that spelling. Unreadable or missing numbers
    // give their defaults: payload 1, sub-band 1, link check 5, interval 1.
    const Case cases[] = {
        { "LoRa_DataRate", "10 - LoRa: SF10/500kHz 3900 [bit/s]", 0x03, 10 },
        { "LoRa_DataRate", "3\t- LoRa: SF9/125kHz 1760 [bit/s]", 0x03, 3 },
        { "LoRa_DataRate", "0\t- LoRa: SF12/125kHz 250 [bit/s]", 0x03, 0 },
        { "LoRa_DataRate", "12", 0x03, 0 },
        { "LoRa_DataRate", "x - LoRa", 0x03, 0 },
        { "LoRa_DataRate", nullptr, 0x03, 0 },
        { "LoRa_RF_Band", "us915-hybrid", 0x00, 9 },
        { "LoRa_RF_Band", " EU868 ", 0x00, 5 },
        { "LoRa_RF_Band", "IN865", 0x00, 7 },
        { "LoRa_RF_Band", "EU433", 0x00, 0 },
        { "LoRa_Network_Type", "Public", 0x01, 1 },
        { "LoRa_Network_Type", "Private", 0x01, 0 },
        { "LoRa_Transmission_Type", "Confirmed", 0x41, 1 },
        { "LoRa_Transmission_Type", "confirmed", 0x41, 0 },
        { "LoRa_Adaptive_DataRate", "1", 0x40, 1 },
        { "LoRa_Payload_Size", "242", 0x42, 242 },
        { "LoRa_Payload_Size", "abc", 0x42, 1 },
        { "LoRa_FPort", " variable", 0x43, 1 },
        { "LoRa_FPort", "Fixed", 0x43, 0 },
        { "LoRa_Frequency_SubBand", "8", 0x54, 8 },
        { "LoRa_Frequency_SubBand", nullptr, 0x54, 1 },
        { "LoRa_LNCHECK", "60", 0x55, 60 },
        { "LoRa_LNCHECK", "", 0x55, 5 },
        { "LoRa_Transmit_Interval", nullptr, 0x44, 1 },
    };
    for (const Case& c : cases) {
        // Each case writes a parameter document holding that one element, or none, so every other
        // byte keeps its default.
        parGen(c.text ? Elements { { c.element, c.text } } : Elements {});
        build();
        EXPECT_EQ(int(u8(b2(), c.offset)), c.expected)
            << c.element << " = " << (c.text ? c.text : "(missing)");
    }
}

TEST_F(ImageFixture, KeysFollowTheActivationMethod)
{
    const Elements keys = {
        { "LoRa_Device_Address", "1A2B3" },
        { "LoRa_JoinEUI", "0102030405060708" },
        { "LoRa_Network_Session_Key", "ABC" },
        { "LoRa_Application_Session_Key", "ZZ12" },
        { "LoRa_Application_Key", "00112233445566778899AABBCCDDEEFF" },
    };
    Elements abp = keys;
    abp.append(std::pair<QString, QString>("LoRa_Activation_Method", "Activation by Personalization [ABP]"));
    parGen(abp);
    build();
    // ABP writes 0 at 0x02 and fills the device address and both session keys, but not the
    // application key.
    EXPECT_EQ(u8(b2(), 0x02), 0u);
    // "1A2B3" has an odd digit count; it is read right-aligned, giving 00 01 A2 B3.
    EXPECT_EQ(b2().mid(0x04, 4), bytes("00 01 A2 B3"));
    EXPECT_EQ(b2().mid(0x08, 8), bytes("01 02 03 04 05 06 07 08"));
    EXPECT_EQ(b2().mid(0x10, 16), bytes("00000000000000000000000000000ABC"));
    // Reading stops at "ZZ", which is no hex pair, so only "12" lands, at the right-hand end of
    // the 16 bytes.
    EXPECT_EQ(b2().mid(0x20, 16), bytes("00000000000000000000000000000012")); // "ZZ" is no hex pair
    EXPECT_EQ(b2().mid(0x30, 16), QByteArray(16, '\0'));

    Elements otaa = keys;
    otaa.append(std::pair<QString, QString>("LoRa_Activation_Method", "Over-the-Air Activation [OTAA]"));
    parGen(otaa);
    build();
    // OTAA writes 1 at 0x02, clears the address and the session keys and writes the application
    // key; the JoinEUI is the same in both methods.
    EXPECT_EQ(u8(b2(), 0x02), 1u);
    EXPECT_EQ(b2().mid(0x04, 4), QByteArray(4, '\0'));
    EXPECT_EQ(b2().mid(0x08, 8), bytes("01 02 03 04 05 06 07 08"));
    EXPECT_EQ(b2().mid(0x10, 32), QByteArray(32, '\0'));
    EXPECT_EQ(b2().mid(0x30, 16), bytes("00112233445566778899AABBCCDDEEFF"));

    // With no activation method element the device address is still written: "ABC" gives 00 00 0A
    // BC.
    parGen({ { "LoRa_Device_Address", "ABC" } });
    build();
    EXPECT_EQ(b2().mid(0x04, 4), bytes("00 00 0A BC"));
}

TEST_F(ImageFixture, SerialBaudRateAndParityConversions)
{
    struct Case {
        const char* baud; // nullptr: missing
        quint32 bitsPerSecond;
    };
    // Codes 0, 1, 4 and 5 map to their rates; 7 and -1 give 9600, while a missing or unreadable
    // code gives 57600.
    for (const Case& c : { Case { "0", 9600 }, Case { "1", 19200 }, Case { "4", 76800 }, Case { "5", 115200 },
             Case { "7", 9600 }, Case { "-1", 9600 }, Case { nullptr, 57600 }, Case { "x", 57600 } }) {
        Elements e = { { "BACnet_Type", "1" } };
        if (c.baud)
            e.append(std::pair<QString, QString>("BACnet_Ser_Baudrate", c.baud));
        parGen(e);
        build();
        EXPECT_EQ(u32(b1(), 0x19C), c.bitsPerSecond) << (c.baud ? c.baud : "(missing)");
        EXPECT_EQ(u32(b1(), 0x190), c.bitsPerSecond);
    }
    // Parity 1 and 2 both give 2, 9 passes through as 9, and "none" gives 0.
    for (const auto& [parity, code] :
        { std::pair { "0", 0u }, { "1", 2u }, { "2", 2u }, { "9", 9u }, { "none", 0u } }) {
        parGen({ { "BACnet_Type", "1" }, { "BACnet_Ser_Parity", parity } });
        build();
        EXPECT_EQ(u8(b1(), 0x1AB), code) << parity;
        EXPECT_EQ(u8(b1(), 0x1A8), code) << parity;
    }
}

TEST_F(ImageFixture, RuleTablesAreRebuiltOnEveryCompilation)
{
    QList<Attributes> ten;
    for (int i = 0; i < 10; ++i)
        ten.append(uplinkRule(QByteArray::number(i * 10).constData(), "8", "30", "9"));
    // "Variable" makes each record carry its rule's own FPort, so record 9 holds 9 at +5.
    parGen({ { "LoRa_FPort", "Variable" } });
    rules(ten, ten);
    build();
    EXPECT_EQ(u16(b2(), 0x50), 10u);
    EXPECT_EQ(u16(b2(), 0x52), 10u);
    // Record 9 starts at 0x400 + 9 * 12; its port byte lies 5 further on.
    EXPECT_EQ(u8(b2(), 0x400 + 9 * 12 + 5), 9u);

    // Rewriting ParGen.xml without LoRa_FPort brings back the fixed port.
    parGen({}); // fixed port
    rules(ten.mid(0, 3), ten.mid(0, 3));
    build();
    EXPECT_EQ(u16(b2(), 0x50), 3u);
    EXPECT_EQ(u16(b2(), 0x52), 3u);
    EXPECT_EQ(u8(b2(), 0x400 + 2 * 12 + 5), 2u); // fixed port: always 2
    // Each table has room for 256 records of 12 bytes: 0x400 + 256 * 12 = 0x1000, where the
    // downlink table starts. The records left by the earlier ten-rule build must now be zero.
    EXPECT_EQ(nonZero(b2().mid(0x400 + 3 * 12, 253 * 12)).size(), 0u);
    EXPECT_EQ(nonZero(b2().mid(0x1000 + 3 * 12, 253 * 12)).size(), 0u);
    // Downlink records carry no trigger bits and no period.
    EXPECT_EQ(b2().mid(0x1000 + 12, 12), bytes("0A 00 08 00 00 02 00 00 00 00 00 00"));
}

TEST_F(ImageFixture, RuleRowsTakenAndTheirDefaults)
{
    parGen({ { "LoRa_FPort", "VARIABLE" } });
    // Row one has blanks and lower case in Enable and the trigger flags; row two is disabled; row
    // three has no Enable and unreadable numbers.
    rules(
        {
            { { "Enable", " y " }, { "StartByte", "1" }, { "NumByte", "2" }, { "OnChange", "y" },
                { "OnCMD", "Y" }, { "OnTimer", " Y" }, { "Time", "45" }, { "FPort", "223" } },
            { { "Enable", "N" }, { "StartByte", "99" } },
            { { "StartByte", "x" }, { "NumByte", "" } }, // Enable missing: taken; numbers take their defaults
        },
        { { { "Enable", "Y" }, { "StartByte", "1536" }, { "NumByte", "3" } } });
    build();
    // The disabled row is not counted, so two of the three rows are taken.
    EXPECT_EQ(u16(b2(), 0x50), 2u);
    // FPort 223 = 0xDF and period 45 = 0x2D.
    EXPECT_EQ(b2().mid(0x400, 12), bytes("01 00 02 00 03 DF 00 00 2D 00 00 00"));
    // The row with no Enable: start and count 0, no triggers, port 2 although the FPort option is
    // variable, and the default period 30 = 0x1E.
    EXPECT_EQ(b2().mid(0x40C, 12), bytes("00 00 00 00 00 02 00 00 1E 00 00 00"));
    EXPECT_EQ(u16(b2(), 0x52), 1u);
    // Start 1536 = 0x0600, written little-endian as 00 06.
    EXPECT_EQ(b2().mid(0x1000, 12), bytes("00 06 03 00 00 02 00 00 00 00 00 00"));
}

TEST_F(ImageFixture, ObjectsGroupedByTypeWithRowNumbers)
{
    objects(
        {
            object("Analog Value", "62", "0", "0", "4", "av"),
            object("Analog Input", "95", "4", "0", "2", "ai"),
            object("Foo", "0", "0", "0", "1", "unknown"), // left out, but counted as a row
            object("DATETIME VALUE", "0", "8", "0", "8", "dt"),
            object("Binary Input", "95", "20", "3", "", "bi"), // the image needs a Length everywhere
        },
        {
            object("analog out", "98", "1499", "0", "4", "ao"),
            object("Analog Value", "62", "100", "0", "4", ""),
        });
    // The first set fails as a whole because the Binary Input row has an empty Length.
    QString error;
    EXPECT_FALSE(compiler.Build_Bank_Images(BankImage::Documents::inProject(dir.path()), &error));
    EXPECT_TRUE(error.contains("Length")) << error.toStdString();

    objects(
        {
            object("Analog Value", "62", "0", "0", "4", "av"),
            object("Analog Input", "95", "4", "0", "2", "ai"),
            object("Foo", "0", "0", "0", "1", "unknown"),
            object("DATETIME VALUE", "0", "8", "0", "8", "dt"),
            object("Binary Input", "95", "20", "x", "1", "bi"),
        },
        {
            object("analog out", "98", "1499", "0", "4", "ao"),
            object("Analog Value", "70000", "100", "0", "4", ""),
        });
    // Now Bit "x" and unit 70000 are accepted; row numbers run through read rows 1 to 5 and on
    // into write rows 6 and 7.
    build();
    // The fields each 16-byte slot is expected to hold.
    struct Slot {
        int position, unit, length, direction, row, bit;
        const char* name;
    };
    // ANALOG INPUT, ANALOG OUT, BINARY INPUT, DATETIME VALUE, then ANALOG VALUE (read before write).
    const Slot placed[] = {
        { 4, 95, 2, 0, 2, 0, "ai" },
        { 1499, 98, 4, 1, 6, 0, "ao" },
        { 20, 95, 1, 0, 5, 0, "bi" },
        { 8, 0, 8, 0, 4, 0, "dt" },
        { 0, 62, 4, 0, 1, 0, "av" },
        { 100, 70000 & 0xFFFF, 4, 1, 7, 0, "" },
    };
    // Names are laid out in slot order, starting just after the empty name at 0x89FF0.
    quint32 nameAddress = 0x89FF1;
    for (int i = 0; i < int(std::size(placed)); ++i) {
        const Slot& s = placed[i];
        const int at = 0x2000 + 16 * i;
        EXPECT_EQ(u32(b2(), at), quint32(s.position)) << i;
        EXPECT_EQ(u16(b2(), at + 4), quint32(s.unit)) << i;
        EXPECT_EQ(u8(b2(), at + 6), quint32(s.length)) << i;
        EXPECT_EQ(u8(b2(), at + 7), quint32(s.direction)) << i;
        EXPECT_EQ(u16(b2(), at + 12), quint32(s.row)) << i;
        EXPECT_EQ(u8(b2(), at + 14), quint32(s.bit)) << i;
        // A named slot points at its own name; each name is followed by its terminator and the
        // next name starts right after it.
        if (*s.name) {
            EXPECT_EQ(u32(b2(), at + 8), nameAddress) << i;
            // Image address minus 0x80000 is the file offset: 0x89FF1 is found at 0x9FF1.
            const int file = int(nameAddress - 0x80000);
            EXPECT_EQ(b2().mid(file, int(strlen(s.name)) + 1), QByteArray(s.name, int(strlen(s.name)) + 1))
                << i;
            nameAddress += quint32(strlen(s.name)) + 1;
        } else {
            EXPECT_EQ(u32(b2(), at + 8), 0x89FF0u) << i; // the empty name at the string base
        }
    }
    // A seventh slot would start here; its position word must be zero.
    EXPECT_EQ(u32(b2(), 0x2000 + 16 * 6), 0u); // nothing after the last object
    // Bank 1 counts; 0x140 reads 2, and only Analog Value has two placed objects, while the "Foo"
    // row is counted nowhere.
    const std::map<int, quint32> counts
        = { { 0x138, 1 }, { 0x13C, 1 }, { 0x140, 2 }, { 0x144, 1 }, { 0x154, 1 }, { 0x700, 0 } };
    for (const auto& [offset, count] : counts)
        EXPECT_EQ(u32(b1(), offset), count) << std::hex << offset;
}

TEST_F(ImageFixture, NameAreaFollowsTheSlotCount)
{
    const char* forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    struct Case {
        const char* option;
        quint32 stringBase;
        int nameLimit;
    };
    // Option 0 puts the names at 0x89FF0 and cuts them at 16 characters; option 1 puts them at
    // 0x85FF0 and cuts them at 32.
    for (const Case& c : { Case { "0", 0x89FF0, 16 }, Case { "1", 0x85FF0, 32 } }) {
        SCOPED_TRACE(c.option);
        parGen({ { "BACnet_Desc_Chars_Limit", c.option } });
        objects({ object("Analog Input", "62", "0", "0", "4", ""),
            object("Analog Input", "62", "4", "0", "4", forty),
            object("Analog Input", "62", "8", "0", "4", "x") });
        build();
        const int area = int(c.stringBase - 0x80000);
        EXPECT_EQ(u32(b2(), 0x2000 + 8), c.stringBase);
        EXPECT_EQ(u32(b2(), 0x2010 + 8), c.stringBase + 1);
        EXPECT_EQ(
            b2().mid(area, c.nameLimit + 2), QByteArray(1, '\0') + QByteArray(forty, c.nameLimit) + '\0');
        // The third name follows the empty name (1 byte) and the cut name with its terminator: for
        // option 0 that is 0x89FF0 + 1 + 16 + 1 = 0x8A002.
        EXPECT_EQ(u32(b2(), 0x2020 + 8), c.stringBase + 1 + quint32(c.nameLimit) + 1);
        // Slots end where the area starts; the area and the fill reach the end of the file.
        EXPECT_EQ(nonZero(b2().mid(0x2030, area - 0x2030)).size(), 0u);
        // The names fill nameLimit + 4 bytes: 1 for the empty one, nameLimit + 1 for the cut one,
        // 2 for "x".
        EXPECT_EQ(nonZero(b2().mid(area + c.nameLimit + 4, 75776 - area - c.nameLimit - 4)).size(), 0u);
    }
}

TEST_F(ImageFixture, AbandonedCompilationWritesNothing)
{
    // An earlier update left its files.
    build();
    QString error;
    ASSERT_TRUE(compiler.Write_Bank_Files(dir.path(), &error));
    QFile old1(file("bin/bank1.bin"));
    ASSERT_TRUE(old1.open(QIODevice::ReadOnly));
    const QByteArray before = old1.readAll();
    old1.close();

    // The smallest documents that compile, so that each case breaks only one of them.
    const QByteArray wellFormedObjects
        = R"(<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write/></BACnet_to_Modbus>)";
    const QByteArray wellFormedRules
        = R"(<LoRaWAN_Set_Access><LoRaWAN_Uplink/><LoRaWAN_Downlink/></LoRaWAN_Set_Access>)";
    struct Case {
        const char* name;
        const char* document;
        QByteArray content;
        const char* errorMentions;
    };
    const Case cases[] = {
        { "parameters not well-formed", "ParGen.xml", "<Par_Gen><BACnet_Type>1</Par_Gen>", "ParGen.xml" },
        { "rules not well-formed", "LoRaWAN_SetAccess.xml", "<LoRaWAN_Set_Access>", "LoRaWAN_SetAccess.xml" },
        { "no downlink section", "LoRaWAN_SetAccess.xml",
            "<LoRaWAN_Set_Access><LoRaWAN_Uplink/></LoRaWAN_Set_Access>", "LoRaWAN_Downlink" },
        { "objects not well-formed", "BACnet_Slave_SetAccess.xml", "<BACnet_to_Modbus",
            "BACnet_Slave_SetAccess.xml" },
        { "no write section", "BACnet_Slave_SetAccess.xml",
            "<BACnet_to_Modbus><BACnet_in_Read/></BACnet_to_Modbus>", "BACnet_in_Write" },
        { "row without Length", "BACnet_Slave_SetAccess.xml",
            R"(<BACnet_to_Modbus><BACnet_in_Read><row Data_Type="Analog Input" Eng_Unit="62" Position="1" Bit="0" Mnemonic="a"/></BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>)",
            "Length" },
        { "position not an integer", "BACnet_Slave_SetAccess.xml",
            R"(<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write><row Data_Type="Analog Out" Eng_Unit="62" Position="1.5" Bit="0" Length="4" Mnemonic="a"/></BACnet_in_Write></BACnet_to_Modbus>)",
            "Position" },
        { "unit not an integer", "BACnet_Slave_SetAccess.xml",
            R"(<BACnet_to_Modbus><BACnet_in_Read><row Data_Type="Foo" Eng_Unit="" Position="1" Bit="0" Length="4" Mnemonic="a"/></BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>)",
            "Eng_Unit" },
    };
    // Each case restores the two good documents and removes ParGen.xml, which the empty-project
    // test shows is not needed, then writes the one bad document.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw("LoRaWAN_SetAccess.xml", wellFormedRules);
        writeRaw("BACnet_Slave_SetAccess.xml", wellFormedObjects);
        QFile::remove(file("ParGen.xml"));
        writeRaw(c.document, c.content);
        error.clear();
        // compileProjectBanks reports failure with a message naming the bad file or section, and
        // the old bank files stay as they were.
        EXPECT_FALSE(compileProjectBanks(dir.path(), &error));
        EXPECT_TRUE(error.contains(c.errorMentions)) << error.toStdString();
        EXPECT_TRUE(compiler.bank1().size() == 2048); // the other compiler is untouched
        QFile now(file("bin/bank1.bin"));
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        // Bank 1 is unchanged and bank 2 is still there after every failed case.
        EXPECT_EQ(now.readAll(), before);
        EXPECT_TRUE(QFile::exists(file("bin/bank2.bin")));
    }

    // The compiler that failed holds no images, so nothing can be written from it.
    EXPECT_FALSE(compiler.Build_Bank_Images(BankImage::Documents::inProject(dir.path()), &error));
    EXPECT_TRUE(compiler.bank1().isEmpty());
    EXPECT_FALSE(compiler.Write_Bank_Files(dir.path(), &error));
}

TEST_F(ImageFixture, BankFilesReplaceTheWholeOldPair)
{
    // The pair is written into a new folder that replaces "bin": what stood
    // in a bank file's place cannot leave one old bank beside a new one.
    build();
    QString error;
    ASSERT_TRUE(compiler.Write_Bank_Files(dir.path(), &error));
    // A folder now stands where bank2.bin was.
    QFile::remove(file("bin/bank2.bin"));
    ASSERT_TRUE(QDir().mkpath(file("bin/bank2.bin"))); // a folder in the file's place

    parGen({ { "BACnet_Type", "1" } });
    build();
    // Writing still succeeds and both files hold the new images.
    ASSERT_TRUE(compiler.Write_Bank_Files(dir.path(), &error)) << error.toStdString();
    for (const auto& [name, image] : { std::pair { "bin/bank1.bin", compiler.bank1() },
             std::pair { "bin/bank2.bin", compiler.bank2() } }) {
        QFile now(file(name));
        ASSERT_TRUE(now.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(now.readAll(), image);
    }
    // Afterwards the project holds no other folder whose name starts with "bin".
    EXPECT_EQ(QDir(dir.path()).entryList({ QStringLiteral("bin*") }, QDir::Dirs),
        QStringList { QStringLiteral("bin") });

    // A project folder that is gone: the reason is given.
    EXPECT_FALSE(compiler.Write_Bank_Files(file("gone"), &error));
    // The error text includes the system's own wording for a missing file or folder.
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << error.toStdString();
}
