/*
 * Tests ParGen::check and ParGen::checkStored, which give the first failing rule of a parameter
 * document as a Failure with a text number and an optional argument, or nothing when every value
 * passes. Each case starts from a default ParGenDocument, applies a Change, and states the text
 * number (0 for no failure) and the argument it expects. Only the first failure is reported, so
 * several cases set two bad values to pin down the order in which the checks run. The second test
 * builds a ParGenLoad from raw element texts to show that checkStored refuses a stored payload
 * size which check, working on the parsed document, accepts.
 */
#include "parameters/ParGenCheck.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Change = std::function<void(ParGenDocument&)>;

// One check case: a label for the trace, the change to a default document, and the expected
// result.
struct Case {
    const char* what;
    Change change;
    int expected; // text number of the first failure, 0: the values pass
    // Compared with the failure's argument whenever a failure is expected, so leaving it empty
    // also asserts that no argument is given.
    const char* argument = "";
};

// The cases treat BACnet_Type 1 as MS/TP: with it, the BACnet/IP values are skipped and the MS/TP
// limits apply.
void msTp(ParGenDocument& d) { d.BACnet_Type = 1; }

// Captures both changes by value so the returned function outlives its arguments; b runs after a
// and can overwrite what a set.
Change both(Change a, Change b)
{
    return [a, b](ParGenDocument& d) {
        a(d);
        b(d);
    };
}

} // namespace

TEST(ParGenCheck, FirstFailingCheckGivesItsMessage)
{
    // The order of cases is free, since each one gets a fresh default document in the loop below.
    const Case cases[] = {
        { "defaults", [](ParGenDocument&) {}, 0 },
        { "MS/TP defaults", msTp, 0 },

        // DNS octets count only with DNS enabled; first failing octet wins.
        { "DNS off, octet 300", [](ParGenDocument& d) { d.Eth_Conn_Primary_DNS1 = "300"; }, 0 },
        { "DNS on, octet 300",
            [](ParGenDocument& d) {
                // The DNS flag is what makes the octets count; the case before it fails the same
                // "300" with the flag off and still passes.
                d.Eth_Conn_Enable_DNS = true;
                d.Eth_Conn_Primary_DNS1 = "300";
            },
            2925 },
        { "DNS on, primary 4 not a number",
            [](ParGenDocument& d) {
                d.Eth_Conn_Enable_DNS = true;
                // Each octet has its own text: the cases here give 2925 for primary octet 1, 2927
                // for primary 3, 2928 for primary 4 and 2932 for secondary 4.
                d.Eth_Conn_Primary_DNS4 = "x";
            },
            2928 },
        { "DNS on, primary before secondary",
            [](ParGenDocument& d) {
                d.Eth_Conn_Enable_DNS = true;
                d.Eth_Conn_Secondary_DNS1 = "256";
                // Secondary octet 1 is bad as well, yet 2927 for primary octet 3 is reported, so
                // all primary octets are checked before any secondary one.
                d.Eth_Conn_Primary_DNS3 = "-1";
            },
            2927 },
        { "DNS on, secondary 4",
            [](ParGenDocument& d) {
                d.Eth_Conn_Enable_DNS = true;
                // "0" passes as an octet, so the failure falls through to secondary octet 4.
                d.Eth_Conn_Primary_DNS1 = "0";
                d.Eth_Conn_Secondary_DNS4 = "256";
            },
            2932 },

        // LoRaWAN lists and payload.
        { "no band", [](ParGenDocument& d) { d.LoRa_RF_Band = " "; }, 493 },
        { "no network type", [](ParGenDocument& d) { d.LoRa_Network_Type = ""; }, 494 },
        { "no data rate", [](ParGenDocument& d) { d.LoRa_DataRate = ""; }, 495 },
        { "no transmission type", [](ParGenDocument& d) { d.LoRa_Transmission_Type = ""; }, 496 },
        { "payload 0", [](ParGenDocument& d) { d.LoRa_Payload_Size = "0"; }, 497, "230" },
        { "payload 1", [](ParGenDocument& d) { d.LoRa_Payload_Size = "1"; }, 0 },
        { "payload above the band's maximum", [](ParGenDocument& d) { d.LoRa_Payload_Size = "231"; }, 497,
            "230" },
        { "payload checked against band and rate, not the field",
            [](ParGenDocument& d) {
                d.LoRa_RF_Band = "US915";
                // US915's first item allows 11 bytes, so 12 fails with "11" as the argument: the
                // limit comes from band and data rate, not from the default 230.
                d.LoRa_DataRate = "0  -\tLoRa: SF10/125kHz 980 [bit/s]";
                d.LoRa_Payload_Size = "12";
            },
            497, "11" },
        { "data rate of another band",
            [](ParGenDocument& d) {
                d.LoRa_RF_Band = "EU868";
                // The default data rate is spelled as in AS923, which EU868 does not list, so the
                // limit found is 0 and even 5 bytes fail.
                d.LoRa_Payload_Size = "5";
            },
            497, "0" },
        { "no activation method", [](ParGenDocument& d) { d.LoRa_Activation_Method = ""; }, 499 },
        { "LNCHECK 4", [](ParGenDocument& d) { d.LoRa_LNCHECK = "4"; }, 2935 },
        { "LNCHECK 60", [](ParGenDocument& d) { d.LoRa_LNCHECK = "60"; }, 0 },
        { "LNCHECK 61", [](ParGenDocument& d) { d.LoRa_LNCHECK = "61"; }, 2935 },
        { "LNCHECK before the Ethernet set",
            [](ParGenDocument& d) {
                // An empty LNCHECK fails like 4 or 61 do, and it is reported ahead of the bad
                // Ethernet octet, so LNCHECK is checked before the Ethernet set.
                d.LoRa_LNCHECK = "";
                d.Ethernet_IP1 = "abc";
            },
            2935 },

        // The Ethernet set is checked also while BACnet/IP hides it.
        { "BACnet/IP, hidden Ethernet octet with letters", [](ParGenDocument& d) { d.Ethernet_IP1 = "abc"; },
            465 },
        { "Ethernet before BACnet/IP set",
            [](ParGenDocument& d) {
                d.Ethernet_SM4 = "256";
                // Both the Ethernet mask and the BACnet/IP address are bad; the Ethernet text 472
                // wins even though the default type is checked as BACnet/IP.
                d.BACnet_IP1 = "256";
            },
            472 },
        { "Ethernet gateway off", [](ParGenDocument& d) { d.Ethernet_GAT1 = "300"; }, 0 },
        { "Ethernet gateway on",
            [](ParGenDocument& d) {
                // Gateway octets count only with the gateway flag set; the same "300" passes with
                // it clear.
                d.Ethernet_EN_GAT = true;
                d.Ethernet_GAT1 = "300";
            },
            473 },

        // BACnet/IP.
        { "BACnet IP octet 1", [](ParGenDocument& d) { d.BACnet_IP1 = "256"; }, 610 },
        { "BACnet mask octet 2", [](ParGenDocument& d) { d.BACnet_SM2 = "-5"; }, 615 },
        { "BACnet gateway off", [](ParGenDocument& d) { d.BACnet_GAT3 = "999"; }, 0 },
        { "BACnet gateway on",
            [](ParGenDocument& d) {
                // The BACnet gateway octets follow the same rule as the Ethernet ones: "999" fails
                // only with its flag set.
                d.BACnet_EN_GAT = true;
                d.BACnet_GAT3 = "999";
            },
            620 },
        { "port 0", [](ParGenDocument& d) { d.BACnet_PORT = "0"; }, 0 },
        { "port 65535", [](ParGenDocument& d) { d.BACnet_PORT = "65535"; }, 0 },
        { "port 10000", [](ParGenDocument& d) { d.BACnet_PORT = "10000"; }, 622 },
        { "port 10001", [](ParGenDocument& d) { d.BACnet_PORT = "10001"; }, 622 },
        { "port 65536", [](ParGenDocument& d) { d.BACnet_PORT = "65536"; }, 622 },
        { "port empty", [](ParGenDocument& d) { d.BACnet_PORT = ""; }, 622 },
        { "empty device name", [](ParGenDocument& d) { d.BACnet_NAME_STA = ""; }, 0 },
        { "capitals and digits", [](ParGenDocument& d) { d.BACnet_NAME_STA = "AHU12"; }, 0 },
        { "hyphen in name", [](ParGenDocument& d) { d.BACnet_NAME_STA = "ahu-12"; }, 623 },
        { "accented letter in name",
            [](ParGenDocument& d) { d.BACnet_NAME_STA = QStringLiteral("caf\u00e9"); }, 623 },
        { "identifier 4194303", [](ParGenDocument& d) { d.BACnet_DEV_IDE = "4194303"; }, 0 },
        { "identifier 4194304", [](ParGenDocument& d) { d.BACnet_DEV_IDE = "4194304"; }, 624 },

        // MS/TP: the BACnet/IP values are not checked at all.
        { "MS/TP ignores BACnet/IP values",
            both(msTp,
                [](ParGenDocument& d) {
                    // Each of these values fails under BACnet/IP (610, 622, 623 above) but passes
                    // here.
                    d.BACnet_IP1 = "abc";
                    d.BACnet_PORT = "10000";
                    d.BACnet_NAME_STA = "a-b";
                }),
            0 },
        { "no type selected counts as MS/TP",
            [](ParGenDocument& d) {
                // With -1 the MS/TP limits apply: MAC 128 gives 626 as it does with type 1.
                d.BACnet_Type = -1;
                d.BACnet_Ser_ID = "128";
            },
            626 },
        { "MS/TP name with a space", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_NAME_STA = "a b"; }),
            625 },
        { "MAC 127", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_ID = "127"; }), 0 },
        { "MAC 128", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_ID = "128"; }), 626 },
        { "max master 0", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_Max_Master = "0"; }), 627 },
        { "max master 127", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_Max_Master = "127"; }), 0 },
        { "info frames 100", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_Max_Info_Frames = "100"; }), 0 },
        { "info frames 101", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_Max_Info_Frames = "101"; }),
            628 },
        { "instance 4194304", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_DEV_IDE = "4194304"; }), 629 },
        { "network 0", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_Network = "0"; }), 630 },
        { "network 65534", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_Network = "65534"; }), 0 },
        { "network 65535", both(msTp, [](ParGenDocument& d) { d.BACnet_Ser_Network = "65535"; }), 630 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParGenDocument d;
        // The change is applied to a fresh default document, so no case sees another's values.
        c.change(d);
        const std::optional<Failure> failure = ParGen::check(d);
        if (c.expected == 0) {
            // The streamed text is only built when the expectation fails, that is when failure
            // holds a value, so the dereference never touches an empty optional.
            EXPECT_FALSE(failure.has_value()) << "text " << failure->text;
        } else {
            // ASSERT ends the test here rather than read text and argument from an empty optional.
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->text, c.expected);
            EXPECT_EQ(failure->argument, QString::fromLatin1(c.argument));
        }
    }
}

// The stored payload size goes into the image as it stands, while the editor
// shows the size recomputed from band and data rate: the file's check refuses
// a stored size those cannot give. EU868 at SF7/125kHz gives up to 222 bytes.
TEST(ParGenCheck, StoredPayloadMustBeOneTheBandAndDataRateCanGive)
{
    const struct {
        // Existing comment aside, the cases cover missing, the band's limit, the smallest size,
        // one over the limit, zero, negative, a leading space and empty text.
        const char* stored; // nullptr: no element
        bool passes;
    } cases[] = {
        { nullptr, true },
        { "222", true },
        { "1", true },
        { "223", false },
        { "0", false },
        { "-5", false },
        { " 12", false },
        { "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        ParGenLoad load;
        // EU868 with its own spelling of item 5 allows 222 bytes, which is the argument every
        // failing case expects.
        load.elements.insert(QStringLiteral("LoRa_RF_Band"), QStringLiteral("EU868"));
        load.elements.insert(
            QStringLiteral("LoRa_DataRate"), QStringLiteral("5 -\tLoRa: SF7/125kHz 5470 [bit/s]"));
        // With nullptr the element is left out of the stored texts altogether, and that case
        // passes.
        if (c.stored)
            load.elements.insert(QStringLiteral("LoRa_Payload_Size"), QString::fromLatin1(c.stored));
        // fromElements builds the document the editor works on; per the document tests, loading
        // puts the band's maximum in place of the stored payload, so the document always holds
        // 222.
        load.document = ParGen::fromElements(load.elements);
        // This holds for every case, which is why the stored texts need their own check.
        ASSERT_FALSE(ParGen::check(load.document).has_value()) << "the editor's checks pass either way";
        // checkStored reads the raw texts in load.elements, where " 12" and "" are kept as they
        // were written and fail because they are not plain integers.
        const std::optional<Failure> failure = ParGen::checkStored(load);
        if (c.passes) {
            EXPECT_FALSE(failure.has_value());
        } else {
            ASSERT_TRUE(failure.has_value());
            // Every refused size gives the same failure, text 497 with the limit 222, whatever was
            // stored.
            EXPECT_EQ(*failure, Failure::withArgument(497, QStringLiteral("222")));
        }
    }
}
