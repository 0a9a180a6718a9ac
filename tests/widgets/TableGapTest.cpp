// A row without a key ends a table, and nothing from there on is saved. The
// check of every table editor therefore refuses what would be lost: a row
// with a key after the empty one (a gap, named at the empty row), and a row
// without a key that holds a value an empty row does not hold (named at that
// row). Blank rows at the end are no fault, whatever defaults they show.
#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/MasterAccessCheck.h"
#include "lorawan/LoRaAccessCheck.h"
#include "texts/LangTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// Extra cells of rows without a key: row -> (column, text).
using Extras = std::multimap<int, std::pair<int, QString>>;

// One editor table: its rows, the check's message for a table whose rows in
// `keyed` carry a key and whose other rows are blank but for `extras`, the
// texts that the gap and the row filled in part are worded with, and sample
// cells of each kind.
struct EditorTable {
    const char* name;
    int rows;
    std::function<std::optional<QString>(const std::set<int>& keyed, const Extras& extras)> check;
    int rowText;
    int gapText;
    int partlyFilledText;
    // Cells that make a row without a key filled in part.
    std::vector<std::pair<int, QString>> values;
    // Cells an empty row may show: check boxes unticked or Enable as new, blanks, hidden columns.
    std::vector<std::pair<int, QString>> blanks;
};

void applyExtras(TableData& table, int row, const Extras& extras)
{
    const auto [first, last] = extras.equal_range(row);
    for (auto it = first; it != last; ++it)
        table.setCell(row, it->second.first, it->second.second);
}

std::optional<QString> wording(const std::optional<Failure>& failure, const LangTable& texts)
{
    return failure ? std::optional(failure->message(texts)) : std::nullopt;
}

std::optional<QString> loRaMessage(
    const LangTable& texts, bool uplink, bool portShown, const std::set<int>& keyed, const Extras& extras)
{
    LoRaAccessRules rules = LoRaAccess::emptyRules(!portShown);
    TableData& table = uplink ? rules.uplink : rules.downlink;
    const int startByte = uplink ? int(LoRaAccess::Up_StartByte) : int(LoRaAccess::Down_StartByte);
    for (int r = 1; r <= table.rowCount(); ++r) {
        table.setCell(r, LoRaAccess::Up_Enable, QStringLiteral("N"));
        if (keyed.count(r))
            table.setCell(r, startByte, QStringLiteral("0"));
        applyExtras(table, r, extras);
    }
    return wording(LoRaAccess::check(rules, 51, portShown), texts);
}

std::optional<QString> objectMessage(
    const LangTable& texts, BACnetTable which, const std::set<int>& keyed, const Extras& extras)
{
    BACnetSlaveDocument doc;
    // The editor's rows: blank ones as an opening leaves them, with an unticked Swap.
    TableData table(BACnetSlave::capacity(false), BACnetSlave::ColumnCount);
    for (int r = 1; r <= table.rowCount(); ++r) {
        table.setRow(r, BACnetObjectRow().cells());
        if (keyed.count(r))
            table.setRow(r, { "Analog Value", "62", "0", "0", "4", "N", "m" + QString::number(r) });
        applyExtras(table, r, extras);
        doc.rows(which).append(BACnetObjectRow::fromCells(table.row(r)));
    }
    return wording(BACnetSlave::check(doc, false), texts);
}

std::optional<QString> masterMessage(
    const LangTable& texts, bool read, int bacnetType, const std::set<int>& keyed, const Extras& extras)
{
    using namespace MasterAccess;
    TableData readTable = emptyTable(TableRows, ReadColumnCount);
    TableData writeTable = emptyTable(TableRows, WriteColumnCount);
    TableData& table = read ? readTable : writeTable;
    for (int r = 1; r <= table.rowCount(); ++r) {
        table.setCell(r, R_Enable, QStringLiteral("N"));
        if (keyed.count(r))
            table.setCell(r, keyColumn(bacnetType),
                bacnetType == 0 ? QStringLiteral("192.168.0.9") : QStringLiteral("Analog Value"));
        applyExtras(table, r, extras);
    }
    return wording(check(Document { readTable, writeTable }, bacnetType), texts);
}

std::set<int> rowsFromTo(int first, int last)
{
    std::set<int> rows;
    for (int r = first; r <= last; ++r)
        rows.insert(r);
    return rows;
}

std::vector<EditorTable> editorTables(const LangTable& t)
{
    using namespace std::placeholders;
    using namespace LoRaAccess;
    using namespace MasterAccess;
    const QString Y = QStringLiteral("Y");
    const QString N = QStringLiteral("N");
    const QString blank = QStringLiteral("  ");
    const QString five = QStringLiteral("5");
    const int objectRows = BACnetSlave::capacity(false);
    enum { Type = 1, Unit, Position, Bit, Length, Swap, Mnemonic };
    const std::vector<std::pair<int, QString>> objectValues
        = { { Unit, "62" }, { Position, "0" }, { Bit, "0" }, { Length, "4" }, { Mnemonic, "m" } };
    // The hidden Swap is only carried along.
    const std::vector<std::pair<int, QString>> objectBlanks
        = { { Swap, Y }, { Swap, N }, { Mnemonic, blank } };
    const std::vector<std::pair<int, QString>> masterReadValues = { { R_Instance, five },
        { R_Property, five }, { R_NByte, five }, { R_EnDest, Y }, { R_DNet, five }, { R_DLen, "1" },
        { R_DAdd, five }, { R_PollTime, five }, { R_MaxErr, five }, { R_Position, five },
        { R_StartBit, five }, { R_Swap, Y }, { R_FloatToInt, Y }, { R_Factor, five }, { R_Mnemonic, "m" } };
    const std::vector<std::pair<int, QString>> masterWriteValues = { { W_DataType, "Real" },
        { W_Instance, five }, { W_Property, five }, { W_Priority, five }, { W_NByte, five }, { W_EnDest, Y },
        { W_DNet, five }, { W_DLen, "1" }, { W_DAdd, five }, { W_Change, Y }, { W_Timer, Y },
        { W_PollTime, five }, { W_MaxErr, five }, { W_Position, five }, { W_StartBit, five }, { W_Swap, Y },
        { W_IntToFloat, Y }, { W_Factor, five }, { W_Mnemonic, "m" } };
    // Object type 2: no address column, the object type is the key.
    auto masterReadBlanks = std::vector<std::pair<int, QString>> { { R_Enable, Y }, { R_Enable, N },
        { R_Address, "192.168.0.9" }, { R_EnDest, N }, { R_Swap, N }, { R_Convertion, "None" },
        { R_FloatToInt, N }, { R_Mnemonic, blank } };
    auto masterWriteBlanks
        = std::vector<std::pair<int, QString>> { { W_Enable, Y }, { W_Address, "7" }, { W_EnDest, N },
              { W_Change, N }, { W_Timer, N }, { W_Swap, N }, { W_Convertion, "None" }, { W_IntToFloat, N } };
    auto withValue = [](std::vector<std::pair<int, QString>> cells, int column, const char* text) {
        cells.push_back({ column, QString::fromLatin1(text) });
        return cells;
    };
    return {
        { "uplink", RowsFixedPort, std::bind(loRaMessage, std::cref(t), true, false, _1, _2), 1243, 2420,
            2620,
            { { Up_NumByte, five }, { Up_OnChange, Y }, { Up_OnCMD, Y }, { Up_OnTimer, Y }, { Up_Time, "60" },
                { Up_Mnemonic, "m" } },
            // The port column is hidden with a fixed port.
            { { Up_Enable, Y }, { Up_OnChange, N }, { Up_OnCMD, N }, { Up_OnTimer, N }, { Up_FPort, five },
                { Up_Time, blank } } },
        { "uplink with its port", RowsVariablePort, std::bind(loRaMessage, std::cref(t), true, true, _1, _2),
            1243, 2420, 2620, { { Up_FPort, five } }, { { Up_Enable, Y } } },
        { "downlink", RowsFixedPort, std::bind(loRaMessage, std::cref(t), false, false, _1, _2), 1243, 2421,
            2621, { { Down_NumByte, five }, { Down_Mnemonic, "m" } },
            { { Down_Enable, Y }, { Down_FPort, five } } },
        { "objects read", objectRows, std::bind(objectMessage, std::cref(t), BACnetTable::Read, _1, _2), 1532,
            2422, 2622, objectValues, objectBlanks },
        { "objects write", objectRows, std::bind(objectMessage, std::cref(t), BACnetTable::Write, _1, _2),
            1532, 2423, 2623, objectValues, objectBlanks },
        { "master read", TableRows, std::bind(masterMessage, std::cref(t), true, 2, _1, _2), 1337, 2424, 2626,
            masterReadValues, masterReadBlanks },
        { "master write", TableRows, std::bind(masterMessage, std::cref(t), false, 2, _1, _2), 1346, 2425,
            2627, masterWriteValues, masterWriteBlanks },
        // With an address column the address is the key and the object type a value.
        { "master read by address", TableRows, std::bind(masterMessage, std::cref(t), true, 0, _1, _2), 1337,
            2424, 2624, withValue(masterReadValues, R_ObjectType, "Analog Value"),
            { { R_Enable, Y }, { R_Convertion, "None" } } },
        { "master write by address", TableRows, std::bind(masterMessage, std::cref(t), false, 0, _1, _2),
            1346, 2425, 2625, withValue(masterWriteValues, W_ObjectType, "Analog Value"),
            { { W_Enable, N }, { W_Convertion, "None" } } },
    };
}

} // namespace

TEST(TableGap, EveryEditorTableRefusesARowInUseAfterAnEmptyKey)
{
    LangTable texts;
    texts.Load_Default_Texts();
    for (const EditorTable& table : editorTables(texts)) {
        SCOPED_TRACE(table.name);
        const int last = table.rows;
        struct Case {
            std::set<int> keyed;
            int gap; // 0: the table passes
        };
        std::set<int> middle = rowsFromTo(1, 4);
        middle.insert(7);
        std::set<int> lastRow = rowsFromTo(1, last - 2);
        lastRow.insert(last);
        const Case cases[] = {
            { {}, 0 },
            { rowsFromTo(1, 3), 0 }, // trailing empty rows end the table
            { rowsFromTo(1, last), 0 },
            { rowsFromTo(2, 3), 1 }, // an inserted empty first row
            { middle, 5 },
            { lastRow, last - 1 },
            { { last }, 1 },
        };
        for (const Case& c : cases) {
            const std::optional<QString> message = table.check(c.keyed, {});
            if (c.gap == 0)
                EXPECT_EQ(message, std::nullopt);
            else
                EXPECT_EQ(
                    message, texts.text(table.rowText) + QString::number(c.gap) + texts.text(table.gapText));
        }
    }
}

TEST(TableGap, EveryEditorTableRefusesARowFilledInPartWithoutItsKey)
{
    LangTable texts;
    texts.Load_Default_Texts();
    for (const EditorTable& table : editorTables(texts)) {
        SCOPED_TRACE(table.name);
        const auto partlyFilled = [&](int row) {
            return std::optional(
                texts.text(table.rowText) + QString::number(row) + texts.text(table.partlyFilledText));
        };
        const std::set<int> threeRules = rowsFromTo(1, 3);
        for (const auto& [column, text] : table.values) {
            SCOPED_TRACE(column);
            const auto cell = std::pair { column, text };
            // The last row with its key taken out, the others still filled.
            EXPECT_EQ(table.check(threeRules, { { 4, cell } }), partlyFilled(4));
            // Below blank rows, and at the very last row.
            EXPECT_EQ(table.check(threeRules, { { 9, cell } }), partlyFilled(9));
            EXPECT_EQ(table.check(threeRules, { { table.rows, cell } }), partlyFilled(table.rows));
            // Rows with a key after it: a gap, whether the row that ends the
            // table or a later one holds the value.
            const QString gapAt3 = texts.text(table.rowText) + QString::number(3) + texts.text(table.gapText);
            EXPECT_EQ(table.check({ 1, 2, 5 }, { { 3, cell } }), gapAt3);
            EXPECT_EQ(table.check({ 1, 2, 5 }, { { 7, cell } }), gapAt3);
        }
        // What an empty row may show keeps it empty, in every row after the end.
        Extras blanks;
        for (int r : { 4, 5, table.rows }) {
            for (const auto& cell : table.blanks)
                blanks.insert({ r, cell });
        }
        EXPECT_EQ(table.check(threeRules, blanks), std::nullopt);
    }
}
