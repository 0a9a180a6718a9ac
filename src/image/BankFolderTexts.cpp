// English wording of the bank folder's lock.
#include "image/BankFolderTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace BankFolderText;

const Entry entries[] = {
    { LockedByOther,
        "The bank files of this configuration are being written by another compilation. Try again when it "
        "has finished." },
    { LockFailed, "The bank files of this configuration cannot be locked: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
