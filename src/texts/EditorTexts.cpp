// English wording shared by the editors.
#include "texts/EditorTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace EditorText;

const Entry entries[] = {
    { DiscardChangesQuestion,
        "The changes made since this window opened will be lost. Close without saving?" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
