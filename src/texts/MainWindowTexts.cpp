// English wording of the main window.
#include "texts/MainWindowTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { MainWindowText::Begin, "Begin" },
    { MainWindowText::Step1, "Step 1" },
    { MainWindowText::Step2, "Step 2" },
    { MainWindowText::Step3, "Step 3" },
    { MainWindowText::Step4, "Step 4" },
    { MainWindowText::Step5, "Step 5" },
    { MainWindowText::Step6, "Step 6" },
    { MainWindowText::Step7, "Step 7" },
    { MainWindowText::Step8, "Step 8" },
    { MainWindowText::NoConfiguration, "None Configuration Opened " },
    { MainWindowText::NoConfigurationHint, "Use Step1 to open or create new configuration" },
    { MainWindowText::OpenedConfiguration, "Opened Configuration of the Converter : " },
    { MainWindowText::InformationHint, "Information" },
    { MainWindowText::OptionsHint, "Options" },
    { MainWindowText::CloseHint, "Close Configurator" },
    { MainWindowText::NewConfiguration, "New Configuration" },
    { MainWindowText::OpenConfiguration, "Open Configuration" },
    { MainWindowText::UpdateDevice, "Update Device UDP" },
    { MainWindowText::ProjectNotValid, "Error! Project not Valid" },
    { MainWindowText::NewVersionAvailable, "New Version Available. Click Here for more Details" },
    { MainWindowText::SetCommunication, "Set Communication" },
    { MainWindowText::SetLoRaWANAccess, "Set LoRaWAN Access" },
    { MainWindowText::NewConfigurationHint, "Create a new configuration for the device" },
    { MainWindowText::OpenConfigurationHint, "Open an exists configuration" },
    { MainWindowText::SetCommunicationHint, "Set the main parameters of Protocols" },
    { MainWindowText::SetLoRaWANAccessHint, "Set the Rules in Uplink and Downlink for LoRaWAN" },
    { MainWindowText::UpdateDeviceHint, "Update the actual Firmware and/or Configuration in the device" },
    { MainWindowText::SetBACnetAccess, "Set BACnet Access" },
    { MainWindowText::SetBACnetAccessHint, "Set the BACnet Slave Access Rules" },
    { MainWindowText::NumByteOverPayload,
        "Error in configuration, Num. Byte not conformed with Max Payload Size" },
    { MainWindowText::Ede23FileType, "EDE 2.3 (B.I.G.-EU)" },
    { MainWindowText::SettingsDamagedKept,
        "The settings file could not be read, so the program starts with its default settings. The damaged "
        "file is kept as " },
    { MainWindowText::SettingsDamagedNotRenamed,
        "The settings file could not be read, so the program starts with its default settings. It could not "
        "be renamed to keep it, so it will not be replaced:" },
    { MainWindowText::LanguageFallsBackToEnglish,
        "The language file could not be read, so the texts are in English: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
