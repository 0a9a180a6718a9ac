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

// The document as the file stores it: the editor's checks, then the stored
// payload size. The editor recomputes that size from band and data rate when
// it opens, so it never sees the stored one, but the image takes it as it
// stands: it must be a size the band and data rate can give (1 up to their
// largest). A missing element passes, as the image then holds 1.
std::optional<Failure> checkStored(const ParGenLoad& load);

} // namespace ParGen
