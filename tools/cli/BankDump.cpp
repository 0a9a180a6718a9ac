// The JSON of a bank file: one named value per field of the image, in the
// order of the image's layout.
#include "BankDump.h"
#include "image/BankLayout.h"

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
    // Each begin call must be paired with its end call, innermost first, since both use the same
    // stack of flags. The key is null for array elements and for the outermost object.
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
    // The text ends with one newline and is encoded as UTF-8, so names with characters beyond
    // Latin-1 are kept.
    QByteArray bytes() const { return (m_out + QLatin1Char('\n')).toUtf8(); }

private:
    void open(const char* key, char bracket)
    {
        item(key, QString(QLatin1Char(bracket)));
        m_first.push_back(true);
    }
    // An empty container closes on the same line, as "{}" or "[]". Otherwise the bracket goes on a
    // new line, indented to the parent's depth because the flag is popped first.
    void close(char bracket)
    {
        const bool empty = m_first.back();
        m_first.pop_back();
        if (!empty)
            newLine();
        m_out += QLatin1Char(bracket);
    }
    // Inside a container, every item but the first is preceded by a comma, and each item starts a
    // new line indented two spaces per open bracket. For example, beginObject(), number("a", 1),
    // number("b", 2), endObject() gives four lines: {, "a": 1, "b": 2 and }. At the top level
    // nothing precedes the value.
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

// The field's offset is relative to base, which is 0 for fixed fields and the start of a record in
// the tables.
void field(JsonWriter& json, const QByteArray& image, int base, const Field& f)
{
    const int at = base + f.offset;
    switch (f.kind) {
    case Kind::Number:
        json.number(f.name, read(image, f, base));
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
        json.string(f.name, readChars(image, at, f.size));
        break;
    // The f.size bytes become uppercase hex, two digits each with no separator, so 0A FF gives
    // "0AFF".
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
    for (const Field& f : Bank1::Fields)
        field(json, image, 0, f);
    // There is one count per object type in ObjectOrder, keyed by the type's upper-case name, each
    // read as four bytes at its own offset.
    json.beginObject("object_counts");
    for (const ObjectTypeCount& t : ObjectOrder)
        json.number(ObjectTypes::upperName(ObjectTypes::of(t.type)).toLatin1().constData(),
            readNumber(image, t.countOffset, 4));
    json.endObject();
    // Both the stored and the recomputed checksum are written, so a mismatch can be read next to
    // checksum_ok.
    const quint32 sum = checksum(image);
    const quint32 stored = read(image, Bank1::Checksum);
    json.number(Bank1::Checksum.name, stored);
    json.number("checksum_computed", sum);
    json.boolean("checksum_ok", stored == sum);
}

void dumpRules(JsonWriter& json, const QByteArray& image, int tableOffset, const Field& count, bool uplink)
{
    // The stored count is capped at RuleRecords, so a count beyond the table never reads past it.
    const int records = std::min<int>(int(read(image, count)), RuleRecords);
    json.beginArray(count.name);
    for (int r = 0; r < records; ++r) {
        const int base = tableOffset + r * RuleRecordSize;
        json.beginObject();
        json.number("record", r);
        for (const Field& f : Rule::Fields)
            field(json, image, base, f);
        if (uplink) {
            // Only uplink rules carry trigger bits: 1 is on change, 2 on command and 4 on timer. A
            // value of 5 sets on_change and on_timer.
            const quint32 triggers = read(image, Rule::Triggers, base);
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
    const quint32 first = read(image, Object::NameAddress, ObjectTableOffset);
    // The two layouts put the name area at different addresses, so the first record's name address
    // tells them apart. A value matching neither gives nullopt, and the caller then writes nulls.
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
    if (!QFileInfo(bank1Path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() != Bank1Size)
        return {};
    const QByteArray bank1 = file.readAll();
    std::vector<QString> types;
    for (const ObjectTypeCount& t : ObjectOrder) {
        // Each count, and the total, is capped at SlotsShortNames. Types follow ObjectOrder, so
        // slot s gets the type of the s-th object counted across the types in that order.
        const quint32 count = std::min<quint32>(readNumber(bank1, t.countOffset, 4), SlotsShortNames);
        for (quint32 i = 0; i < count && types.size() < size_t(SlotsShortNames); ++i)
            types.push_back(ObjectTypes::upperName(ObjectTypes::of(t.type)));
    }
    return types;
}

void dumpBank2(JsonWriter& json, const QByteArray& image, const QString& path)
{
    json.number("bank", 2);
    json.beginObject("lorawan_header");
    for (const Field& f : Header::Fields)
        field(json, image, 0, f);
    json.endObject();
    dumpRules(json, image, UplinkTableOffset, Header::UplinkRules, true);
    dumpRules(json, image, DownlinkTableOffset, Header::DownlinkRules, false);

    // Types are read only when the slot count is known. Without it, the objects array stays empty.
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
    // The name area starts right after the slot records, at ObjectTableOffset plus the slot count
    // times ObjectRecordSize. Without a slot count the value is unused, since the loop does not
    // run.
    const int nameArea = ObjectTableOffset + ObjectRecordSize * tableSlots.value_or(0);
    for (int s = 0; tableSlots && s < *tableSlots; ++s) {
        const int base = ObjectTableOffset + s * ObjectRecordSize;
        const quint32 nameAddress = read(image, Object::NameAddress, base);
        // Slots in use come first and always point into the name area.
        if (nameAddress == 0)
            break;
        json.beginObject();
        json.number("slot", s);
        if (size_t(s) < types.size())
            json.string("type", types[size_t(s)]);
        for (const Field& f : Object::Fields)
            field(json, image, base, f);
        // Name addresses are load addresses, so subtracting Bank2LoadAddress gives the file
        // offset. That offset must lie inside the name area, and the name is read no further than
        // the area's end.
        const qint64 at = qint64(nameAddress) - qint64(Bank2LoadAddress);
        if (at >= nameArea && at < nameArea + NameAreaSize)
            json.string("name", readChars(image, int(at), int(nameArea + NameAreaSize - at)));
        else
            json.null("name");
        json.endObject();
    }
    json.endArray();
}

} // namespace

// Only an image of exactly Bank1Size is read as bank 1. Any other size is dumped as bank 2, with
// path used to find bank1.bin in the same folder.
QByteArray bankDumpJson(const QByteArray& image, const QString& path)
{
    JsonWriter json;
    json.beginObject();
    if (image.size() == Bank1Size)
        dumpBank1(json, image);
    else
        dumpBank2(json, image, path);
    json.endObject();
    return json.bytes();
}
