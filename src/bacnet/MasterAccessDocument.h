#pragma once
#include "core/TableData.h"

#include <QList>
#include <QString>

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
};

struct LoadResult {
    bool ok = false; // the document was read, or does not exist
    bool missing = false; // no document: both tables stay empty
    QString error; // why the document could not be read (names the file)
};

// Reads the document. Missing attributes take their defaults, a missing
// section gives an empty table.
LoadResult load(const QString& path, Document& doc);

// The document bytes for rows 1..readCount and 1..writeCount of the tables.
QByteArray toBytes(const TableData& read, int readCount, const TableData& write, int writeCount);

// Writes the document whole, then replaces the old file.
bool save(const QString& path, const TableData& read, int readCount, const TableData& write, int writeCount,
    QString* error = nullptr);

} // namespace MasterAccess
