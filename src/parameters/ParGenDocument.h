#pragma once
#include "core/Loaded.h"

#include <QHash>
#include <QString>

#include <optional>
#include <span>

// The communication parameters of one configuration, "ParGen.xml" in the
// project folder: 66 elements under the root, each holding one text.
//
// Every part of the program reads the file through ParGen::load(). The result
// carries two views of the same file:
//  - `document`: the values as the parameter editor shows them, with each
//    element's default where it is missing, list texts matched to their
//    list, and the maximum payload recomputed from band and data rate;
//  - `elements`: the stored texts as they are, by element name (also names
//    this editor does not know), for readers whose rules differ from the
//    editor's, e.g. "missing counts as 0".
// Only the parameter editor writes the file, always whole (ParGen::save).

namespace ParGen {
// The BACnet/IP rows belong to the first position of the type list; every
// other position, and no selection, is MS/TP.
inline bool isBACnetIP(int typePosition) { return typePosition == 0; }
} // namespace ParGen

// The values. Default member values are those of a configuration without a
// document. Field names are the element names.
struct ParGenDocument {
    // Flags are "1"/"0" in the file; item texts are the selected list item
    // (empty: no selection); item indexes are list positions (-1: none);
    // numbers, hex and free texts are kept exactly as typed.
    QString Eth_Conn_Device_Name;
    bool Eth_Conn_DHCP_Cable = false;
    bool Eth_Conn_DHCP_WiFi = false; // this model has no Wi-Fi: never read, always written clear
    bool Eth_Conn_Enable_DNS = false;
    QString Eth_Conn_Primary_DNS1 = QStringLiteral("8");
    QString Eth_Conn_Primary_DNS2 = QStringLiteral("8");
    QString Eth_Conn_Primary_DNS3 = QStringLiteral("8");
    QString Eth_Conn_Primary_DNS4 = QStringLiteral("8");
    QString Eth_Conn_Secondary_DNS1 = QStringLiteral("8");
    QString Eth_Conn_Secondary_DNS2 = QStringLiteral("8");
    QString Eth_Conn_Secondary_DNS3 = QStringLiteral("4");
    QString Eth_Conn_Secondary_DNS4 = QStringLiteral("4");
    QString LoRa_RF_Band = QStringLiteral("AS923");
    QString LoRa_Network_Type = QStringLiteral("Private");
    bool LoRa_Adaptive_DataRate = false;
    QString LoRa_DataRate = QStringLiteral("6\t- LoRa: SF7/250kHz 11000 [bit/s]");
    QString LoRa_Transmission_Type = QStringLiteral("Unconfirmed");
    QString LoRa_Payload_Size = QStringLiteral("230");
    QString LoRa_Activation_Method = QStringLiteral("Activation by Personalization [ABP]");
    QString LoRa_Device_Address;
    QString LoRa_JoinEUI;
    QString LoRa_Network_Session_Key;
    QString LoRa_Application_Session_Key;
    QString LoRa_Application_Key;
    QString LoRa_FPort = QStringLiteral("Fixed");
    QString LoRa_Frequency_SubBand = QStringLiteral("1");
    QString LoRa_LNCHECK = QStringLiteral("5");
    QString Ethernet_IP1 = QStringLiteral("192");
    QString Ethernet_IP2 = QStringLiteral("168");
    QString Ethernet_IP3 = QStringLiteral("0");
    QString Ethernet_IP4 = QStringLiteral("10");
    QString Ethernet_SM1 = QStringLiteral("255");
    QString Ethernet_SM2 = QStringLiteral("255");
    QString Ethernet_SM3 = QStringLiteral("255");
    QString Ethernet_SM4 = QStringLiteral("0");
    QString Ethernet_GAT1 = QStringLiteral("192");
    QString Ethernet_GAT2 = QStringLiteral("168");
    QString Ethernet_GAT3 = QStringLiteral("0");
    QString Ethernet_GAT4 = QStringLiteral("1");
    bool Ethernet_EN_GAT = false;
    int BACnet_Type = 0; // 0 = "BACnet/IP", 1 = "BACnet MS/TP"
    QString BACnet_IP1 = QStringLiteral("192");
    QString BACnet_IP2 = QStringLiteral("168");
    QString BACnet_IP3 = QStringLiteral("0");
    QString BACnet_IP4 = QStringLiteral("5");
    QString BACnet_SM1 = QStringLiteral("255");
    QString BACnet_SM2 = QStringLiteral("255");
    QString BACnet_SM3 = QStringLiteral("255");
    QString BACnet_SM4 = QStringLiteral("0");
    QString BACnet_GAT1 = QStringLiteral("192");
    QString BACnet_GAT2 = QStringLiteral("168");
    QString BACnet_GAT3 = QStringLiteral("0");
    QString BACnet_GAT4 = QStringLiteral("1");
    bool BACnet_EN_GAT = false;
    QString BACnet_PORT = QStringLiteral("47808");
    QString BACnet_NAME_STA = QStringLiteral("devicename1");
    QString BACnet_DEV_IDE = QStringLiteral("1");
    int BACnet_Ser_Baudrate = 3; // position in ParGen::baudRates()
    int BACnet_Ser_Parity = 0; // position in ParGen::parities()
    QString BACnet_Ser_ID = QStringLiteral("0");
    QString BACnet_Ser_NAME_STA = QStringLiteral("devicename1");
    QString BACnet_Ser_Max_Master = QStringLiteral("1");
    QString BACnet_Ser_Max_Info_Frames = QStringLiteral("1");
    QString BACnet_Ser_DEV_IDE = QStringLiteral("1");
    QString BACnet_Ser_Network = QStringLiteral("1");
    bool BACnet_Desc_Chars_Limit = false;

    bool isBACnetIP() const { return ParGen::isBACnetIP(BACnet_Type); }

    bool operator==(const ParGenDocument&) const = default;
};

namespace ParGen {

inline constexpr const char* RootName = "Par_Gen";
inline constexpr const char* VersionComment = "SW_VERSION = 1.001";

enum class Encoding { Flag, ItemText, ItemIndex, Number, HexText, FreeText };

// One element of the document, in document order.
struct Element {
    const char* name;
    Encoding encoding;
};
std::span<const Element> elements();
// The element of that name, or null.
const Element* element(const char* name);

// Fixed lists of the BACnet side, never translated.
QStringList bacnetTypes();
QStringList baudRates();
QStringList parities();
// The fixed list an element's item text or item index is chosen from (the
// data rates of the document's band); empty for an element without a list.
QStringList listOf(const char* name, const ParGenDocument& doc);

// A numeric text of the document read by Numbers::readStrict; text that is
// no number or does not fit in an int gives fallback.
int toInt(const QString& text, int fallback);

// Reads a file's root children as the editor does, given their stored texts
// (name -> text of the first child with that name).
ParGenDocument fromElements(const QHash<QString, QString>& stored);

// The stored text of every element, in document order, as they are written.
QString elementText(const ParGenDocument& doc, const char* name);
// The reverse: the element's value from its text as elementText gives it
// ("1" ticks a flag, an item index is a number, -1 when it is none). The text
// is taken as it is, with no list matched; an unknown name changes nothing.
void setElementText(ParGenDocument& doc, const char* name, const QString& text);

} // namespace ParGen

// The document, or why it cannot be read. A missing file reads as the defaults.
struct ParGenLoad : Loaded<ParGenDocument> {
    // Texts of the root's child elements by name (first of each name). Empty
    // when the file is missing, and when something stands before the root.
    QHash<QString, QString> elements;

    // Stored text of one element, nullopt when it is missing.
    std::optional<QString> stored(const QString& name) const;
    // Stored text of one element as a number; fallback when it is missing or
    // not a number (ParGen::toInt).
    int storedInt(const QString& name, int fallback) const;
    // Object names of 32 characters instead of 16: the stored tick is exactly "1".
    bool longObjectNames() const
    {
        return stored(QStringLiteral("BACnet_Desc_Chars_Limit")) == QLatin1String("1");
    }
};

namespace ParGen {

// Reads the parameter document; never changes the file.
ParGenLoad load(const QString& path);

// Writes the whole document in document order, replacing the old file only
// once the new one is complete. Returns the reason it could not, or an empty text.
QString save(const QString& path, const ParGenDocument& doc);

} // namespace ParGen
