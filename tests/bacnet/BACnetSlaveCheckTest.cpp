#include "bacnet/BACnetSlaveDocument.h"

#include "texts/LangTable.h"

#include <gtest/gtest.h>

namespace {

BACnetObjectRow row(const char* type, const char* unit, const char* pos, const char* bit, const char* len)
{
    return BACnetObjectRow::fromCells(
        { QString::fromUtf8(type), QString::fromUtf8(unit), QString::fromUtf8(pos), QString::fromUtf8(bit),
            QString::fromUtf8(len), QStringLiteral("N"), QStringLiteral("Name") });
}

const BACnetObjectRow validRow = row("Analog Value", "62", "0", "0", "4");

QString messageOf(const BACnetSlaveDocument& doc, bool descLength = false)
{
    LangTable texts;
    texts.Load_Default_Texts();
    const auto failure = BACnetSlave::check(doc, descLength);
    return failure ? failure->message(texts) : QString();
}

} // namespace

// One row in row 1 of one table: which check fails first (0 = none).
TEST(BACnetSlaveCheck, RowChecks)
{
    const BACnetTable R = BACnetTable::Read;
    const BACnetTable W = BACnetTable::Write;
    const struct {
        BACnetTable table;
        BACnetObjectRow row;
        int text;
    } cases[] = {
        // Last byte 1495 + 8 - 1 = 1502 lies beyond the area; the length itself is fine.
        { W, row("Large Analog Value", "0", "1495", "0", "8"), 1558 },
        { W, row("Large Analog Value", "0", "1492", "0", "8"), 0 },
        { R, row("Large Analog Value", "0", "0", "0", "9"), 1537 },
        { R, row("Analog Input", "62", "0", "0", ""), 1535 }, // empty Length counts as 0
        { R, row("Analog Input", "62", "0", "0", "x"), 1535 },
        { R, row("Integer Value", "62", "0", "0", "20"), 0 }, // no length rule when read
        { R, row("Integer Value", "62", "0", "0", ""), 0 },
        { R, row("Integer Value", "62", "1490", "0", "20"), 1546 },
        { W, row("Integer Value", "62", "0", "0", "20"), 1553 },
        { R, row("Binary Input", "62", "1499", "3", ""), 0 }, // a binary's last byte is its Position
        { R, row("Binary Input", "62", "1499", "", ""), 1545 },
        { W, row("Binary Out", "62", "1499", "", "4"), 1557 },
        { W, row("Binary Value", "62", "0", "8", "1"), 1557 },
        { R, row("Binary Value", "", "0", "0", "1"), 1533 }, // Eng. Unit is checked for every type
        { W, row("Binary Value", "", "0", "0", "1"), 1547 },
        { R, row("Analog Value", "65535", "0", "0", "4"), 0 },
        { R, row("Analog Value", "65536", "0", "0", "4"), 1533 },
        { R, row("Analog Value", "-1", "0", "0", "4"), 1533 },
        { R, row("Analog Value", "62", "1500", "0", "1"), 1534 },
        { W, row("Analog Value", "62", "", "0", "1"), 1548 },
        { R, row("Analog Value", "62", "1499", "0", "1"), 0 },
        { R, row("Analog Value", "62", "1499", "0", "2"), 1546 },
        { R, row("Life Safety Point", "62", "0", "0", "3"), 1541 },
        { R, row("Life Safety Zone", "62", "0", "0", "2"), 0 },
        { R, row("Access Door", "62", "0", "0", "2"), 1543 },
        { W, row("Access Door", "62", "0", "0", "0"), 1556 },
        { W, row("Multi State Output", "62", "0", "0", "5"), 1554 },
        { R, row("Accumulator", "62", "0", "0", "5"), 1544 },
        // Names are compared exactly: other capitals get neither length nor binary rules.
        { R, row("ANALOG INPUT", "62", "0", "", "20"), 0 },
        { R, row("ANALOG INPUT", "62", "1490", "", "20"), 1546 },
        { R, row("BINARY INPUT", "62", "0", "", "1"), 0 },
        // Types the other table offers have no rule in this one.
        { R, row("Analog Out", "62", "0", "0", "9"), 0 },
    };
    for (const auto& c : cases) {
        BACnetSlaveDocument doc;
        doc.rows(c.table).append(c.row);
        const auto failure = BACnetSlave::check(doc, false);
        EXPECT_EQ(failure ? failure->text : 0, c.text)
            << (c.table == R ? "read " : "write ") << c.row.cells().join(QLatin1Char('|')).toStdString();
    }
}

TEST(BACnetSlaveCheck, MessagesAreJoinedFromTheirParts)
{
    BACnetSlaveDocument doc;
    doc.read = QList<BACnetObjectRow>(6, validRow);
    doc.read.append(row("Analog Value", "62", "1500", "0", "4"));
    EXPECT_EQ(
        messageOf(doc), QStringLiteral("Error row 7!! [BACnet in Read] Position must be between 0 and 1499"));

    // The read table is checked first; rows are numbered within their table.
    doc.write = { validRow, row("Access Door", "62", "0", "0", "2") };
    EXPECT_EQ(
        messageOf(doc), QStringLiteral("Error row 7!! [BACnet in Read] Position must be between 0 and 1499"));
    doc.read.removeLast();
    EXPECT_EQ(messageOf(doc),
        QStringLiteral(
            "Error row 2!! [BACnet in Write] Length with variable \"Access Door\" must be equal to 1"));
}

TEST(BACnetSlaveCheck, RowTotalOfBothTables)
{
    BACnetSlaveDocument doc;
    doc.read = QList<BACnetObjectRow>(600, validRow);
    doc.write = QList<BACnetObjectRow>(500, validRow);
    EXPECT_EQ(messageOf(doc, true), QStringLiteral("Error!! Too many Requests. Max requests 1000"));
    EXPECT_EQ(messageOf(doc, false), QString());

    doc.write = QList<BACnetObjectRow>(1401, validRow);
    EXPECT_EQ(messageOf(doc, false), QStringLiteral("Error!! Too many Requests. Max requests 2000"));
    // The editor shows the first object past the limit.
    const auto failure = BACnetSlave::check(doc, false);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->table, BACnetSlave::failureTable(BACnetTable::Write));
    EXPECT_EQ(failure->row, 1401);
    EXPECT_EQ(failure->column, BACnetSlave::DataTypeColumn);
    doc.write.removeLast();
    EXPECT_EQ(messageOf(doc, false), QString());
}

TEST(BACnetSlaveCheck, AnEmptyDataTypeEndsTheTable)
{
    // Blanks only; the hidden Swap is only carried along.
    const BACnetObjectRow blank = BACnetObjectRow::fromCells({ QStringLiteral("  "), QStringLiteral(" "),
        QString(), QString(), QString(), QStringLiteral("Y"), QStringLiteral(" ") });
    BACnetSlaveDocument doc;
    doc.read = { validRow, validRow, validRow, blank, BACnetObjectRow(), blank };
    EXPECT_FALSE(BACnetSlave::check(doc, false).has_value());
    EXPECT_EQ(BACnetSlave::usedRows(doc.read).size(), 3);

    // Rows after the end do not count towards the total either.
    doc.read = QList<BACnetObjectRow>(1000, validRow);
    doc.read.append(BACnetObjectRow());
    doc.read.append(blank);
    EXPECT_FALSE(BACnetSlave::check(doc, true).has_value());

    // A row without a Data Type that holds other values would be lost.
    doc.read.append(row("", "x", "99999", "9", "99"));
    EXPECT_EQ(messageOf(doc, true),
        QStringLiteral("Error row 1003!! [BACnet in Read] Data Type is empty but the row holds other values. "
                       "Fill it or clear the row"));
}
