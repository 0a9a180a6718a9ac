// English wording of the LoRaWAN access editor.
#include "lorawan/LoRaAccessTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { LoRaAccessText::WindowTitle, "Set LoRaWAN Access" },
    { LoRaAccessText::Heading, "Set LoRaWAN Access" },
    { LoRaAccessText::Ok, "OK" },
    { LoRaAccessText::Cancel, "Cancel" },
    { LoRaAccessText::DeleteRow, "Delete Row" },
    { LoRaAccessText::InsertRow, "Insert Row" },
    { LoRaAccessText::CopyRow, "Copy Row" },
    { LoRaAccessText::PasteRow, "Paste Row" },
    { LoRaAccessText::OkHint, "Confirm and save the LoRaWAN Access List" },
    { LoRaAccessText::CancelHint, "Exit without save the LoRaWAN Access List" },
    { LoRaAccessText::DeleteRowHint, "Delete the Selected Row in the table" },
    { LoRaAccessText::InsertRowHint, "Insert a Row in the Table" },
    { LoRaAccessText::CopyRowHint, "Copy all Fields of the Selected Row" },
    { LoRaAccessText::PasteRowHint, "Paste the Copied Fields in the Selected Row" },
    { LoRaAccessText::UplinkTab, "LoRaWAN Uplink" },
    { LoRaAccessText::DownlinkTab, "LoRaWAN Downlink" },
    { LoRaAccessText::UplinkNumberHeader, "N" },
    { LoRaAccessText::UplinkEnableHeader, "Enable" },
    { LoRaAccessText::UplinkStartByteHeader, "Start Byte" },
    { LoRaAccessText::UplinkNumByteHeader, "Num. Byte" },
    { LoRaAccessText::UplinkOnChangeHeader, "On Change" },
    { LoRaAccessText::UplinkOnCmdHeader, "On CMD" },
    { LoRaAccessText::UplinkOnTimerHeader, "On Timer" },
    { LoRaAccessText::UplinkTimeHeader, "Time (s)" },
    { LoRaAccessText::UplinkMnemonicHeader, "Mnemonic" },
    { LoRaAccessText::UplinkEnableHint, "Enable/Disable the LoRaWAN Uplink Rule" },
    { LoRaAccessText::UplinkStartByteHint, "Insert the Start Byte of LoRaWAN Uplink Rule" },
    { LoRaAccessText::UplinkNumByteHint, "Insert the Number of Byte of LoRaWAN Uplink Rule" },
    { LoRaAccessText::UplinkOnChangeHint,
        "Enable/Disable the Possibility to Send the LoRaWAN Uplink when Data Change" },
    { LoRaAccessText::UplinkOnCmdHint,
        "Enable/Disable the Possibility to Send the LoRaWAN Uplink when Arrive a Commnad" },
    { LoRaAccessText::UplinkOnTimerHint,
        "Enable/Disable the Possibility to Send the LoRaWAN Uplink on timer" },
    { LoRaAccessText::UplinkTimeHint,
        "Insert the Time in seconds between the sending of LoRaWAN Uplink, the time Must between 30 and "
        "86400 seconds" },
    { LoRaAccessText::UplinkMnemonicHint, "Insert a description of the LoRaWAN Uplink Rule" },
    { LoRaAccessText::DownlinkNumberHeader, "N" },
    { LoRaAccessText::DownlinkEnableHeader, "Enable" },
    { LoRaAccessText::DownlinkStartByteHeader, "Start Byte" },
    { LoRaAccessText::DownlinkNumByteHeader, "Num. Byte" },
    { LoRaAccessText::DownlinkMnemonicHeader, "Mnemonic" },
    { LoRaAccessText::DownlinkEnableHint, "Enable/Disable the LoRaWAN Downlink Rule" },
    { LoRaAccessText::DownlinkStartByteHint, "Insert the Start Byte of LoRaWAN Downlink Rule" },
    { LoRaAccessText::DownlinkNumByteHint, "Insert the Number of Byte of LoRaWAN Downlink Rule" },
    { LoRaAccessText::DownlinkMnemonicHint, "Insert a description of the LoRaWAN Downlink Rule" },
    { LoRaAccessText::PayloadSizeNotSet,
        "Warning!! Max Payload Size not Set Up. Set it in \"Set Communication\" section" },
    { LoRaAccessText::ErrorRow, "Error row " },
    { LoRaAccessText::UplinkStartByteRange, "!! [LoraWAN Uplink] Start Byte must be between 0 and 1536" },
    { LoRaAccessText::UplinkNumByteRange, "!! [LoraWAN Uplink] Number Byte must be between 0 and " },
    { LoRaAccessText::UplinkTimeRange, "!! [LoraWAN Uplink] Time (s) must be between 30 and 86400" },
    { LoRaAccessText::DownlinkStartByteRange, "!! [LoraWAN Downlink] Start Byte must be between 0 and 1536" },
    { LoRaAccessText::DownlinkNumByteRange, "!! [LoraWAN Downlink] Number Byte must be between 0 and " },
    { LoRaAccessText::DeleteRowQuestion, "Are you sure to delete the Row number " },
    { LoRaAccessText::UplinkFPortHeader, "FPort" },
    { LoRaAccessText::UplinkFPortHint, "Port Field (1-223)" },
    { LoRaAccessText::DownlinkFPortHeader, "FPort" },
    { LoRaAccessText::DownlinkFPortHint, "Port Field (1-223)" },
    { LoRaAccessText::UplinkFPortRange, "!! [LoraWAN Uplink] FPort must be between 1 and 223" },
    { LoRaAccessText::DownlinkFPortRange, "!! [LoraWAN Downlink] FPort must be between 1 and 223" },
    // The document holds more rules than the tables; followed by how many were left out.
    { LoRaAccessText::RulesNotLoaded,
        "Warning!! The LoRaWAN Access List holds more rules than the table. Rules not loaded: " },
    // An empty Start Byte ends the table; rules below it would be lost.
    { LoRaAccessText::UplinkStartByteGap,
        "!! [LoraWAN Uplink] Start Byte is empty but rules follow. Fill the row or delete it" },
    { LoRaAccessText::DownlinkStartByteGap,
        "!! [LoraWAN Downlink] Start Byte is empty but rules follow. Fill the row or delete it" },
    // An empty Start Byte ends the table; what else the row holds would be lost.
    { LoRaAccessText::UplinkStartBytePartlyFilled,
        "!! [LoraWAN Uplink] Start Byte is empty but the row holds other values. Fill it or clear the row" },
    { LoRaAccessText::DownlinkStartBytePartlyFilled,
        "!! [LoraWAN Downlink] Start Byte is empty but the row holds other values. Fill it or clear the "
        "row" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
