#pragma once
// The numbers of the texts of the device update window, named once for the list
// of their English wording (UpdateTexts.cpp) and for the code that shows them.
namespace UpdateText {

inline constexpr int WindowTitle = 1002;
inline constexpr int Heading = 1003;
inline constexpr int AddressLabel = 1006;
inline constexpr int OptionsLabel = 1014;
inline constexpr int FirmwareAndConfiguration = 1015;
inline constexpr int Firmware = 1016;
inline constexpr int Configuration = 1017;
inline constexpr int ReadBack = 1018;
inline constexpr int Cancel = 1019;
inline constexpr int StartUpdate = 1020;
// The hints of the four address boxes in order: the window adds the box's index
// to InsertFirstByte.
inline constexpr int InsertFirstByte = 1021;
inline constexpr int InsertSecondByte = 1022;
inline constexpr int InsertThirdByte = 1023;
inline constexpr int InsertFourthByte = 1024;
inline constexpr int OptionsHint = 1032;
inline constexpr int ReadBackHint = 1033;
inline constexpr int CancelHint = 1034;
inline constexpr int StartUpdateHint = 1035;
inline constexpr int DeviceNotFound = 1036;
inline constexpr int AddressError = 1037;
inline constexpr int ToolWaitTitle = 2450;
inline constexpr int WaitingForTool = 2451;
inline constexpr int SecondsElapsed = 2452;
inline constexpr int SecondsOf = 2453;
inline constexpr int ToolNotFound = 2454;
inline constexpr int ToolNotStarted = 2455;
inline constexpr int FirmwareFileMissing = 2456;
inline constexpr int ToolExitStatus = 2457;
inline constexpr int ToolExitStatusEnd = 2458;
inline constexpr int ToolShowsTransfer = 2459;
inline constexpr int CheckingDevice = 2664;
inline constexpr int ToolStillBusy = 2665;
inline constexpr int ToolEnded = 2666;
inline constexpr int WaitEnded = 2667;
inline constexpr int ToolRunning = 2668;

} // namespace UpdateText
