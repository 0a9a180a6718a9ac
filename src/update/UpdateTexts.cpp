// English wording of the device update window.
#include "update/UpdateTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace UpdateText;

// Pairs each UpdateText number with its English wording. Texts ending in a space or ": " are the
// front part of a longer line. For example, ToolWaitDialog joins SecondsElapsed, a count,
// SecondsOf and the limit into "Seconds elapsed: 12 of 120", and it puts the tool's name right
// after WaitingForTool. The four InsertByte hints must keep consecutive numbers, since their order
// is used by the window.
const Entry entries[] = {
    { WindowTitle, "Update Device by Ethernet (UDP)" },
    { Heading, "Update Device Using the Ethernet Port" },
    { AddressLabel, "Insert the IP Address of Device" },
    { OptionsLabel, "Select Update Options" },
    { FirmwareAndConfiguration, "Firmware + Configuration" },
    { Firmware, "Firmware" },
    { Configuration, "Configuration" },
    { ReadBack, "Read Back" },
    { Cancel, "Cancel" },
    { StartUpdate, "Execute Update Firmware" },
    { InsertFirstByte, "Insert first byte of IP Address" },
    { InsertSecondByte, "Insert second byte of IP Address" },
    { InsertThirdByte, "Insert third byte of IP Address" },
    { InsertFourthByte, "Insert fourth byte of IP Address" },
    { OptionsHint, "Select the operation to do in update" },
    { ReadBackHint, "Enable or disable the possibility to read back the Firmware/Configuration" },
    { CancelHint, "Exit without to do the Update" },
    { StartUpdateHint, "Start the update of Device" },
    { DeviceNotFound, "Device Not Found!" },
    { AddressError, "Error!!! Check the Ip Address" },
    { ToolWaitTitle, "Device Update" },
    { WaitingForTool, "Waiting for the update tool: " },
    { SecondsElapsed, "Seconds elapsed: " },
    { SecondsOf, " of " },
    { ToolNotFound, "The update tool was not found: " },
    { ToolNotStarted, "The update tool could not be started: " },
    { FirmwareFileMissing, "The firmware file of the chosen update option is missing: " },
    { ToolExitStatus, "The update tool ended with exit status " },
    { ToolExitStatusEnd, ". Its own window holds the details." },
    { ToolShowsTransfer, "The update tool shows the transfer in its own window." },
    { CheckingDevice, "Checking whether the device at %d answers…" },
    { ToolStillBusy,
        "The update tool started earlier is still running. Start a new update when it has ended." },
    { ToolEnded, "The update tool has ended. Its own window shows how the transfer went." },
    { WaitEnded,
        "The update tool is still running after %d seconds. It goes on in its own window; a new update "
        "can start once it has ended." },
    { ToolRunning, "The update tool is still running in its own window." },
};

// The list reaches the text table only through this file-private object, as in the other texts
// files.
const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
