#include "image/BankCompiler.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "core/Numbers.h"
#include "core/TableData.h"
#include "lorawan/LoRaAccessDocument.h"
#include "parameters/ParGenDocument.h"
#include "state/Identity.h"

#include "core/ReadFile.h"
#include "core/XmlFile.h"
#include "state/DeviceFacts.h"
#include "state/DocumentNames.h"

#include <QDir>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace BankImage {

Documents Documents::inProject(const QString& projectPath)
{
    const QDir dir(projectPath);
    return { dir.filePath(QString::fromLatin1(DocumentNames::ParGen)),
        dir.filePath(QString::fromLatin1(DocumentNames::LoRaWANAccess)),
        dir.filePath(QString::fromLatin1(DocumentNames::BACnetSlave)) };
}

} // namespace BankImage

namespace {

using namespace BankImage;
using namespace BankLayout;

// Device addresses of the tables inside the images.
constexpr quint32 UplinkTableAddress = bank2Address(UplinkTableOffset);
constexpr quint32 DownlinkTableAddress = bank2Address(DownlinkTableOffset);
constexpr quint32 ObjectTableAddress = bank2Address(ObjectTableOffset);

// Room for the most slots either name length allows.
constexpr int MaxSlots = SlotsShortNames + 1;

void writeChars(QByteArray& b, const Field& field, const QString& text, int maxChars)
{
    BankLayout::writeChars(b, field.offset, field.size, text, maxChars);
}

// Hex text into the field: padded with "0" in front to two digits per byte,
// then read pair by pair from the left; a pair that is not hexadecimal gives
// 0. Digits beyond the field are dropped.
void writeHex(QByteArray& b, const Field& field, QString text)
{
    while (text.size() < 2 * field.size)
        text.prepend(QLatin1Char('0'));
    for (int i = 0; i < field.size; ++i) {
        const QString pair = text.mid(2 * i, 2);
        bool ok = pair.size() == 2;
        for (QChar c : pair)
            ok = ok && c.unicode() < 128 && std::isxdigit(c.unicode());
        writeByte(b, field, i, ok ? pair.toUInt(nullptr, 16) : 0);
    }
}

// Removes blanks and control characters (tabs and the like) at both ends.
QString trimControls(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).unicode() <= ' ')
        ++from;
    while (to > from && text.at(to - 1).unicode() <= ' ')
        --to;
    return text.mid(from, to - from);
}

// "Y" in either case: the one text whose capitals are "Y".
bool isLetterY(QStringView text) { return text.size() == 1 && (text[0] == u'Y' || text[0] == u'y'); }

bool isOne(const std::optional<QString>& text) { return text && *text == QLatin1String("1"); }

} // namespace

// The parameter document's stored texts, as its own reader finds them.
class BankCompiler::Parameters {
public:
    bool load(const QString& path, QString* error)
    {
        m_load = ParGen::load(path);
        if (!m_load.ok() && error)
            *error = m_load.error;
        return m_load.ok();
    }

    std::optional<QString> text(const char* name) const { return m_load.stored(QString::fromLatin1(name)); }

    // The element as a decimal number, or fallback when it is missing or not one.
    qint64 number(const char* name, int fallback) const
    {
        return m_load.storedInt(QString::fromLatin1(name), fallback);
    }

    bool flag(const char* name) const { return isOne(text(name)); }

    QString upperTrimmed(const char* name) const
    {
        return text(name).value_or(QString()).trimmed().toUpper();
    }

    // Four octet elements prefix1..prefix4 into an address field, each with its own default.
    void writeAddress(
        QByteArray& b, const Field& field, const char* prefix, std::array<int, 4> defaults) const
    {
        for (int i = 0; i < 4; ++i) {
            const QByteArray name = QByteArray(prefix) + QByteArray::number(i + 1);
            writeByte(b, field, i, number(name.constData(), defaults[size_t(i)]));
        }
    }

private:
    ParGenLoad m_load;
};

void BankCompiler::reset()
{
    m_bank1 = QByteArray(Bank1Size, '\0');
    write(m_bank1, Bank1::FixedWord000, 250000);
    write(m_bank1, Bank1::FixedWord004, 250000);
    write(m_bank1, Bank1::FixedWord008, 0);
    write(m_bank1, Bank1::FixedWord00C, 9600);
    for (int i = 0; i < 4; ++i) {
        writeByte(m_bank1, Bank1::DeviceIpAddress, i, DeviceFacts::DefaultAddress[i]);
        writeByte(m_bank1, Bank1::SubnetMask, i, i < 3 ? 255 : 0);
        writeByte(m_bank1, Bank1::DefaultGateway, i, 255);
    }
    write(m_bank1, Bank1::FixedPort034, DeviceFacts::ApplicationPort);
    write(m_bank1, Bank1::FixedPort036, DeviceFacts::SecondPort);
    write(m_bank1, Bank1::FixedPort038, DeviceFacts::SecondPort);
    write(m_bank1, Bank1::ObjectTableAddress, ObjectTableAddress);
    for (int i = 0; i < Bank1::FixedBytes1B4.size; ++i)
        writeByte(m_bank1, Bank1::FixedBytes1B4, i, 8);
    write(m_bank1, Bank1::LoRaWANBlockAddress, Bank2LoadAddress);

    m_header = QByteArray(HeaderSize, '\0');
    write(m_header, Header::DataRate, 6);
    write(m_header, Header::MaxPayloadSize, 1);
    write(m_header, Header::TransmitInterval, 1);
    write(m_header, Header::LinkCheckPeriod, 5);

    m_uplink = QByteArray(RuleRecords * RuleRecordSize, '\0');
    m_downlink = QByteArray(RuleRecords * RuleRecordSize, '\0');
    m_slots = QByteArray(MaxSlots * ObjectRecordSize, '\0');
    m_names = QByteArray(NameAreaSize, '\0');
    m_nameCursor = 1;
    m_counts.fill(0);
    m_names32 = false;
    m_variablePort = false;
    m_image1.clear();
    m_image2.clear();
}

bool BankCompiler::Build_Bank_Images(const Documents& documents, QString* error)
{
    reset();
    if (!compileParameters(documents.parGen, error) || !compileRules(documents.loRaWANAccess, error)
        || !compileObjects(documents.bacnetSlave, error)) {
        reset();
        return false;
    }
    for (size_t t = 0; t < std::size(ObjectOrder); ++t)
        writeNumber(m_bank1, ObjectOrder[t].countOffset, 4, m_counts[t]);
    finishImages();
    return true;
}

bool BankCompiler::compileParameters(const QString& path, QString* error)
{
    if (!ReadFile::exists(path))
        return true;
    Parameters p;
    if (!p.load(path, error))
        return false;

    writeChars(m_bank1, Bank1::FormatStamp, QString::fromLatin1(Identity::SW_Version), 8);

    // Host name, DHCP, DNS.
    writeChars(m_bank1, Bank1::HostName, p.text("Eth_Conn_Device_Name").value_or(QString()), 31);
    write(m_bank1, Bank1::DhcpFlags,
        (p.flag("Eth_Conn_DHCP_Cable") ? 1 : 0) | (p.flag("Eth_Conn_DHCP_WiFi") ? 2 : 0));
    if (p.flag("Eth_Conn_Enable_DNS")) {
        p.writeAddress(m_bank1, Bank1::PrimaryDns, "Eth_Conn_Primary_DNS", { 8, 8, 8, 8 });
        p.writeAddress(m_bank1, Bank1::SecondaryDns, "Eth_Conn_Secondary_DNS", { 8, 8, 4, 4 });
    }

    // LoRaWAN radio settings.
    static const QList<std::pair<QString, int>> bandCodes = {
        { "AS923", 0 },
        { "AU915", 1 },
        { "EU868", 5 },
        { "KR920", 6 },
        { "IN865", 7 },
        { "US915", 8 },
        { "US915-HYBRID", 9 },
    };
    int band = 0;
    for (const auto& [name, code] : bandCodes) {
        if (p.upperTrimmed("LoRa_RF_Band") == name)
            band = code;
    }
    write(m_header, Header::BandCode, band);
    write(m_header, Header::NetworkType,
        p.upperTrimmed("LoRa_Network_Type") == QLatin1String("PUBLIC") ? 1 : 0);
    write(m_header, Header::AdaptiveDataRate, p.number("LoRa_Adaptive_DataRate", 0));
    int dataRate = 0;
    if (const std::optional<QString> rate = p.text("LoRa_DataRate"); rate && rate->contains(QLatin1Char('-')))
        dataRate = ParGen::toInt(trimControls(rate->section(QLatin1Char('-'), 0, 0)), 0); // strict, as stored
    write(m_header, Header::DataRate, dataRate);
    write(m_header, Header::ConfirmedUplinks,
        p.text("LoRa_Transmission_Type") == QStringLiteral("Confirmed") ? 1 : 0);
    write(m_header, Header::MaxPayloadSize, p.number("LoRa_Payload_Size", 1));
    writeHex(m_header, Header::JoinEui, p.text("LoRa_JoinEUI").value_or(QString()));
    write(m_header, Header::TransmitInterval, p.number("LoRa_Transmit_Interval", 1));
    const int activation
        = p.upperTrimmed("LoRa_Activation_Method") == QLatin1String("OVER-THE-AIR ACTIVATION [OTAA]") ? 1 : 0;
    write(m_header, Header::ActivationMethod, activation);
    // The keys of the method not in use stay zero.
    if (activation == 0) {
        writeHex(m_header, Header::DeviceAddress, p.text("LoRa_Device_Address").value_or(QString()));
        writeHex(m_header, Header::NetworkSessionKey, p.text("LoRa_Network_Session_Key").value_or(QString()));
        writeHex(m_header, Header::ApplicationSessionKey,
            p.text("LoRa_Application_Session_Key").value_or(QString()));
    } else {
        writeHex(m_header, Header::ApplicationKey, p.text("LoRa_Application_Key").value_or(QString()));
    }
    m_variablePort = p.upperTrimmed("LoRa_FPort") == QLatin1String("VARIABLE");
    write(m_header, Header::VariablePort, m_variablePort ? 1 : 0);
    write(m_header, Header::FrequencySubBand, p.number("LoRa_Frequency_SubBand", 1));
    write(m_header, Header::LinkCheckPeriod, p.number("LoRa_LNCHECK", 5));

    // Fixed serial words.
    write(m_bank1, Bank1::FixedBaudWord, 19200);
    write(m_bank1, Bank1::FixedByte1B3, 1);

    // The Ethernet set; with BACnet/IP the BACnet set replaces it below.
    p.writeAddress(m_bank1, Bank1::DeviceIpAddress, "Ethernet_IP", { 192, 168, 0, 10 });
    p.writeAddress(m_bank1, Bank1::SubnetMask, "Ethernet_SM", { 255, 255, 255, 0 });
    p.writeAddress(m_bank1, Bank1::DefaultGateway, "Ethernet_GAT", { 192, 168, 0, 1 });
    if (!p.flag("Ethernet_EN_GAT"))
        write(m_bank1, Bank1::DefaultGateway, 0xFFFFFFFF);

    const qint64 bacnetType = p.number("BACnet_Type", 0);
    m_names32 = p.flag("BACnet_Desc_Chars_Limit");
    // The device name field holds 15 characters and always ends with a zero.
    const auto deviceName
        = [&p](const char* name) { return p.text(name).value_or(QStringLiteral("devicename1")); };
    if (bacnetType == 0) {
        p.writeAddress(m_bank1, Bank1::DeviceIpAddress, "BACnet_IP", { 192, 168, 0, 5 });
        p.writeAddress(m_bank1, Bank1::SubnetMask, "BACnet_SM", { 255, 255, 255, 0 });
        p.writeAddress(m_bank1, Bank1::DefaultGateway, "BACnet_GAT", { 192, 168, 0, 1 });
        if (!p.flag("BACnet_EN_GAT"))
            write(m_bank1, Bank1::DefaultGateway, 0xFFFFFFFF);
        write(m_bank1, Bank1::BACnetIpUdpPort, p.number("BACnet_PORT", 47808));
        writeChars(m_bank1, Bank1::BACnetDeviceName, deviceName("BACnet_NAME_STA"), 15);
        write(m_bank1, Bank1::BACnetIpDeviceInstance, p.number("BACnet_DEV_IDE", 1));
    } else if (bacnetType == 1) {
        static const qint64 baudRates[] = { 9600, 19200, 38400, 57600, 76800, 115200 };
        const qint64 baudIndex = p.number("BACnet_Ser_Baudrate", 3);
        const qint64 baud = baudIndex >= 0 && baudIndex < 6 ? baudRates[baudIndex] : 9600;
        write(m_bank1, Bank1::MsTpBaudRate, baud);
        write(m_bank1, Bank1::MsTpBaudRateCopy, baud);
        // NONE stays 0; ODD and EVEN both give 2; any other number is kept.
        const qint64 parityIndex = p.number("BACnet_Ser_Parity", 0);
        const qint64 parity = parityIndex == 1 || parityIndex == 2 ? 2 : parityIndex;
        write(m_bank1, Bank1::MsTpParity, parity);
        write(m_bank1, Bank1::MsTpParityCopy, parity);
        write(m_bank1, Bank1::MsTpMacAddress, p.number("BACnet_Ser_ID", 0));
        writeChars(m_bank1, Bank1::BACnetDeviceName, deviceName("BACnet_Ser_NAME_STA"), 15);
        write(m_bank1, Bank1::MsTpMaxMaster, p.number("BACnet_Ser_Max_Master", 1));
        write(m_bank1, Bank1::MsTpMaxInfoFrames, p.number("BACnet_Ser_Max_Info_Frames", 1));
        write(m_bank1, Bank1::MsTpDeviceInstance, p.number("BACnet_Ser_DEV_IDE", 0));
        write(m_bank1, Bank1::MsTpNetworkNumber, p.number("BACnet_Ser_Network", 1));
    }
    return true;
}

bool BankCompiler::compileRules(const QString& path, QString* error)
{
    using namespace LoRaAccess;
    write(m_header, Header::UplinkTableAddress, UplinkTableAddress);
    write(m_header, Header::DownlinkTableAddress, DownlinkTableAddress);
    write(m_header, Header::UplinkRules, 0);
    write(m_header, Header::DownlinkRules, 0);
    // A row without the Enable attribute reads as enabled.
    const Loaded<LoRaAccessRules> loaded = LoRaAccess::load(path);
    if (!loaded.ok()) {
        if (error)
            *error = loaded.error;
        return false;
    }
    const LoRaAccessRules& rules = loaded.document;
    struct Table {
        const TableData* rules;
        int enable, startByte, numByte, port;
        QByteArray* records;
        const Field& count;
        bool uplink;
    };
    for (const Table& t : { Table { &rules.uplink, Up_Enable, Up_StartByte, Up_NumByte, Up_FPort, &m_uplink,
                                Header::UplinkRules, true },
             Table { &rules.downlink, Down_Enable, Down_StartByte, Down_NumByte, Down_FPort, &m_downlink,
                 Header::DownlinkRules, false } }) {
        const TableData& table = *t.rules;
        int count = 0;
        // Rules beyond the device's table are left out.
        for (int r = 1; r <= std::min(table.rowCount(), RuleRecords); ++r) {
            if (!isLetterY(QStringView(table.cell(r, t.enable)).trimmed()))
                continue;
            // Strict, as the rules check reads the same cells.
            const auto number = [&table, r](int column, int fallback) {
                return ParGen::toInt(table.cell(r, column), fallback);
            };
            const auto isY = [&table, r](int column) { return isLetterY(table.cell(r, column)); };
            const int at = count * RuleRecordSize;
            write(*t.records, Rule::StartByte, number(t.startByte, 0), at);
            write(*t.records, Rule::NumBytes, number(t.numByte, 0), at);
            if (t.uplink) {
                write(*t.records, Rule::Triggers,
                    (isY(Up_OnChange) ? 1 : 0) | (isY(Up_OnCMD) ? 2 : 0) | (isY(Up_OnTimer) ? 4 : 0), at);
                write(*t.records, Rule::PeriodSeconds, number(Up_Time, 30), at);
            }
            write(*t.records, Rule::Port, m_variablePort ? number(t.port, 2) : 2, at);
            ++count;
        }
        write(m_header, t.count, count);
    }
    return true;
}

namespace {

// Where a column's value stands in a row's values (the columns count from 1).
constexpr size_t valueIndex(BACnetSlave::Column column) { return size_t(column) - 1; }

// The same reading of the document's bytes (the compiler) and of its texts (the review).
template <class View>
BankImage::ObjectRowReading readRow(const std::array<View, BACnetSlave::ColumnCount>& values)
{
    const auto value = [&values](BACnetSlave::Column column) { return values[valueIndex(column)]; };
    return { objectTypeIndex(value(BACnetSlave::DataTypeColumn)),
        Numbers::readLenient(value(BACnetSlave::EngUnitColumn)),
        Numbers::readLenient(value(BACnetSlave::PositionColumn)),
        Numbers::readLenient(value(BACnetSlave::BitColumn)),
        Numbers::readLenient(value(BACnetSlave::LengthColumn)) };
}

} // namespace

BankImage::ObjectRowReading BankImage::readObjectRow(
    const std::array<std::string_view, BACnetSlave::ColumnCount>& values)
{
    return readRow(values);
}

BankImage::ObjectRowReading BankImage::readObjectRow(
    const std::array<QStringView, BACnetSlave::ColumnCount>& values)
{
    return readRow(values);
}

namespace {

// One object row as the document holds it, its numbers once read, and where it goes.
struct ObjectRow {
    std::array<std::string_view, BACnetSlave::ColumnCount> values; // a missing one is empty
    BACnetTable table;
    int indexInTable; // from 0
    int type = -1; // index into ObjectOrder, or -1 for a type the device does not know
    qint64 engUnit = 0;
    qint64 position = 0;
    qint64 length = 0;
    qint64 bit = 0;
};

std::array<std::string_view, BACnetSlave::ColumnCount> views(const BACnetSlave::RowValues& values)
{
    std::array<std::string_view, BACnetSlave::ColumnCount> out;
    for (size_t c = 0; c < out.size(); ++c)
        out[c] = values[c] ? std::string_view(values[c]) : std::string_view();
    return out;
}

// The name as the device stores it: at most nameLimit UTF-16 code units, one
// byte each (BankLayout::writeChars). A name that is ASCII up to the limit
// is copied as it stands; any other is decoded first.
int writeName(QByteArray& names, int offset, std::string_view utf8, int nameLimit)
{
    const std::string_view kept = utf8.substr(0, size_t(nameLimit));
    if (std::all_of(kept.begin(), kept.end(), [](char c) { return quint8(c) < 0x80; })) {
        std::copy(kept.begin(), kept.end(), names.data() + offset);
        names[offset + int(kept.size())] = '\0';
        return int(kept.size());
    }
    const QString name = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).left(nameLimit);
    BankLayout::writeChars(names, offset, int(name.size()) + 1, name, nameLimit);
    return int(name.size());
}

} // namespace

bool BankCompiler::compileObjects(const QString& path, QString* error)
{
    if (!ReadFile::exists(path))
        return true;
    // The rows are read from the parsed document as they stand: each row's
    // type is looked up once and no value becomes a QString on the way.
    pugi::xml_document xml;
    const XmlFile::LoadResult loaded = XmlFile::load(path, xml);
    if (!loaded.ok) {
        if (error)
            *error = loaded.missing ? QString() : loaded.error;
        return false;
    }
    std::vector<ObjectRow> rows;
    rows.reserve(2 * SlotsShortNames);
    int readCount = 0; // rows of the read table
    QString readError;
    const bool read = BACnetSlave::readRows(
        XmlFile::rootElement(xml), path, BACnetSlave::Required::AllButSwap,
        [&rows, &readCount](BACnetTable table, const BACnetSlave::RowValues& values) {
            const int index = table == BACnetTable::Read ? readCount++ : int(rows.size()) - readCount;
            rows.push_back({ views(values), table, index });
        },
        readError);
    if (!read) {
        if (error)
            *error = readError;
        return false;
    }
    // Every row is checked before anything is placed. Its numbers are read
    // leniently, and must stay so to keep the bytes: rows with blanks around a
    // number have always been compiled (the object check reads them alike).
    for (ObjectRow& r : rows) {
        const BankImage::ObjectRowReading reading = BankImage::readObjectRow(r.values);
        for (const auto& [column, name, number, target] :
            { std::tuple { BACnetSlave::EngUnitColumn, "Eng_Unit", reading.engUnit, &r.engUnit },
                { BACnetSlave::PositionColumn, "Position", reading.position, &r.position },
                { BACnetSlave::LengthColumn, "Length", reading.length, &r.length } }) {
            if (number) {
                *target = *number;
                continue;
            }
            if (error) {
                const std::string_view text = r.values[valueIndex(column)];
                *error = QStringLiteral("%1: row %2 of %3: \"%4\" is not an integer: \"%5\"")
                             .arg(path)
                             .arg(r.indexInTable + 1)
                             .arg(r.table == BACnetTable::Read ? QStringLiteral("BACnet_in_Read")
                                                               : QStringLiteral("BACnet_in_Write"),
                                 QLatin1String(name), QString::fromUtf8(text.data(), qsizetype(text.size())));
            }
            return false;
        }
        r.type = reading.type;
        r.bit = reading.bit.value_or(0);
    }

    // The slots hold the objects grouped by type in ObjectOrder, each group
    // in document order (the read table first): a stable bucket sort.
    std::array<int, std::size(ObjectOrder) + 1> groupStart {};
    for (const ObjectRow& r : rows) {
        if (r.type >= 0)
            ++groupStart[size_t(r.type) + 1];
    }
    for (size_t t = 1; t < groupStart.size(); ++t)
        groupStart[t] += groupStart[t - 1];
    std::vector<const ObjectRow*> order(size_t(groupStart.back()));
    std::array<int, std::size(ObjectOrder)> next {};
    std::copy(groupStart.begin(), groupStart.end() - 1, next.begin());
    for (const ObjectRow& r : rows) {
        if (r.type >= 0)
            order[size_t(next[size_t(r.type)]++)] = &r;
    }

    const int slotCount = m_names32 ? SlotsLongNames : SlotsShortNames;
    const int nameLimit = DeviceFacts::nameLength(m_names32);
    const quint32 stringBase = nameAreaAddress(slotCount);
    // Objects beyond the table are left out; the device would not see them.
    const int placed = std::min(int(order.size()), slotCount);
    for (int slot = 0; slot < placed; ++slot) {
        const ObjectRow& r = *order[size_t(slot)];
        const int at = slot * ObjectRecordSize;
        write(m_slots, Object::Position, r.position, at);
        write(m_slots, Object::EngUnit, r.engUnit, at);
        write(m_slots, Object::Length, r.length, at);
        write(m_slots, Object::Direction, r.table == BACnetTable::Read ? 0 : 1, at);
        const int nameLength
            = writeName(m_names, m_nameCursor, r.values[valueIndex(BACnetSlave::MnemonicColumn)], nameLimit);
        if (nameLength == 0) {
            write(m_slots, Object::NameAddress, stringBase, at);
        } else {
            write(m_slots, Object::NameAddress, stringBase + quint32(m_nameCursor), at);
            m_nameCursor += nameLength + 1;
        }
        const int rowNumber = (r.table == BACnetTable::Read ? 0 : readCount) + r.indexInTable + 1;
        write(m_slots, Object::Row, rowNumber, at);
        write(m_slots, Object::Bit, r.bit, at);
        ++m_counts[size_t(r.type)];
    }
    return true;
}

void BankCompiler::finishImages()
{
    write(m_bank1, Bank1::Checksum, checksum(m_bank1));
    m_image1 = m_bank1;

    const int slotCount = m_names32 ? SlotsLongNames : SlotsShortNames;
    m_image2 = QByteArray(Bank2Size, '\0');
    m_image2.replace(0, HeaderSize, m_header);
    m_image2.replace(UplinkTableOffset, m_uplink.size(), m_uplink);
    m_image2.replace(DownlinkTableOffset, m_downlink.size(), m_downlink);
    m_image2.replace(
        ObjectTableOffset, slotCount * ObjectRecordSize, m_slots.left(slotCount * ObjectRecordSize));
    m_image2.replace(ObjectTableOffset + slotCount * ObjectRecordSize, NameAreaSize, m_names);
    Q_ASSERT(m_image2.size() == Bank2Size);
}

bool BankCompiler::Write_Bank_Files(const QString& projectPath, QString* error) const
{
    if (m_image1.size() != Bank1Size || m_image2.size() != Bank2Size) {
        if (error)
            *error = QStringLiteral("No configuration image has been compiled.");
        return false;
    }
    return BankImage::replacePair(projectPath, m_image1, m_image2, error);
}
