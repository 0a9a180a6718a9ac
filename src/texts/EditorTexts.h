#pragma once

// Texts the editors share beyond their tables.

// Asked before Esc, Cancel or the close box throw away what was changed
// since the editor opened; Yes closes without saving.
constexpr int DiscardChangesQuestion = 2656;
