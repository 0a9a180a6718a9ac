// English wording of the BACnet object editor and the EDE export question.
#include "bacnet/ObjectEditorTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace ObjectEditorText;

// Each ObjectEditorText number is paired with its English wording, and list order need not follow
// number order. OkHint and CancelHint are not listed. Wordings that end in a space, such as "Error
// row ", "Position must be between 0 and " or "Max requests ", are the front of a message with a
// value after them. The gap and partly-filled texts come in Read and Write pairs under separate
// numbers, so each table's message can be reworded on its own.
const Entry entries[] = {
    { OverwriteFileQuestion, "File already exists. Do you want to overwrite?" },
    { WindowTitle, "BACnet Set Access" },
    { Heading, "BACnet Set Access" },
    { Ok, "OK" },
    { Cancel, "Cancel" },
    { DeleteRow, "Delete Row" },
    { InsertRow, "Insert Row" },
    { CopyRow, "Copy Row" },
    { PasteRow, "Paste Row" },
    { ReadTab, "BACnet in Read" },
    { WriteTab, "BACnet in Write" },
    { DeleteRowHint, "Delete the selected Row in the table" },
    { InsertRowHint, "Insert a Row in the Table" },
    { CopyRowHint, "Copy all Fields of the Selected Row" },
    { PasteRowHint, "Paste the Copied Fields in the Selected Row" },
    { ReadNumberHeader, "N" },
    { ReadDataTypeHeader, "Data Type" },
    { ReadEngUnitHeader, "Eng. Unit" },
    { ReadPositionHeader, "Position" },
    { ReadStartBitHeader, "Start Bit" },
    { ReadLengthHeader, "Length" },
    { ReadSwapHeader, "Swap" },
    { ReadMnemonicHeader, "Mnemonic" },
    { WriteNumberHeader, "N" },
    { WriteDataTypeHeader, "Data Type" },
    { WriteEngUnitHeader, "Eng. Unit" },
    { WritePositionHeader, "Position" },
    { WriteStartBitHeader, "Start Bit" },
    { WriteLengthHeader, "Length" },
    { WriteSwapHeader, "Swap" },
    { WriteMnemonicHeader, "Mnemonic" },
    { ErrorRow, "Error row " },
    { ReadEngUnitRange, "!! [BACnet in Read] Eng. Unit must be between 0 and 65535" },
    { ReadPositionRange, "!! [BACnet in Read] Position must be between 0 and " },
    { ReadAnalogInputLength,
        "!! [BACnet in Read] Length with variable \"Analog Input\" must be between 1 and 4" },
    { ReadPositiveIntegerLength,
        "!! [BACnet in Read] Length with variable \"Positive Integer Value\" must be between 1 and 4" },
    { ReadLargeAnalogLength,
        "!! [BACnet in Read] Length with variable \"Large Analog Value\" must be between 1 and 8" },
    { ReadAnalogValueLength,
        "!! [BACnet in Read] Length with variable \"Analog Value\" must be between 1 and 4" },
    { ReadMultiStateInputLength,
        "!! [BACnet in Read] Length with variable \"Multi State Input\" must be between 1 and 4" },
    { ReadMultiStateValueLength,
        "!! [BACnet in Read] Length with variable \"Multi State Value\" must be between 1 and 4" },
    { ReadLifeSafetyPointLength,
        "!! [BACnet in Read] Length with variable \"Life Safety Point\" must be 1 or 2" },
    { ReadLifeSafetyZoneLength,
        "!! [BACnet in Read] Length with variable \"Life Safety Zone\" must be 1 or 2" },
    { ReadAccessDoorLength, "!! [BACnet in Read] Length with variable \"Access Door\" must be equal to 1" },
    { ReadAccumulatorLength,
        "!! [BACnet in Read] Length with variable \"Accumulator\" must be between 1 and 4" },
    { ReadBitRange, "!! [BACnet in Read] Bit must be between 0 and 7" },
    { ReadTooManyBytes, "!! [BACnet in Read] Too many bytes to save starting from the Position indicate" },
    { WriteEngUnitRange, "!! [BACnet in Write] Eng. Unit must be between 0 and 65535" },
    { WritePositionRange, "!! [BACnet in Write] Position must be between 0 and " },
    { WriteAnalogOutLength,
        "!! [BACnet in Write] Length with variable \"Analog Out\" must be between 1 and 4" },
    { WriteAnalogValueLength,
        "!! [BACnet in Write] Length with variable \"Analog Value\" must be between 1 and 4" },
    { WritePositiveIntegerLength,
        "!! [BACnet in Write] Length with variable \"Positive Integer Value\" must be between 1 and 4" },
    { WriteLargeAnalogLength,
        "!! [BACnet in Write] Length with variable \"Large Analog Value\" must be between 1 and 8" },
    { WriteIntegerLength,
        "!! [BACnet in Write] Length with variable \"Integer Value\" must be between 1 and 4" },
    { WriteMultiStateOutputLength,
        "!! [BACnet in Write] Length with variable \"Multi State Output\" must be between 1 and 4" },
    { WriteMultiStateValueLength,
        "!! [BACnet in Write] Length with variable \"Multi State Value\" must be between 1 and 4" },
    { WriteAccessDoorLength, "!! [BACnet in Write] Length with variable \"Access Door\" must be equal to 1" },
    { WriteBitRange, "!! [BACnet in Write] Bit must be between 0 and 7" },
    { WriteTooManyBytes, "!! [BACnet in Write] Too many bytes to save starting from the Position indicate" },
    { TooManyRequests, "Error!! Too many Requests. Max requests " },
    { DeleteRowQuestion, "Are you sure to delete the Row number " },
    // An empty Data Type ends the table; the objects below it would be lost.
    { ReadDataTypeGap,
        "!! [BACnet in Read] Data Type is empty but objects follow. Fill the row or delete it" },
    { WriteDataTypeGap,
        "!! [BACnet in Write] Data Type is empty but objects follow. Fill the row or delete it" },
    // An empty Data Type ends the table; what else the row holds would be lost.
    { ReadDataTypePartlyFilled,
        "!! [BACnet in Read] Data Type is empty but the row holds other values. Fill it or clear the row" },
    { WriteDataTypePartlyFilled,
        "!! [BACnet in Write] Data Type is empty but the row holds other values. Fill it or clear the row" },
    // A document longer than a table, in the object and the master editor:
    // CapacityWarning + table name + CapacityWarningCanShow + rows of the table
    // + CapacityWarningNotLoaded + rows left out.
    { CapacityWarning, "Warning!! The document holds more rows than the table " },
    { CapacityWarningCanShow, " can show: " },
    { CapacityWarningNotLoaded, ". Rows not loaded, and dropped when the table is saved: " },
};

// Defined after entries in this translation unit, so the array is initialized before this object
// is constructed with it. Because the array has static storage, it stays valid for as long as the
// registration exists.
const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
