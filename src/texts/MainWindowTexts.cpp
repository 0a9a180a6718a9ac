// English wording of the main window.
#include "texts/MainWindowTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace MainWindowText;

// Pairs each MainWindowText number with its English wording. Several texts end in a space, ": " or
// "as ", because they are the front part of a longer line and whatever follows must read on from
// them. That spacing is part of the text. Adjacent literals, as in SettingsDamagedKept, are joined
// by the compiler into one text. The numbers are not contiguous: nothing is named 29, and the
// settings and language notices sit above 2000.
const Entry entries[] = {
    { Begin, "Begin" },
    { Step1, "Step 1" },
    { Step2, "Step 2" },
    { Step3, "Step 3" },
    { Step4, "Step 4" },
    { Step5, "Step 5" },
    { Step6, "Step 6" },
    { Step7, "Step 7" },
    { Step8, "Step 8" },
    { NoConfiguration, "None Configuration Opened " },
    { NoConfigurationHint, "Use Step1 to open or create new configuration" },
    { OpenedConfiguration, "Opened Configuration of the Converter : " },
    { InformationHint, "Information" },
    { OptionsHint, "Options" },
    { CloseHint, "Close Configurator" },
    { NewConfiguration, "New Configuration" },
    { OpenConfiguration, "Open Configuration" },
    { UpdateDevice, "Update Device UDP" },
    { ProjectNotValid, "Error! Project not Valid" },
    { NewVersionAvailable, "New Version Available. Click Here for more Details" },
    { SetCommunication, "Set Communication" },
    { SetLoRaWANAccess, "Set LoRaWAN Access" },
    { NewConfigurationHint, "Create a new configuration for the device" },
    { OpenConfigurationHint, "Open an exists configuration" },
    { SetCommunicationHint, "Set the main parameters of Protocols" },
    { SetLoRaWANAccessHint, "Set the Rules in Uplink and Downlink for LoRaWAN" },
    { UpdateDeviceHint, "Update the actual Firmware and/or Configuration in the device" },
    { SetBACnetAccess, "Set BACnet Access" },
    { SetBACnetAccessHint, "Set the BACnet Slave Access Rules" },
    { NumByteOverPayload, "Error in configuration, Num. Byte not conformed with Max Payload Size" },
    { Ede23FileType, "EDE 2.3 (B.I.G.-EU)" },
    { SettingsDamagedKept,
        "The settings file could not be read, so the program starts with its default settings. The damaged "
        "file is kept as " },
    { SettingsDamagedNotRenamed,
        "The settings file could not be read, so the program starts with its default settings. It could not "
        "be renamed to keep it, so it will not be replaced:" },
    { LanguageFallsBackToEnglish, "The language file could not be read, so the texts are in English: " },
};

// Hands the whole list to Registration through a namespace-scope object built at program start.
// The unnamed namespace keeps this object and entries private to the file, so every texts file can
// use the same two names without a clash.
const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
