/*
 * Gives each text of the access editor a fixed number. The same number is the key of its English
 * entry and what callers pass to state.text or LangTable::text. The numbers form one block from
 * 1200 to 1256, then two pairs, 2420–2421 and 2620–2621, each pair uplink first. Changing a value
 * changes which wording is looked up wherever that name is used.
 */
#pragma once
// The numbers of the texts of the LoRaWAN access editor, named once for the
// list of their English wording (LoRaAccessTexts.cpp) and for the code that
// shows them.
namespace LoRaAccessText {

// The dialog in src/lorawan/ULoRa_Set_Access.cpp uses the literal 1200 for its title instead of
// this name.
inline constexpr int WindowTitle = 1200;
inline constexpr int Heading = 1201;
inline constexpr int Ok = 1202;
inline constexpr int Cancel = 1203;
inline constexpr int DeleteRow = 1204;
inline constexpr int InsertRow = 1205;
inline constexpr int CopyRow = 1206;
inline constexpr int PasteRow = 1207;
inline constexpr int OkHint = 1208;
inline constexpr int CancelHint = 1209;
inline constexpr int DeleteRowHint = 1210;
inline constexpr int InsertRowHint = 1211;
inline constexpr int CopyRowHint = 1212;
inline constexpr int PasteRowHint = 1213;
inline constexpr int UplinkTab = 1214;
inline constexpr int DownlinkTab = 1215;
inline constexpr int UplinkNumberHeader = 1216;
inline constexpr int UplinkEnableHeader = 1217;
inline constexpr int UplinkStartByteHeader = 1218;
inline constexpr int UplinkNumByteHeader = 1219;
inline constexpr int UplinkOnChangeHeader = 1220;
inline constexpr int UplinkOnCmdHeader = 1221;
inline constexpr int UplinkOnTimerHeader = 1222;
inline constexpr int UplinkTimeHeader = 1223;
inline constexpr int UplinkMnemonicHeader = 1224;
inline constexpr int UplinkEnableHint = 1225;
inline constexpr int UplinkStartByteHint = 1226;
inline constexpr int UplinkNumByteHint = 1227;
inline constexpr int UplinkOnChangeHint = 1228;
inline constexpr int UplinkOnCmdHint = 1229;
inline constexpr int UplinkOnTimerHint = 1230;
inline constexpr int UplinkTimeHint = 1231;
inline constexpr int UplinkMnemonicHint = 1232;
inline constexpr int DownlinkNumberHeader = 1233;
inline constexpr int DownlinkEnableHeader = 1234;
inline constexpr int DownlinkStartByteHeader = 1235;
inline constexpr int DownlinkNumByteHeader = 1236;
inline constexpr int DownlinkMnemonicHeader = 1237;
inline constexpr int DownlinkEnableHint = 1238;
inline constexpr int DownlinkStartByteHint = 1239;
inline constexpr int DownlinkNumByteHint = 1240;
inline constexpr int DownlinkMnemonicHint = 1241;
inline constexpr int PayloadSizeNotSet = 1242;
// Not a message on its own: every failure of LoRaAccess::check starts with it.
inline constexpr int ErrorRow = 1243;
inline constexpr int UplinkStartByteRange = 1244;
inline constexpr int UplinkNumByteRange = 1245;
inline constexpr int UplinkTimeRange = 1246;
inline constexpr int DownlinkStartByteRange = 1247;
inline constexpr int DownlinkNumByteRange = 1248;
inline constexpr int DeleteRowQuestion = 1249;
inline constexpr int UplinkFPortHeader = 1250;
inline constexpr int UplinkFPortHint = 1251;
inline constexpr int DownlinkFPortHeader = 1252;
inline constexpr int DownlinkFPortHint = 1253;
inline constexpr int UplinkFPortRange = 1254;
inline constexpr int DownlinkFPortRange = 1255;
// Opening::notLoadedWarning appends the count of rules left out to this text.
inline constexpr int RulesNotLoaded = 1256;
// Texts for tableEndFault's Gap case; 2620 and 2621 serve its PartlyFilled case.
inline constexpr int UplinkStartByteGap = 2420;
inline constexpr int DownlinkStartByteGap = 2421;
inline constexpr int UplinkStartBytePartlyFilled = 2620;
inline constexpr int DownlinkStartBytePartlyFilled = 2621;

} // namespace LoRaAccessText
