// The JSON of a bank file: one named value per field of the image, in the
// order of the image's layout.
#include "BankDump.h"
#include "BankLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace {

using namespace BankLayout;

// Writes JSON in the order the values are given, so the output follows the
// layout of the image.
class JsonWriter {
public:
    void beginObject(const char* key = nullptr) { open(key, '{'); }
    void endObject() { close('}'); }
    void beginArray(const char* key = nullptr) { open(key, '['); }
    void endArray() { close(']'); }
    void number(const char* key, qint64 value) { item(key, QString::number(value)); }
    void boolean(const char* key, bool value)
    {
        item(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void null(const char* key) { item(key, QStringLiteral("null")); }
    void string(const char* key, const QString& value) { item(key, quoted(value)); }
    QByteArray bytes() const { return (m_out + QLatin1Char('\n')).toUtf8(); }

private:
    void open(const char* key, char bracket)
    {
        item(key, QString(QLatin1Char(bracket)));
        m_first.push_back(true);
    }
    void close(char bracket)
    {
        const bool empty = m_first.back();
        m_first.pop_back();
        if (!empty)
            newLine();
        m_out += QLatin1Char(bracket);
    }
    void item(const char* key, const QString& value)
    {
        if (!m_first.empty()) {
            if (!m_first.back())
                m_out += QLatin1Char(',');
            m_first.back() = false;
            newLine();
        }
        if (key)
            m_out += quoted(QString::fromLatin1(key)) + QStringLiteral(": ");
        m_out += value;
    }
    void newLine() { m_out += QLatin1Char('\n') + QString(2 * int(m_first.size()), QLatin1Char(' ')); }
    static QString quoted(const QString& text)
    {
        QString out = QStringLiteral("\"");
        for (const QChar c : text) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                out += QLatin1Char('\\') + c;
            else if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
        return out + QLatin1Char('"');
    }

    QString m_out;
    std::vector<bool> m_first; // per open bracket: nothing written in it yet
};

quint32 number(const QByteArray& image, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(image[offset + i]);
    return value;
}

// Characters up to the first zero byte, each byte one character.
QString chars(const QByteArray& image, int offset, int size)
{
    QString text;
    for (int i = 0; i < size && image[offset + i] != '\0'; ++i)
        text += QChar(quint8(image[offset + i]));
    return text;
}

void field(JsonWriter& json, const QByteArray& image, int base, const Field& f)
{
    const int at = base + f.offset;
    switch (f.kind) {
    case Kind::Number:
        json.number(f.name, number(image, at, f.size));
        break;
    case Kind::Address:
        json.string(f.name,
            QStringLiteral("%1.%2.%3.%4")
                .arg(quint8(image[at]))
                .arg(quint8(image[at + 1]))
                .arg(quint8(image[at + 2]))
                .arg(quint8(image[at + 3])));
        break;
    case Kind::Chars:
        json.string(f.name, chars(image, at, f.size));
        break;
    case Kind::Hex:
        json.string(f.name, QString::fromLatin1(image.mid(at, f.size).toHex().toUpper()));
        break;
    case Kind::Bytes:
        json.beginArray(f.name);
        for (int i = 0; i < f.size; ++i)
            json.number(nullptr, quint8(image[at + i]));
        json.endArray();
        break;
    }
}

void dumpBank1(JsonWriter& json, const QByteArray& image)
{
    json.number("bank", 1);
    for (const Field& f : bank1Fields())
        field(json, image, 0, f);
    json.beginObject("object_counts");
    for (const BankImage::ObjectTypeCount& t : BankImage::ObjectOrder)
        json.number(t.name, number(image, t.countOffset, 4));
    json.endObject();
    quint32 sum = 0;
    for (int i = 0; i < ChecksumOffset; ++i)
        sum += quint8(image[i]);
    const quint32 stored = number(image, ChecksumOffset, 4);
    json.number("checksum", stored);
    json.number("checksum_computed", sum);
    json.boolean("checksum_ok", stored == sum);
}

void dumpRules(
    JsonWriter& json, const char* key, const QByteArray& image, int tableOffset, int countOffset, bool uplink)
{
    const int count = std::min<int>(int(number(image, countOffset, 2)), RuleRecords);
    json.beginArray(key);
    for (int r = 0; r < count; ++r) {
        const int base = tableOffset + r * RuleRecordSize;
        json.beginObject();
        json.number("record", r);
        for (const Field& f : ruleRecordFields())
            field(json, image, base, f);
        if (uplink) {
            const quint8 triggers = quint8(image[base + 4]);
            json.boolean("on_change", triggers & 1);
            json.boolean("on_cmd", triggers & 2);
            json.boolean("on_timer", triggers & 4);
        }
        json.endObject();
    }
    json.endArray();
}

// The slot count follows from the first slot's name address: the first
// object's name is either the empty name at the start of the name area or
// the first one after it.
std::optional<int> slotCount(const QByteArray& image)
{
    const quint32 first = number(image, ObjectTableOffset + ObjectNameAddressOffset, 4);
    for (int count : { SlotsShortNames, SlotsLongNames }) {
        if (first == nameAreaAddress(count) || first == nameAreaAddress(count) + 1)
            return count;
    }
    return std::nullopt;
}

// The type of each slot, from the counts of a bank 1 beside the file.
std::vector<QString> slotTypes(const QString& bank1Path)
{
    QFile file(bank1Path);
    // Not opened unless a regular file: a pipe would wait for a writer.
    if (!QFileInfo(bank1Path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() != BankImage::Bank1Size)
        return {};
    const QByteArray bank1 = file.readAll();
    std::vector<QString> types;
    for (const BankImage::ObjectTypeCount& t : BankImage::ObjectOrder) {
        const quint32 count = std::min<quint32>(number(bank1, t.countOffset, 4), SlotsShortNames);
        for (quint32 i = 0; i < count && types.size() < size_t(SlotsShortNames); ++i)
            types.push_back(QString::fromLatin1(t.name));
    }
    return types;
}

void dumpBank2(JsonWriter& json, const QByteArray& image, const QString& path)
{
    json.number("bank", 2);
    json.beginObject("lorawan_header");
    for (const Field& f : loRaWANHeaderFields())
        field(json, image, 0, f);
    json.endObject();
    dumpRules(json, "uplink_rules", image, UplinkTableOffset, UplinkCountOffset, true);
    dumpRules(json, "downlink_rules", image, DownlinkTableOffset, DownlinkCountOffset, false);

    const std::optional<int> tableSlots = slotCount(image);
    const QString bank1Path = QFileInfo(path).dir().filePath(QStringLiteral("bank1.bin"));
    const std::vector<QString> types = tableSlots ? slotTypes(bank1Path) : std::vector<QString>();
    if (tableSlots) {
        json.number("object_slots", *tableSlots);
        json.number("name_area_offset", ObjectTableOffset + ObjectRecordSize * *tableSlots);
    } else {
        // No object in the table, or a table this program did not write.
        json.null("object_slots");
        json.null("name_area_offset");
    }
    if (types.empty())
        json.null("types_from");
    else
        json.string("types_from", QDir::toNativeSeparators(bank1Path));

    json.beginArray("objects");
    const int nameArea = ObjectTableOffset + ObjectRecordSize * tableSlots.value_or(0);
    for (int s = 0; tableSlots && s < *tableSlots; ++s) {
        const int base = ObjectTableOffset + s * ObjectRecordSize;
        const quint32 nameAddress = number(image, base + ObjectNameAddressOffset, 4);
        // Slots in use come first and always point into the name area.
        if (nameAddress == 0)
            break;
        json.beginObject();
        json.number("slot", s);
        if (size_t(s) < types.size())
            json.string("type", types[size_t(s)]);
        for (const Field& f : objectRecordFields())
            field(json, image, base, f);
        const qint64 at = qint64(nameAddress) - qint64(BankImage::Bank2LoadAddress);
        if (at >= nameArea && at < nameArea + NameAreaSize)
            json.string("name", chars(image, int(at), int(nameArea + NameAreaSize - at)));
        else
            json.null("name");
        json.endObject();
    }
    json.endArray();
}

} // namespace

QByteArray bankDumpJson(const QByteArray& image, const QString& path)
{
    JsonWriter json;
    json.beginObject();
    if (image.size() == BankImage::Bank1Size)
        dumpBank1(json, image);
    else
        dumpBank2(json, image, path);
    json.endObject();
    return json.bytes();
}
