#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class LangTable;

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
    bool operator==(const BACnetObjectRow&) const = default;
};

namespace BACnetSlave {

inline constexpr int ColumnCount = 7;
// Size in bytes of the read and of the write data area.
inline constexpr int AreaSize = 1500;

// Attribute names of a row, in the order they are written (column order).
const QStringList& attributeNames();

// The object types each table offers, in list order. They are stored as listed
// and never translated.
const QStringList& objectTypes(BACnetTable table);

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

    // Which attributes a row must carry. The editor and the image need all
    // but Swap; the EDE export only reads the type, the unit and the name.
    enum class Required { AllButSwap, TypeUnitAndName };

    struct LoadResult {
        bool ok = false;
        bool missing = false; // the file does not exist; the tables are empty
        bool parsed = false; // the file was read and is well-formed XML
        QString error; // the reason, naming the file
    };

    // Reads the document at path. The root is the document element, whatever
    // its name; the sections are found by name. Reading stops at the first
    // missing section or missing required attribute, keeping the rows read
    // before it. A missing Swap reads as "N", a missing optional attribute as
    // an empty text.
    static LoadResult load(
        const QString& path, BACnetSlaveDocument& doc, Required required = Required::AllButSwap);

    // Root BACnet_to_Modbus with BACnet_in_Read and BACnet_in_Write, one row
    // element per row with its seven attributes in column order, then the
    // version comment. No declaration.
    QByteArray toBytes() const;
    // Writes whole-then-replace; on failure the old file stays and error says why.
    bool save(const QString& path, QString* error = nullptr) const;
};

// The first check of the tables that fails, as data: the window turns it into
// wording with failureMessage().
struct BACnetCheckFailure {
    int row = 0; // table row (1-based) of a row check; 0 for the row total
    int text = 0; // text number of the failing check
    QString appended; // what follows that text (the highest position, the row limit)
    bool operator==(const BACnetCheckFailure&) const = default;
};

namespace BACnetSlave {

// Checks the read table, then the write table, row by row; each table ends at
// its first row with an empty Data_Type, and no row with a Data_Type may
// follow that row. Then the total of rows of both
// tables must not exceed capacity(descLength).
std::optional<BACnetCheckFailure> check(const BACnetSlaveDocument& doc, bool descLength);

// "Error row " + row + entry (+ appended) for a row check; the limit message
// + appended for the total.
QString failureMessage(const BACnetCheckFailure& failure, const LangTable& texts);

// The warning of an editor whose document holds more rows than its table.
QString capacityWarning(
    const LangTable& texts, const QString& tableName, qsizetype capacity, qsizetype notLoaded);

// The rows of a table that are checked and saved: those before its first row
// with an empty Data_Type.
QList<BACnetObjectRow> usedRows(const QList<BACnetObjectRow>& rows);

} // namespace BACnetSlave
