#pragma once
#include "core/Loaded.h"
#include "texts/Failure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class LangTable;
namespace pugi {
class xml_node;
}

// The BACnet object document "BACnet_Slave_SetAccess.xml": the objects the
// device offers on its BACnet side, as a read table and a write table. Each
// row binds one object to bytes of the data area of its direction. Every
// value is kept as the text the user typed; nothing is converted on the way
// between table, document and disk.

enum class BACnetTable { Read, Write };

struct BACnetObjectRow {
    QString Data_Type;
    QString Eng_Unit;
    QString Position;
    QString Bit;
    QString Length;
    QString Swap = QStringLiteral("N");
    QString Mnemonic;

    // The seven values in column order (table columns 1 to 7).
    QStringList cells() const;
    // The reverse of cells(); missing cells are empty.
    static BACnetObjectRow fromCells(const QStringList& cells);
    // A row whose trimmed Data_Type is empty ends its table.
    bool endsTable() const { return Data_Type.trimmed().isEmpty(); }
    // A row that holds nothing but blanks, whatever its hidden Swap holds
    // (it is only carried along).
    bool isBlank() const;
    bool operator==(const BACnetObjectRow&) const = default;
};

namespace BACnetSlave {

inline constexpr int ColumnCount = 7;
// The table columns of a row, in the order of BACnetObjectRow::cells().
enum Column {
    DataTypeColumn = 1,
    EngUnitColumn,
    PositionColumn,
    BitColumn,
    LengthColumn,
    SwapColumn,
    MnemonicColumn
};
// Size in bytes of the read and of the write data area.
inline constexpr int AreaSize = 1500;

// Attribute names of a row, in the order they are written (column order).
const QStringList& attributeNames();

// The Length the write table fills in when an object type is picked
// (compared in upper case), or an empty text for a type that fills nothing.
QString writeLengthFor(const QString& objectType);

// Rows per table, which also bounds both tables together: 1000 with the
// 32-character description option, 2000 without.
inline int capacity(bool descLength) { return descLength ? 1000 : 2000; }

// Text read by Numbers::readLenient, or fallback when it is not a number; a
// number too long for 64 bits gives the lowest or highest value.
qint64 toNumber(const QString& text, qint64 fallback);

} // namespace BACnetSlave

struct BACnetSlaveDocument {
    QList<BACnetObjectRow> read;
    QList<BACnetObjectRow> write;

    QList<BACnetObjectRow>& rows(BACnetTable t) { return t == BACnetTable::Read ? read : write; }
    const QList<BACnetObjectRow>& rows(BACnetTable t) const { return t == BACnetTable::Read ? read : write; }
};

namespace BACnetSlave {

// Which attributes a row must carry. The editor and the image need all
// but Swap; the EDE export only reads the type, the unit and the name.
enum class Required { AllButSwap, TypeUnitAndName };

// Reads the document at path. The root is the document element, whatever
// its name; the sections are found by name. Reading stops at the first
// missing section or missing required attribute, keeping the rows read
// before it. A missing Swap reads as "N", a missing optional attribute as
// an empty text.
Loaded<BACnetSlaveDocument> load(const QString& path, Required required = Required::AllButSwap);

// The values of one row in column order as the parsed document holds them
// (UTF-8, alive as long as the document); a missing optional attribute is null.
using RowValues = std::array<const char*, ColumnCount>;
// Walks the rows of a parsed document's sections, the read table first, by
// the rules load() reads them with, without making a text of any value: row
// gets each row's table and values. False with error at the first missing
// section or missing required attribute, after the rows before it.
bool readRows(const pugi::xml_node& root, const QString& path, Required required,
    const std::function<void(BACnetTable, const RowValues&)>& row, QString& error);

// Root BACnet_to_Modbus with BACnet_in_Read and BACnet_in_Write, one row
// element per row with its seven attributes in column order, then the
// version comment. No declaration.
QByteArray toBytes(const BACnetSlaveDocument& doc);
// Writes whole-then-replace. Returns the reason it could not (the old file
// then stays), or an empty text.
QString save(const QString& path, const BACnetSlaveDocument& doc);

// Checks the read table, then the write table, row by row; each table ends at
// its first row with an empty Data_Type, and no row with a Data_Type may
// follow that row, nor may a row from there on hold anything but blanks (it
// would be dropped on saving). Then the total of rows of both tables must not exceed
// capacity(descLength). A row check is worded "Error row " + row + its text
// (+ appended); the total is the limit message + the limit. The failure is
// placed at the failing cell, its table counted as BACnetTable lists them
// from 1: a row check at the value it refuses, a row after the end of the
// table at its Data_Type, the total at the Data_Type of the first row past
// the limit.
std::optional<Failure> check(const BACnetSlaveDocument& doc, bool descLength);
// The number of table t in a failure.
inline int failureTable(BACnetTable t) { return t == BACnetTable::Read ? 1 : 2; }

// What the object editor opens with, and what cadrix-cli checks.
struct Opening {
    // The 32-character description option of the parameter document; any
    // trouble reading that document leaves it off.
    bool descLength = false;
    Loaded<BACnetSlaveDocument> objects;

    // The editor opens when the document was read, is missing, or is
    // well-formed with a fault (then with the rows read before it).
    bool opens() const { return objects.ok() || objects.wellFormed; }
    int capacity() const { return BACnetSlave::capacity(descLength); }
    // One warning per table with more rows than capacity().
    QStringList capacityWarnings(const LangTable& texts) const;
};
Opening openForEditing(const QString& parGenPath, const QString& objectsPath);

// The warning of an editor whose document holds more rows than its table.
QString capacityWarning(
    const LangTable& texts, const QString& tableName, qsizetype capacity, qsizetype notLoaded);

// The rows of a table that are checked and saved: those before its first row
// with an empty Data_Type.
QList<BACnetObjectRow> usedRows(const QList<BACnetObjectRow>& rows);

} // namespace BACnetSlave
