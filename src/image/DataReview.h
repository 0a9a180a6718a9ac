#pragma once
#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/ObjectTypes.h"
#include "image/BankCompiler.h"
#include "lorawan/LoRaAccessDocument.h"
#include "state/DeviceFacts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class LangTable;

// A look at the two data areas as the device will hold them: which object
// and which rule uses which bytes, and what the row-by-row checks of the
// editors cannot see (overlaps, names that repeat once cut, rules past the
// end of an area). It only informs; nothing is refused because of it.
namespace DataReview {

// The read area is filled by the downlinks and read by BACnet; the write area
// is written by BACnet and sent by the uplinks. Findings sort by this order.
enum class Table { Read, Write, Uplink, Downlink };

// Kinds of finding, in the order they are listed.
enum class Kind {
    ObjectOverlap, // objects of one table share bytes, or the same bit of a byte
    RepeatedName, // names that repeat in the device once cut to the name limit
    EmptyName, // objects without a name
    RulePastArea, // Start Byte + Num Byte passes the end of the area
    DownlinkOverlap, // two downlink rules fill the same bytes
    BeyondImage, // objects the image has no slot for
};

// A row as the editors number it: 1 is the first row of its table.
struct Place {
    Table table;
    int row;
    bool operator==(const Place&) const = default;
};

struct Finding {
    Kind kind;
    QList<Place> places; // sorted by table, then row
    QString detail; // the bytes or the name involved, the same in every language

    // The finding in the language of texts, on one line.
    QString wording(const LangTable& texts) const;
};

// One object row as the image places it. Rows whose position is no number,
// and rows of a type the image does not know, are not in the area.
struct AreaObject {
    Place place;
    QString type;
    QString name; // the mnemonic as the user typed it
    int position;
    int length; // bytes; 1 for a binary object
    int bit; // binary objects only
    bool binary;
    bool placed; // false: the image has no slot left for it
    ObjectTypes::Family family = ObjectTypes::Family::Analog; // the map's colour
    bool operator==(const AreaObject&) const = default;
};

// One enabled rule as the image holds it.
struct AreaRule {
    Place place;
    QString name;
    int startByte;
    int numBytes;
};

struct Result {
    QList<AreaObject> objects; // read table first, then write, each by row
    QList<AreaRule> rules; // uplink first, then downlink, each by row
    QList<Finding> findings; // by kind, then table, then row
    int nameLimit = DeviceFacts::NameLength; // characters of a name the image keeps
    // Why a document could not be read, one per such document with its
    // name; the review then covers what was read of it.
    QStringList errors;
};

// Reviews documents already read. descLength: the 32-character name option.
Result review(const BACnetSlaveDocument& objects, const LoRaAccessRules& rules, bool descLength);

// Reads the three documents as the compiler does and reviews them. A missing
// document gives an empty area; a document that cannot be read gives what
// was read of it, and its reason in errors.
Result review(const BankImage::Documents& documents);

// The bytes of the area of table that objects claim twice: a byte held by
// two objects, a byte held whole and a bit of it held too, or a bit held twice.
std::vector<bool> overlappedBytes(const QList<AreaObject>& objects, Table table);

// The stable name of a kind and of a table, for scripts (cadrix-cli --json).
const char* kindName(Kind kind);
const char* tableName(Table table);

} // namespace DataReview
