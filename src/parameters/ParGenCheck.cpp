/*
 * Validates a parameter document before saving, and again as loaded from file, returning the first
 * failure as a Failure that names one parameter text. check walks the values in a fixed order.
 * First come the DNS octets when DNS is enabled, then the LoRa choices, payload and LNCHECK, then
 * the Ethernet addresses. Last comes either the BACnet/IP block or the MS/TP block, chosen by
 * isBACnetIP. Numbers go through ParGen::toInt, so any text that is not a strict integer fails its
 * range. checkStored adds one check on the raw stored payload text.
 */
#include "parameters/ParGenCheck.h"
#include "state/DeviceFacts.h"

#include "parameters/LoRaBands.h"
#include "parameters/ParameterTexts.h"

namespace {

// Text that is not a number counts as -1, which fails every range below.
bool inRange(const QString& text, int low, int high)
{
    const int value = ParGen::toInt(text, -1);
    return value >= low && value <= high;
}

// Four octets, checked first to last; the message belongs to the failing one.
std::optional<Failure> octets(
    const QString& o1, const QString& o2, const QString& o3, const QString& o4, int firstText)
{
    // The message ids of the four octets must be consecutive, starting at firstText: a bad third
    // octet reports firstText + 2.
    const QString* all[] = { &o1, &o2, &o3, &o4 };
    for (int i = 0; i < 4; ++i) {
        if (!inRange(*all[i], 0, 255))
            return Failure::of(firstText + i);
    }
    return std::nullopt;
}

// BACnet device names: ASCII letters and digits only; the empty name is allowed.
bool validDeviceName(const QString& name)
{
    // Comparison is by code point, so accented letters, spaces, hyphens and underscores all reject
    // the name.
    for (const QChar c : name) {
        const bool ok = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        if (!ok)
            return false;
    }
    return true;
}

std::optional<Failure> fail(int text) { return Failure::of(text); }

} // namespace

std::optional<Failure> ParGen::check(const ParGenDocument& d)
{
    std::optional<Failure> f;
    // The secondary DNS is checked only after every primary octet passes.
    if (d.Eth_Conn_Enable_DNS) {
        if ((f = octets(d.Eth_Conn_Primary_DNS1, d.Eth_Conn_Primary_DNS2, d.Eth_Conn_Primary_DNS3,
                 d.Eth_Conn_Primary_DNS4, ParameterText::PrimaryDnsOctet1Range)))
            return f;
        if ((f = octets(d.Eth_Conn_Secondary_DNS1, d.Eth_Conn_Secondary_DNS2, d.Eth_Conn_Secondary_DNS3,
                 d.Eth_Conn_Secondary_DNS4, ParameterText::SecondaryDnsOctet1Range)))
            return f;
    }

    if (d.LoRa_RF_Band.trimmed().isEmpty())
        return fail(ParameterText::RfBandEmpty);
    if (d.LoRa_Network_Type.trimmed().isEmpty())
        return fail(ParameterText::NetworkTypeEmpty);
    if (d.LoRa_DataRate.trimmed().isEmpty())
        return fail(ParameterText::DataRateEmpty);
    if (d.LoRa_Transmission_Type.trimmed().isEmpty())
        return fail(ParameterText::TransmissionTypeEmpty);
    // The limit is computed afresh, not taken from what the field shows.
    const int maxPayload = LoRaBands::Find_Max_PayLoad(d.LoRa_RF_Band, d.LoRa_DataRate);
    // With an unknown band or data rate the limit is 0, so the range 1..0 is empty and any size
    // fails, reporting 0. Example: EU868 at data rate 0 gives 51, and a size of 52 fails with
    // argument 51.
    if (!inRange(d.LoRa_Payload_Size, 1, maxPayload))
        return Failure::withArgument(ParameterText::PayloadSizeRange, QString::number(maxPayload));
    if (d.LoRa_Activation_Method.trimmed().isEmpty())
        return fail(ParameterText::ActivationMethodEmpty);
    // LNCHECK must lie between 5 and 60 inclusive.
    if (!inRange(d.LoRa_LNCHECK, 5, 60))
        return fail(ParameterText::LnCheckRange);

    // The Ethernet set is stored whatever the BACnet type, so it is checked
    // even while its panel is hidden.
    if ((f = octets(d.Ethernet_IP1, d.Ethernet_IP2, d.Ethernet_IP3, d.Ethernet_IP4,
             ParameterText::EthernetIpOctet1Range)))
        return f;
    if ((f = octets(d.Ethernet_SM1, d.Ethernet_SM2, d.Ethernet_SM3, d.Ethernet_SM4,
             ParameterText::EthernetSubnetMaskOctet1Range)))
        return f;
    // The gateway octets count only when the gateway tick is set; IP and mask are always checked.
    if (d.Ethernet_EN_GAT
        && (f = octets(d.Ethernet_GAT1, d.Ethernet_GAT2, d.Ethernet_GAT3, d.Ethernet_GAT4,
                ParameterText::EthernetGatewayOctet1Range)))
        return f;

    if (d.isBACnetIP()) {
        if ((f = octets(
                 d.BACnet_IP1, d.BACnet_IP2, d.BACnet_IP3, d.BACnet_IP4, ParameterText::BACnetIpOctet1Range)))
            return f;
        if ((f = octets(d.BACnet_SM1, d.BACnet_SM2, d.BACnet_SM3, d.BACnet_SM4,
                 ParameterText::BACnetSubnetMaskOctet1Range)))
            return f;
        if (d.BACnet_EN_GAT
            && (f = octets(d.BACnet_GAT1, d.BACnet_GAT2, d.BACnet_GAT3, d.BACnet_GAT4,
                    ParameterText::BACnetGatewayOctet1Range)))
            return f;
        // -1 marks a non-number. The port must also differ from the two device ports in
        // DeviceFacts.
        const int port = ParGen::toInt(d.BACnet_PORT, -1);
        if (port < 0 || port > 65535 || port == DeviceFacts::ApplicationPort
            || port == DeviceFacts::SecondPort)
            return fail(ParameterText::BACnetPortRange);
        if (!validDeviceName(d.BACnet_NAME_STA))
            return fail(ParameterText::BACnetIpDeviceNameError);
        // The upper bound 4194303 equals 2^22 - 1; the MS/TP device instance below uses the same
        // bound.
        if (!inRange(d.BACnet_DEV_IDE, 0, 4194303))
            return fail(ParameterText::BACnetDeviceIdentifierRange);
    } else {
        // The MS/TP fields are checked only when the type is not BACnet/IP, and then the BACnet/IP
        // fields are skipped.
        if (!validDeviceName(d.BACnet_Ser_NAME_STA))
            return fail(ParameterText::MstpDeviceNameError);
        if (!inRange(d.BACnet_Ser_ID, 0, 127))
            return fail(ParameterText::MstpMacAddressRange);
        if (!inRange(d.BACnet_Ser_Max_Master, 1, 127))
            return fail(ParameterText::MstpMaxMasterRange);
        if (!inRange(d.BACnet_Ser_Max_Info_Frames, 1, 100))
            return fail(ParameterText::MstpMaxInfoFrameRange);
        if (!inRange(d.BACnet_Ser_DEV_IDE, 0, 4194303))
            return fail(ParameterText::MstpDeviceInstanceRange);
        if (!inRange(d.BACnet_Ser_Network, 1, 65534))
            return fail(ParameterText::MstpNetworkRange);
    }
    return std::nullopt;
}

std::optional<Failure> ParGen::checkStored(const ParGenLoad& load)
{
    // Every editor check runs first on the document, whose payload size load has already replaced
    // with the computed maximum.
    if (std::optional<Failure> f = check(load.document))
        return f;
    // The raw text comes from the stored elements, not the document. Example: EU868 at data rate 0
    // with a stored payload of 60 passes check, since the document holds 51, but fails here with
    // argument 51. A missing element gives nullopt and passes.
    const std::optional<QString> stored = load.stored(QStringLiteral("LoRa_Payload_Size"));
    const int maxPayload
        = LoRaBands::Find_Max_PayLoad(load.document.LoRa_RF_Band, load.document.LoRa_DataRate);
    if (stored && !inRange(*stored, 1, maxPayload))
        return Failure::withArgument(ParameterText::PayloadSizeRange, QString::number(maxPayload));
    return std::nullopt;
}
