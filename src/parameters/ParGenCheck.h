#pragma once
#include "parameters/ParGenDocument.h"
#include "texts/Failure.h"

#include <optional>

namespace ParGen {

// Runs the 24 checks of the parameter editor in order and returns the first
// failure, or nothing when the values may be saved. A check applies because
// of the values (the DNS tick, the gateway ticks, the BACnet type), never
// because of what the editor shows or greys. A failure is in no row; the
// payload check gives the largest size as its argument.
std::optional<Failure> check(const ParGenDocument& doc);

} // namespace ParGen
