/*
 * Checks the editor group table against the document's element list and against the text a report
 * shows for a row. The first test walks every group and row and counts each element name, gates
 * included, then compares the counts with the element list, where every name must appear exactly
 * once. The second test builds a default document, changes one value, finds the row by its caption
 * number and compares ParGen::displayValue with the text the editor would show, using the default
 * texts.
 */
#include "parameters/ParameterGroups.h"
#include "parameters/ParameterTexts.h"
#include "texts/LangTable.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// Linear search over all groups. It returns the first row whose caption matches, so two rows
// sharing a caption would hide the second.
const ParGen::EditorRow& rowCaptioned(int caption)
{
    for (const ParGen::EditorGroup& group : ParGen::editorGroups()) {
        for (const ParGen::EditorRow& row : group.rows) {
            if (row.caption == caption)
                return row;
        }
    }
    // Thrown out of the TEST body, this makes gtest report the test as failed instead of comparing
    // against some unrelated row.
    throw std::invalid_argument("no row with caption " + std::to_string(caption));
}

} // namespace

// A report that walks the groups lists every setting of the document once.
TEST(ParameterGroups, EveryElementStandsInExactlyOneRow)
{
    // Name to count. A duplicate shows up as 2, and a name not in the element list shows up as an
    // extra key.
    std::map<std::string, int> uses;
    for (const ParGen::EditorGroup& group : ParGen::editorGroups()) {
        for (const ParGen::EditorRow& row : group.rows) {
            for (const char* element : row.elements) {
                // Unused element slots of a row are null and are skipped.
                if (element)
                    ++uses[element];
            }
            if (row.gate)
                ++uses[row.gate];
        }
    }
    // The expected map holds each element of the document with a count of 1, so the equality fails
    // on any missing, repeated or unknown name.
    std::map<std::string, int> once;
    for (const ParGen::Element& e : ParGen::elements())
        once[e.name] = 1;
    EXPECT_EQ(uses, once);
}

TEST(ParameterGroups, DisplayValueShowsWhatTheEditorShows)
{
    LangTable texts;
    texts.Load_Default_Texts();
    using namespace ParameterText;
    struct Case {
        const char* what;
        int row;
        std::function<void(ParGenDocument&)> change;
        QString expected;
    };
    const Case cases[] = {
        { "item by position", MstpParity, [](ParGenDocument& d) { d.BACnet_Ser_Parity = 2; }, "EVEN" },
        { "type by position", BACnetType, [](ParGenDocument& d) { d.BACnet_Type = 1; }, "BACnet MS/TP" },
        { "position outside the list", MstpBaudrate, [](ParGenDocument& d) { d.BACnet_Ser_Baudrate = 6; },
            "" },
        { "flag set", AdaptiveDataRate, [](ParGenDocument& d) { d.LoRa_Adaptive_DataRate = true; }, "Yes" },
        { "flag clear", EnableDns, [](ParGenDocument&) {}, "No" },
        { "address", PrimaryDns,
            [](ParGenDocument& d) {
                d.Eth_Conn_Primary_DNS1 = "10";
                d.Eth_Conn_Primary_DNS4 = "254";
            },
            "10.8.8.254" },
        { "gated address, gate off", BACnetGateway, [](ParGenDocument&) {}, "Disabled" },
        { "gated address, gate on", EthernetGateway, [](ParGenDocument& d) { d.Ethernet_EN_GAT = true; },
            "192.168.0.1" },
        { "data rate: the tab becomes a blank", DataRate, [](ParGenDocument&) {},
            "6 - LoRa: SF7/250kHz 11000 [bit/s]" },
        { "item text", ActivationMethod, [](ParGenDocument&) {}, "Activation by Personalization [ABP]" },
        { "hex text as stored", JoinEui, [](ParGenDocument& d) { d.LoRa_JoinEUI = "70b3d57ed0000001"; },
            "70b3d57ed0000001" },
        { "free text as stored", HostName, [](ParGenDocument& d) { d.Eth_Conn_Device_Name = "Pump House"; },
            "Pump House" },
    };
    // Each case starts from a fresh default document, so only its own change differs from the
    // defaults.
    for (const Case& c : cases) {
        ParGenDocument doc;
        c.change(doc);
        EXPECT_EQ(ParGen::displayValue(doc, rowCaptioned(c.row), texts), c.expected) << c.what;
    }
}
