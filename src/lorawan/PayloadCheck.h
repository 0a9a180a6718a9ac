#pragma once
#include "texts/Failure.h"

#include <QString>

#include <optional>

// What the LoRaWAN side takes from the parameter document.
struct LoRaLimits {
    QString error; // the parameter document exists but cannot be read
    int MaxPayloadSize = 0; // LoRa_Payload_Size as stored; 0 when missing or not a number
    bool FPortFixed = true; // false only when LoRa_FPort, trimmed, is "VARIABLE" in any letter case
};

// Reads the limits from "ParGen.xml"; without the document: 0 and a fixed port.
LoRaLimits readLoRaLimits(const QString& parGenPath);

// The check before a device update: every enabled uplink rule of the rules
// document must fit the payload size stored now, which may have changed
// since the rules were saved.
struct PayloadCheckResult {
    QString error; // a document cannot be read: show this text as it is
    std::optional<Failure> failure; // a rule does not fit: text 30, and the update stops

    bool fits() const { return error.isEmpty() && !failure; } // the update may go on
};

// Here a rule is enabled only when its Enable attribute is exactly "Y", and
// a missing or non-numeric NumByte counts as -1, so it never fits. Downlink
// rules, start bytes, times and ports are not looked at. Without a rules
// document everything fits.
PayloadCheckResult Check_Config_LoraWAN(const QString& parGenPath, const QString& rulesPath);
