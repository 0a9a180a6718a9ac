/*
 * Describes the parameter editor's layout as constant tables: four panels of rows, each row giving
 * its caption text, its document elements, an optional gate flag and the condition under which it
 * shows. isShown answers those conditions from a ParGenDocument through LoRaBands and the BACnet
 * type. groupHeading numbers a panel from its table position. displayValue renders one row's
 * stored texts on one line, the way the editor shows them.
 */
#include "parameters/ParameterGroups.h"

#include "core/CellCommands.h"

#include "parameters/LoRaBands.h"
#include "parameters/ParameterTexts.h"
#include "texts/LangTable.h"

namespace ParGen {

namespace {

using enum ShownWhen;
// The caption names; ApplicationKey also names a ShownWhen, so it is spelt out.
using namespace ParameterText;

// A one-element row: the other three element slots stay null, so isAddress() is false.
constexpr EditorRow row(int caption, const char* element, ShownWhen shown = Always)
{
    return { caption, { element, nullptr, nullptr, nullptr }, nullptr, shown };
}

// Like row, but with the secret mark; used for the two session keys and the application key.
constexpr EditorRow secretRow(int caption, const char* element, ShownWhen shown)
{
    return { caption, { element, nullptr, nullptr, nullptr }, nullptr, shown, true };
}

// A four-octet address row; gate names the flag that must be "1" for displayValue to show the
// octets.
constexpr EditorRow address(
    int caption, std::array<const char*, 4> octets, const char* gate = nullptr, ShownWhen shown = Always)
{
    return { caption, octets, gate, shown };
}

// Wi-Fi DHCP is Never shown, so isShown leaves it out while its element still has a row here.
constexpr EditorRow ethernetConnection[] = {
    row(HostName, "Eth_Conn_Device_Name"),
    row(DhcpCable, "Eth_Conn_DHCP_Cable"),
    row(DhcpWifi, "Eth_Conn_DHCP_WiFi", Never),
    row(EnableDns, "Eth_Conn_Enable_DNS"),
    address(PrimaryDns,
        { "Eth_Conn_Primary_DNS1", "Eth_Conn_Primary_DNS2", "Eth_Conn_Primary_DNS3",
            "Eth_Conn_Primary_DNS4" }),
    address(SecondaryDns,
        { "Eth_Conn_Secondary_DNS1", "Eth_Conn_Secondary_DNS2", "Eth_Conn_Secondary_DNS3",
            "Eth_Conn_Secondary_DNS4" }),
};

constexpr EditorRow loRa[] = {
    row(RfBand, "LoRa_RF_Band"),
    row(FrequencySubBand, "LoRa_Frequency_SubBand", SubBand),
    row(NetworkType, "LoRa_Network_Type"),
    row(AdaptiveDataRate, "LoRa_Adaptive_DataRate"),
    row(DataRate, "LoRa_DataRate"),
    row(TransmissionType, "LoRa_Transmission_Type"),
    row(MaxPayloadSize, "LoRa_Payload_Size"),
    row(JoinEui, "LoRa_JoinEUI"),
    row(ActivationMethod, "LoRa_Activation_Method"),
    row(DeviceAddress, "LoRa_Device_Address", Abp),
    secretRow(NetworkSessionKey, "LoRa_Network_Session_Key", Abp),
    secretRow(ApplicationSessionKey, "LoRa_Application_Session_Key", Abp),
    secretRow(ParameterText::ApplicationKey, "LoRa_Application_Key", ShownWhen::ApplicationKey),
    row(PortField, "LoRa_FPort"),
    row(LnCheck, "LoRa_LNCHECK"),
};

// BACnet/IP rows and MS/TP rows sit together; BACnetIP and Mstp are exact opposites, so any
// BACnet_Type shows exactly one of the two sets.
constexpr EditorRow bacnetSlave[] = {
    row(BACnetType, "BACnet_Type"),
    address(BACnetIp, { "BACnet_IP1", "BACnet_IP2", "BACnet_IP3", "BACnet_IP4" }, nullptr, BACnetIP),
    address(BACnetSubnetMask, { "BACnet_SM1", "BACnet_SM2", "BACnet_SM3", "BACnet_SM4" }, nullptr, BACnetIP),
    address(BACnetGateway, { "BACnet_GAT1", "BACnet_GAT2", "BACnet_GAT3", "BACnet_GAT4" }, "BACnet_EN_GAT",
        BACnetIP),
    row(BACnetPort, "BACnet_PORT", BACnetIP),
    row(BACnetIpDeviceName, "BACnet_NAME_STA", BACnetIP),
    row(BACnetDeviceIdentifier, "BACnet_DEV_IDE", BACnetIP),
    row(MstpBaudrate, "BACnet_Ser_Baudrate", Mstp),
    row(MstpParity, "BACnet_Ser_Parity", Mstp),
    row(MstpDeviceName, "BACnet_Ser_NAME_STA", Mstp),
    row(MstpMacAddress, "BACnet_Ser_ID", Mstp),
    row(MstpMaxMaster, "BACnet_Ser_Max_Master", Mstp),
    row(MstpMaxInfoFrame, "BACnet_Ser_Max_Info_Frames", Mstp),
    row(MstpDeviceInstance, "BACnet_Ser_DEV_IDE", Mstp),
    row(MstpNetwork, "BACnet_Ser_Network", Mstp),
    row(Description32, "BACnet_Desc_Chars_Limit"),
};

constexpr EditorRow ethernet[] = {
    address(EthernetIp, { "Ethernet_IP1", "Ethernet_IP2", "Ethernet_IP3", "Ethernet_IP4" }),
    address(EthernetSubnetMask, { "Ethernet_SM1", "Ethernet_SM2", "Ethernet_SM3", "Ethernet_SM4" }),
    address(EthernetGateway, { "Ethernet_GAT1", "Ethernet_GAT2", "Ethernet_GAT3", "Ethernet_GAT4" },
        "Ethernet_EN_GAT"),
};

// Table position decides the heading number: position 0 is headed "1.", so reordering these
// entries renumbers the panels.
constexpr EditorGroup groups[] = {
    { EthernetConnectionSection, ethernetConnection, Always },
    { LoRaWANSection, loRa, Always },
    { BACnetSection, bacnetSlave, Always },
    // The Ethernet side is only in use with BACnet MS/TP.
    { EthernetSection, ethernet, Mstp },
};

// Compares the element's written text, so a flag counts as set only when elementText gives exactly
// "1".
bool isSet(const ParGenDocument& doc, const char* flag)
{
    return elementText(doc, flag) == QLatin1String("1");
}

// A name the document does not know is treated as free text and shown as stored.
Encoding encodingOf(const char* name)
{
    const Element* e = element(name);
    return e ? e->encoding : Encoding::FreeText;
}

} // namespace

std::span<const EditorGroup> editorGroups() { return groups; }

// SubBand and the two activation cases take the position of the document's band or activation text
// in LoRaBands' lists and ask LoRaBands; Never falls through to false.
bool isShown(ShownWhen when, const ParGenDocument& doc)
{
    switch (when) {
    case Always:
        return true;
    case SubBand:
        return LoRaBands::subBandShown(LoRaBands::bandPosition(doc.LoRa_RF_Band));
    case Abp:
        return LoRaBands::abpFieldsShown(LoRaBands::activationPosition(doc.LoRa_Activation_Method));
    case ShownWhen::ApplicationKey:
        return LoRaBands::applicationKeyShown(LoRaBands::activationPosition(doc.LoRa_Activation_Method));
    case BACnetIP:
        return doc.isBACnetIP();
    case Mstp:
        return !doc.isBACnetIP();
    case Never:
        break;
    }
    return false;
}

// position must be a valid index of groups; position 1 with the LoRaWAN caption gives "2. "
// followed by that caption.
QString groupHeading(int position, const LangTable& texts)
{
    return QString::number(position + 1) + QStringLiteral(". ") + texts.text(groups[position].caption);
}

// The gate is checked first, so a gated address whose flag is off shows the disabled word instead
// of its octets. Otherwise an address joins its four texts with dots, a flag becomes yes or no,
// and an item index picks its list's item.
QString displayValue(const ParGenDocument& doc, const EditorRow& row, const LangTable& texts)
{
    if (row.gate && !isSet(doc, row.gate))
        return texts.text(ValueDisabled);
    if (row.isAddress()) {
        QStringList octets;
        for (const char* octet : row.elements)
            octets.append(elementText(doc, octet));
        return octets.join(QLatin1Char('.'));
    }
    const char* name = row.elements[0];
    const QString stored = elementText(doc, name);
    switch (encodingOf(name)) {
    case Encoding::Flag:
        return texts.text(isSet(doc, name) ? ValueYes : ValueNo);
    case Encoding::ItemIndex: {
        const QStringList items = listOf(name, doc);
        // Example: the text "3" picks the fourth item of the element's list; "-1", a number past
        // the list's end, or text that is no number gives an empty text.
        const int position = toInt(stored, -1);
        return position >= 0 && position < items.size() ? items[position] : QString();
    }
    case Encoding::ItemText: // the lists line their items up with tabs; one line has no columns
    case Encoding::Number:
    case Encoding::HexText:
    case Encoding::FreeText:
        break;
    }
    // A hand-edited document may hold line breaks and tabs anywhere.
    return controlsAsBlanks(stored);
}

} // namespace ParGen
