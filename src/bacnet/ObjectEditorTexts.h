#pragma once
// The numbers of the texts of the BACnet object editor and of the EDE export
// question, named once for the list of their English wording
// (ObjectEditorTexts.cpp) and for the code that shows them.
namespace ObjectEditorText {

inline constexpr int OverwriteFileQuestion = 1105;
inline constexpr int WindowTitle = 1500;
inline constexpr int Heading = 1501;
inline constexpr int Ok = 1502;
inline constexpr int Cancel = 1503;
inline constexpr int DeleteRow = 1504;
inline constexpr int InsertRow = 1505;
inline constexpr int CopyRow = 1506;
inline constexpr int PasteRow = 1507;
inline constexpr int ReadTab = 1508;
inline constexpr int WriteTab = 1509;
// No list gives these two wording, so OK and Cancel show no hint unless a
// language file gives one.
inline constexpr int OkHint = 1510;
inline constexpr int CancelHint = 1511;
inline constexpr int DeleteRowHint = 1512;
inline constexpr int InsertRowHint = 1513;
inline constexpr int CopyRowHint = 1514;
inline constexpr int PasteRowHint = 1515;
// The column headers of each table, in column order from the row number on:
// the editor adds the document's column to ReadNumberHeader or WriteNumberHeader.
inline constexpr int ReadNumberHeader = 1516;
inline constexpr int ReadDataTypeHeader = 1517;
inline constexpr int ReadEngUnitHeader = 1518;
inline constexpr int ReadPositionHeader = 1519;
inline constexpr int ReadStartBitHeader = 1520;
inline constexpr int ReadLengthHeader = 1521;
inline constexpr int ReadSwapHeader = 1522;
inline constexpr int ReadMnemonicHeader = 1523;
inline constexpr int WriteNumberHeader = 1524;
inline constexpr int WriteDataTypeHeader = 1525;
inline constexpr int WriteEngUnitHeader = 1526;
inline constexpr int WritePositionHeader = 1527;
inline constexpr int WriteStartBitHeader = 1528;
inline constexpr int WriteLengthHeader = 1529;
inline constexpr int WriteSwapHeader = 1530;
inline constexpr int WriteMnemonicHeader = 1531;
inline constexpr int ErrorRow = 1532;
inline constexpr int ReadEngUnitRange = 1533;
inline constexpr int ReadPositionRange = 1534;
inline constexpr int ReadAnalogInputLength = 1535;
inline constexpr int ReadPositiveIntegerLength = 1536;
inline constexpr int ReadLargeAnalogLength = 1537;
inline constexpr int ReadAnalogValueLength = 1538;
inline constexpr int ReadMultiStateInputLength = 1539;
inline constexpr int ReadMultiStateValueLength = 1540;
inline constexpr int ReadLifeSafetyPointLength = 1541;
inline constexpr int ReadLifeSafetyZoneLength = 1542;
inline constexpr int ReadAccessDoorLength = 1543;
inline constexpr int ReadAccumulatorLength = 1544;
inline constexpr int ReadBitRange = 1545;
inline constexpr int ReadTooManyBytes = 1546;
inline constexpr int WriteEngUnitRange = 1547;
inline constexpr int WritePositionRange = 1548;
inline constexpr int WriteAnalogOutLength = 1549;
inline constexpr int WriteAnalogValueLength = 1550;
inline constexpr int WritePositiveIntegerLength = 1551;
inline constexpr int WriteLargeAnalogLength = 1552;
inline constexpr int WriteIntegerLength = 1553;
inline constexpr int WriteMultiStateOutputLength = 1554;
inline constexpr int WriteMultiStateValueLength = 1555;
inline constexpr int WriteAccessDoorLength = 1556;
inline constexpr int WriteBitRange = 1557;
inline constexpr int WriteTooManyBytes = 1558;
inline constexpr int TooManyRequests = 1559;
inline constexpr int DeleteRowQuestion = 1560;
inline constexpr int ReadDataTypeGap = 2422;
inline constexpr int WriteDataTypeGap = 2423;
inline constexpr int ReadDataTypePartlyFilled = 2622;
inline constexpr int WriteDataTypePartlyFilled = 2623;
inline constexpr int CapacityWarning = 2426;
inline constexpr int CapacityWarningCanShow = 2427;
inline constexpr int CapacityWarningNotLoaded = 2428;

} // namespace ObjectEditorText
