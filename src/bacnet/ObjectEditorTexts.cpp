// English wording of the BACnet object editor and the EDE export question.
#include "bacnet/ObjectEditorTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { ObjectEditorText::OverwriteFileQuestion, "File already exists. Do you want to overwrite?" },
    { ObjectEditorText::WindowTitle, "BACnet Set Access" },
    { ObjectEditorText::Heading, "BACnet Set Access" },
    { ObjectEditorText::Ok, "OK" },
    { ObjectEditorText::Cancel, "Cancel" },
    { ObjectEditorText::DeleteRow, "Delete Row" },
    { ObjectEditorText::InsertRow, "Insert Row" },
    { ObjectEditorText::CopyRow, "Copy Row" },
    { ObjectEditorText::PasteRow, "Paste Row" },
    { ObjectEditorText::ReadTab, "BACnet in Read" },
    { ObjectEditorText::WriteTab, "BACnet in Write" },
    { ObjectEditorText::DeleteRowHint, "Delete the selected Row in the table" },
    { ObjectEditorText::InsertRowHint, "Insert a Row in the Table" },
    { ObjectEditorText::CopyRowHint, "Copy all Fields of the Selected Row" },
    { ObjectEditorText::PasteRowHint, "Paste the Copied Fields in the Selected Row" },
    { ObjectEditorText::ReadNumberHeader, "N" },
    { ObjectEditorText::ReadDataTypeHeader, "Data Type" },
    { ObjectEditorText::ReadEngUnitHeader, "Eng. Unit" },
    { ObjectEditorText::ReadPositionHeader, "Position" },
    { ObjectEditorText::ReadStartBitHeader, "Start Bit" },
    { ObjectEditorText::ReadLengthHeader, "Length" },
    { ObjectEditorText::ReadSwapHeader, "Swap" },
    { ObjectEditorText::ReadMnemonicHeader, "Mnemonic" },
    { ObjectEditorText::WriteNumberHeader, "N" },
    { ObjectEditorText::WriteDataTypeHeader, "Data Type" },
    { ObjectEditorText::WriteEngUnitHeader, "Eng. Unit" },
    { ObjectEditorText::WritePositionHeader, "Position" },
    { ObjectEditorText::WriteStartBitHeader, "Start Bit" },
    { ObjectEditorText::WriteLengthHeader, "Length" },
    { ObjectEditorText::WriteSwapHeader, "Swap" },
    { ObjectEditorText::WriteMnemonicHeader, "Mnemonic" },
    { ObjectEditorText::ErrorRow, "Error row " },
    { ObjectEditorText::ReadEngUnitRange, "!! [BACnet in Read] Eng. Unit must be between 0 and 65535" },
    { ObjectEditorText::ReadPositionRange, "!! [BACnet in Read] Position must be between 0 and " },
    { ObjectEditorText::ReadAnalogInputLength,
        "!! [BACnet in Read] Length with variable \"Analog Input\" must be between 1 and 4" },
    { ObjectEditorText::ReadPositiveIntegerLength,
        "!! [BACnet in Read] Length with variable \"Positive Integer Value\" must be between 1 and 4" },
    { ObjectEditorText::ReadLargeAnalogLength,
        "!! [BACnet in Read] Length with variable \"Large Analog Value\" must be between 1 and 8" },
    { ObjectEditorText::ReadAnalogValueLength,
        "!! [BACnet in Read] Length with variable \"Analog Value\" must be between 1 and 4" },
    { ObjectEditorText::ReadMultiStateInputLength,
        "!! [BACnet in Read] Length with variable \"Multi State Input\" must be between 1 and 4" },
    { ObjectEditorText::ReadMultiStateValueLength,
        "!! [BACnet in Read] Length with variable \"Multi State Value\" must be between 1 and 4" },
    { ObjectEditorText::ReadLifeSafetyPointLength,
        "!! [BACnet in Read] Length with variable \"Life Safety Point\" must be 1 or 2" },
    { ObjectEditorText::ReadLifeSafetyZoneLength,
        "!! [BACnet in Read] Length with variable \"Life Safety Zone\" must be 1 or 2" },
    { ObjectEditorText::ReadAccessDoorLength,
        "!! [BACnet in Read] Length with variable \"Access Door\" must be equal to 1" },
    { ObjectEditorText::ReadAccumulatorLength,
        "!! [BACnet in Read] Length with variable \"Accumulator\" must be between 1 and 4" },
    { ObjectEditorText::ReadBitRange, "!! [BACnet in Read] Bit must be between 0 and 7" },
    { ObjectEditorText::ReadTooManyBytes,
        "!! [BACnet in Read] Too many bytes to save starting from the Position indicate" },
    { ObjectEditorText::WriteEngUnitRange, "!! [BACnet in Write] Eng. Unit must be between 0 and 65535" },
    { ObjectEditorText::WritePositionRange, "!! [BACnet in Write] Position must be between 0 and " },
    { ObjectEditorText::WriteAnalogOutLength,
        "!! [BACnet in Write] Length with variable \"Analog Out\" must be between 1 and 4" },
    { ObjectEditorText::WriteAnalogValueLength,
        "!! [BACnet in Write] Length with variable \"Analog Value\" must be between 1 and 4" },
    { ObjectEditorText::WritePositiveIntegerLength,
        "!! [BACnet in Write] Length with variable \"Positive Integer Value\" must be between 1 and 4" },
    { ObjectEditorText::WriteLargeAnalogLength,
        "!! [BACnet in Write] Length with variable \"Large Analog Value\" must be between 1 and 8" },
    { ObjectEditorText::WriteIntegerLength,
        "!! [BACnet in Write] Length with variable \"Integer Value\" must be between 1 and 4" },
    { ObjectEditorText::WriteMultiStateOutputLength,
        "!! [BACnet in Write] Length with variable \"Multi State Output\" must be between 1 and 4" },
    { ObjectEditorText::WriteMultiStateValueLength,
        "!! [BACnet in Write] Length with variable \"Multi State Value\" must be between 1 and 4" },
    { ObjectEditorText::WriteAccessDoorLength,
        "!! [BACnet in Write] Length with variable \"Access Door\" must be equal to 1" },
    { ObjectEditorText::WriteBitRange, "!! [BACnet in Write] Bit must be between 0 and 7" },
    { ObjectEditorText::WriteTooManyBytes,
        "!! [BACnet in Write] Too many bytes to save starting from the Position indicate" },
    { ObjectEditorText::TooManyRequests, "Error!! Too many Requests. Max requests " },
    { ObjectEditorText::DeleteRowQuestion, "Are you sure to delete the Row number " },
    // An empty Data Type ends the table; the objects below it would be lost.
    { ObjectEditorText::ReadDataTypeGap,
        "!! [BACnet in Read] Data Type is empty but objects follow. Fill the row or delete it" },
    { ObjectEditorText::WriteDataTypeGap,
        "!! [BACnet in Write] Data Type is empty but objects follow. Fill the row or delete it" },
    // An empty Data Type ends the table; what else the row holds would be lost.
    { ObjectEditorText::ReadDataTypePartlyFilled,
        "!! [BACnet in Read] Data Type is empty but the row holds other values. Fill it or clear the row" },
    { ObjectEditorText::WriteDataTypePartlyFilled,
        "!! [BACnet in Write] Data Type is empty but the row holds other values. Fill it or clear the row" },
    // A document longer than a table, in the object and the master editor:
    // CapacityWarning + table name + CapacityWarningCanShow + rows of the table
    // + CapacityWarningNotLoaded + rows left out.
    { ObjectEditorText::CapacityWarning, "Warning!! The document holds more rows than the table " },
    { ObjectEditorText::CapacityWarningCanShow, " can show: " },
    { ObjectEditorText::CapacityWarningNotLoaded,
        ". Rows not loaded, and dropped when the table is saved: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
