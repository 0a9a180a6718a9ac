#pragma once
// The numbers of the texts of the bank folder's lock, named once for the list
// of their English wording (BankFolderTexts.cpp) and for the code that shows
// them.
namespace BankFolderText {

inline constexpr int LockedByOther = 2600;
inline constexpr int LockFailed = 2601;

} // namespace BankFolderText
