// English wording of the BACnet object editor and the EDE export question.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 1105, "File already exists. Do you want to overwrite?" },
    { 1500, "BACnet Set Access" },
    { 1501, "BACnet Set Access" },
    { 1502, "OK" },
    { 1503, "Cancel" },
    { 1504, "Delete Row" },
    { 1505, "Insert Row" },
    { 1506, "Copy Row" },
    { 1507, "Paste Row" },
    { 1508, "BACnet in Read" },
    { 1509, "BACnet in Write" },
    { 1512, "Delete the selected Row in the table" },
    { 1513, "Insert a Row in the Table" },
    { 1514, "Copy all Fields of the Selected Row" },
    { 1515, "Paste the Copied Fields in the Selected Row" },
    { 1516, "N" },
    { 1517, "Data Type" },
    { 1518, "Eng. Unit" },
    { 1519, "Position" },
    { 1520, "Start Bit" },
    { 1521, "Length" },
    { 1522, "Swap" },
    { 1523, "Mnemonic" },
    { 1524, "N" },
    { 1525, "Data Type" },
    { 1526, "Eng. Unit" },
    { 1527, "Position" },
    { 1528, "Start Bit" },
    { 1529, "Length" },
    { 1530, "Swap" },
    { 1531, "Mnemonic" },
    { 1532, "Error row " },
    { 1533, "!! [BACnet in Read] Eng. Unit must be between 0 and 65535" },
    { 1534, "!! [BACnet in Read] Position must be between 0 and " },
    { 1535, "!! [BACnet in Read] Length with variable \"Analog Input\" must be between 1 and 4" },
    { 1536, "!! [BACnet in Read] Length with variable \"Positive Integer Value\" must be between 1 and 4" },
    { 1537, "!! [BACnet in Read] Length with variable \"Large Analog Value\" must be between 1 and 8" },
    { 1538, "!! [BACnet in Read] Length with variable \"Analog Value\" must be between 1 and 4" },
    { 1539, "!! [BACnet in Read] Length with variable \"Multi State Input\" must be between 1 and 4" },
    { 1540, "!! [BACnet in Read] Length with variable \"Multi State Value\" must be between 1 and 4" },
    { 1541, "!! [BACnet in Read] Length with variable \"Life Safety Point\" must be 1 or 2" },
    { 1542, "!! [BACnet in Read] Length with variable \"Life Safety Zone\" must be 1 or 2" },
    { 1543, "!! [BACnet in Read] Length with variable \"Access Door\" must be equal to 1" },
    { 1544, "!! [BACnet in Read] Length with variable \"Accumulator\" must be between 1 and 4" },
    { 1545, "!! [BACnet in Read] Bit must be between 0 and 7" },
    { 1546, "!! [BACnet in Read] Too many bytes to save starting from the Position indicate" },
    { 1547, "!! [BACnet in Write] Eng. Unit must be between 0 and 65535" },
    { 1548, "!! [BACnet in Write] Position must be between 0 and " },
    { 1549, "!! [BACnet in Write] Length with variable \"Analog Out\" must be between 1 and 4" },
    { 1550, "!! [BACnet in Write] Length with variable \"Analog Value\" must be between 1 and 4" },
    { 1551, "!! [BACnet in Write] Length with variable \"Positive Integer Value\" must be between 1 and 4" },
    { 1552, "!! [BACnet in Write] Length with variable \"Large Analog Value\" must be between 1 and 8" },
    { 1553, "!! [BACnet in Write] Length with variable \"Integer Value\" must be between 1 and 4" },
    { 1554, "!! [BACnet in Write] Length with variable \"Multi State Output\" must be between 1 and 4" },
    { 1555, "!! [BACnet in Write] Length with variable \"Multi State Value\" must be between 1 and 4" },
    { 1556, "!! [BACnet in Write] Length with variable \"Access Door\" must be equal to 1" },
    { 1557, "!! [BACnet in Write] Bit must be between 0 and 7" },
    { 1558, "!! [BACnet in Write] Too many bytes to save starting from the Position indicate" },
    { 1559, "Error!! Too many Requests. Max requests " },
    { 1560, "Are you sure to delete the Row number " },
    // An empty Data Type ends the table; the objects below it would be lost.
    { 2422, "!! [BACnet in Read] Data Type is empty but objects follow. Fill the row or delete it" },
    { 2423, "!! [BACnet in Write] Data Type is empty but objects follow. Fill the row or delete it" },
    // An empty Data Type ends the table; what else the row holds would be lost.
    { 2622,
        "!! [BACnet in Read] Data Type is empty but the row holds other values. Fill it or clear the row" },
    { 2623,
        "!! [BACnet in Write] Data Type is empty but the row holds other values. Fill it or clear the row" },
    // A document longer than a table, in the object and the master editor:
    // 2426 + table name + 2427 + rows of the table + 2428 + rows left out.
    { 2426, "Warning!! The document holds more rows than the table " },
    { 2427, " can show: " },
    { 2428, ". Rows not loaded, and dropped when the table is saved: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
