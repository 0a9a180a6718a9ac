// English wording shared by the editors.
#include "texts/EditorTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { EditorText::DiscardChangesQuestion,
        "The changes made since this window opened will be lost. Close without saving?" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
