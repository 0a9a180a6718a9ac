#pragma once
#include "core/CellCommands.h"
#include "core/RowCommands.h"

// The numbers of the texts of the row and spreadsheet commands shared by the
// table editors, named once for the list of their English wording
// (RowCommandTexts.cpp) and for the code that shows them.
// The row and cell commands of the core ask and refuse without the text table,
// so they name their four numbers themselves (PasteOverwriteQuestion,
// PasteWrongColumns, PasteNothingCopied, CellPasteOverwriteQuestion) in this
// namespace.
namespace RowCommandText {

// The entries of the tables' context menu.
inline constexpr int Copy = 2500;
inline constexpr int Paste = 2501;
inline constexpr int Clear = 2502;
inline constexpr int Undo = 2503;
inline constexpr int Redo = 2504;
// A paste refused: what went wrong, then the first bad cell.
inline constexpr int PasteOutside = 2506;
inline constexpr int PasteNotAccepted = 2507;
inline constexpr int BadCellRow = 2508;
inline constexpr int BadCellColumn = 2509;
inline constexpr int BadCellValue = 2510;
inline constexpr int PastLastColumn = 2511;
// Further context-menu entries.
inline constexpr int Cut = 2644;
inline constexpr int SelectAll = 2645;
// Copy, cut or a block's paste onto cells that are not one block.
inline constexpr int NotOneBlock = 2646;

} // namespace RowCommandText
