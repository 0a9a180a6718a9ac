// A row without a key ends a table. A row with a key after it would be lost
// on saving, so the check of every table editor refuses it at the empty row.
#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/MasterAccessCheck.h"
#include "lorawan/LoRaAccessCheck.h"
#include "texts/LangTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

namespace {

// One editor table: how many rows it has, and its check's message for a
// table whose rows in `keyed` carry a key and the others do not.
struct EditorTable {
    const char* name;
    int rows;
    std::function<std::optional<QString>(const std::set<int>& keyed, const LangTable&)> check;
};

std::optional<QString> loRaMessage(bool uplink, const std::set<int>& keyed, const LangTable& texts)
{
    LoRaAccessRules rules = LoRaAccess::emptyRules(true);
    TableData& table = uplink ? rules.uplink : rules.downlink;
    const int startByte = uplink ? int(LoRaAccess::Up_StartByte) : int(LoRaAccess::Down_StartByte);
    const int mnemonic = uplink ? int(LoRaAccess::Up_Mnemonic) : int(LoRaAccess::Down_Mnemonic);
    for (int r = 1; r <= table.rowCount(); ++r) {
        table.setCell(r, LoRaAccess::Up_Enable, QStringLiteral("N"));
        // A row is empty by its key alone: other cells do not keep it in the table.
        table.setCell(r, mnemonic, QStringLiteral("m"));
        if (keyed.count(r))
            table.setCell(r, startByte, QStringLiteral("0"));
    }
    const auto failure = LoRaAccess::check(rules, 51, false);
    return failure ? std::optional(failure->message(texts)) : std::nullopt;
}

std::optional<QString> objectMessage(BACnetTable which, const std::set<int>& keyed, const LangTable& texts)
{
    BACnetSlaveDocument doc;
    for (int r = 1; r <= BACnetSlave::capacity(false); ++r) {
        BACnetObjectRow row { QString(), QStringLiteral("62"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("4"), QStringLiteral("N"), QStringLiteral("m") };
        if (keyed.count(r))
            row.Data_Type = QStringLiteral("Analog Value");
        doc.rows(which).append(row);
    }
    const auto failure = BACnetSlave::check(doc, false);
    return failure ? std::optional(failure->message(texts)) : std::nullopt;
}

std::optional<QString> masterMessage(bool read, const std::set<int>& keyed, const LangTable& texts)
{
    using namespace MasterAccess;
    const int bacnetType = 2; // no address column: the object type is the key
    TableData readTable = emptyTable(TableRows, ReadColumnCount);
    TableData writeTable = emptyTable(TableRows, WriteColumnCount);
    TableData& table = read ? readTable : writeTable;
    for (int r = 1; r <= table.rowCount(); ++r) {
        table.setCell(r, R_Enable, QStringLiteral("N"));
        if (keyed.count(r))
            table.setCell(r, keyColumn(bacnetType), QStringLiteral("Analog Value"));
    }
    const auto failure = check(Document { readTable, writeTable }, bacnetType);
    return failure ? std::optional(failure->message(texts)) : std::nullopt;
}

std::set<int> rowsFromTo(int first, int last)
{
    std::set<int> rows;
    for (int r = first; r <= last; ++r)
        rows.insert(r);
    return rows;
}

} // namespace

TEST(TableGap, EveryEditorTableRefusesARowInUseAfterAnEmptyKey)
{
    LangTable texts;
    texts.Load_Default_Texts();
    using namespace std::placeholders;
    const EditorTable tables[] = {
        { "uplink", LoRaAccess::RowsFixedPort, std::bind(loRaMessage, true, _1, _2) },
        { "downlink", LoRaAccess::RowsFixedPort, std::bind(loRaMessage, false, _1, _2) },
        { "objects read", BACnetSlave::capacity(false), std::bind(objectMessage, BACnetTable::Read, _1, _2) },
        { "objects write", BACnetSlave::capacity(false),
            std::bind(objectMessage, BACnetTable::Write, _1, _2) },
        { "master read", MasterAccess::TableRows, std::bind(masterMessage, true, _1, _2) },
        { "master write", MasterAccess::TableRows, std::bind(masterMessage, false, _1, _2) },
    };
    // The message each table gives for a gap at row n.
    const std::function<QString(int)> gapMessage[] = {
        [&](int n) { return texts.text(1243) + QString::number(n) + texts.text(2420); },
        [&](int n) { return texts.text(1243) + QString::number(n) + texts.text(2421); },
        [&](int n) { return texts.text(1532) + QString::number(n) + texts.text(2422); },
        [&](int n) { return texts.text(1532) + QString::number(n) + texts.text(2423); },
        [&](int n) { return texts.text(1337) + QString::number(n) + texts.text(2424); },
        [&](int n) { return texts.text(1346) + QString::number(n) + texts.text(2425); },
    };
    for (size_t t = 0; t < std::size(tables); ++t) {
        const EditorTable& table = tables[t];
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
            const std::optional<QString> message = table.check(c.keyed, texts);
            if (c.gap == 0)
                EXPECT_EQ(message, std::nullopt);
            else
                EXPECT_EQ(message, gapMessage[t](c.gap));
        }
    }
}
