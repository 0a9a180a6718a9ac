// English wording of the data map window and of the review's findings.
#include "image/DataMapTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace DataMapText;

// Each entry pairs a number named in DataMapText with its English wording. Kind and place texts
// end or start with a space because Finding::wording glues them straight to what follows: "read
// row " with row 3 gives "read row 3", and " more" follows " +5". The RulePastArea wording states
// the area's size in words, so it does not follow the size constant by itself.
const Entry entries[] = {
    { MainWindowButton, "Data Map" },
    { MainWindowButtonHint,
        "Show what the bytes of the read and write areas hold, and what the row checks cannot see" },
    { Title, "Data Map of the Read and Write Areas" },
    { SavePicture, "Save Picture" },
    { SavePictureHint, "Save the map as a PNG picture" },
    { ReadAreaTitle, "Read area: BACnet reads, downlinks fill" },
    { WriteAreaTitle, "Write area: BACnet writes, uplinks send" },
    { Findings, "Findings" },
    { NoFindings, "No findings: no overlaps, no repeated names, every rule inside its area." },
    { Close, "Close" },
    { SharedBytes, "Objects share bytes: " },
    { RepeatedNames, "Object names repeat in the device: " },
    { UnnamedObjects, "Objects without a name: " },
    { RulePastArea, "Rule reaches past the 1500 bytes of the area: " },
    { DownlinksOverlap, "Downlink rules fill the same bytes: " },
    { ObjectsLeftOut, "More objects than the image can place, left out: " },
    { ReadRow, "read row " },
    { WriteRow, "write row " },
    { UplinkRow, "uplink row " },
    { DownlinkRow, "downlink row " },
    { More, " more" },
    { FreeBytes, "Free bytes" },
    { Overlap, "Overlap" },
    { AnalogFamily, "Analog" },
    { BinaryFamily, "Binary" },
    { MultiStateFamily, "Multi-state" },
    { IntegerFamily, "Integer and counter" },
    { TextFamily, "Text, date and octets" },
    { SafetyFamily, "Safety and access" },
    { UplinkRule, "Uplink rule" },
    { DownlinkRule, "Downlink rule" },
    { Position, "Position" },
    { Length, "Length" },
    { Bit, "Bit" },
    { StartByte, "Start Byte" },
    { NumByte, "Num Byte" },
    { SaveFailed, "The picture could not be saved: " },
    { PngFilter, "PNG picture (*.png)" },
    { Configuration, "Configuration: " },
    { NameLimit, "Characters of a name the device keeps: " },
};

// Constructed as a static object at namespace scope, so the list is handed to Registration during
// static initialisation, with no call from other code.
const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
