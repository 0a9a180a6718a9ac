/*
 * Checks the LoRaBands table: the band names in order, each band's data-rate item texts in order,
 * and the maximum payload Find_Max_PayLoad returns for each text. The Expected table is the single
 * source for both the per-item payload lookups and the whole-list comparison, so a change to one
 * item's spacing fails both. The other tests show that a lookup must match band and text exactly,
 * returning 0 otherwise. They also pin which positions show the sub-band field, and which
 * activation index shows the ABP fields or the application key.
 */
#include "parameters/LoRaBands.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One data-rate item: its exact text and the largest payload in bytes expected for it.
struct Rate {
    const char* text;
    int maxPayload;
};
// One band and its items, in the order dataRateItems must return them; gaps in the leading index,
// as AU915 going from 6 to 8, are part of the expected list.
struct BandCase {
    const char* band;
    std::vector<Rate> rates;
};

// Written out letter for letter: a single space or tab too many or too few
// makes stored documents unreadable by the device image.
const BandCase Expected[] = {
    { "AS923",
        {
            { "0\t- LoRa: SF12/125kHz 250 [bit/s]", 59 },
            { "1\t- LoRa: SF11/125kHz 440 [bit/s]", 59 },
            { "2\t- LoRa: SF10/125kHz 980 [bit/s]", 59 },
            { "3\t- LoRa: SF9/125kHz 1760 [bit/s]", 123 },
            { "4\t- LoRa: SF8/125kHz 3125 [bit/s]", 230 },
            { "5\t- LoRa: SF7/125kHz 5470 [bit/s]", 230 },
            { "6\t- LoRa: SF7/250kHz 11000 [bit/s]", 230 },
            { "7\t- FSK: 50kbps 50000 [bit/s]", 230 },
        } },
    { "AU915",
        {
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
        } },
    { "EU868",
        {
            { "0 -\tLoRa: SF12/125kHz 250 [bit/s]", 51 },
            { "1 -\tLoRa: SF11/125kHz 440 [bit/s]", 51 },
            { "2 -\tLoRa: SF10/125kHz 980 [bit/s]", 51 },
            { "3 -\tLoRa: SF9/125kHz 1760 [bit/s]", 115 },
            { "4 -\tLoRa: SF8/125kHz 3125 [bit/s]", 222 },
            { "5 -\tLoRa: SF7/125kHz 5470 [bit/s]", 222 },
            { "6 - LoRa: SF7/250kHz 11000 [bit/s]", 222 },
            { "7 - FSK: 50kbps 50000 [bit/s]", 222 },
        } },
    { "KR920",
        {
            { "0 - LoRa: SF12/125kHz 250 [bit/s]", 51 },
            { "1 -\tLoRa: SF11/125kHz 440 [bit/s]", 51 },
            { "2 -\tLoRa: SF10/125kHz 980 [bit/s]", 51 },
            { "3 -\tLoRa: SF9/125kHz 1760 [bit/s]", 115 },
            { "4 -\tLoRa: SF8/125kHz 3125 [bit/s]", 222 },
            { "5 -\tLoRa: SF7/125kHz 5470 [bit/s]", 222 },
        } },
    { "IN865",
        {
            { "0 - LoRa: SF12/125kHz 250 [bit/s]", 51 },
            { "1 -\tLoRa: SF11/125kHz 440 [bit/s]", 51 },
            { "2 -\tLoRa: SF10/125kHz 980 [bit/s]", 51 },
            { "3 -\tLoRa: SF9/125kHz 1760 [bit/s]", 115 },
            { "4 -\tLoRa: SF8/125kHz 3125 [bit/s]", 222 },
            { "5 -\tLoRa: SF7/125kHz 5470 [bit/s]", 222 },
            { "7 -\tFSK: 50kbps 50000 [bit/s]", 222 },
        } },
    { "US915",
        {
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
        } },
    { "US915-Hybrid",
        {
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
        } },
};

} // namespace

TEST(LoRaBands, EveryBandListsItsDataRatesWithTheirMaximumPayloads)
{
    // The whole list is compared, so a band added, removed or moved fails here, and the ASSERT
    // stops the test before any rate is looked up.
    ASSERT_EQ(LoRaBands::bandNames(),
        QStringList({ "AS923", "AU915", "EU868", "KR920", "IN865", "US915", "US915-Hybrid" }));
    for (const BandCase& c : Expected) {
        // Item texts repeat across bands, for example "10 - LoRa: SF10/500kHz 3900 [bit/s]" in
        // both AU915 and US915-Hybrid, so the band name is needed to place a failure.
        SCOPED_TRACE(c.band);
        const QString band = QString::fromLatin1(c.band);
        QStringList texts;
        // The texts are collected while each payload is checked, so one table drives both checks.
        for (const Rate& r : c.rates) {
            texts.append(QString::fromLatin1(r.text));
            // The same radio setting gives different limits per band: AS923's SF9/125kHz item
            // expects 123, EU868's expects 115.
            EXPECT_EQ(LoRaBands::Find_Max_PayLoad(band, QString::fromLatin1(r.text)), r.maxPayload) << r.text;
        }
        // Comparing whole lists catches a missing, extra or reordered item, not only a wrong text.
        EXPECT_EQ(LoRaBands::dataRateItems(band), texts);
    }
}

TEST(LoRaBands, ADataRateTextCountsOnlyInItsOwnBand)
{
    // Same index, another band's spacing.
    EXPECT_EQ(LoRaBands::Find_Max_PayLoad("EU868", "2\t- LoRa: SF10/125kHz 980 [bit/s]"), 0);
    // US915 and US915-Hybrid list the same rates and payloads and differ only in the spacing after
    // the dash, so US915's tab spelling is refused here.
    EXPECT_EQ(LoRaBands::Find_Max_PayLoad("US915-Hybrid", "0  -\tLoRa: SF10/125kHz 980 [bit/s]"), 0);
    // An empty band gives 0 even for a text that AS923 lists.
    EXPECT_EQ(LoRaBands::Find_Max_PayLoad("", "6\t- LoRa: SF7/250kHz 11000 [bit/s]"), 0);
    EXPECT_EQ(LoRaBands::Find_Max_PayLoad("AS923", ""), 0);
    // Band names match with letter case, so a lower-case name has no items.
    EXPECT_TRUE(LoRaBands::dataRateItems("as923").isEmpty());
}

TEST(LoRaBands, SubBandVisibility)
{
    // Expected visibility for positions 0 to 6: shown only at 1, 5 and 6.
    const bool shown[] = { false, true, false, false, false, true, true };
    for (int position = 0; position < 7; ++position)
        EXPECT_EQ(LoRaBands::subBandShown(position), shown[position]) << position;
    // A negative position, as for no selection, hides the field.
    EXPECT_FALSE(LoRaBands::subBandShown(-1));

    // For indexes 0 and 1 the ABP fields and the application key are never shown together.
    EXPECT_TRUE(LoRaBands::abpFieldsShown(0));
    EXPECT_FALSE(LoRaBands::applicationKeyShown(0));
    EXPECT_FALSE(LoRaBands::abpFieldsShown(1));
    EXPECT_TRUE(LoRaBands::applicationKeyShown(1));
}
