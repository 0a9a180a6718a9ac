#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

enum class BACnetTable;

// Every BACnet object type the program knows, described once: how the object
// document stores it, what the master tables call it, its BACnet code, which
// object table offers it, how its bytes are checked, and how the Data Map
// colours it. The object editor, its checks, the compiler, the review, the
// EDE export and import and the master checks all read this table.
namespace ObjectTypes {

enum class Id {
    AnalogInput,
    AnalogOut,
    AnalogValue,
    BinaryInput,
    BinaryOut,
    BinaryValue,
    PositiveIntegerValue,
    LargeAnalogValue,
    IntegerValue,
    MultiStateInput,
    MultiStateOutput,
    MultiStateValue,
    LifeSafetyPoint,
    LifeSafetyZone,
    AccessDoor,
    Accumulator,
    CharacterstringValue,
    DatetimeValue,
    OctetString,
};

inline constexpr size_t Count = size_t(Id::OctetString) + 1;

// The colour families of the Data Map, in the order of their captions.
enum class Family { Analog, Binary, MultiState, IntegerOrCounter, TextDateOrOctets, SafetyOrAccess };

struct Type {
    Id id;
    // The Data_Type of the object document, stored as written here and never translated.
    const char* stored;
    // The name in the master tables and the EDE import; null where they do not know the type.
    const char* masterName;
    // The BACnet object type, which the EDE files carry; -1 where BACnet has none.
    int bacnetCode;
    // The type's code in the master documents; 0 where they do not know it.
    int masterCode;
    // Offered by the object editor's read table, its write table.
    bool inRead;
    bool inWrite;
    // A master reads it but never writes it.
    bool onlyRead;
    // Offered by the master's write table.
    bool inMasterWrite;
    // The bytes of its present value in a master's data area; -1 where none is fixed.
    int masterValueSize;
    // Lives in one bit (Start Bit) of its byte rather than in Length bytes.
    bool binary;
    // The Length the object check allows, with the message of each table (0:
    // that table does not check the Length of this type).
    int minLength;
    int maxLength;
    int readLengthText;
    int writeLengthText;
    // The bytes an object of the type takes when nothing else says: the
    // Length the write table fills in, the bytes the EDE import gives it.
    int defaultLength;
    // The data type of its present value, as the EDE import writes it and the
    // master's write table expects it; null where neither knows the type.
    const char* presentValueType;
    Family family;
};

// Every type, in the order of the object editor's lists.
std::span<const Type> all();

const Type& of(Id id);

// The type whose stored name is exactly name, or null.
const Type* byStoredName(QStringView name);
// The type whose stored name in capitals (QString::toUpper) is upperName, or null.
const Type* byUpperName(QStringView upperName);
// The type whose master name in capitals is upperName, or null.
const Type* byUpperMasterName(QStringView upperName);
// The type of a BACnet code, or null.
const Type* byBacnetCode(int code);
// The type of a master code, or null.
const Type* byMasterCode(int code);

// The stored name in capitals, as the bank layout and the dump spell it.
const QString& upperName(const Type& type);

// The object types a table of the object editor offers, in list order.
const QStringList& offered(BACnetTable table);

} // namespace ObjectTypes
