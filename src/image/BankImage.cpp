/*
 * Compiles a project's three documents into two byte images and writes them as a pair into the
 * project's "bin" folder. reset() lays down the default working state, and Build_Bank_Images runs
 * the three compile steps in a fixed order. compileParameters fills the general record and the
 * LoRaWAN header, and sets m_variablePort and m_names32. compileRules reads m_variablePort and
 * compileObjects reads m_names32, so each must run after compileParameters. finishImages then
 * seals bank 1 with its checksum and lays the header, rule tables, object records and names into
 * bank 2. Write_Bank_Files puts both files into "bin.new" and renames it into place, reporting
 * each step to a process-wide hook.
 */
#include "image/BankImage.h"

#include "app/Identity.h"
#include "bacnet/BACnetSlaveDocument.h"
#include "core/TableData.h"
#include "lorawan/LoRaAccessDocument.h"
#include "parameters/ParGenDocument.h"

#include "core/XmlFile.h"

#include <QDir>
#include <QFileInfo>

#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

namespace BankImage {

// The paths are built whether or not the files exist; compileParameters and compileObjects treat a
// missing file as empty.
Documents Documents::inProject(const QString& projectPath)
{
    const QDir dir(projectPath);
    return { dir.filePath(QStringLiteral("ParGen.xml")),
        dir.filePath(QStringLiteral("LoRaWAN_SetAccess.xml")),
        dir.filePath(QStringLiteral("BACnet_Slave_SetAccess.xml")) };
}

QString bank1Path(const QString& projectPath)
{
    return QDir(projectPath).filePath(QStringLiteral("bin/bank1.bin"));
}
QString bank2Path(const QString& projectPath)
{
    return QDir(projectPath).filePath(QStringLiteral("bin/bank2.bin"));
}

} // namespace BankImage

namespace {

using namespace BankImage;

// Device addresses inside the images.
constexpr quint32 UplinkTableAddress = 0x80400;
constexpr quint32 DownlinkTableAddress = 0x81000;
// Stored in bank 1 at 0x0F8, and the base from which compileObjects computes the device address of
// each name.
constexpr quint32 ObjectTableAddress = 0x82000;

// Bank 2 layout (file offsets).
constexpr int HeaderSize = 88;
constexpr int UplinkOffset = BankImage::UplinkTableOffset;
constexpr int DownlinkOffset = BankImage::DownlinkTableOffset;
// Sizes m_slots only; compileObjects fills at most 1023 or 2047 of these records, and finishImages
// copies only that many into bank 2.
constexpr int MaxSlots = 2048;

constexpr const auto& objectOrder = BankImage::ObjectOrder;

// Only the low byte is kept, so a parameter of 300 is stored as 44.
void put8(QByteArray& b, int offset, qint64 v) { b[offset] = char(v & 0xFF); }

// Little-endian: 0x1234 becomes the bytes 0x34, 0x12.
void put16(QByteArray& b, int offset, qint64 v)
{
    put8(b, offset, v);
    put8(b, offset + 1, v >> 8);
}

// Built from two put16 calls, so 250000 (0x0003D090) becomes 90 D0 03 00.
void put32(QByteArray& b, int offset, qint64 v)
{
    put16(b, offset, v);
    put16(b, offset + 2, v >> 16);
}

// One byte per character, the low 8 bits of its UTF-16 code unit, at most
// maxChars of them; the rest of the field is zero.
void putChars(QByteArray& b, int offset, int fieldSize, const QString& text, int maxChars)
{
    // The whole field is cleared first, so a shorter text leaves no bytes of an earlier one; with
    // maxChars below fieldSize the last byte is always zero.
    for (int i = 0; i < fieldSize; ++i)
        b[offset + i] = 0;
    const qsizetype n = std::min<qsizetype>(text.size(), maxChars);
    for (qsizetype i = 0; i < n; ++i)
        b[offset + int(i)] = char(text.at(i).unicode() & 0xFF);
}

// Hex text into a field of size bytes: padded with "0" in front to two
// digits per byte, then read pair by pair from the left; a pair that is not
// hexadecimal gives 0. Digits beyond the field are dropped.
void putHex(QByteArray& b, int offset, int size, QString text)
{
    // For a 4-byte field, "1A2B3" is padded to "0001A2B3" and gives 00 01 A2 B3; a 10-digit text
    // keeps only its first eight digits.
    while (text.size() < 2 * size)
        text.prepend(QLatin1Char('0'));
    for (int i = 0; i < size; ++i) {
        const QString pair = text.mid(2 * i, 2);
        bool ok = pair.size() == 2;
        for (QChar c : pair)
            ok = ok && c.unicode() < 128 && std::isxdigit(c.unicode());
        b[offset + i] = char(ok ? pair.toUInt(nullptr, 16) : 0);
    }
}

// Removes blanks and control characters (tabs and the like) at both ends.
QString trimControls(const QString& text)
{
    // Every code unit up to and including the space (0 to 32) counts as a blank here.
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).unicode() <= ' ')
        ++from;
    while (to > from && text.at(to - 1).unicode() <= ' ')
        --to;
    return text.mid(from, to - from);
}

// Letters a to z in capitals; nothing else changes.
QString asciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}

// A decimal integer as the object document's readers take it.
std::optional<qint64> decimal(const QString& text)
{
    // An empty or non-numeric text gives no value, and compileObjects then abandons the
    // compilation.
    bool ok = false;
    const qint64 n = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Only the exact text "1" counts; " 1" or "true" do not.
bool isOne(const std::optional<QString>& text) { return text && *text == QLatin1String("1"); }

// Unsigned byte sum of everything before the checksum field, so the stored checksum never counts
// itself; it wraps modulo 2^32.
quint32 checksum(const QByteArray& record)
{
    quint32 sum = 0;
    for (int i = 0; i < ChecksumOffset; ++i)
        sum += quint8(record[i]);
    return sum;
}

} // namespace

// The parameter document's stored texts, as its own reader finds them.
class BankCompiler::Parameters {
public:
    // The load result is kept whole, because every later accessor reads from it.
    bool load(const QString& path, QString* error)
    {
        m_load = loadParGen(path);
        if (!m_load.ok && error)
            *error = m_load.error;
        return m_load.ok;
    }

    std::optional<QString> text(const char* name) const { return m_load.stored(QString::fromLatin1(name)); }

    // The element as a decimal number, or fallback when it is missing or not one.
    qint64 number(const char* name, int fallback) const
    {
        return m_load.storedInt(QString::fromLatin1(name), fallback);
    }

    bool flag(const char* name) const { return isOne(text(name)); }

    // A missing element gives an empty text, which matches no band or option name, so its default
    // branch is taken.
    QString upperTrimmed(const char* name) const
    {
        return text(name).value_or(QString()).trimmed().toUpper();
    }

    // Four octet elements prefix1..prefix4, each with its own default.
    void putAddress(QByteArray& b, int offset, const char* prefix, std::array<int, 4> defaults) const
    {
        // The names are prefix plus 1 to 4, so "Ethernet_IP" reads Ethernet_IP1 to Ethernet_IP4;
        // each octet is cut to its low byte by put8.
        for (int i = 0; i < 4; ++i) {
            const QByteArray name = QByteArray(prefix) + QByteArray::number(i + 1);
            put8(b, offset + i, number(name.constData(), defaults[size_t(i)]));
        }
    }

private:
    ParGenLoad m_load;
};

// Running reset here gives a new compiler the default state, with both images empty.
BankCompiler::BankCompiler() { reset(); }

void BankCompiler::reset()
{
    // These defaults stand when the parameter document is absent; compileParameters overwrites
    // most of them when it is present.
    m_bank1 = QByteArray(Bank1Size, '\0');
    put32(m_bank1, 0x000, 250000);
    put32(m_bank1, 0x004, 250000);
    put32(m_bank1, 0x008, 0);
    put32(m_bank1, 0x00C, 9600);
    for (int i = 0; i < 4; ++i) {
        put8(m_bank1, 0x028 + i, std::array { 192, 168, 2, 205 }[size_t(i)]);
        // The default mask bytes are 255, 255, 255, 0.
        put8(m_bank1, 0x02C + i, i < 3 ? 255 : 0);
        put8(m_bank1, 0x030 + i, 255);
    }
    put16(m_bank1, 0x034, 10000);
    put16(m_bank1, 0x036, 10001);
    put16(m_bank1, 0x038, 10001);
    put32(m_bank1, 0x0F8, ObjectTableAddress);
    for (int i = 0; i < 8; ++i)
        put8(m_bank1, 0x1B4 + i, 8);
    put32(m_bank1, 0x65C, Bank2LoadAddress);

    // When the parameter document exists but LoRa_DataRate has no dash, compileParameters writes 0
    // over the data rate 6 set here.
    m_header = QByteArray(HeaderSize, '\0');
    put8(m_header, 0x03, 6); // data rate
    put8(m_header, 0x42, 1); // payload size
    put32(m_header, 0x44, 1); // transmit interval
    put8(m_header, 0x55, 5); // link-check period

    // Zero-filled, so every record past the enabled rows stays zero in bank 2.
    m_uplink = QByteArray(RuleRecords * RuleRecordSize, '\0');
    m_downlink = QByteArray(RuleRecords * RuleRecordSize, '\0');
    m_slots = QByteArray(MaxSlots * ObjectRecordSize, '\0');
    m_names = QByteArray(NameAreaSize, '\0');
    // Offset 0 of the name area is never written and stays zero, so an empty name pointing at
    // stringBase reads as an empty string.
    m_nameCursor = 1;
    m_counts.fill(0);
    m_names32 = false;
    m_variablePort = false;
    m_image1.clear();
    m_image2.clear();
}

// The reset at the start makes the result independent of any earlier compilation. The reset on
// failure drops the partial state and empties both images, which Write_Bank_Files then refuses.
bool BankCompiler::Build_Bank_Images(const Documents& documents, QString* error)
{
    reset();
    if (!compileParameters(documents.parGen, error) || !compileRules(documents.loRaWANAccess, error)
        || !compileObjects(documents.bacnetSlave, error)) {
        reset();
        return false;
    }
    // The per-type counts are written only after all three steps succeed, and before finishImages
    // computes the checksum over bank 1.
    for (size_t t = 0; t < std::size(objectOrder); ++t)
        put32(m_bank1, objectOrder[t].countOffset, m_counts[t]);
    finishImages();
    return true;
}

// A missing document is not an error: the reset defaults stay, and m_names32 and m_variablePort
// stay false.
bool BankCompiler::compileParameters(const QString& path, QString* error)
{
    if (!QFileInfo::exists(path))
        return true;
    Parameters p;
    if (!p.load(path, error))
        return false;

    // Format stamp.
    putChars(m_bank1, 0x66C, 8, QString::fromLatin1(Identity::SW_Version), 8);

    // Host name, DHCP, DNS.
    putChars(m_bank1, 0x514, 32, p.text("Eth_Conn_Device_Name").value_or(QString()), 31);
    // Bit 0 is DHCP over cable and bit 1 over WiFi, so both enabled give 3.
    put16(m_bank1, 0x4E8, (p.flag("Eth_Conn_DHCP_Cable") ? 1 : 0) | (p.flag("Eth_Conn_DHCP_WiFi") ? 2 : 0));
    // With DNS disabled the DNS fields keep the zeros from reset.
    if (p.flag("Eth_Conn_Enable_DNS")) {
        p.putAddress(m_bank1, 0x58C, "Eth_Conn_Primary_DNS", { 8, 8, 8, 8 });
        p.putAddress(m_bank1, 0x53C, "Eth_Conn_Secondary_DNS", { 8, 8, 4, 4 });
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
    // An unknown or missing band keeps code 0; " eu868 " becomes "EU868" and gives 5.
    int band = 0;
    for (const auto& [name, code] : bandCodes) {
        if (p.upperTrimmed("LoRa_RF_Band") == name)
            band = code;
    }
    put8(m_header, 0x00, band);
    put8(m_header, 0x01, p.upperTrimmed("LoRa_Network_Type") == QLatin1String("PUBLIC") ? 1 : 0);
    put8(m_header, 0x40, p.number("LoRa_Adaptive_DataRate", 0));
    // Only the text before the first dash is read: "3 - SF9" gives "3" after trimming. Text
    // without a dash leaves 0.
    int dataRate = 0;
    if (const std::optional<QString> rate = p.text("LoRa_DataRate"); rate && rate->contains(QLatin1Char('-')))
        dataRate = ParGen::toInt(trimControls(rate->section(QLatin1Char('-'), 0, 0)), 0);
    put8(m_header, 0x03, dataRate);
    // Unlike the other options this one is neither trimmed nor upper-cased, so only the exact
    // "Confirmed" gives 1; a missing element gives 0.
    put8(m_header, 0x41, p.text("LoRa_Transmission_Type") == QStringLiteral("Confirmed") ? 1 : 0);
    put8(m_header, 0x42, p.number("LoRa_Payload_Size", 1));
    putHex(m_header, 0x08, 8, p.text("LoRa_JoinEUI").value_or(QString()));
    put32(m_header, 0x44, p.number("LoRa_Transmit_Interval", 1));
    // Any other or missing text selects the address-and-session-key method (0).
    const int activation
        = p.upperTrimmed("LoRa_Activation_Method") == QLatin1String("OVER-THE-AIR ACTIVATION [OTAA]") ? 1 : 0;
    put8(m_header, 0x02, activation);
    // The keys of the method not in use stay zero.
    if (activation == 0) {
        putHex(m_header, 0x04, 4, p.text("LoRa_Device_Address").value_or(QString()));
        putHex(m_header, 0x10, 16, p.text("LoRa_Network_Session_Key").value_or(QString()));
        putHex(m_header, 0x20, 16, p.text("LoRa_Application_Session_Key").value_or(QString()));
    } else {
        putHex(m_header, 0x30, 16, p.text("LoRa_Application_Key").value_or(QString()));
    }
    // Stored on the compiler because compileRules reads it to choose each rule's port.
    m_variablePort = p.upperTrimmed("LoRa_FPort") == QLatin1String("VARIABLE");
    put8(m_header, 0x43, m_variablePort ? 1 : 0);
    put8(m_header, 0x54, p.number("LoRa_Frequency_SubBand", 1));
    put8(m_header, 0x55, p.number("LoRa_LNCHECK", 5));

    // Fixed serial words.
    put32(m_bank1, 0x1A4, 19200);
    put8(m_bank1, 0x1B3, 1);

    // The Ethernet set; with BACnet/IP the BACnet set replaces it below.
    p.putAddress(m_bank1, 0x028, "Ethernet_IP", { 192, 168, 0, 10 });
    p.putAddress(m_bank1, 0x02C, "Ethernet_SM", { 255, 255, 255, 0 });
    p.putAddress(m_bank1, 0x030, "Ethernet_GAT", { 192, 168, 0, 1 });
    if (!p.flag("Ethernet_EN_GAT"))
        put32(m_bank1, 0x030, 0xFFFFFFFF);

    // 0 is BACnet/IP and 1 is serial; any other value keeps the Ethernet set and writes no BACnet
    // fields. m_names32 is read later by compileObjects and finishImages.
    const qint64 bacnetType = p.number("BACnet_Type", 0);
    m_names32 = p.flag("BACnet_Desc_Chars_Limit");
    // The device name field holds 15 characters and always ends with a zero.
    const auto deviceName
        = [&p](const char* name) { return p.text(name).value_or(QStringLiteral("devicename1")); };
    if (bacnetType == 0) {
        p.putAddress(m_bank1, 0x028, "BACnet_IP", { 192, 168, 0, 5 });
        p.putAddress(m_bank1, 0x02C, "BACnet_SM", { 255, 255, 255, 0 });
        p.putAddress(m_bank1, 0x030, "BACnet_GAT", { 192, 168, 0, 1 });
        if (!p.flag("BACnet_EN_GAT"))
            put32(m_bank1, 0x030, 0xFFFFFFFF);
        put16(m_bank1, 0x03A, p.number("BACnet_PORT", 47808));
        putChars(m_bank1, 0x050, 16, deviceName("BACnet_NAME_STA"), 15);
        put32(m_bank1, 0x134, p.number("BACnet_DEV_IDE", 1));
    } else if (bacnetType == 1) {
        // The default index 3 gives 57600; an index outside 0 to 5 gives 9600. The same rate goes
        // into both serial words.
        static const qint64 baudRates[] = { 9600, 19200, 38400, 57600, 76800, 115200 };
        const qint64 baudIndex = p.number("BACnet_Ser_Baudrate", 3);
        const qint64 baud = baudIndex >= 0 && baudIndex < 6 ? baudRates[baudIndex] : 9600;
        put32(m_bank1, 0x19C, baud);
        put32(m_bank1, 0x190, baud);
        // NONE stays 0; ODD and EVEN both give 2; any other number is kept.
        const qint64 parityIndex = p.number("BACnet_Ser_Parity", 0);
        // 0 stays 0, 1 and 2 become 2, and 3 stays 3.
        const qint64 parity = parityIndex == 1 || parityIndex == 2 ? 2 : parityIndex;
        put8(m_bank1, 0x1AB, parity);
        put8(m_bank1, 0x1A8, parity);
        put8(m_bank1, 0x100, p.number("BACnet_Ser_ID", 0));
        putChars(m_bank1, 0x050, 16, deviceName("BACnet_Ser_NAME_STA"), 15);
        put8(m_bank1, 0x101, p.number("BACnet_Ser_Max_Master", 1));
        put8(m_bank1, 0x102, p.number("BACnet_Ser_Max_Info_Frames", 1));
        put32(m_bank1, 0x12C, p.number("BACnet_Ser_DEV_IDE", 0));
        put16(m_bank1, 0x10E, p.number("BACnet_Ser_Network", 1));
    }
    return true;
}

bool BankCompiler::compileRules(const QString& path, QString* error)
{
    using namespace LoRaAccess;
    // The table addresses and zero counts are set before loading; the real counts are written
    // after the rows are placed.
    put32(m_header, 0x48, UplinkTableAddress);
    put32(m_header, 0x4C, DownlinkTableAddress);
    put16(m_header, 0x50, 0);
    put16(m_header, 0x52, 0);
    // Tables of empty cells as large as the device's: a row the document does
    // not fill has no Enable text and is never taken, while a row without the
    // attribute reads as enabled.
    LoRaAccessRules rules { TableData(RuleRecords, int(uplinkColumns().size())),
        TableData(RuleRecords, int(downlinkColumns().size())) };
    // Loads into the pre-sized tables, so rows the document lacks stay empty cells.
    const LoRaAccessLoad loaded = loadLoRaAccess(path, rules);
    if (!loaded.ok) {
        if (error)
            *error = loaded.error;
        return false;
    }
    // One description per direction lets the same loop fill both tables and both header counts
    // (0x50 uplink, 0x52 downlink).
    struct Table {
        const TableData* rules;
        int enable, startByte, numByte, port;
        QByteArray* records;
        int countOffset;
        bool uplink;
    };
    for (const Table& t :
        { Table { &rules.uplink, Up_Enable, Up_StartByte, Up_NumByte, Up_FPort, &m_uplink, 0x50, true },
            Table { &rules.downlink, Down_Enable, Down_StartByte, Down_NumByte, Down_FPort, &m_downlink, 0x52,
                false } }) {
        const TableData& table = *t.rules;
        int count = 0;
        // Rows are numbered from 1. Enabled rows are packed together: with rows 1 and 4 enabled
        // they become records 0 and 1, at bytes 0 and 12.
        for (int r = 1; r <= table.rowCount(); ++r) {
            if (table.cell(r, t.enable).trimmed().toUpper() != QLatin1String("Y"))
                continue;
            const auto number = [&table, r](int column, int fallback) {
                return ParGen::toInt(table.cell(r, column), fallback);
            };
            const auto isY
                = [&table, r](int column) { return table.cell(r, column).toUpper() == QLatin1String("Y"); };
            // Record layout: start byte (16 bits) at 0, byte count (16) at 2, trigger bits at 4,
            // port at 5, and the uplink time (32) at 8. For downlink, bytes 4 and 8 stay zero.
            const int at = count * RuleRecordSize;
            put16(*t.records, at + 0, number(t.startByte, 0));
            put16(*t.records, at + 2, number(t.numByte, 0));
            if (t.uplink) {
                // OnChange and OnTimer set give 1 | 4 = 5; these cells are upper-cased but not
                // trimmed, unlike Enable.
                put8(*t.records, at + 4,
                    (isY(Up_OnChange) ? 1 : 0) | (isY(Up_OnCMD) ? 2 : 0) | (isY(Up_OnTimer) ? 4 : 0));
                put32(*t.records, at + 8, number(Up_Time, 30));
            }
            // Without the variable-port option every rule uses port 2; with it, the row's FPort is
            // used, falling back to 2.
            put8(*t.records, at + 5, m_variablePort ? number(t.port, 2) : 2);
            ++count;
        }
        put16(m_header, t.countOffset, count);
    }
    return true;
}

// A missing document places no objects, so every type count stays 0.
bool BankCompiler::compileObjects(const QString& path, QString* error)
{
    if (!QFileInfo::exists(path))
        return true;
    BACnetSlaveDocument doc;
    const BACnetSlaveDocument::LoadResult loaded = BACnetSlaveDocument::load(path, doc);
    if (!loaded.ok) {
        if (error)
            *error = loaded.error;
        return false;
    }
    // Every row is checked before anything is placed.
    for (BACnetTable table : { BACnetTable::Read, BACnetTable::Write }) {
        const QList<BACnetObjectRow>& rows = doc.rows(table);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const BACnetObjectRow& r = rows.at(i);
            for (const auto& [name, value] : { std::pair { "Eng_Unit", &r.Eng_Unit },
                     { "Position", &r.Position }, { "Length", &r.Length } }) {
                if (decimal(*value))
                    continue;
                if (error) {
                    *error = QStringLiteral("%1: row %2 of %3: \"%4\" is not an integer: \"%5\"")
                                 .arg(path)
                                 .arg(i + 1)
                                 .arg(table == BACnetTable::Read ? QStringLiteral("BACnet_in_Read")
                                                                 : QStringLiteral("BACnet_in_Write"),
                                     QLatin1String(name), *value);
                }
                return false;
            }
        }
    }

    // The 32-character option halves the table. stringBase is the device address right after the
    // last usable record, which is where finishImages places the name area in bank 2.
    const int slotCount = m_names32 ? 1023 : 2047;
    const int nameLimit = m_names32 ? 32 : 16;
    const quint32 stringBase = ObjectTableAddress + quint32(ObjectRecordSize * slotCount);
    int placed = 0;
    // The type loop is outermost, so records are grouped by ObjectOrder type, with read rows
    // before write rows inside each type. A row whose Data_Type matches no type is never placed.
    for (size_t t = 0; t < std::size(objectOrder); ++t) {
        const QLatin1String typeName(objectOrder[t].name);
        for (BACnetTable table : { BACnetTable::Read, BACnetTable::Write }) {
            const QList<BACnetObjectRow>& rows = doc.rows(table);
            // Write rows are numbered after read rows: with 5 read rows, the first write row gets
            // number 6.
            const int rowBase = table == BACnetTable::Read ? 0 : int(doc.read.size());
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const BACnetObjectRow& r = rows.at(i);
                if (asciiUpper(r.Data_Type) != typeName)
                    continue;
                // The break only ends this row loop, but every later row hits the same check, so
                // nothing more is placed or counted.
                if (placed == slotCount)
                    break; // the table is full; the device would not see more
                const int at = placed * ObjectRecordSize;
                // Record layout: position (32 bits) at 0, unit (16) at 4, length (8) at 6,
                // direction at 7 (0 read, 1 write), name address (32) at 8, row number (16) at 12,
                // bit at 14. The dereferences are backed by the first pass.
                put32(m_slots, at + 0, *decimal(r.Position));
                put16(m_slots, at + 4, *decimal(r.Eng_Unit));
                put8(m_slots, at + 6, *decimal(r.Length));
                put8(m_slots, at + 7, table == BACnetTable::Read ? 0 : 1);
                // Each name takes its length plus a zero byte. The first name "AI1" gets address
                // stringBase+1 and bytes 1 to 4, and the cursor moves to 5.
                const QString name = r.Mnemonic.left(nameLimit);
                if (name.isEmpty()) {
                    put32(m_slots, at + 8, stringBase);
                } else {
                    put32(m_slots, at + 8, stringBase + quint32(m_nameCursor));
                    putChars(m_names, m_nameCursor, int(name.size()) + 1, name, nameLimit);
                    m_nameCursor += int(name.size()) + 1;
                }
                put16(m_slots, at + 12, rowBase + i + 1);
                put8(m_slots, at + 14, decimal(r.Bit).value_or(0));
                ++placed;
                ++m_counts[t];
            }
        }
    }
    return true;
}

// The checksum is computed last, after every write to the general record, including the type
// counts.
void BankCompiler::finishImages()
{
    put32(m_bank1, ChecksumOffset, checksum(m_bank1));
    m_image1 = m_bank1;

    const int slotCount = m_names32 ? 1023 : 2047;
    m_image2 = QByteArray(Bank2Size, '\0');
    m_image2.replace(0, HeaderSize, m_header);
    m_image2.replace(UplinkOffset, m_uplink.size(), m_uplink);
    m_image2.replace(DownlinkOffset, m_downlink.size(), m_downlink);
    // Only the usable records are copied, and the name area follows them directly, matching
    // stringBase in compileObjects.
    m_image2.replace(
        ObjectTableOffset, slotCount * ObjectRecordSize, m_slots.left(slotCount * ObjectRecordSize));
    m_image2.replace(ObjectTableOffset + slotCount * ObjectRecordSize, NameAreaSize, m_names);
    Q_ASSERT(m_image2.size() == Bank2Size);
}

namespace BankImage {

namespace {

// One function-local hook for the whole process, shared by every compiler; set by setSwapStepHook
// and called by Write_Bank_Files.
std::function<void(SwapStep)>& swapStepHook()
{
    static std::function<void(SwapStep)> hook;
    return hook;
}

void reached(SwapStep step)
{
    if (swapStepHook())
        swapStepHook()(step);
}

// The three folders of a replacement, as file system paths.
struct BinFolders {
    // Resolved to an absolute path at construction, so a relative project path follows the current
    // directory at that moment.
    std::filesystem::path bin, fresh, old;
    explicit BinFolders(const QString& projectPath)
    {
        const std::filesystem::path project(QDir(projectPath).absolutePath().toStdU16String());
        bin = project / "bin";
        fresh = project / "bin.new";
        old = project / "bin.old";
    }
};

QString shown(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

bool failed(
    QString* error, const QString& what, const std::filesystem::path& path, const std::error_code& code)
{
    if (error)
        *error = what.arg(shown(path), QString::fromLocal8Bit(code.message()));
    return false;
}

// Removing a path that does not exist is not an error, so clearing absent leftovers succeeds.
bool removeFolder(const std::filesystem::path& folder, QString* error)
{
    std::error_code code;
    std::filesystem::remove_all(folder, code);
    return !code || failed(error, QStringLiteral("Cannot remove %1: %2"), folder, code);
}

bool renameFolder(const std::filesystem::path& from, const std::filesystem::path& to, QString* error)
{
    std::error_code code;
    std::filesystem::rename(from, to, code);
    return !code || failed(error, QStringLiteral("Cannot rename %1: %2"), from, code);
}

// Copies the files of "bin" other than the banks into the new folder, so
// that the swap keeps them.
bool copyOtherFiles(const BinFolders& folders, QString* error)
{
    // With no existing "bin" there is nothing to carry over.
    std::error_code code;
    if (!std::filesystem::is_directory(folders.bin, code))
        return true;
    std::filesystem::directory_iterator entry(folders.bin, code);
    for (; !code && entry != std::filesystem::directory_iterator(); entry.increment(code)) {
        const std::filesystem::path name = entry->path().filename();
        if (name == "bank1.bin" || name == "bank2.bin")
            continue;
        const auto recursive = std::filesystem::copy_options::recursive;
        // Files and sub-folders alike are copied whole into the new folder; only the two bank
        // files are left out.
        std::filesystem::copy(entry->path(), folders.fresh / name, recursive, code);
        if (code)
            return failed(error, QStringLiteral("Cannot copy %1: %2"), entry->path(), code);
    }
    return !code || failed(error, QStringLiteral("Cannot read %1: %2"), folders.bin, code);
}

} // namespace

void setSwapStepHook(std::function<void(SwapStep)> hook) { swapStepHook() = std::move(hook); }

bool resolveInterruptedSwap(const QString& projectPath, QString* error)
{
    const BinFolders folders(projectPath);
    std::error_code code;
    // Stopped between the two renames: the old pair is whole in "bin.old".
    if (!std::filesystem::exists(folders.bin, code) && std::filesystem::exists(folders.old, code)
        && !renameFolder(folders.old, folders.bin, error))
        return false;
    // The restore above must come first, or removing "bin.old" would destroy the only whole old
    // pair.
    return removeFolder(folders.fresh, error) && removeFolder(folders.old, error);
}

} // namespace BankImage

bool BankCompiler::Write_Bank_Files(const QString& projectPath, QString* error) const
{
    // Both images have these sizes only after a successful Build_Bank_Images; a failed one leaves
    // them empty.
    if (m_image1.size() != Bank1Size || m_image2.size() != Bank2Size) {
        if (error)
            *error = QStringLiteral("No configuration image has been compiled.");
        return false;
    }
    // Clearing leftovers first restores an old pair stranded in "bin.old" and gives "bin.new" a
    // fresh start.
    if (!resolveInterruptedSwap(projectPath, error))
        return false;
    const BinFolders folders(projectPath);
    std::error_code code;
    std::filesystem::create_directory(folders.fresh, code);
    if (code)
        return failed(error, QStringLiteral("Cannot create %1: %2"), folders.fresh, code);
    const QDir fresh(shown(folders.fresh));
    const bool written
        = XmlFile::writeFileAtomically(fresh.filePath(QStringLiteral("bank1.bin")), m_image1, error)
        && XmlFile::writeFileAtomically(fresh.filePath(QStringLiteral("bank2.bin")), m_image2, error)
        && copyOtherFiles(folders, error);
    if (!written) {
        // On any write failure the half-filled new folder goes and "bin" is untouched.
        removeFolder(folders.fresh, nullptr);
        return false;
    }
    reached(SwapStep::NewPairWritten);
    // Two renames: a stop between them leaves no "bin" and the old pair whole in "bin.old", which
    // resolveInterruptedSwap moves back.
    if (std::filesystem::exists(folders.bin, code)) {
        if (!renameFolder(folders.bin, folders.old, error)) {
            removeFolder(folders.fresh, nullptr);
            return false;
        }
        reached(SwapStep::OldPairMovedAside);
    }
    // With "bin" already moved aside, resolveInterruptedSwap finds no "bin" and a present
    // "bin.old", and moves it back.
    if (!renameFolder(folders.fresh, folders.bin, error)) {
        // Put the old pair back, as it was.
        resolveInterruptedSwap(projectPath, nullptr);
        return false;
    }
    reached(SwapStep::NewPairInPlace);
    // The new pair is in place; a leftover "bin.old" is cleared by the next write.
    removeFolder(folders.old, nullptr);
    return true;
}

// The files are written only after compilation succeeds; error then holds the reason from
// whichever step failed.
bool compileProjectBanks(const QString& projectPath, QString* error)
{
    BankCompiler compiler;
    return compiler.Build_Bank_Images(Documents::inProject(projectPath), error)
        && compiler.Write_Bank_Files(projectPath, error);
}
