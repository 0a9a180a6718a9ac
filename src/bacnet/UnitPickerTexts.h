#pragma once
// The numbers of the texts of the engineering-unit picker, named once for the
// list of their English wording (UnitPickerTexts.cpp) and for the code that
// shows them.
namespace UnitPickerText {

inline constexpr int WindowTitle = 1600;
inline constexpr int Heading = 1601;
inline constexpr int Ok = 1602;
inline constexpr int Cancel = 1603;
inline constexpr int SelectedUnit = 1604;
inline constexpr int NewUnit = 1605;
inline constexpr int TypeLabel = 1606;
inline constexpr int UnitLabel = 1607;
inline constexpr int SelectButton = 1608;

} // namespace UnitPickerText
