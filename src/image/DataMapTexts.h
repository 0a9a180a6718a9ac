#pragma once
// The numbers of the texts of the data map window and of the review's findings,
// named once for the list of their English wording (DataMapTexts.cpp) and for
// the code that shows them.
namespace DataMapText {

inline constexpr int MainWindowButton = 2530;
inline constexpr int MainWindowButtonHint = 2531;
inline constexpr int Title = 2532;
inline constexpr int SavePicture = 2533;
inline constexpr int SavePictureHint = 2534;
inline constexpr int ReadAreaTitle = 2535;
inline constexpr int WriteAreaTitle = 2536;
// Indexed by the area: 0 read, 1 write.
inline constexpr int AreaTitles[] = { ReadAreaTitle, WriteAreaTitle };
inline constexpr int Findings = 2537;
inline constexpr int NoFindings = 2538;
inline constexpr int Close = 2539;
// The kinds of finding, in the order of the review's kinds.
inline constexpr int SharedBytes = 2540;
inline constexpr int RepeatedNames = 2541;
inline constexpr int UnnamedObjects = 2542;
inline constexpr int RulePastArea = 2543;
inline constexpr int DownlinksOverlap = 2544;
inline constexpr int ObjectsLeftOut = 2545;
inline constexpr int Kinds[]
    = { SharedBytes, RepeatedNames, UnnamedObjects, RulePastArea, DownlinksOverlap, ObjectsLeftOut };
// Where a finding lies, in the order of the review's tables.
inline constexpr int ReadRow = 2546;
inline constexpr int WriteRow = 2547;
inline constexpr int UplinkRow = 2548;
inline constexpr int DownlinkRow = 2549;
inline constexpr int Places[] = { ReadRow, WriteRow, UplinkRow, DownlinkRow };
inline constexpr int More = 2550;
inline constexpr int FreeBytes = 2551;
inline constexpr int Overlap = 2552;
// The object families of the map's key, in the order of the families.
inline constexpr int AnalogFamily = 2553;
inline constexpr int BinaryFamily = 2554;
inline constexpr int MultiStateFamily = 2555;
inline constexpr int IntegerFamily = 2556;
inline constexpr int TextFamily = 2557;
inline constexpr int SafetyFamily = 2558;
inline constexpr int Families[]
    = { AnalogFamily, BinaryFamily, MultiStateFamily, IntegerFamily, TextFamily, SafetyFamily };
inline constexpr int UplinkRule = 2559;
inline constexpr int DownlinkRule = 2560;
inline constexpr int Position = 2561;
inline constexpr int Length = 2562;
inline constexpr int Bit = 2563;
inline constexpr int StartByte = 2564;
inline constexpr int NumByte = 2565;
inline constexpr int SaveFailed = 2566;
inline constexpr int PngFilter = 2567;
inline constexpr int Configuration = 2568;
inline constexpr int NameLimit = 2569;

} // namespace DataMapText
