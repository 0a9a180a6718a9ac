// English wording of the device update window.
#include "update/UpdateTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { UpdateText::WindowTitle, "Update Device by Ethernet (UDP)" },
    { UpdateText::Heading, "Update Device Using the Ethernet Port" },
    { UpdateText::AddressLabel, "Insert the IP Address of Device" },
    { UpdateText::OptionsLabel, "Select Update Options" },
    { UpdateText::FirmwareAndConfiguration, "Firmware + Configuration" },
    { UpdateText::Firmware, "Firmware" },
    { UpdateText::Configuration, "Configuration" },
    { UpdateText::ReadBack, "Read Back" },
    { UpdateText::Cancel, "Cancel" },
    { UpdateText::StartUpdate, "Execute Update Firmware" },
    { UpdateText::InsertFirstByte, "Insert first byte of IP Address" },
    { UpdateText::InsertSecondByte, "Insert second byte of IP Address" },
    { UpdateText::InsertThirdByte, "Insert third byte of IP Address" },
    { UpdateText::InsertFourthByte, "Insert fourth byte of IP Address" },
    { UpdateText::OptionsHint, "Select the operation to do in update" },
    { UpdateText::ReadBackHint, "Enable or disable the possibility to read back the Firmware/Configuration" },
    { UpdateText::CancelHint, "Exit without to do the Update" },
    { UpdateText::StartUpdateHint, "Start the update of Device" },
    { UpdateText::DeviceNotFound, "Device Not Found!" },
    { UpdateText::AddressError, "Error!!! Check the Ip Address" },
    { UpdateText::ToolWaitTitle, "Device Update" },
    { UpdateText::WaitingForTool, "Waiting for the update tool: " },
    { UpdateText::SecondsElapsed, "Seconds elapsed: " },
    { UpdateText::SecondsOf, " of " },
    { UpdateText::ToolNotFound, "The update tool was not found: " },
    { UpdateText::ToolNotStarted, "The update tool could not be started: " },
    { UpdateText::FirmwareFileMissing, "The firmware file of the chosen update option is missing: " },
    { UpdateText::ToolExitStatus, "The update tool ended with exit status " },
    { UpdateText::ToolExitStatusEnd, ". Its own window holds the details." },
    { UpdateText::ToolShowsTransfer, "The update tool shows the transfer in its own window." },
    { UpdateText::CheckingDevice, "Checking whether the device at %d answers…" },
    { UpdateText::ToolStillBusy,
        "The update tool started earlier is still running. Start a new update when it has ended." },
    { UpdateText::ToolEnded, "The update tool has ended. Its own window shows how the transfer went." },
    { UpdateText::WaitEnded,
        "The update tool is still running after %d seconds. It goes on in its own window; a new update "
        "can start once it has ended." },
    { UpdateText::ToolRunning, "The update tool is still running in its own window." },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
