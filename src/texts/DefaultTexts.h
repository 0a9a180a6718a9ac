#pragma once
// The built-in English wording, one list per window or shared use.
// Each list is kept beside the code that shows its texts.
#include <span>

namespace DefaultTexts {

struct Entry {
    int number;
    const char *utf8;
};

std::span<const Entry> mainWindowTexts();
std::span<const Entry> projectTexts();
std::span<const Entry> optionsTexts();
std::span<const Entry> parameterTexts();
std::span<const Entry> updateTexts();
std::span<const Entry> rowCommandTexts();
std::span<const Entry> loraAccessTexts();
std::span<const Entry> masterAccessTexts();
std::span<const Entry> objectEditorTexts();
std::span<const Entry> unitPickerTexts();

} // namespace DefaultTexts
