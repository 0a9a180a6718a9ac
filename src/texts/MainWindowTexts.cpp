// English wording of the main window.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 0, "Begin" },
    { 1, "Step 1" },
    { 2, "Step 2" },
    { 3, "Step 3" },
    { 4, "Step 4" },
    { 5, "Step 5" },
    { 6, "Step 6" },
    { 7, "Step 7" },
    { 8, "Step 8" },
    { 9, "None Configuration Opened " },
    { 10, "Use Step1 to open or create new configuration" },
    { 11, "Opened Configuration of the Converter : " },
    { 12, "Information" },
    { 13, "Options" },
    { 14, "Close Configurator" },
    { 15, "New Configuration" },
    { 16, "Open Configuration" },
    { 17, "Update Device UDP" },
    { 18, "Error! Project not Valid" },
    { 19, "New Version Available. Click Here for more Details" },
    { 20, "Set Communication" },
    { 21, "Set LoRaWAN Access" },
    { 22, "Create a new configuration for the device" },
    { 23, "Open an exists configuration" },
    { 24, "Set the main parameters of Protocols" },
    { 25, "Set the Rules in Uplink and Downlink for LoRaWAN" },
    { 26, "Update the actual Firmware and/or Configuration in the device" },
    { 27, "Set BACnet Access" },
    { 28, "Set the BACnet Slave Access Rules" },
    { 30, "Error in configuration, Num. Byte not conformed with Max Payload Size" },
    { 2480, "EDE 2.3 (B.I.G.-EU)" },
    { 2640,
        "The settings file could not be read, so the program starts with its default settings. The damaged "
        "file is kept as " },
    { 2641,
        "The settings file could not be read, so the program starts with its default settings. It could not "
        "be renamed to keep it, so it will not be replaced:" },
    { 2642, "The language file could not be read, so the texts are in English: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
