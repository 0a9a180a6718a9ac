// English wording of the bank folder's lock.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 2600,
        "The bank files of this configuration are being written by another compilation. Try again when it "
        "has finished." },
    { 2601, "The bank files of this configuration cannot be locked: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
