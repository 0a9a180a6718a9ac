// English wording of the device update window.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 1002, "Update Device by Ethernet (UDP)" },
    { 1003, "Update Device Using the Ethernet Port" },
    { 1006, "Insert the IP Address of Device" },
    { 1014, "Select Update Options" },
    { 1015, "Firmware + Configuration" },
    { 1016, "Firmware" },
    { 1017, "Configuration" },
    { 1018, "Read Back" },
    { 1019, "Cancel" },
    { 1020, "Execute Update Firmware" },
    { 1021, "Insert first byte of IP Address" },
    { 1022, "Insert second byte of IP Address" },
    { 1023, "Insert third byte of IP Address" },
    { 1024, "Insert fourth byte of IP Address" },
    { 1032, "Select the operation to do in update" },
    { 1033, "Enable or disable the possibility to read back the Firmware/Configuration" },
    { 1034, "Exit without to do the Update" },
    { 1035, "Start the update of Device" },
    { 1036, "Device Not Found!" },
    { 1037, "Error!!! Check the Ip Address" },
    { 2450, "Device Update" },
    { 2451, "Waiting for the update tool: " },
    { 2452, "Seconds elapsed: " },
    { 2453, " of " },
    { 2454, "The update tool was not found: " },
    { 2455, "The update tool could not be started: " },
    { 2456, "The firmware file of the chosen update option is missing: " },
    { 2457, "The update tool ended with exit status " },
    { 2458, ". Its own window holds the details." },
    { 2459, "The update tool shows the transfer in its own window." },
    { 2664, "Checking whether the device at %d answers…" },
    { 2665, "The update tool started earlier is still running. Start a new update when it has ended." },
    { 2666, "The update tool has ended. Its own window shows how the transfer went." },
    { 2667,
        "The update tool is still running after %d seconds. It goes on in its own window; a new update "
        "can start once it has ended." },
    { 2668, "The update tool is still running in its own window." },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
