#pragma once
// The numbers of the texts of the new and open configuration dialogs, named
// once for the list of their English wording (ProjectTexts.cpp) and for the
// code that shows them.
namespace ProjectText {

inline constexpr int NewWindowTitle = 100;
inline constexpr int NewHeading = 101;
inline constexpr int NewNameLabel = 102;
inline constexpr int NewOk = 103;
inline constexpr int NewCancel = 104;
inline constexpr int NameNotValid = 105;
inline constexpr int FolderExists = 106;
inline constexpr int NameEmpty = 107;
inline constexpr int NewNameHint = 108;
inline constexpr int NewOkHint = 109;
inline constexpr int NewCancelHint = 110;
inline constexpr int OpenWindowTitle = 200;
inline constexpr int OpenHeading = 201;
inline constexpr int OpenListLabel = 202;
inline constexpr int OpenOk = 203;
inline constexpr int OpenCancel = 204;
inline constexpr int OpenListHint = 205;
inline constexpr int OpenOkHint = 206;
inline constexpr int OpenCancelHint = 207;

} // namespace ProjectText
