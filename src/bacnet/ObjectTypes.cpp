/*
 * Keeps one constant table that describes every object type, one row per Id and in Id order, and
 * answers lookups on it. A compile-time check ties row positions to Id values, so of() and
 * upperName() index the table directly instead of searching. Exact stored-name and code lookups
 * scan the rows. The upper-case name lookups search lists of capitalised names that are built on
 * first use in row order, so a list position is also a row index. The lists of types each editor
 * table offers are likewise built once and handed out by reference.
 */
#include "bacnet/ObjectTypes.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/ObjectEditorTexts.h"

#include <algorithm>

namespace ObjectTypes {

namespace {

using F = Family;
// Each of these flags except No is true; they differ only in name so that every column of the
// table reads as what it means, and writing one where another is expected changes nothing.
constexpr bool R = true; // offered by the read table
constexpr bool W = true; // offered by the write table
constexpr bool In = true; // only read by a master
constexpr bool MW = true; // offered by the master's write table
constexpr bool Bit = true; // binary
constexpr bool No = false;

// clang-format off
constexpr Type Types[] = {
    // id                       stored                    master name               BACnet master R   W   in  mW  size bit  length rule and its texts                                                                         default present value   family
    { Id::AnalogInput,          "Analog Input",           "Analog Input",           0,     4,     R,  No, In, No,  4,  No,  1, 4, ObjectEditorText::ReadAnalogInputLength,     0,                                             4, "Real",         F::Analog },
    { Id::AnalogOut,            "Analog Out",             "Analog Output",          1,     5,     No, W,  No, MW,  4,  No,  1, 4, 0,                                           ObjectEditorText::WriteAnalogOutLength,        4, "Real",         F::Analog },
    { Id::AnalogValue,          "Analog Value",           "Analog Value",           2,     12,    R,  W,  No, MW, -1,  No,  1, 4, ObjectEditorText::ReadAnalogValueLength,     ObjectEditorText::WriteAnalogValueLength,      4, "Real",         F::Analog },
    { Id::BinaryInput,          "Binary Input",           "Binary Input",           3,     6,     R,  No, In, No,  1,  Bit, 0, 0, 0,                                           0,                                             1, "Enumerated",   F::Binary },
    { Id::BinaryOut,            "Binary Out",             "Binary Output",          4,     7,     No, W,  No, MW,  1,  Bit, 0, 0, 0,                                           0,                                             1, "Enumerated",   F::Binary },
    { Id::BinaryValue,          "Binary Value",           "Binary Value",           5,     13,    R,  W,  No, MW, -1,  Bit, 0, 0, 0,                                           0,                                             1, "Enumerated",   F::Binary },
    { Id::PositiveIntegerValue, "Positive Integer Value", "Positive Integer Value", 48,    10,    R,  W,  No, MW,  4,  No,  1, 4, ObjectEditorText::ReadPositiveIntegerLength, ObjectEditorText::WritePositiveIntegerLength,  4, "Unsigned Int", F::IntegerOrCounter },
    { Id::LargeAnalogValue,     "Large Analog Value",     "Large Analog Value",     46,    9,     R,  W,  No, MW,  8,  No,  1, 8, ObjectEditorText::ReadLargeAnalogLength,     ObjectEditorText::WriteLargeAnalogLength,      8, "Double",       F::Analog },
    { Id::IntegerValue,         "Integer Value",          "Integer Value",          45,    8,     R,  W,  No, MW,  4,  No,  1, 4, 0,                                           ObjectEditorText::WriteIntegerLength,          4, "Signed Int",   F::IntegerOrCounter },
    { Id::MultiStateInput,      "Multi State Input",      "Multi-State Input",      13,    2,     R,  No, In, No,  4,  No,  1, 4, ObjectEditorText::ReadMultiStateInputLength, 0,                                             4, "Unsigned Int", F::MultiState },
    { Id::MultiStateOutput,     "Multi State Output",     "Multi-State Output",     14,    3,     No, W,  No, MW,  4,  No,  1, 4, 0,                                           ObjectEditorText::WriteMultiStateOutputLength, 4, "Unsigned Int", F::MultiState },
    { Id::MultiStateValue,      "Multi State Value",      "Multi-State Value",      19,    11,    R,  W,  No, MW, -1,  No,  1, 4, ObjectEditorText::ReadMultiStateValueLength, ObjectEditorText::WriteMultiStateValueLength,  4, "Unsigned Int", F::MultiState },
    { Id::LifeSafetyPoint,      "Life Safety Point",      "Life Safety Point",      21,    14,    R,  No, No, No, -1,  No,  1, 2, ObjectEditorText::ReadLifeSafetyPointLength, 0,                                             2, "Enumerated",   F::SafetyOrAccess },
    { Id::LifeSafetyZone,       "Life Safety Zone",       "Life Safety Zone",       22,    15,    R,  No, No, No, -1,  No,  1, 2, ObjectEditorText::ReadLifeSafetyZoneLength,  0,                                             2, "Enumerated",   F::SafetyOrAccess },
    { Id::AccessDoor,           "Access Door",            nullptr,                  30,    0,     R,  W,  No, No, -1,  No,  1, 1, ObjectEditorText::ReadAccessDoorLength,      ObjectEditorText::WriteAccessDoorLength,       1, nullptr,        F::SafetyOrAccess },
    { Id::Accumulator,          "Accumulator",            "Accumulator",            23,    1,     R,  No, In, No,  4,  No,  1, 4, ObjectEditorText::ReadAccumulatorLength,     0,                                             4, "Unsigned Int", F::IntegerOrCounter },
    { Id::CharacterstringValue, "Characterstring Value",  nullptr,                  40,    0,     No, No, No, No, -1,  No,  0, 0, 0,                                           0,                                             0, nullptr,        F::TextDateOrOctets },
    { Id::DatetimeValue,        "Datetime Value",         nullptr,                  44,    0,     No, No, No, No, -1,  No,  0, 0, 0,                                           0,                                             0, nullptr,        F::TextDateOrOctets },
    { Id::OctetString,          "Octet String",           nullptr,                  -1,    0,     No, No, No, No, -1,  No,  0, 0, 0,                                           0,                                             0, nullptr,        F::TextDateOrOctets },
};
// clang-format on

constexpr bool idsInOrder()
{
    // Row i must hold the Id whose value is i: for example Types[3] must be BinaryInput, because
    // Id::BinaryInput is 3.
    for (size_t i = 0; i < std::size(Types); ++i) {
        if (size_t(Types[i].id) != i)
            return false;
    }
    return true;
}
// Fails the build when a row is out of place or the table does not have Count rows; of(),
// upperName() and byName() turn an Id or a list position straight into a row index and rely on
// both.
static_assert(idsInOrder() && std::size(Types) == Count, "Types is indexed by Id");

template <class Match> const Type* find(Match match)
{
    const auto it = std::find_if(std::begin(Types), std::end(Types), match);
    return it == std::end(Types) ? nullptr : it;
}

// One name of every type in capitals, in the table's order; empty where a type has none.
QStringList upperNames(const char* Type::*name)
{
    // A row without the name gets an empty string rather than being skipped, so position i still
    // belongs to row i; for example the master list holds an empty entry at AccessDoor's position
    // 14.
    QStringList upper;
    for (const Type& t : Types)
        upper.append(t.*name ? QString::fromLatin1(t.*name).toUpper() : QString());
    return upper;
}

const QStringList& upperStoredNames()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QStringList names = upperNames(&Type::stored);
    return names;
}

const QStringList& upperMasterNames()
{
    static const QStringList names = upperNames(&Type::masterName);
    return names;
}

const Type* byName(const QStringList& names, QStringView name)
{
    // An empty name is turned away here because the master list holds empty entries for types
    // without a master name, and indexOf would otherwise find the first of them and answer
    // AccessDoor. The search is exact and case-sensitive, so callers pass names already in
    // capitals: "ANALOG INPUT" finds position 0 and returns &Types[0].
    const qsizetype at = name.isEmpty() ? -1 : names.indexOf(name);
    return at < 0 ? nullptr : &Types[at];
}

} // namespace

std::span<const Type> all() { return Types; }

// Indexes the table directly; only the declared Id values are valid, and the static_assert above
// keeps each one at its own row.
const Type& of(Id id) { return Types[size_t(id)]; }

const Type* byStoredName(QStringView name)
{
    // Compares case-sensitively, so "analog input" finds nothing; every row has a stored name, so
    // no row is passed over.
    return find([name](const Type& t) { return name == QLatin1String(t.stored); });
}

const Type* byUpperName(QStringView upperName) { return byName(upperStoredNames(), upperName); }

const Type* byUpperMasterName(QStringView upperName) { return byName(upperMasterNames(), upperName); }

const Type* byBacnetCode(int code)
{
    // BACnet code -1 marks a type BACnet does not have, so it is excluded: byBacnetCode(-1)
    // returns null instead of OctetString.
    return find([code](const Type& t) { return t.bacnetCode >= 0 && t.bacnetCode == code; });
}

const Type* byMasterCode(int code)
{
    // Master code 0 means the master documents do not know the type; without the first test,
    // byMasterCode(0) would return AccessDoor, the first row with 0.
    return find([code](const Type& t) { return t.masterCode != 0 && t.masterCode == code; });
}

// Reads the capitalised list at the type's Id, so Id::MultiStateInput gives "MULTI STATE INPUT";
// the reference lives as long as that list.
const QString& upperName(const Type& type) { return upperStoredNames().at(qsizetype(type.id)); }

const QStringList& offered(BACnetTable table)
{
    // Collects, in table order, the stored name of each row whose given flag is set.
    static const auto listed = [](bool Type::*offered) {
        QStringList names;
        for (const Type& t : Types) {
            if (t.*offered)
                names.append(QString::fromLatin1(t.stored));
        }
        return names;
    };
    // Each list is built once on first call: the read table offers 13 types, from AnalogInput to
    // Accumulator, and the write table 10, from AnalogOut to AccessDoor.
    static const QStringList read = listed(&Type::inRead);
    static const QStringList write = listed(&Type::inWrite);
    // Any table other than Read gets the write list.
    return table == BACnetTable::Read ? read : write;
}

} // namespace ObjectTypes
