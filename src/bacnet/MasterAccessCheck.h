#pragma once
#include "bacnet/MasterAccessDocument.h"
#include "texts/Failure.h"

#include <QString>

#include <optional>

// The checks of the BACnet master rules, run before they are saved.
namespace MasterAccess {

// Checks the enabled rows of the read table, then of the write table, each up
// to its end of table, and stops at the first fault. A table with a row in
// use after its end fails at the row that ends it; a row without a key that
// holds more than an empty row (Enable, unticked boxes, hidden columns)
// fails at that row. A failure is worded as
// "Error in Read, row " or "Error in Write, row ", the row, the check's text
// and what is appended. It is placed at the failing cell: its table (ReadTable
// or WriteTable below), its row and its column; a row after the end of the
// table fails at its key column.
enum CheckedTable { ReadTable = 1, WriteTable = 2 };
std::optional<Failure> check(const Document& tables, int bacnetType);

// The object type code of a name ("Analog Value" is 12, a proprietary type is
// its number 128 to 1023), or 0 when the text names no object type.
int objectTypeCode(const QString& name);
// Whether an object type code may be written by the device.
bool writableObjectType(int code);

// Bytes the read table's property takes for the object type, or -1 when the
// property has no fixed size or is not valid for that type.
int readPropertySize(const QString& property, int code);

// Largest NByte for a write table data type.
int maxNByteOfDataType(const QString& dataType);

// A decimal integer, trimmed; -1 when the text is not one.
qint64 numberOrMinus1(const QString& text);
// An IPv4 address: four numbers 0 to 255 joined by ".".
bool isIPv4(const QString& text);
// A decimal number with either "," or "." as separator.
bool isDecimalNumber(const QString& text);

} // namespace MasterAccess
