/*
 * Checks the two rule tables of the access editor before they are saved. check walks the uplink
 * table and then the downlink table, each only up to endOfTable, and skips rows whose Enable cell
 * is not "Y". It returns the first out-of-range cell as a Failure placed at its table, row and
 * column. After each table's rows it asks tableEndFault whether rows past the end still hold
 * content, using a BlankCells pattern of what an empty row may contain.
 */
#include "lorawan/LoRaAccessCheck.h"

#include "lorawan/LoRaAccessTexts.h"
#include "parameters/ParGenDocument.h"

using namespace LoRaAccess;

namespace {

// -1 lies below every lower bound checked here (0, 1 and 30), so an unreadable cell always fails
// its range.
int number(const TableData& table, int row, int column) { return ParGen::toInt(table.cell(row, column), -1); }

// Both ends are inclusive: with a limit of 49, NumByte 49 passes and 50 fails.
bool within(qint64 value, qint64 low, qint64 high) { return value >= low && value <= high; }

constexpr int HighestStartByte = 1536;
constexpr int LowestTime = 30;
constexpr int HighestTime = 86400;
constexpr int HighestPort = 223;

std::optional<Failure> fail(CheckedTable table, int row, int column, int text, const QString& appended = {})
{
    return Failure::inRow(LoRaAccessText::ErrorRow, row, text, appended).at(table, column);
}

// What an empty row of a rules table holds: any Enable, unticked boxes, and
// anything in the hidden port column.
BlankCells blankCells(std::span<const RuleColumn> columns, int fPortColumn, bool fPortShown)
{
    BlankCells blank;
    // Columns are 1-based like the table cells, so column c reads its description at index c-1.
    for (int c = 1; c <= int(columns.size()); ++c) {
        using Kind = BlankCells::Kind;
        // Up_Enable and Down_Enable are both 1, so this test also matches the downlink Enable
        // column.
        if (c == Up_Enable || (c == fPortColumn && !fPortShown))
            blank.columns.push_back(Kind::NotLookedAt);
        else
            blank.columns.push_back(columns[size_t(c - 1)].checkBox ? Kind::UncheckedBox : Kind::Empty);
    }
    return blank;
}

// The rows after the end of the table that saving would drop.
std::optional<Failure> endFault(CheckedTable which, const TableData& table, int keyColumn,
    const BlankCells& blank, int gapText, int partlyFilledText)
{
    const TableEndFault fault = tableEndFault(table, keyColumn, blank);
    switch (fault.kind) {
    case TableEndFault::Kind::Gap:
        return fail(which, fault.row, keyColumn, gapText);
    case TableEndFault::Kind::PartlyFilled:
        return fail(which, fault.row, keyColumn, partlyFilledText);
    case TableEndFault::Kind::None:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<Failure> LoRaAccess::check(const LoRaAccessRules& rules, int MaxPayloadSize, bool fPortShown)
{
    // A rule and its two bytes of header must fit in one payload.
    const qint64 maxBytes = rulePayloadLimit(MaxPayloadSize);
    // With MaxPayloadSize 51 the limit is 49 and the appended text is "49". With 0 (size not set)
    // it is -2, so every enabled rule fails its byte count.
    const QString maxBytesText = QString::number(maxBytes);

    const TableData& up = rules.uplink;
    // end is computed once; disabled rows before it are skipped but still count towards the end.
    for (int r = 1, end = endOfTable(up); r <= end; ++r) {
        if (!isEnabled(up, r))
            continue;
        if (!within(number(up, r, Up_StartByte), 0, HighestStartByte))
            return fail(UplinkTable, r, Up_StartByte, LoRaAccessText::UplinkStartByteRange);
        if (!within(number(up, r, Up_NumByte), 0, maxBytes))
            return fail(UplinkTable, r, Up_NumByte, LoRaAccessText::UplinkNumByteRange, maxBytesText);
        // Time is only ranged when On Timer, trimmed, is "Y"; with On Timer "N" any Time text
        // passes.
        if (up.cell(r, Up_OnTimer).trimmed() == QLatin1String("Y")
            && !within(number(up, r, Up_Time), LowestTime, HighestTime))
            return fail(UplinkTable, r, Up_Time, LoRaAccessText::UplinkTimeRange);
        if (fPortShown && !within(number(up, r, Up_FPort), 1, HighestPort))
            return fail(UplinkTable, r, Up_FPort, LoRaAccessText::UplinkFPortRange);
    }
    // The end check runs only after every enabled row passed, so a range failure is reported
    // before a gap. Start Byte is the key column at both ends.
    if (auto f = endFault(UplinkTable, up, Up_StartByte, blankCells(uplinkColumns(), Up_FPort, fPortShown),
            LoRaAccessText::UplinkStartByteGap, LoRaAccessText::UplinkStartBytePartlyFilled))
        return f;

    const TableData& down = rules.downlink;
    // The downlink table is only looked at once the whole uplink table passed; it has no timer
    // columns.
    for (int r = 1, end = endOfTable(down); r <= end; ++r) {
        if (!isEnabled(down, r))
            continue;
        if (!within(number(down, r, Down_StartByte), 0, HighestStartByte))
            return fail(DownlinkTable, r, Down_StartByte, LoRaAccessText::DownlinkStartByteRange);
        if (!within(number(down, r, Down_NumByte), 0, maxBytes))
            return fail(DownlinkTable, r, Down_NumByte, LoRaAccessText::DownlinkNumByteRange, maxBytesText);
        if (fPortShown && !within(number(down, r, Down_FPort), 1, HighestPort))
            return fail(DownlinkTable, r, Down_FPort, LoRaAccessText::DownlinkFPortRange);
    }
    if (auto f
        = endFault(DownlinkTable, down, Down_StartByte, blankCells(downlinkColumns(), Down_FPort, fPortShown),
            LoRaAccessText::DownlinkStartByteGap, LoRaAccessText::DownlinkStartBytePartlyFilled))
        return f;
    return std::nullopt;
}
