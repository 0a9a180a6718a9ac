#pragma once
#include "lorawan/LoRaAccessDocument.h"

#include <QString>

#include <optional>

class LangTable;

// The first rule that may not be saved, as data: the window (or a
// command-line checker) words it in the current language.
struct LoRaRuleFailure {
    int row = 0; // table row, counted from 1
    int textNumber = 0; // the failing check
    QString appended; // after the check's text: the largest number of bytes for the byte checks

    // Text 1243, the row, the check's text and the appended number, with nothing between them.
    QString message(const LangTable& texts) const;
    friend bool operator==(const LoRaRuleFailure&, const LoRaRuleFailure&) = default;
};

// The most bytes one rule may carry: the payload less its two header bytes,
// in 64 bits, so that no stored payload size wraps round.
inline qint64 rulePayloadLimit(int maxPayloadSize) { return qint64(maxPayloadSize) - 2; }

// Checks the enabled rules of both tables, uplink first, each up to its end
// of table, and then that no rule with a Start Byte follows the end. A cell
// that is not a decimal number counts as -1. The port cells are checked only
// when the port column is shown (variable port).
std::optional<LoRaRuleFailure> checkLoRaAccess(
    const LoRaAccessRules& rules, int MaxPayloadSize, bool fPortShown);
