/*
 * Holds the fixed LoRaWAN band and data-rate tables and the other fixed choice lists, and answers
 * lookups on them by exact text. Each band pairs a name with a span over its own data-rate array.
 * A data-rate text is therefore looked up only inside the band whose position bandPosition finds,
 * and the maximum payload comes from the matching entry. Positions in Bands are the ones other
 * code compares against, as subBandShown does with 1, 5 and 6. The short lists are built afresh as
 * a QStringList from Latin-1 literals on each call.
 */
#include "parameters/LoRaBands.h"

namespace LoRaBands {

namespace {

// Payloads are the largest application payloads of each band (for AS923 with
// uplink dwell time off). The spacing of the texts differs between bands on
// purpose: stored documents rely on it, so a text is only found in its own band.
const DataRate AS923[] = {
    { "0\t- LoRa: SF12/125kHz 250 [bit/s]", 59 },
    { "1\t- LoRa: SF11/125kHz 440 [bit/s]", 59 },
    { "2\t- LoRa: SF10/125kHz 980 [bit/s]", 59 },
    { "3\t- LoRa: SF9/125kHz 1760 [bit/s]", 123 },
    { "4\t- LoRa: SF8/125kHz 3125 [bit/s]", 230 },
    { "5\t- LoRa: SF7/125kHz 5470 [bit/s]", 230 },
    { "6\t- LoRa: SF7/250kHz 11000 [bit/s]", 230 },
    { "7\t- FSK: 50kbps 50000 [bit/s]", 230 },
};

// AU915 has no item numbered 7: the list jumps from 6 to 8, so from position 7 on, list positions
// and leading numbers part ways (position 7 holds item 8).
const DataRate AU915[] = {
    { "0  - LoRa: SF12/125kHz 250 [bit/s]", 51 },
    { "1  - LoRa: SF11/125kHz 440 [bit/s]", 51 },
    { "2  - LoRa: SF10/125kHz 980 [bit/s]", 51 },
    { "3  - LoRa: SF9/125kHz 1760 [bit/s]", 115 },
    { "4  - LoRa: SF8/125kHz 3125 [bit/s]", 222 },
    { "5  - LoRa: SF7/125kHz 5470 [bit/s]", 222 },
    { "6  - LoRa: SF8/500kHz 12500 [bit/s]", 222 },
    { "8  - LoRa: SF12/500kHz 980 [bit/s]", 33 },
    { "9  - LoRa: SF11/500kHz 1760 [bit/s]", 109 },
    { "10 - LoRa: SF10/500kHz 3900 [bit/s]", 222 },
    { "11 - LoRa: SF9/500kHz 7000 [bit/s]", 222 },
    { "12 - LoRa: SF8/500kHz 12500 [bit/s]", 222 },
    { "13 - LoRa: SF7/500kHz 21900 [bit/s]", 222 },
};

const DataRate EU868[] = {
    { "0 -\tLoRa: SF12/125kHz 250 [bit/s]", 51 },
    { "1 -\tLoRa: SF11/125kHz 440 [bit/s]", 51 },
    { "2 -\tLoRa: SF10/125kHz 980 [bit/s]", 51 },
    { "3 -\tLoRa: SF9/125kHz 1760 [bit/s]", 115 },
    { "4 -\tLoRa: SF8/125kHz 3125 [bit/s]", 222 },
    { "5 -\tLoRa: SF7/125kHz 5470 [bit/s]", 222 },
    { "6 - LoRa: SF7/250kHz 11000 [bit/s]", 222 },
    { "7 - FSK: 50kbps 50000 [bit/s]", 222 },
};

const DataRate KR920[] = {
    { "0 - LoRa: SF12/125kHz 250 [bit/s]", 51 },
    { "1 -\tLoRa: SF11/125kHz 440 [bit/s]", 51 },
    { "2 -\tLoRa: SF10/125kHz 980 [bit/s]", 51 },
    { "3 -\tLoRa: SF9/125kHz 1760 [bit/s]", 115 },
    { "4 -\tLoRa: SF8/125kHz 3125 [bit/s]", 222 },
    { "5 -\tLoRa: SF7/125kHz 5470 [bit/s]", 222 },
};

const DataRate IN865[] = {
    { "0 - LoRa: SF12/125kHz 250 [bit/s]", 51 },
    { "1 -\tLoRa: SF11/125kHz 440 [bit/s]", 51 },
    { "2 -\tLoRa: SF10/125kHz 980 [bit/s]", 51 },
    { "3 -\tLoRa: SF9/125kHz 1760 [bit/s]", 115 },
    { "4 -\tLoRa: SF8/125kHz 3125 [bit/s]", 222 },
    { "5 -\tLoRa: SF7/125kHz 5470 [bit/s]", 222 },
    { "7 -\tFSK: 50kbps 50000 [bit/s]", 222 },
};

// US915 and US915-Hybrid hold the same rates and payloads. They differ only in spacing: tabs here
// on items 0 to 9, plain spaces in the hybrid list. That keeps each text unique to its band.
const DataRate US915[] = {
    { "0  -\tLoRa: SF10/125kHz 980 [bit/s]", 11 },
    { "1  -\tLoRa: SF9/125kHz 1760 [bit/s]", 53 },
    { "2  -\tLoRa: SF8/125kHz 3125 [bit/s]", 125 },
    { "3  -\tLoRa: SF7/125kHz 5470 [bit/s]", 242 },
    { "4  -\tLoRa: SF8/500kHz 12500 [bit/s]", 242 },
    { "8  -\tLoRa: SF12/500kHz 980 [bit/s]", 33 },
    { "9  -\tLoRa: SF11/500kHz 1760 [bit/s]", 109 },
    { "10 - LoRa: SF10/500kHz 3900 [bit/s]", 222 },
    { "11 - LoRa: SF9/500kHz 7000 [bit/s]", 222 },
    { "12 - LoRa: SF8/500kHz 12500 [bit/s]", 222 },
    { "13 - LoRa: SF7/500kHz 21900 [bit/s]", 222 },
};

const DataRate US915_Hybrid[] = {
    { "0  - LoRa: SF10/125kHz 980 [bit/s]", 11 },
    { "1  - LoRa: SF9/125kHz 1760 [bit/s]", 53 },
    { "2  - LoRa: SF8/125kHz 3125 [bit/s]", 125 },
    { "3  - LoRa: SF7/125kHz 5470 [bit/s]", 242 },
    { "4  - LoRa: SF8/500kHz 12500 [bit/s]", 242 },
    { "8  - LoRa: SF12/500kHz 980 [bit/s]", 33 },
    { "9  - LoRa: SF11/500kHz 1760 [bit/s]", 109 },
    { "10 - LoRa: SF10/500kHz 3900 [bit/s]", 222 },
    { "11 - LoRa: SF9/500kHz 7000 [bit/s]", 222 },
    { "12 - LoRa: SF8/500kHz 12500 [bit/s]", 222 },
    { "13 - LoRa: SF7/500kHz 21900 [bit/s]", 222 },
};

// List order fixes each band's position: AS923 0, AU915 1, EU868 2, KR920 3, IN865 4, US915 5,
// US915-Hybrid 6. Reordering changes what subBandShown answers.
const Band Bands[] = {
    { "AS923", AS923 },
    { "AU915", AU915 },
    { "EU868", EU868 },
    { "KR920", KR920 },
    { "IN865", IN865 },
    { "US915", US915 },
    { "US915-Hybrid", US915_Hybrid },
};

// Each C literal goes through Latin-1, which leaves these ASCII texts unchanged.
QStringList fromLatin1(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out.append(QString::fromLatin1(item));
    return out;
}

} // namespace

// The span covers the static array, so it stays valid for the whole run of the program.
std::span<const Band> bands() { return Bands; }

QStringList bandNames()
{
    QStringList out;
    for (const Band& band : Bands)
        out.append(QString::fromLatin1(band.name));
    return out;
}

// Compares case-sensitively and without trimming: "eu868" or "EU868 " gives -1.
int bandPosition(const QString& bandText)
{
    for (int i = 0; i < int(std::size(Bands)); ++i) {
        if (bandText == QLatin1String(Bands[i].name))
            return i;
    }
    return -1;
}

// An unknown band gives an empty list, so callers see no data rate at all for it.
QStringList dataRateItems(const QString& bandText)
{
    QStringList out;
    const int position = bandPosition(bandText);
    if (position < 0)
        return out;
    for (const DataRate& rate : Bands[position].dataRates)
        out.append(QString::fromLatin1(rate.text));
    return out;
}

// Both texts must match exactly, spacing included. Example: EU868 with "3 -\tLoRa: SF9/125kHz 1760
// [bit/s]" gives 115. AS923's item 3 text, which has the tab before the dash, gives 0 under EU868.
int Find_Max_PayLoad(const QString& bandText, const QString& dataRateText)
{
    const int position = bandPosition(bandText);
    if (position < 0)
        return 0;
    for (const DataRate& rate : Bands[position].dataRates) {
        if (dataRateText == QLatin1String(rate.text))
            return rate.maxPayload;
    }
    return 0;
}

// The parameter is a position, not a name; positions 1, 5 and 6 are AU915, US915 and US915-Hybrid
// in Bands.
bool subBandShown(int bandPosition) { return bandPosition == 1 || bandPosition == 5 || bandPosition == 6; }

QStringList networkTypes() { return fromLatin1({ "Private", "Public" }); }
QStringList transmissionTypes() { return fromLatin1({ "Unconfirmed", "Confirmed" }); }
QStringList activationMethods()
{
    return fromLatin1({ "Activation by Personalization [ABP]", "Over-the-Air Activation [OTAA]" });
}
// indexOf is exact and case-sensitive and gives -1 for an unknown text; otherwise 0 is ABP and 1
// is OTAA, matching the header constants.
int activationPosition(const QString& methodText) { return int(activationMethods().indexOf(methodText)); }
QStringList portFields() { return fromLatin1({ "Fixed", "Variable" }); }
QStringList subBands() { return fromLatin1({ "1", "2", "3", "4", "5", "6", "7", "8" }); }

} // namespace LoRaBands
