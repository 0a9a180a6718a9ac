// English wording of the LoRaWAN access editor.
#include "lorawan/LoRaAccessTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace LoRaAccessText;

// Pairs each LoRaAccessText number with its English wording; the numbers are named in
// LoRaAccessTexts.h. Several texts are shown with something appended. ErrorRow ends in a space
// before the row number. The two NumByte range texts end in "between 0 and " before the byte
// limit. RulesNotLoaded ends before the count of rules left out. The range texts and
// UplinkTimeHint write 0, 1536, 30, 86400, 1 and 223 as fixed words. Changing HighestStartByte,
// LowestTime, HighestTime or HighestPort in LoRaAccessCheck.cpp therefore needs the same change in
// these texts.
const Entry entries[] = {
    { WindowTitle, "Set LoRaWAN Access" },
    { Heading, "Set LoRaWAN Access" },
    { Ok, "OK" },
    { Cancel, "Cancel" },
    { DeleteRow, "Delete Row" },
    { InsertRow, "Insert Row" },
    { CopyRow, "Copy Row" },
    { PasteRow, "Paste Row" },
    { OkHint, "Confirm and save the LoRaWAN Access List" },
    { CancelHint, "Exit without save the LoRaWAN Access List" },
    { DeleteRowHint, "Delete the Selected Row in the table" },
    { InsertRowHint, "Insert a Row in the Table" },
    { CopyRowHint, "Copy all Fields of the Selected Row" },
    { PasteRowHint, "Paste the Copied Fields in the Selected Row" },
    { UplinkTab, "LoRaWAN Uplink" },
    { DownlinkTab, "LoRaWAN Downlink" },
    { UplinkNumberHeader, "N" },
    { UplinkEnableHeader, "Enable" },
    { UplinkStartByteHeader, "Start Byte" },
    { UplinkNumByteHeader, "Num. Byte" },
    { UplinkOnChangeHeader, "On Change" },
    { UplinkOnCmdHeader, "On CMD" },
    { UplinkOnTimerHeader, "On Timer" },
    { UplinkTimeHeader, "Time (s)" },
    { UplinkMnemonicHeader, "Mnemonic" },
    { UplinkEnableHint, "Enable/Disable the LoRaWAN Uplink Rule" },
    { UplinkStartByteHint, "Insert the Start Byte of LoRaWAN Uplink Rule" },
    { UplinkNumByteHint, "Insert the Number of Byte of LoRaWAN Uplink Rule" },
    { UplinkOnChangeHint, "Enable/Disable the Possibility to Send the LoRaWAN Uplink when Data Change" },
    { UplinkOnCmdHint, "Enable/Disable the Possibility to Send the LoRaWAN Uplink when Arrive a Commnad" },
    { UplinkOnTimerHint, "Enable/Disable the Possibility to Send the LoRaWAN Uplink on timer" },
    { UplinkTimeHint,
        "Insert the Time in seconds between the sending of LoRaWAN Uplink, the time Must between 30 and "
        "86400 seconds" },
    { UplinkMnemonicHint, "Insert a description of the LoRaWAN Uplink Rule" },
    { DownlinkNumberHeader, "N" },
    { DownlinkEnableHeader, "Enable" },
    { DownlinkStartByteHeader, "Start Byte" },
    { DownlinkNumByteHeader, "Num. Byte" },
    { DownlinkMnemonicHeader, "Mnemonic" },
    { DownlinkEnableHint, "Enable/Disable the LoRaWAN Downlink Rule" },
    { DownlinkStartByteHint, "Insert the Start Byte of LoRaWAN Downlink Rule" },
    { DownlinkNumByteHint, "Insert the Number of Byte of LoRaWAN Downlink Rule" },
    { DownlinkMnemonicHint, "Insert a description of the LoRaWAN Downlink Rule" },
    { PayloadSizeNotSet, "Warning!! Max Payload Size not Set Up. Set it in \"Set Communication\" section" },
    { ErrorRow, "Error row " },
    { UplinkStartByteRange, "!! [LoraWAN Uplink] Start Byte must be between 0 and 1536" },
    { UplinkNumByteRange, "!! [LoraWAN Uplink] Number Byte must be between 0 and " },
    { UplinkTimeRange, "!! [LoraWAN Uplink] Time (s) must be between 30 and 86400" },
    { DownlinkStartByteRange, "!! [LoraWAN Downlink] Start Byte must be between 0 and 1536" },
    { DownlinkNumByteRange, "!! [LoraWAN Downlink] Number Byte must be between 0 and " },
    { DeleteRowQuestion, "Are you sure to delete the Row number " },
    { UplinkFPortHeader, "FPort" },
    { UplinkFPortHint, "Port Field (1-223)" },
    { DownlinkFPortHeader, "FPort" },
    { DownlinkFPortHint, "Port Field (1-223)" },
    { UplinkFPortRange, "!! [LoraWAN Uplink] FPort must be between 1 and 223" },
    { DownlinkFPortRange, "!! [LoraWAN Downlink] FPort must be between 1 and 223" },
    // The document holds more rules than the tables; followed by how many were left out.
    { RulesNotLoaded,
        "Warning!! The LoRaWAN Access List holds more rules than the table. Rules not loaded: " },
    // An empty Start Byte ends the table; rules below it would be lost.
    { UplinkStartByteGap,
        "!! [LoraWAN Uplink] Start Byte is empty but rules follow. Fill the row or delete it" },
    { DownlinkStartByteGap,
        "!! [LoraWAN Downlink] Start Byte is empty but rules follow. Fill the row or delete it" },
    // An empty Start Byte ends the table; what else the row holds would be lost.
    { UplinkStartBytePartlyFilled,
        "!! [LoraWAN Uplink] Start Byte is empty but the row holds other values. Fill it or clear the row" },
    { DownlinkStartBytePartlyFilled,
        "!! [LoraWAN Downlink] Start Byte is empty but the row holds other values. Fill it or clear the "
        "row" },
};

// A namespace-scope object, so it is constructed during static initialisation with the whole
// entries array. Nothing else in this file refers to the list.
const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
