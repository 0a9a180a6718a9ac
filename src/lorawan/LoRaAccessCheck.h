#pragma once
#include "lorawan/LoRaAccessDocument.h"
#include "texts/Failure.h"

#include <optional>

// The most bytes one rule may carry: the payload less its two header bytes,
// in 64 bits, so that no stored payload size wraps round.
inline qint64 rulePayloadLimit(int maxPayloadSize) { return qint64(maxPayloadSize) - 2; }

namespace LoRaAccess {

// Checks the enabled rules of both tables, uplink first, each up to its end
// of table, and then that nothing after the end would be lost on saving: no
// rule with a Start Byte, no row without one that holds more than an empty
// row (Enable, unticked boxes, a hidden port). A cell
// that is not a decimal number counts as -1. The port cells are checked only
// when the port column is shown (variable port). A failure is worded as
// LoRaAccessText::ErrorRow, the row, the check's text and, for the byte
// checks, the largest number of bytes. It is placed at the failing cell: its
// table (UplinkTable or DownlinkTable below), its row and its column; a row
// after the end of the table fails at its Start Byte.
enum CheckedTable { UplinkTable = 1, DownlinkTable = 2 };
std::optional<Failure> check(const LoRaAccessRules& rules, int MaxPayloadSize, bool fPortShown);

} // namespace LoRaAccess
