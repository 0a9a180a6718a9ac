#pragma once
#include "core/Loaded.h"
#include "core/TableData.h"

#include <QList>
#include <QString>
#include <QStringList>

class LangTable;

// The BACnet master rules: a read table (values the device fetches from other
// BACnet devices into its data area) and a write table (values it sends from
// its data area), and their document "BACnet_Master_Access.xml". Table
// columns are numbered as the editor's grid numbers them.
namespace MasterAccess {

constexpr int TableRows = 512;
constexpr int ReadColumnCount = 19; // data columns 1..19; the grid adds the row numbers
constexpr int WriteColumnCount = 23; // data columns 1..23

// Columns of the read table.
enum ReadColumn {
    R_Number = 0,
    R_Enable,
    R_Address,
    R_ObjectType,
    R_Instance,
    R_Property,
    R_NByte,
    R_EnDest,
    R_DNet,
    R_DLen,
    R_DAdd,
    R_PollTime,
    R_MaxErr,
    R_Position,
    R_StartBit,
    R_Swap,
    R_Convertion,
    R_FloatToInt,
    R_Factor,
    R_Mnemonic,
};

// Columns of the write table.
enum WriteColumn {
    W_Number = 0,
    W_Enable,
    W_Address,
    W_ObjectType,
    W_DataType,
    W_Instance,
    W_Property,
    W_Priority,
    W_NByte,
    W_EnDest,
    W_DNet,
    W_DLen,
    W_DAdd,
    W_Change,
    W_Timer,
    W_PollTime,
    W_MaxErr,
    W_Position,
    W_StartBit,
    W_Swap,
    W_Convertion,
    W_IntToFloat,
    W_Factor,
    W_Mnemonic,
};

// One stored column: its table column, its attribute and the text a missing
// attribute loads as.
struct StoredColumn {
    int column;
    const char* attribute;
    const char* missingDefault;
};

// Stored columns in the order the attributes are written. The hidden
// conversion columns are not stored.
const QList<StoredColumn>& readStoredColumns();
const QList<StoredColumn>& writeStoredColumns();

// The column that decides where a table ends: the address column when the
// rules carry one (BACnet/IP and MS/TP), the object type column otherwise.
int keyColumn(int bacnetType);
// True when the BACnet type shows the address column.
bool hasAddressColumn(int bacnetType);

// Number of rows before the first row whose key cell, trimmed, is empty.
int tableEnd(const TableData& table, int keyColumn);

// A fresh table: "Y" in Enable, every other cell empty.
TableData emptyTable(int rows, int columnCount);

struct Document {
    TableData read { 0, ReadColumnCount }; // one row per row of the document, in order
    TableData write { 0, WriteColumnCount };
    friend bool operator==(const Document&, const Document&) = default;
};

// Reads the document. Missing attributes take their defaults, a missing
// section gives an empty table. Without a document both tables are empty.
Loaded<Document> load(const QString& path);

// The document bytes: every row of both tables.
QByteArray toBytes(const Document& doc);

// Writes the document whole, then replaces the old file. Returns the reason
// it could not, or an empty text.
QString save(const QString& path, const Document& doc);

// The rows of the editor's tables that are saved: each table up to its end.
Document usedRows(const Document& tables, int bacnetType);

// What the master editor opens with.
struct Opening {
    QString error; // the parameter document or the rules cannot be read: the editor does not open
    bool typeMissing
        = false; // the parameter document holds no master type: type 0, and MasterTypeNotSet says so
    int bacnetType = 0;
    Document tables; // TableRows rows each: the document's rows, then enabled empty rows
    int readNotLoaded = 0; // rows of the document beyond the tables, left out
    int writeNotLoaded = 0;

    // One warning per table that left rows out (saving would drop them).
    QStringList capacityWarnings(const LangTable& texts) const;
};
// Reads the master type from the parameter document, then the rules.
Opening openForEditing(const QString& parGenPath, const QString& rulesPath);

} // namespace MasterAccess
