// English wording of the data map window and of the review's findings.
#include "image/DataMapTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { DataMapText::MainWindowButton, "Data Map" },
    { DataMapText::MainWindowButtonHint,
        "Show what the bytes of the read and write areas hold, and what the row checks cannot see" },
    { DataMapText::Title, "Data Map of the Read and Write Areas" },
    { DataMapText::SavePicture, "Save Picture" },
    { DataMapText::SavePictureHint, "Save the map as a PNG picture" },
    { DataMapText::ReadAreaTitle, "Read area: BACnet reads, downlinks fill" },
    { DataMapText::WriteAreaTitle, "Write area: BACnet writes, uplinks send" },
    { DataMapText::Findings, "Findings" },
    { DataMapText::NoFindings, "No findings: no overlaps, no repeated names, every rule inside its area." },
    { DataMapText::Close, "Close" },
    { DataMapText::SharedBytes, "Objects share bytes: " },
    { DataMapText::RepeatedNames, "Object names repeat in the device: " },
    { DataMapText::UnnamedObjects, "Objects without a name: " },
    { DataMapText::RulePastArea, "Rule reaches past the 1500 bytes of the area: " },
    { DataMapText::DownlinksOverlap, "Downlink rules fill the same bytes: " },
    { DataMapText::ObjectsLeftOut, "More objects than the image can place, left out: " },
    { DataMapText::ReadRow, "read row " },
    { DataMapText::WriteRow, "write row " },
    { DataMapText::UplinkRow, "uplink row " },
    { DataMapText::DownlinkRow, "downlink row " },
    { DataMapText::More, " more" },
    { DataMapText::FreeBytes, "Free bytes" },
    { DataMapText::Overlap, "Overlap" },
    { DataMapText::AnalogFamily, "Analog" },
    { DataMapText::BinaryFamily, "Binary" },
    { DataMapText::MultiStateFamily, "Multi-state" },
    { DataMapText::IntegerFamily, "Integer and counter" },
    { DataMapText::TextFamily, "Text, date and octets" },
    { DataMapText::SafetyFamily, "Safety and access" },
    { DataMapText::UplinkRule, "Uplink rule" },
    { DataMapText::DownlinkRule, "Downlink rule" },
    { DataMapText::Position, "Position" },
    { DataMapText::Length, "Length" },
    { DataMapText::Bit, "Bit" },
    { DataMapText::StartByte, "Start Byte" },
    { DataMapText::NumByte, "Num Byte" },
    { DataMapText::SaveFailed, "The picture could not be saved: " },
    { DataMapText::PngFilter, "PNG picture (*.png)" },
    { DataMapText::Configuration, "Configuration: " },
    { DataMapText::NameLimit, "Characters of a name the device keeps: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
