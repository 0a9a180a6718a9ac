#pragma once
#include "parameters/ParGenDocument.h"

#include <QString>

#include <optional>

// The first value that stops the parameter editor's OK, as data: the number
// of its message in the text table and, for messages with a "%d", the number
// that goes there.
struct ParGenCheckFailure {
    int text = 0;
    QString argument;

    // The message in the wording of the current language.
    QString message(const QString &wording) const;
    bool operator==(const ParGenCheckFailure &) const = default;
};

// Runs the 24 checks of the parameter editor in order and returns the first
// failure, or nothing when the values may be saved. A check applies because
// of the values (the DNS tick, the gateway ticks, the BACnet type), never
// because of what the editor shows or greys.
std::optional<ParGenCheckFailure> Controllo_Dati(const ParGenDocument &doc);
