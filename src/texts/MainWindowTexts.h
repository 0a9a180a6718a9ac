#pragma once
// The numbers of the texts of the main window, named once for the list of their
// English wording (MainWindowTexts.cpp) and for the code that shows them.
namespace MainWindowText {

inline constexpr int Begin = 0;
// The step captions 1 to 8 in order: the window adds the step's index to Step1.
inline constexpr int Step1 = 1;
inline constexpr int Step2 = 2;
inline constexpr int Step3 = 3;
inline constexpr int Step4 = 4;
inline constexpr int Step5 = 5;
inline constexpr int Step6 = 6;
inline constexpr int Step7 = 7;
inline constexpr int Step8 = 8;
inline constexpr int NoConfiguration = 9;
inline constexpr int NoConfigurationHint = 10;
inline constexpr int OpenedConfiguration = 11;
inline constexpr int InformationHint = 12;
inline constexpr int OptionsHint = 13;
inline constexpr int CloseHint = 14;
inline constexpr int NewConfiguration = 15;
inline constexpr int OpenConfiguration = 16;
inline constexpr int UpdateDevice = 17;
inline constexpr int ProjectNotValid = 18;
inline constexpr int NewVersionAvailable = 19;
inline constexpr int SetCommunication = 20;
inline constexpr int SetLoRaWANAccess = 21;
inline constexpr int NewConfigurationHint = 22;
inline constexpr int OpenConfigurationHint = 23;
inline constexpr int SetCommunicationHint = 24;
inline constexpr int SetLoRaWANAccessHint = 25;
inline constexpr int UpdateDeviceHint = 26;
inline constexpr int SetBACnetAccess = 27;
inline constexpr int SetBACnetAccessHint = 28;
inline constexpr int NumByteOverPayload = 30;
inline constexpr int Ede23FileType = 2480;
inline constexpr int SettingsDamagedKept = 2640;
inline constexpr int SettingsDamagedNotRenamed = 2641;
inline constexpr int LanguageFallsBackToEnglish = 2642;

} // namespace MainWindowText
