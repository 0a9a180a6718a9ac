#pragma once
#include "bacnet/ObjectTypes.h"
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>

// Where each value sits in the two bank images. The compiler writes the
// images through these names and `cadrix-cli dump` reads them back through
// the same ones, so the two cannot disagree on an offset.
namespace BankLayout {

inline constexpr int Bank1Size = 2048;
inline constexpr int Bank2Size = 75776;
// Where the update tool loads each bank; addresses inside the images follow from these.
inline constexpr quint32 Bank1LoadAddress = 0x07000;
inline constexpr quint32 Bank2LoadAddress = 0x80000;

enum class Kind {
    Number, // little-endian unsigned integer of 1, 2 or 4 bytes
    Address, // four octets, first octet first
    Chars, // one character per byte up to the first zero
    Hex, // bytes shown as hexadecimal digits, first byte first
    Bytes, // each byte as a number
};

// A value of an image or of a record: offset from the start of its image or
// record, size in bytes, how its bytes are read, and its name in the dump.
struct Field {
    int offset;
    int size;
    Kind kind;
    const char* name;
};

using enum Kind;

// Bank 1: the general parameter record.
namespace Bank1 {
inline constexpr Field FixedWord000 { 0x000, 4, Number, "fixed_word_000" };
inline constexpr Field FixedWord004 { 0x004, 4, Number, "fixed_word_004" };
inline constexpr Field FixedWord008 { 0x008, 4, Number, "fixed_word_008" };
inline constexpr Field FixedWord00C { 0x00C, 4, Number, "fixed_word_00C" };
inline constexpr Field DeviceIpAddress { 0x028, 4, Address, "device_ip_address" };
inline constexpr Field SubnetMask { 0x02C, 4, Address, "subnet_mask" };
inline constexpr Field DefaultGateway { 0x030, 4, Address, "default_gateway" };
inline constexpr Field FixedPort034 { 0x034, 2, Number, "fixed_port_034" };
inline constexpr Field FixedPort036 { 0x036, 2, Number, "fixed_port_036" };
inline constexpr Field FixedPort038 { 0x038, 2, Number, "fixed_port_038" };
inline constexpr Field BACnetIpUdpPort { 0x03A, 2, Number, "bacnet_ip_udp_port" };
inline constexpr Field BACnetDeviceName { 0x050, 16, Chars, "bacnet_device_name" };
inline constexpr Field ObjectTableAddress { 0x0F8, 4, Number, "object_table_address" };
inline constexpr Field MsTpMacAddress { 0x100, 1, Number, "mstp_mac_address" };
inline constexpr Field MsTpMaxMaster { 0x101, 1, Number, "mstp_max_master" };
inline constexpr Field MsTpMaxInfoFrames { 0x102, 1, Number, "mstp_max_info_frames" };
inline constexpr Field MsTpNetworkNumber { 0x10E, 2, Number, "mstp_network_number" };
inline constexpr Field MsTpDeviceInstance { 0x12C, 4, Number, "mstp_device_instance" };
inline constexpr Field BACnetIpDeviceInstance { 0x134, 4, Number, "bacnet_ip_device_instance" };
inline constexpr Field MsTpBaudRateCopy { 0x190, 4, Number, "mstp_baud_rate_copy" };
inline constexpr Field MsTpBaudRate { 0x19C, 4, Number, "mstp_baud_rate" };
inline constexpr Field FixedBaudWord { 0x1A4, 4, Number, "fixed_baud_word" };
inline constexpr Field MsTpParityCopy { 0x1A8, 1, Number, "mstp_parity_copy" };
inline constexpr Field MsTpParity { 0x1AB, 1, Number, "mstp_parity" };
inline constexpr Field FixedByte1B3 { 0x1B3, 1, Number, "fixed_byte_1B3" };
inline constexpr Field FixedBytes1B4 { 0x1B4, 8, Bytes, "fixed_bytes_1B4" };
inline constexpr Field DhcpFlags { 0x4E8, 2, Number, "dhcp_flags" };
inline constexpr Field HostName { 0x514, 32, Chars, "host_name" };
inline constexpr Field SecondaryDns { 0x53C, 4, Address, "secondary_dns" };
inline constexpr Field PrimaryDns { 0x58C, 4, Address, "primary_dns" };
inline constexpr Field LoRaWANBlockAddress { 0x65C, 4, Number, "lorawan_block_address" };
inline constexpr Field FormatStamp { 0x66C, 8, Chars, "format_stamp" };
// The sum of every byte before it closes the record.
inline constexpr Field Checksum { 0x7FC, 4, Number, "checksum" };

// In the order of the layout, without the object counts and the checksum.
inline constexpr Field Fields[] = { FixedWord000, FixedWord004, FixedWord008, FixedWord00C, DeviceIpAddress,
    SubnetMask, DefaultGateway, FixedPort034, FixedPort036, FixedPort038, BACnetIpUdpPort, BACnetDeviceName,
    ObjectTableAddress, MsTpMacAddress, MsTpMaxMaster, MsTpMaxInfoFrames, MsTpNetworkNumber,
    MsTpDeviceInstance, BACnetIpDeviceInstance, MsTpBaudRateCopy, MsTpBaudRate, FixedBaudWord, MsTpParityCopy,
    MsTpParity, FixedByte1B3, FixedBytes1B4, DhcpFlags, HostName, SecondaryDns, PrimaryDns,
    LoRaWANBlockAddress, FormatStamp };
} // namespace Bank1

// The object types in the order the object table groups them, with the
// offset of each type's count (four bytes) in bank 1.
struct ObjectTypeCount {
    ObjectTypes::Id type;
    int countOffset;
};
inline constexpr ObjectTypeCount ObjectOrder[19] = {
    { ObjectTypes::Id::AnalogInput, 0x138 },
    { ObjectTypes::Id::AnalogOut, 0x13C },
    { ObjectTypes::Id::BinaryInput, 0x144 },
    { ObjectTypes::Id::BinaryOut, 0x148 },
    { ObjectTypes::Id::LargeAnalogValue, 0x150 },
    { ObjectTypes::Id::DatetimeValue, 0x154 },
    { ObjectTypes::Id::PositiveIntegerValue, 0x158 },
    { ObjectTypes::Id::CharacterstringValue, 0x15C },
    { ObjectTypes::Id::IntegerValue, 0x160 },
    { ObjectTypes::Id::MultiStateInput, 0x164 },
    { ObjectTypes::Id::MultiStateOutput, 0x168 },
    { ObjectTypes::Id::MultiStateValue, 0x16C },
    { ObjectTypes::Id::AnalogValue, 0x140 },
    { ObjectTypes::Id::BinaryValue, 0x14C },
    { ObjectTypes::Id::LifeSafetyPoint, 0x170 },
    { ObjectTypes::Id::LifeSafetyZone, 0x174 },
    { ObjectTypes::Id::AccessDoor, 0x178 },
    { ObjectTypes::Id::Accumulator, 0x17C },
    { ObjectTypes::Id::OctetString, 0x700 },
};
static_assert(std::size(ObjectOrder) == ObjectTypes::Count, "every type has its place in the object table");

// The type's place in ObjectOrder: its letters a to z in capitals match the
// stored name in capitals exactly; anything else is placed nowhere (-1). The
// type is UTF-8 (std::string_view) or UTF-16 (QStringView): a character
// beyond ASCII matches no name either way.
template <class View> int objectTypeIndex(View type)
{
    const auto upper = [](char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    const auto code = [](auto c) {
        if constexpr (std::is_same_v<decltype(c), QChar>)
            return char32_t(c.unicode());
        else
            return char32_t(static_cast<unsigned char>(c));
    };
    for (size_t t = 0; t < std::size(ObjectOrder); ++t) {
        const std::string_view name(ObjectTypes::of(ObjectOrder[t].type).stored);
        if (size_t(type.size()) == name.size()
            && std::equal(type.begin(), type.end(), name.begin(),
                [&](auto c, char n) { return upper(code(c)) == upper(char32_t(n)); }))
            return int(t);
    }
    return -1;
}

// Bank 2: the LoRaWAN header, the two rule tables, the object table and,
// behind its slots, the name strings of the objects.
inline constexpr int HeaderSize = 88;
inline constexpr int UplinkTableOffset = 0x0400;
inline constexpr int DownlinkTableOffset = 0x1000;
inline constexpr int RuleRecords = 256;
inline constexpr int RuleRecordSize = 12;
inline constexpr int ObjectTableOffset = 0x2000;
inline constexpr int ObjectRecordSize = 16;
inline constexpr int NameAreaSize = 34816;
// Slots of the object table: fewer with the 32-character names.
inline constexpr int SlotsShortNames = 2047;
inline constexpr int SlotsLongNames = 1023;

// Device address of a byte of bank 2.
inline constexpr quint32 bank2Address(int fileOffset) { return Bank2LoadAddress + quint32(fileOffset); }
// Device address of the name area when the table has slotCount slots.
inline constexpr quint32 nameAreaAddress(int slotCount)
{
    return bank2Address(ObjectTableOffset + ObjectRecordSize * slotCount);
}

namespace Header {
inline constexpr Field BandCode { 0x00, 1, Number, "band_code" };
inline constexpr Field NetworkType { 0x01, 1, Number, "network_type" };
inline constexpr Field ActivationMethod { 0x02, 1, Number, "activation_method" };
inline constexpr Field DataRate { 0x03, 1, Number, "data_rate" };
inline constexpr Field DeviceAddress { 0x04, 4, Hex, "device_address" };
inline constexpr Field JoinEui { 0x08, 8, Hex, "join_eui" };
inline constexpr Field NetworkSessionKey { 0x10, 16, Hex, "network_session_key" };
inline constexpr Field ApplicationSessionKey { 0x20, 16, Hex, "application_session_key" };
inline constexpr Field ApplicationKey { 0x30, 16, Hex, "application_key" };
inline constexpr Field AdaptiveDataRate { 0x40, 1, Number, "adaptive_data_rate" };
inline constexpr Field ConfirmedUplinks { 0x41, 1, Number, "confirmed_uplinks" };
inline constexpr Field MaxPayloadSize { 0x42, 1, Number, "max_payload_size" };
inline constexpr Field VariablePort { 0x43, 1, Number, "variable_port" };
inline constexpr Field TransmitInterval { 0x44, 4, Number, "transmit_interval" };
inline constexpr Field UplinkTableAddress { 0x48, 4, Number, "uplink_table_address" };
inline constexpr Field DownlinkTableAddress { 0x4C, 4, Number, "downlink_table_address" };
inline constexpr Field UplinkRules { 0x50, 2, Number, "uplink_rules" };
inline constexpr Field DownlinkRules { 0x52, 2, Number, "downlink_rules" };
inline constexpr Field FrequencySubBand { 0x54, 1, Number, "frequency_sub_band" };
inline constexpr Field LinkCheckPeriod { 0x55, 1, Number, "link_check_period" };

inline constexpr Field Fields[] = { BandCode, NetworkType, ActivationMethod, DataRate, DeviceAddress, JoinEui,
    NetworkSessionKey, ApplicationSessionKey, ApplicationKey, AdaptiveDataRate, ConfirmedUplinks,
    MaxPayloadSize, VariablePort, TransmitInterval, UplinkTableAddress, DownlinkTableAddress, UplinkRules,
    DownlinkRules, FrequencySubBand, LinkCheckPeriod };
} // namespace Header

// One record of either rule table; the downlink leaves triggers and period zero.
namespace Rule {
inline constexpr Field StartByte { 0, 2, Number, "start_byte" };
inline constexpr Field NumBytes { 2, 2, Number, "num_bytes" };
// Bit 0 on change, bit 1 on command, bit 2 on timer.
inline constexpr Field Triggers { 4, 1, Number, "triggers" };
inline constexpr Field Port { 5, 1, Number, "port" };
inline constexpr Field PeriodSeconds { 8, 4, Number, "period_s" };

inline constexpr Field Fields[] = { StartByte, NumBytes, Triggers, Port, PeriodSeconds };
} // namespace Rule

// One slot of the object table.
namespace Object {
inline constexpr Field Position { 0, 4, Number, "position" };
inline constexpr Field EngUnit { 4, 2, Number, "eng_unit" };
inline constexpr Field Length { 6, 1, Number, "length" };
inline constexpr Field Direction { 7, 1, Number, "direction" }; // 0 read, 1 write
inline constexpr Field NameAddress { 8, 4, Number, "name_address" };
inline constexpr Field Row { 12, 2, Number, "row" };
inline constexpr Field Bit { 14, 1, Number, "bit" };

inline constexpr Field Fields[] = { Position, EngUnit, Length, Direction, NameAddress, Row, Bit };
} // namespace Object

// Little-endian unsigned integer of size bytes at offset.
inline quint32 readNumber(const QByteArray& image, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(image[offset + i]);
    return value;
}
inline void writeNumber(QByteArray& image, int offset, int size, qint64 value)
{
    for (int i = 0; i < size; ++i)
        image[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// A field of a record that starts at base; a field of a whole image has base 0.
inline quint32 read(const QByteArray& image, const Field& field, int base = 0)
{
    return readNumber(image, base + field.offset, field.size);
}
inline void write(QByteArray& image, const Field& field, qint64 value, int base = 0)
{
    writeNumber(image, base + field.offset, field.size, value);
}
// Octet i of an Address field, or byte i of a Bytes field.
inline void writeByte(QByteArray& image, const Field& field, int i, qint64 value)
{
    writeNumber(image, field.offset + i, 1, value);
}

// One byte per character, the low 8 bits of its UTF-16 code unit, at most
// maxChars of them; the rest of the size bytes is zero.
inline void writeChars(QByteArray& image, int offset, int size, const QString& text, int maxChars)
{
    for (int i = 0; i < size; ++i)
        image[offset + i] = 0;
    const qsizetype n = std::min<qsizetype>(text.size(), maxChars);
    for (qsizetype i = 0; i < n; ++i)
        image[offset + int(i)] = char(text.at(i).unicode() & 0xFF);
}
// Characters up to the first zero byte or size bytes, each byte one character.
inline QString readChars(const QByteArray& image, int offset, int size)
{
    QString text;
    for (int i = 0; i < size && image[offset + i] != '\0'; ++i)
        text += QChar(quint8(image[offset + i]));
    return text;
}

// The sum of the bytes of bank 1 before its checksum field.
inline quint32 checksum(const QByteArray& bank1)
{
    quint32 sum = 0;
    for (int i = 0; i < Bank1::Checksum.offset; ++i)
        sum += quint8(bank1[i]);
    return sum;
}

} // namespace BankLayout
