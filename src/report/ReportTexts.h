/*
 * Names the numbers under which the commissioning report's texts and its main-window button's
 * texts are looked up. The same constants key the English wording table in ReportTexts.cpp and
 * every call that fetches a text, so a number changed here changes both sides at once.
 */
#pragma once
// The numbers of the texts of the commissioning report and of its button,
// named once for the list of their English wording (ReportTexts.cpp) and for
// the code that shows them.
namespace ReportText {

// The numbers run without a gap from 2680 to 2730. A new text takes the next free number, and it
// also needs an entry in ReportTexts.cpp to have any English wording there.
inline constexpr int Title = 2680;
// The title block.
inline constexpr int Configuration = 2681;
inline constexpr int Written = 2682;
inline constexpr int Program = 2683;
inline constexpr int HostName = 2684;
inline constexpr int BACnetDeviceName = 2685;
inline constexpr int BACnetDeviceInstance = 2686;
inline constexpr int BACnetIpAddress = 2687;
inline constexpr int MstpMacAddress = 2688;
inline constexpr int LoRaWANBand = 2689;
inline constexpr int Activation = 2690;
inline constexpr int JoinEui = 2691;
inline constexpr int DeviceAddress = 2692;
// Sections.
inline constexpr int ParametersSection = 2693;
inline constexpr int UplinkRulesSection = 2694;
inline constexpr int DownlinkRulesSection = 2695;
inline constexpr int ReadObjectsSection = 2696;
inline constexpr int WriteObjectsSection = 2697;
inline constexpr int InstanceHeader = 2698;
inline constexpr int TriggersHeader = 2699;
inline constexpr int MessageLayoutsSection = 2700;
inline constexpr int MessageLayoutsNote = 2701;
inline constexpr int UplinkRule = 2702;
inline constexpr int DownlinkRule = 2703;
inline constexpr int OffsetHeader = 2704;
inline constexpr int UnusedBytes = 2705;
inline constexpr int NoUnusedBytes = 2706;
inline constexpr int PartlyOutside = 2707;
inline constexpr int NoObjectsInRule = 2708;
inline constexpr int NoRows = 2709;
inline constexpr int DataAreasSection = 2710;
inline constexpr int BankFilesSection = 2711;
inline constexpr int FileHeader = 2712;
inline constexpr int SizeHeader = 2713;
inline constexpr int Sha256Header = 2714;
inline constexpr int TimeHeader = 2715;
inline constexpr int StatusHeader = 2716;
// The state of a bank file, indexed by Report::BankStatus.
inline constexpr int UpToDate = 2717;
inline constexpr int OlderThanDocuments = 2718;
inline constexpr int Missing = 2719;
// The order must match the enumerators of Report::BankStatus: UpToDate at 0, OlderThanDocuments at
// 1, Missing at 2. Reordering either side would show one status under another's words.
inline constexpr int Statuses[] = { UpToDate, OlderThanDocuments, Missing };
inline constexpr int KeysMasked = 2720;
inline constexpr int KeysWhole = 2721;
inline constexpr int MainWindowButton = 2722;
inline constexpr int MainWindowButtonHint = 2723;
inline constexpr int WithKeysOption = 2724;
inline constexpr int PdfFileType = 2725;
inline constexpr int HtmlFileType = 2726;
inline constexpr int UnknownFileType = 2727;
inline constexpr int NotCompiled = 2728;
inline constexpr int BytesOfArea = 2729;
inline constexpr int PayloadLength = 2730;

} // namespace ReportText
