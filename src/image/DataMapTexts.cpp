// English wording of the data map window and of the review's findings.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 2530, "Data Map" },
    { 2531, "Show what the bytes of the read and write areas hold, and what the row checks cannot see" },
    { 2532, "Data Map of the Read and Write Areas" },
    { 2533, "Save Picture" },
    { 2534, "Save the map as a PNG picture" },
    { 2535, "Read area: BACnet reads, downlinks fill" },
    { 2536, "Write area: BACnet writes, uplinks send" },
    { 2537, "Findings" },
    { 2538, "No findings: no overlaps, no repeated names, every rule inside its area." },
    { 2539, "Close" },
    { 2540, "Objects share bytes: " },
    { 2541, "Object names repeat in the device: " },
    { 2542, "Objects without a name: " },
    { 2543, "Rule reaches past the 1500 bytes of the area: " },
    { 2544, "Downlink rules fill the same bytes: " },
    { 2545, "More objects than the image can place, left out: " },
    { 2546, "read row " },
    { 2547, "write row " },
    { 2548, "uplink row " },
    { 2549, "downlink row " },
    { 2550, " more" },
    { 2551, "Free bytes" },
    { 2552, "Overlap" },
    { 2553, "Analog" },
    { 2554, "Binary" },
    { 2555, "Multi-state" },
    { 2556, "Integer and counter" },
    { 2557, "Text, date and octets" },
    { 2558, "Safety and access" },
    { 2559, "Uplink rule" },
    { 2560, "Downlink rule" },
    { 2561, "Position" },
    { 2562, "Length" },
    { 2563, "Bit" },
    { 2564, "Start Byte" },
    { 2565, "Num Byte" },
    { 2566, "The picture could not be saved: " },
    { 2567, "PNG picture (*.png)" },
    { 2568, "Configuration: " },
    { 2569, "Characters of a name the device keeps: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
