/*
 * Tests MasterAccess::check, which validates the enabled rows of a read table and a write table
 * and returns the first fault as a Failure. A Failure holds a row text, a row number, a message
 * text, an appended string, and the table and column of the cell that gets the fault. Helpers
 * build one valid row per table, apply a case's cell edits, and wrap the rows in TableData
 * numbered from 1. describe turns a Failure into a string so gtest can compare and print it. One
 * table-driven test fixes which fault each row reports first, another covers order between the
 * tables and where each table ends, and the last checks readPropertySize.
 */
#include "bacnet/MasterAccessCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

using namespace MasterAccess;

namespace {

// A row as a list indexed by table column; entry 0 stands for the row-number column.
QStringList blankRow(int columnCount)
{
    // One extra entry lets the column constants index the list directly. Only entry 1 is filled,
    // with Y, and every other cell starts empty.
    QStringList r(columnCount + 1);
    r[1] = QStringLiteral("Y");
    return r;
}

TableData tableOf(const QList<QStringList>& rows, int columnCount)
{
    // Rows are set 1-based and without entry 0. An empty rows list gives a table with no rows,
    // which the tests expect to pass.
    TableData t(int(rows.size()), columnCount);
    for (int r = 0; r < rows.size(); ++r)
        t.setRow(r + 1, rows.at(r).mid(1));
    return t;
}

TableData readTable(const QList<QStringList>& rows) { return tableOf(rows, ReadColumnCount); }
TableData writeTable(const QList<QStringList>& rows) { return tableOf(rows, WriteColumnCount); }

QStringList validReadRow()
{
    QStringList r = blankRow(ReadColumnCount);
    r[R_Address] = QStringLiteral("192.168.0.10");
    r[R_ObjectType] = QStringLiteral("Analog Input");
    r[R_Instance] = QStringLiteral("1");
    r[R_Property] = QStringLiteral("Present Value (85)");
    r[R_NByte] = QStringLiteral("4");
    r[R_EnDest] = QStringLiteral("N");
    r[R_PollTime] = QStringLiteral("1000");
    r[R_MaxErr] = QStringLiteral("0");
    r[R_Position] = QStringLiteral("0");
    r[R_StartBit] = QStringLiteral("0");
    r[R_Swap] = QStringLiteral("N");
    r[R_FloatToInt] = QStringLiteral("N");
    r[R_Mnemonic] = QStringLiteral("Supply_Temp");
    return r;
}

QStringList validWriteRow()
{
    QStringList r = blankRow(WriteColumnCount);
    r[W_Address] = QStringLiteral("192.168.0.10");
    r[W_ObjectType] = QStringLiteral("Analog Value");
    r[W_DataType] = QStringLiteral("Real");
    r[W_Instance] = QStringLiteral("2");
    r[W_Property] = QStringLiteral("Present Value (85)");
    r[W_Priority] = QStringLiteral("8");
    r[W_NByte] = QStringLiteral("4");
    r[W_EnDest] = QStringLiteral("N");
    r[W_Change] = QStringLiteral("Y");
    r[W_Timer] = QStringLiteral("N");
    r[W_PollTime] = QStringLiteral("1000");
    r[W_MaxErr] = QStringLiteral("3");
    r[W_Position] = QStringLiteral("4");
    r[W_StartBit] = QStringLiteral("0");
    r[W_Swap] = QStringLiteral("N");
    r[W_IntToFloat] = QStringLiteral("N");
    r[W_Mnemonic] = QStringLiteral("Setpoint");
    return r;
}

std::optional<Failure> checkTables(const TableData& read, const TableData& write, int bacnetType)
{
    // The Document takes the read table first, then the write table.
    return check(Document { read, write }, bacnetType);
}

// The failure as its message's parts and, with place, the cell it is placed at.
std::string describe(const std::optional<Failure>& f, bool place = true)
{
    // Returning a fixed string when there is no failure lets an expected pass and an actual pass
    // compare equal.
    if (!f)
        return "passes";
    // The row text, row, message text and appended string are always part of the result. The table
    // and column are added only with place, because the table-driven test checks placement
    // separately.
    std::string out = std::to_string(f->rowText) + " row " + std::to_string(f->row) + " text "
        + std::to_string(f->text) + " + \"" + f->appended.toStdString() + "\"";
    if (place)
        out += " at table " + std::to_string(f->table) + " column " + std::to_string(f->column);
    return out;
}

enum class Table { Read, Write };

// A case edits one of the two tables with (column, text) pairs. text is the message text expected
// from check, and appended is the extra text expected after it.
struct Case {
    const char* name;
    int bacnetType;
    Table table;
    QList<std::pair<int, const char*>> edits;
    int text; // 0: the tables pass
    const char* appended = "";
};

// Row texts that the expected Failure::inRow carries for faults in the read table and the write
// table.
const int R = 1337;
const int W = 1346;

// One enabled row in the edited table; the other table holds one valid row.
const Case cases[] = {
    { "valid rows pass", 0, Table::Read, {}, 0 },
    { "disabled row is not checked", 0, Table::Read, { { R_Enable, "N" }, { R_Address, "not an address" } },
        0 },
    { "only exactly Y enables", 0, Table::Read, { { R_Enable, "y" }, { R_Address, "1.2.3" } }, 0 },
    { "IP address with three numbers", 0, Table::Read, { { R_Address, "192.168.0" } }, 1338 },
    { "IP address number above 255", 0, Table::Read, { { R_Address, "192.168.0.256" } }, 1338 },
    { "slave ID 254", 1, Table::Read, { { R_Address, "254" } }, 0 },
    { "slave ID 255", 1, Table::Read, { { R_Address, "255" } }, 1339 },
    { "no address check for other types", 2, Table::Read, { { R_Address, "anything" } }, 0 },
    { "address checked before object type", 0, Table::Read, { { R_Address, "x" }, { R_ObjectType, "x" } },
        1338 },
    { "unknown object type", 0, Table::Read, { { R_ObjectType, "Analog Thing" } }, 1340 },
    { "object type trimmed, any case", 0, Table::Read, { { R_ObjectType, "  analog value " } }, 0 },
    { "proprietary object type 1023", 0, Table::Read, { { R_ObjectType, "1023" } }, 0 },
    { "object type number 1024", 0, Table::Read, { { R_ObjectType, "1024" } }, 1340 },
    { "instance 4294967295", 0, Table::Read, { { R_Instance, "4294967295" } }, 0 },
    { "instance 4294967296", 0, Table::Read, { { R_Instance, "4294967296" } }, 1341 },
    { "instance not a number", 0, Table::Read, { { R_Instance, "1a" } }, 1341 },
    { "units not for binary input", 0, Table::Read,
        { { R_ObjectType, "Binary Input" }, { R_Property, "Units (117)" } }, 1342 },
    { "scale only for accumulator", 0, Table::Read,
        { { R_ObjectType, "Accumulator" }, { R_Property, "Scale (187)" } }, 0 },
    { "scale of analog input", 0, Table::Read, { { R_Property, "Scale (187)" } }, 1342 },
    { "number of states of multi-state value", 0, Table::Read,
        { { R_ObjectType, "Multi-State Value" }, { R_Property, "Number of States (74)" } }, 0 },
    { "proprietary property 512", 0, Table::Read, { { R_Property, "512" } }, 0 },
    { "property number 511", 0, Table::Read, { { R_Property, "511" } }, 1342 },
    { "NByte 256", 0, Table::Read, { { R_NByte, "256" } }, 1343 },
    { "destination network 0", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "0" }, { R_DLen, "1" }, { R_DAdd, "5" } }, 1370 },
    { "destination off: fields not checked", 0, Table::Read, { { R_DNet, "0" }, { R_DLen, "9" } }, 0 },
    { "destination on when y in any case", 0, Table::Read, { { R_EnDest, " y " }, { R_DNet, "70000" } },
        1370 },
    { "D Len 1, address 255", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "1" }, { R_DAdd, "255" } }, 0 },
    { "D Len 1, address 256", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "1" }, { R_DAdd, "256" } }, 1372 },
    { "D Len 2, address 0", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "2" }, { R_DAdd, "0" } }, 1373 },
    { "D Len 2, address 65535", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "65535" }, { R_DLen, "2" }, { R_DAdd, "65535" } }, 0 },
    { "D Len 6 with port", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "6" }, { R_DAdd, "192.168.0.15:47808" } }, 0 },
    { "D Len 6 without port", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "6" }, { R_DAdd, "192.168.0.15" } }, 1374 },
    { "D Len 6, port 65536", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "6" }, { R_DAdd, "192.168.0.15:65536" } }, 1374 },
    { "D Len another number", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "3" }, { R_DAdd, "1" } }, 1371 },
    { "D Len another text", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "M9" }, { R_DAdd, "1" } }, 1386 },
    { "M3 with three bytes", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "M3" }, { R_DAdd, "10, 20, 30" } }, 0 },
    { "M3 with two bytes", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "M3" }, { R_DAdd, "10,20" } }, 1388 },
    { "M3 with four bytes", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "M3" }, { R_DAdd, "10,20,30,40" } }, 1384 },
    { "M3 with a byte above 255", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "M3" }, { R_DAdd, "10,300,5" } }, 1382 },
    { "M1 with an empty address", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "M1" }, { R_DAdd, " " } }, 1388 },
    { "M8 with eight bytes", 0, Table::Read,
        { { R_EnDest, "Y" }, { R_DNet, "5" }, { R_DLen, "M8" }, { R_DAdd, "1,2,3,4,5,6,7,8" } }, 0 },
    { "poll time above the limit", 0, Table::Read, { { R_PollTime, "100000001" } }, 1344 },
    { "max err 65536", 0, Table::Read, { { R_MaxErr, "65536" } }, 1345 },
    { "factor with comma", 0, Table::Read, { { R_FloatToInt, "Y" }, { R_Factor, "0,5" } }, 0 },
    { "factor with point", 0, Table::Read, { { R_FloatToInt, "Y" }, { R_Factor, "-2.25" } }, 0 },
    { "factor not a number", 0, Table::Read, { { R_FloatToInt, "Y" }, { R_Factor, "x2" } }, 1398 },
    { "empty factor", 0, Table::Read, { { R_FloatToInt, "Y" }, { R_Factor, "" } }, 1398 },
    { "factor not checked without conversion", 0, Table::Read, { { R_Factor, "x2" } }, 0 },

    { "write: bad IP address", 0, Table::Write, { { W_Address, "10.0.0" } }, 1347 },
    { "write: slave ID 300", 1, Table::Write, { { W_Address, "300" } }, 1348 },
    { "write: input object type", 0, Table::Write, { { W_ObjectType, "Analog Input" } }, 1349 },
    { "write: instance -1", 0, Table::Write, { { W_Instance, "-1" } }, 1350 },
    { "write: property other than present value", 0, Table::Write, { { W_Property, "Units (117)" } }, 1351 },
    { "write: proprietary property with any data type", 0, Table::Write,
        { { W_Property, "1000" }, { W_DataType, "Boolean" }, { W_NByte, "1" } }, 0 },
    { "write: analog value as unsigned int", 0, Table::Write, { { W_DataType, "Unsigned Int" } }, 1358,
        "Real" },
    { "write: binary output as real", 0, Table::Write,
        { { W_ObjectType, "Binary Output" }, { W_DataType, "Real" } }, 1358, "Enumerated" },
    { "write: data type trimmed, any case", 0, Table::Write,
        { { W_ObjectType, "Integer Value" }, { W_DataType, " signed int " } }, 0 },
    { "write: life safety has no data type", 0, Table::Write,
        { { W_ObjectType, "Life Safety Point" }, { W_DataType, "Enumerated" } }, 1352 },
    { "write: proprietary type with any data type", 0, Table::Write,
        { { W_ObjectType, "200" }, { W_DataType, "Octet String" }, { W_NByte, "255" } }, 0 },
    { "write: priority 17", 0, Table::Write, { { W_Priority, "17" } }, 1353 },
    { "write: real with NByte 8", 0, Table::Write, { { W_NByte, "8" } }, 1354, "4" },
    { "write: double with NByte 8", 0, Table::Write,
        { { W_ObjectType, "Large Analog Value" }, { W_DataType, "Double" }, { W_NByte, "8" } }, 0 },
    { "write: bit string NByte 121", 0, Table::Write,
        { { W_ObjectType, "300" }, { W_DataType, "Bit String" }, { W_NByte, "121" } }, 1354, "120" },
    { "write: null NByte 1", 0, Table::Write,
        { { W_ObjectType, "300" }, { W_DataType, "Null" }, { W_NByte, "1" } }, 1354, "0" },
    { "write: destination network", 0, Table::Write, { { W_EnDest, "Y" }, { W_DNet, "" } }, 1375 },
    { "write: D Len 7", 0, Table::Write, { { W_EnDest, "Y" }, { W_DNet, "1" }, { W_DLen, "7" } }, 1376 },
    { "write: D Len 1, address 256", 0, Table::Write,
        { { W_EnDest, "Y" }, { W_DNet, "1" }, { W_DLen, "1" }, { W_DAdd, "256" } }, 1377 },
    { "write: D Len 2, address 65536", 0, Table::Write,
        { { W_EnDest, "Y" }, { W_DNet, "1" }, { W_DLen, "2" }, { W_DAdd, "65536" } }, 1378 },
    { "write: D Len 6 without port", 0, Table::Write,
        { { W_EnDest, "Y" }, { W_DNet, "1" }, { W_DLen, "6" }, { W_DAdd, "192.168.0.15" } }, 1379 },
    { "write: D Len text", 0, Table::Write, { { W_EnDest, "Y" }, { W_DNet, "1" }, { W_DLen, "six" } }, 1387 },
    { "write: M3 byte above 255", 0, Table::Write,
        { { W_EnDest, "Y" }, { W_DNet, "1" }, { W_DLen, "M3" }, { W_DAdd, "10,300,5" } }, 1383 },
    { "write: M3 four bytes", 0, Table::Write,
        { { W_EnDest, "Y" }, { W_DNet, "1" }, { W_DLen, "M3" }, { W_DAdd, "10,20,30,40" } }, 1385 },
    { "write: M3 two bytes", 0, Table::Write,
        { { W_EnDest, "Y" }, { W_DNet, "1" }, { W_DLen, "M3" }, { W_DAdd, "10,20" } }, 1389 },
    { "write: M2 empty address", 0, Table::Write,
        { { W_EnDest, "Y" }, { W_DNet, "1" }, { W_DLen, "M2" }, { W_DAdd, "" } }, 1389 },
    { "write: poll time checked with timer", 0, Table::Write, { { W_Timer, "Y" }, { W_PollTime, "-5" } },
        1355 },
    { "write: poll time free without timer", 0, Table::Write, { { W_PollTime, "-5" } }, 0 },
    { "write: max err", 0, Table::Write, { { W_MaxErr, "70000" } }, 1356 },
    { "write: factor", 0, Table::Write, { { W_IntToFloat, "Y" }, { W_Factor, "1.5.2" } }, 1399 },
};

} // namespace

// Each case starts from one valid row in each table, overwrites the edited cells, and compares the
// whole failure except its placement with the expected one.
TEST(MasterAccessCheck, FirstFaultOfARowInTheDocumentedOrder)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList read = validReadRow();
        QStringList write = validWriteRow();
        // For bacnetType 1 the address is a slave ID (254 passes, 255 fails), so both rows get ID
        // 5 in place of the IP address that type 0 accepts.
        if (c.bacnetType == 1) {
            read[R_Address] = QStringLiteral("5");
            write[W_Address] = QStringLiteral("5");
        }
        // A reference, so the edits change the row that is passed to check.
        QStringList& edited = c.table == Table::Read ? read : write;
        for (const auto& [column, value] : c.edits)
            edited[column] = QString::fromUtf8(value);
        // Each table holds exactly one row, so an expected fault is always at row 1.
        const auto failure = checkTables(readTable({ read }), writeTable({ write }), c.bacnetType);
        std::optional<Failure> expected;
        if (c.text != 0)
            expected
                = Failure::inRow(c.table == Table::Read ? R : W, 1, c.text, QString::fromUtf8(c.appended));
        // Placement is left out here because a case does not fix one column. The checks below
        // require the placement to be in the edited table and at one of the edited columns.
        EXPECT_EQ(describe(failure, false), describe(expected, false));
        if (failure) {
            // The editor shows the fault at a cell the case filled in, in its table.
            EXPECT_EQ(failure->table, c.table == Table::Read ? ReadTable : WriteTable);
            // In "address checked before object type" both the address and the object type are
            // edited, so either column satisfies this check; the expected text 1338 is what fixes
            // which check runs first.
            EXPECT_TRUE(std::any_of(c.edits.begin(), c.edits.end(),
                [&](const auto& edit) { return edit.first == failure->column; }))
                << "placed at column " << failure->column;
        }
    }
}

TEST(MasterAccessCheck, TablesEndAtTheFirstEmptyKeyAndReadComesFirst)
{
    // badRead faults at its instance and badWrite at its priority. They are used both as faults
    // and as rows that hold values after a table's end.
    QStringList badRead = validReadRow();
    badRead[R_Instance] = QStringLiteral("x");
    QStringList badWrite = validWriteRow();
    badWrite[W_Priority] = QStringLiteral("x");
    const QStringList emptyRead = blankRow(ReadColumnCount);
    const QStringList emptyWrite = blankRow(WriteColumnCount);

    // The fault is reported with its row number, read table before write table, and placed
    // at its cell; a row after the end of a table at its key.
    EXPECT_EQ(describe(checkTables(readTable({ validReadRow(), badRead }), writeTable({ badWrite }), 0)),
        describe(Failure::inRow(R, 2, 1341).at(ReadTable, R_Instance)));
    // Two valid write rows come before the bad one, so the fault is reported at write row 3.
    EXPECT_EQ(describe(checkTables(readTable({ validReadRow() }),
                  writeTable({ validWriteRow(), validWriteRow(), badWrite }), 0)),
        describe(Failure::inRow(W, 3, 1353).at(WriteTable, W_Priority)));

    // Rows after the first row with an empty address are not part of the
    // table; a row there that holds other values is refused at that row.
    QStringList badReadNoKey = badRead;
    // A whitespace-only address counts as empty, so this row can end the read table.
    badReadNoKey[R_Address] = QStringLiteral(" ");
    QStringList badWriteNoKey = badWrite;
    badWriteNoKey[W_Address] = QString();
    // Blank rows after the end and a write table with only a blank row both pass.
    EXPECT_FALSE(
        checkTables(readTable({ validReadRow(), emptyRead, emptyRead }), writeTable({ emptyWrite }), 0));
    // Row 2 ends the table. Row 3 still holds values, so it is refused with 2624 at its address
    // cell, and its own instance fault is not reported.
    EXPECT_EQ(
        describe(checkTables(readTable({ validReadRow(), emptyRead, badReadNoKey }), writeTable({}), 0)),
        describe(Failure::inRow(R, 3, 2624).at(ReadTable, R_Address)));
    // The empty read table passes. Write row 1 is blank and ends its table, so row 2, which holds
    // values, is refused with 2625 at the address cell.
    EXPECT_EQ(describe(checkTables(readTable({}), writeTable({ emptyWrite, badWriteNoKey }), 0)),
        describe(Failure::inRow(W, 2, 2625).at(WriteTable, W_Address)));

    // Without an address column the object type ends the table; a blank address is fine.
    QStringList noAddress = badRead;
    noAddress[R_Address] = QStringLiteral("  ");
    // bacnetType 2 has no address check, so the blank address does not end the table, and row 1
    // reports its instance fault.
    EXPECT_EQ(describe(checkTables(readTable({ noAddress }), writeTable({}), 2)),
        describe(Failure::inRow(R, 1, 1341).at(ReadTable, R_Instance)));
    // A blank object type makes row 1 itself the table's end. Because the row still holds other
    // values, it is refused with 2626 at the object type instead of its instance fault.
    noAddress[R_ObjectType] = QStringLiteral(" ");
    EXPECT_EQ(describe(checkTables(readTable({ noAddress }), writeTable({}), 2)),
        describe(Failure::inRow(R, 1, 2626).at(ReadTable, R_ObjectType)));
}

// readPropertySize gets the object type as the code from objectTypeCode and returns a byte count,
// or -1 where it gives no size.
TEST(MasterAccessCheck, NByteHintOfTheReadTable)
{
    // The property text is matched in any case, as with "present value (85)". The PreScale size
    // appears only for Accumulator, Binary Value and Binary Output differ for present value, and
    // the unknown number 600 and the unmatched "Colour (1)" both give -1.
    const struct {
        const char* objectType;
        const char* property;
        int size;
    } hints[] = {
        { "Analog Input", "Present Value (85)", 4 },
        { "Accumulator", "present value (85)", 4 },
        { "Binary Value", "Present Value (85)", -1 },
        { "Binary Output", "Present Value (85)", 1 },
        { "Large Analog Value", "Present Value (85)", 8 },
        { "Multi-State Value", "Present Value (85)", -1 },
        { "Accumulator", "PreScale (185)", 5 },
        { "Analog Input", "PreScale (185)", -1 },
        { "Binary Value", "Polarity (84)", 1 },
        { "Analog Value", "Object Type (79)", 2 },
        { "Analog Value", "Units (117)", 4 },
        { "Multi-State Value", "Units (117)", -1 },
        { "Analog Value", "600", -1 },
        { "Analog Value", "Colour (1)", -1 },
    };
    for (const auto& h : hints) {
        SCOPED_TRACE(std::string(h.objectType) + " / " + h.property);
        // The name is converted first because readPropertySize takes the object type as its code,
        // not as text.
        const int code = objectTypeCode(QString::fromUtf8(h.objectType));
        EXPECT_EQ(readPropertySize(QString::fromUtf8(h.property), code), h.size);
    }
}
