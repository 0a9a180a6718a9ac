/*
 * Reads the object rows of both BACnet tables and the enabled LoRaWAN rules into flat lists of
 * byte positions, then runs finding passes over them and sorts the findings by kind, table and
 * row. markObjectsBeyondImage must run first: it clears placed on objects without a slot, and the
 * overlap and name passes skip those objects. Both overlap passes gather colliding items into
 * groups through the union-find Groups, so one finding covers every item chained together by
 * shared bytes. Finding::wording, overlappedBytes, kindName and tableName serve the map window and
 * script output with the same data.
 */
#include "image/DataReview.h"

#include "image/BankLayout.h"
#include "image/DataMapTexts.h"
#include "parameters/ParGenDocument.h"
#include "state/DeviceFacts.h"
#include "texts/LangTable.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <vector>

namespace DataReview {

namespace {

constexpr int AreaSize = BACnetSlave::AreaSize;

// More places than this are summed up as " +N more".
constexpr int PlacesShown = 12;

// Binary objects hold one bit of their byte; the type as the compiler knows it.
bool isBinaryType(int order) { return ObjectTypes::of(BankLayout::ObjectOrder[order].type).binary; }

// Holding positions and lengths to ±1,000,000 keeps position + length inside int in every later
// sum: 1,000,000 + 1,000,000 still fits.
int clampToInt(qint64 value) { return int(std::clamp<qint64>(value, -1000000, 1000000)); }

// Groups of items joined whenever two of them overlap.
class Groups {
public:
    // Each item starts as the root of its own group.
    explicit Groups(int count)
        : m_parent(size_t(count))
    {
        std::iota(m_parent.begin(), m_parent.end(), 0);
    }
    // Path halving: each step points the item at its grandparent, so later lookups of the same
    // chain get shorter.
    int root(int i)
    {
        while (m_parent[size_t(i)] != i) {
            m_parent[size_t(i)] = m_parent[size_t(m_parent[size_t(i)])];
            i = m_parent[size_t(i)];
        }
        return i;
    }
    // Joining two items already in one group sets their root to itself, which leaves the groups
    // unchanged.
    void join(int a, int b) { m_parent[size_t(root(a))] = root(b); }

    // Every group of two or more items, each in item order, the groups by their first item.
    QList<QList<int>> sharedGroups()
    {
        // QHash iteration order is not defined, so roots records each root at its first item to
        // give the groups a stable order.
        QHash<int, QList<int>> byRoot;
        QList<int> roots;
        for (int i = 0; i < int(m_parent.size()); ++i) {
            QList<int>& group = byRoot[root(i)];
            if (group.isEmpty())
                roots.append(root(i));
            group.append(i);
        }
        QList<QList<int>> groups;
        for (int r : roots) {
            // Single items overlap nothing and give no finding.
            if (byRoot[r].size() > 1)
                groups.append(byRoot[r]);
        }
        return groups;
    }

private:
    std::vector<int> m_parent;
};

// (5, 5) gives "5", (5, 8) gives "5-8".
QString byteRange(int from, int to)
{
    return from == to ? QString::number(from) : QStringLiteral("%1-%2").arg(from).arg(to);
}

// One finding per group of objects of one table that share a byte, or the
// same bit of a byte. Bytes outside the area are not looked at.
void findObjectOverlaps(const QList<AreaObject>& all, QList<Finding>& findings)
{
    // Read and write are separate areas, so an object is only compared with objects of its own
    // table.
    for (Table table : { Table::Read, Table::Write }) {
        QList<const AreaObject*> objects;
        for (const AreaObject& o : all) {
            if (o.place.table == table && o.placed)
                objects.append(&o);
        }
        Groups groups(int(objects.size()));
        // Each byte and each bit remembers its first claimant; later claimants are joined to it,
        // so three objects on one byte end in one group.
        std::vector<int> byteOwner(AreaSize, -1);
        std::vector<std::array<int, 8>> bitOwner(AreaSize);
        for (auto& bits : bitOwner)
            bits.fill(-1);
        const auto claim = [&groups](int& owner, int i) {
            if (owner < 0)
                owner = i;
            else
                groups.join(owner, i);
        };
        for (int i = 0; i < int(objects.size()); ++i) {
            const AreaObject& o = *objects.at(i);
            if (o.binary) {
                // A binary object outside the area or with a bit past 7 claims nothing.
                if (o.position >= 0 && o.position < AreaSize && o.bit >= 0 && o.bit < 8)
                    claim(bitOwner[size_t(o.position)][size_t(o.bit)], i);
                continue;
            }
            // Clipped to the area: position -2 with length 5 claims bytes 0 to 2.
            const int from = std::max(o.position, 0);
            const int to = std::min(o.position + o.length, AreaSize);
            for (int b = from; b < to; ++b)
                claim(byteOwner[size_t(b)], i);
        }
        // A binary object overlaps every non-binary object holding its byte.
        for (int b = 0; b < AreaSize; ++b) {
            if (byteOwner[size_t(b)] < 0)
                continue;
            for (int owner : bitOwner[size_t(b)]) {
                if (owner >= 0)
                    groups.join(owner, byteOwner[size_t(b)]);
            }
        }
        for (const QList<int>& group : groups.sharedGroups()) {
            Finding f { Kind::ObjectOverlap, {}, {} };
            // The range spans the whole group: objects at 10 with length 4 and at 12 with length 4
            // give "10-15". A binary object has length 1, so it counts as its own byte.
            int from = AreaSize;
            int to = 0;
            for (int i : group) {
                const AreaObject& o = *objects.at(i);
                f.places.append(o.place);
                from = std::min(from, std::max(o.position, 0));
                to = std::max(to, std::min(o.position + o.length, AreaSize) - 1);
            }
            f.detail = byteRange(from, to);
            findings.append(f);
        }
    }
}

// Names as the image stores them: cut to the limit, one byte per character,
// compared byte for byte.
void findNameFindings(const QList<AreaObject>& objects, int nameLimit, QList<Finding>& findings)
{
    // byName gathers places per stored name; order keeps names in their first appearance so
    // findings come out in row order.
    QHash<QByteArray, QList<Place>> byName;
    QList<QByteArray> order;
    Finding unnamed { Kind::EmptyName, {}, {} };
    for (const AreaObject& o : objects) {
        if (!o.placed)
            continue;
        const QString cut = o.name.left(nameLimit);
        if (cut.isEmpty()) {
            unnamed.places.append(o.place);
            continue;
        }
        // Only the low byte of each character is kept, so names differing only above it collide:
        // U+0141 and U+0041 both store 0x41.
        QByteArray stored(cut.size(), '\0');
        for (qsizetype i = 0; i < cut.size(); ++i)
            stored[i] = char(cut.at(i).unicode() & 0xFF);
        QList<Place>& places = byName[stored];
        if (places.isEmpty())
            order.append(stored);
        places.append(o.place);
    }
    for (const QByteArray& name : order) {
        const QList<Place>& places = byName.value(name);
        // The detail quotes the name as stored, after the cut.
        if (places.size() > 1)
            findings.append({ Kind::RepeatedName, places,
                QLatin1Char('"') + QString::fromLatin1(name) + QLatin1Char('"') });
    }
    // All nameless objects share one finding.
    if (!unnamed.places.isEmpty())
        findings.append(unnamed);
}

void findRuleFindings(const QList<AreaRule>& rules, QList<Finding>& findings)
{
    QList<const AreaRule*> downlinks;
    for (const AreaRule& r : rules) {
        // The sum is taken in 64 bits. The detail shows at least one byte, so a rule starting past
        // the area with 0 bytes still names its start byte.
        if (qint64(r.startByte) + r.numBytes > AreaSize)
            findings.append({ Kind::RulePastArea, { r.place },
                byteRange(r.startByte, r.startByte + std::max(r.numBytes, 1) - 1) });
        // Only downlink rules with at least one byte take part in the overlap pass.
        if (r.place.table == Table::Downlink && r.numBytes > 0)
            downlinks.append(&r);
    }
    // The device keeps at most 256 rules per direction: pairs are few.
    Groups groups(int(downlinks.size()));
    for (int i = 0; i < int(downlinks.size()); ++i) {
        for (int j = i + 1; j < int(downlinks.size()); ++j) {
            const AreaRule& a = *downlinks.at(i);
            const AreaRule& b = *downlinks.at(j);
            // Half-open ranges: bytes 2-5 and 5-8 overlap, while 2-4 and 5-8 do not.
            if (a.startByte < b.startByte + b.numBytes && b.startByte < a.startByte + a.numBytes)
                groups.join(i, j);
        }
    }
    for (const QList<int>& group : groups.sharedGroups()) {
        Finding f { Kind::DownlinkOverlap, {}, {} };
        // The range runs from the lowest start to the highest last byte of the group.
        int from = INT_MAX;
        int to = INT_MIN;
        for (int i : group) {
            const AreaRule& r = *downlinks.at(i);
            f.places.append(r.place);
            from = std::min(from, r.startByte);
            to = std::max(to, r.startByte + r.numBytes - 1);
        }
        f.detail = byteRange(from, to);
        findings.append(f);
    }
}

// The rows of both tables as the compiler reads them; a row it would refuse
// is left out.
void collectObjects(const BACnetSlaveDocument& doc, QList<AreaObject>& objects, QList<int>& typeOfObject)
{
    // Read before write, so Result.objects keeps that order.
    for (BACnetTable t : { BACnetTable::Read, BACnetTable::Write }) {
        const QList<BACnetObjectRow>& rows = doc.rows(t);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const BACnetObjectRow& r = rows.at(i);
            // The views in values point into cells, which lives until the end of this iteration,
            // past readObjectRow.
            const QStringList cells = r.cells();
            std::array<QStringView, BACnetSlave::ColumnCount> values;
            for (size_t c = 0; c < values.size(); ++c)
                values[c] = cells.at(qsizetype(c));
            const BankImage::ObjectRowReading reading = BankImage::readObjectRow(values);
            // An unknown type (negative) or a position that is no number leaves the row out, as
            // the compiler refuses it.
            if (reading.type < 0 || !reading.position)
                continue;
            const bool binary = isBinaryType(reading.type);
            // Row numbers count from 1, as the editors show them; length starts at 1, bit at 0,
            // and every object starts placed.
            AreaObject o { { t == BACnetTable::Read ? Table::Read : Table::Write, int(i + 1) }, r.Data_Type,
                r.Mnemonic, clampToInt(*reading.position), 1, 0, binary, true };
            o.family = ObjectTypes::of(BankLayout::ObjectOrder[reading.type].type).family;
            if (binary)
                o.bit = clampToInt(reading.bit.value_or(0));
            else
                o.length = clampToInt(reading.length.value_or(0));
            objects.append(o);
            // typeOfObject runs parallel to objects, index for index, for the slot pass.
            typeOfObject.append(reading.type);
        }
    }
}

// The image fills its slots type by type, read before write, row by row;
// what comes after the last slot is left out.
void markObjectsBeyondImage(
    QList<AreaObject>& objects, const QList<int>& typeOfObject, int slotCount, QList<Finding>& findings)
{
    if (objects.size() <= slotCount)
        return;
    // A stable sort by type keeps read before write and row order inside each type, the order in
    // which slots fill. With 2 slots and objects A of type 3, then B and C of type 1, the order is
    // B, C, A, so A is left out and the detail reads "3 > 2".
    std::vector<int> slotOrder(size_t(objects.size()));
    std::iota(slotOrder.begin(), slotOrder.end(), 0);
    std::stable_sort(slotOrder.begin(), slotOrder.end(),
        [&typeOfObject](int a, int b) { return typeOfObject.at(a) < typeOfObject.at(b); });
    Finding f { Kind::BeyondImage, {}, QStringLiteral("%1 > %2").arg(objects.size()).arg(slotCount) };
    for (size_t i = size_t(slotCount); i < slotOrder.size(); ++i) {
        AreaObject& o = objects[slotOrder[i]];
        o.placed = false;
        f.places.append(o.place);
    }
    // Slot order runs by type, so the places are sorted back by table and row, as Finding
    // requires.
    std::sort(f.places.begin(), f.places.end(),
        [](const Place& a, const Place& b) { return std::pair(a.table, a.row) < std::pair(b.table, b.row); });
    findings.append(f);
}

QList<AreaRule> collectRules(const LoRaAccessRules& rules)
{
    using namespace LoRaAccess;
    QList<AreaRule> collected;
    // Both directions go through one loop; only the table, the place and the column numbers
    // differ.
    for (const auto& [table, place, start, count, name] :
        { std::tuple { &rules.uplink, Table::Uplink, int(Up_StartByte), int(Up_NumByte), int(Up_Mnemonic) },
            std::tuple { &rules.downlink, Table::Downlink, int(Down_StartByte), int(Down_NumByte),
                int(Down_Mnemonic) } }) {
        // Rules beyond the device's table are left out, as the compiler does.
        for (int r = 1; r <= std::min(table->rowCount(), BankLayout::RuleRecords); ++r) {
            if (table->cell(r, Up_Enable).trimmed().toUpper() != QLatin1String("Y"))
                continue;
            collected.append({ { place, r }, table->cell(r, name), ParGen::toInt(table->cell(r, start), 0),
                ParGen::toInt(table->cell(r, count), 0) });
        }
    }
    return collected;
}

} // namespace

// The name limit depends on the long-name option and decides where names are cut before they are
// compared.
Result review(const BACnetSlaveDocument& objects, const LoRaAccessRules& rules, bool descLength)
{
    Result result;
    result.nameLimit = DeviceFacts::nameLength(descLength);
    QList<int> typeOfObject;
    collectObjects(objects, result.objects, typeOfObject);
    result.rules = collectRules(rules);

    QList<Finding>& findings = result.findings;
    // The long-name option changes the number of slots as well as the name limit.
    markObjectsBeyondImage(result.objects, typeOfObject,
        descLength ? BankLayout::SlotsLongNames : BankLayout::SlotsShortNames, findings);
    findObjectOverlaps(result.objects, findings);
    findNameFindings(result.objects, result.nameLimit, findings);
    findRuleFindings(result.rules, findings);
    // Every finding built above has at least one place, so first() always has one. The stable sort
    // keeps findings with equal keys in the order the passes made them.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        const Place& pa = a.places.first();
        const Place& pb = b.places.first();
        return std::tuple(a.kind, pa.table, pa.row) < std::tuple(b.kind, pb.table, pb.row);
    });
    return result;
}

// The review covers whatever each loader returned, even when it reported an error. The errors are
// listed in the order parameters, rules, objects.
Result review(const BankImage::Documents& documents)
{
    const ParGenLoad parGen = ParGen::load(documents.parGen);
    const Loaded<LoRaAccessRules> rules = LoRaAccess::load(documents.loRaWANAccess);
    const Loaded<BACnetSlaveDocument> objects = BACnetSlave::load(documents.bacnetSlave);
    Result result = review(objects.document, rules.document, parGen.longObjectNames());
    for (const QString& error : { parGen.error, rules.error, objects.error }) {
        if (!error.isEmpty())
            result.errors.append(error);
    }
    return result;
}

// Kind and table index the text arrays, so their enum orders must match Kinds and Places. Places
// read 3 and write 7 with detail "Pump" in quotes read: Object names repeat in the device: read
// row 3, write row 7, then the quoted name in parentheses.
QString Finding::wording(const LangTable& texts) const
{
    QStringList shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(places.size(), PlacesShown); ++i)
        shown.append(
            texts.text(DataMapText::Places[int(places.at(i).table)]) + QString::number(places.at(i).row));
    QString line = texts.text(DataMapText::Kinds[int(kind)]) + shown.join(QStringLiteral(", "));
    if (places.size() > PlacesShown)
        line += QStringLiteral(" +%1").arg(places.size() - PlacesShown) + texts.text(DataMapText::More);
    if (!detail.isEmpty())
        line += QStringLiteral(" (") + detail + QLatin1Char(')');
    return line;
}

// Counts claims per byte and per bit instead of grouping, with the same clipping and the same
// placed filter as findObjectOverlaps, so the hatched bytes match the findings.
std::vector<bool> overlappedBytes(const QList<AreaObject>& objects, Table table)
{
    std::vector<int> wholeClaims(AreaSize, 0);
    std::vector<std::array<int, 8>> bitClaims(AreaSize);
    for (auto& bits : bitClaims)
        bits.fill(0);
    for (const AreaObject& o : objects) {
        if (o.place.table != table || !o.placed)
            continue;
        if (o.binary) {
            if (o.position >= 0 && o.position < AreaSize && o.bit >= 0 && o.bit < 8)
                ++bitClaims[size_t(o.position)][size_t(o.bit)];
            continue;
        }
        for (int b = std::max(o.position, 0); b < std::min(o.position + o.length, AreaSize); ++b)
            ++wholeClaims[size_t(b)];
    }
    std::vector<bool> overlapped(AreaSize, false);
    for (size_t b = 0; b < size_t(AreaSize); ++b) {
        const auto& bits = bitClaims[b];
        const bool anyBit = std::any_of(bits.begin(), bits.end(), [](int c) { return c > 0; });
        const bool bitTwice = std::any_of(bits.begin(), bits.end(), [](int c) { return c > 1; });
        overlapped[b] = wholeClaims[b] > 1 || (wholeClaims[b] > 0 && anyBit) || bitTwice;
    }
    return overlapped;
}

// Indexed by Kind, so a new kind needs its name at the same position.
const char* kindName(Kind kind)
{
    static const char* const names[] = { "object-overlap", "repeated-name", "empty-name", "rule-past-area",
        "downlink-overlap", "beyond-image" };
    return names[int(kind)];
}

// Indexed by Table in enum order.
const char* tableName(Table table)
{
    static const char* const names[] = { "read", "write", "uplink", "downlink" };
    return names[int(table)];
}

} // namespace DataReview
