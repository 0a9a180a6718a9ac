#pragma once
// The numbers of the texts the editors share beyond their tables, named once
// for the list of their English wording (EditorTexts.cpp) and for the code
// that shows them.
namespace EditorText {

// Asked before Esc, Cancel or the close box throw away what was changed
// since the editor opened; Yes closes without saving.
inline constexpr int DiscardChangesQuestion = 2656;

} // namespace EditorText
