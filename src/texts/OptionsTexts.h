#pragma once
// The numbers of the texts of the options dialog, named once for the list of
// their English wording (OptionsTexts.cpp) and for the code that shows them.
namespace OptionsText {

inline constexpr int WindowTitle = 300;
inline constexpr int Heading = 301;
inline constexpr int LanguageTab = 302;
inline constexpr int ConnectionTab = 303;
inline constexpr int SelectedLanguage = 304;
inline constexpr int Page = 305;
inline constexpr int PageOf = 306;
inline constexpr int Previous = 307;
inline constexpr int Next = 308;
inline constexpr int EnableInternet = 309;
inline constexpr int CheckUpdateAtStart = 310;
inline constexpr int CheckUpdate = 311;
inline constexpr int Ok = 312;
inline constexpr int Cancel = 313;
inline constexpr int NewVersionAvailable = 314;
inline constexpr int NoUpdate = 315;
// The question joins ChangeLanguageFrom, the language in use, ChangeLanguageTo,
// the new one and ChangeLanguageEnd.
inline constexpr int ChangeLanguageFrom = 316;
inline constexpr int ChangeLanguageTo = 317;
inline constexpr int ChangeLanguageEnd = 318;
inline constexpr int SoftwareTab = 319;
inline constexpr int EnterJumps = 320;
inline constexpr int DoubleClickAutoSize = 321;
inline constexpr int LanguageKept = 2643;

} // namespace OptionsText
