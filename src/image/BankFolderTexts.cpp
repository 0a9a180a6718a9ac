// English wording of the bank folder's lock.
#include "image/BankFolderTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { BankFolderText::LockedByOther,
        "The bank files of this configuration are being written by another compilation. Try again when it "
        "has finished." },
    { BankFolderText::LockFailed, "The bank files of this configuration cannot be locked: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
