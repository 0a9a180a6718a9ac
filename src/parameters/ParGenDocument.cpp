/*
 * Maps the parameter XML file to ParGenDocument and back through one table, Fields, which pairs
 * each element name with its encoding and a member pointer. Loading collects the texts of the
 * root's child elements into a hash. fromElements then walks Fields in order and converts each
 * text by its encoding, resolving list choices against lists that can depend on fields already
 * read. Saving walks the same table through elementText, so elements appear in the file in table
 * order. On load the payload size is always recomputed from band and data rate, whatever the file
 * holds.
 */
#include "parameters/ParGenDocument.h"

#include "core/Numbers.h"
#include "core/XmlFile.h"
#include "parameters/LoRaBands.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

namespace ParGen {

namespace {

// Where each element lives in ParGenDocument; exactly one pointer is set.
struct Field {
    const char* name;
    Encoding encoding;
    // Only the pointer matching the encoding is set: Flag uses flag, ItemIndex uses index, and
    // every other encoding uses text. elementText and setElementText choose their branch by which
    // pointer is non-null.
    bool ParGenDocument::*flag = nullptr;
    QString ParGenDocument::*text = nullptr;
    int ParGenDocument::*index = nullptr;
};

// clang-format off
#define PG_FLAG(n) Field{#n, Encoding::Flag, &ParGenDocument::n, nullptr, nullptr}
// #n turns the member's own spelling into the element name, so renaming a member changes the
// element name stored in the file.
#define PG_TEXT(n, enc) Field{#n, enc, nullptr, &ParGenDocument::n, nullptr}
#define PG_INDEX(n) Field{#n, Encoding::ItemIndex, nullptr, nullptr, &ParGenDocument::n}
// clang-format on

// Document order. The band comes before the data rate, so the stored data
// rate is looked up in the list of the band just read.
const Field Fields[] = {
    PG_TEXT(Eth_Conn_Device_Name, Encoding::FreeText),
    PG_FLAG(Eth_Conn_DHCP_Cable),
    PG_FLAG(Eth_Conn_DHCP_WiFi),
    PG_FLAG(Eth_Conn_Enable_DNS),
    PG_TEXT(Eth_Conn_Primary_DNS1, Encoding::Number),
    PG_TEXT(Eth_Conn_Primary_DNS2, Encoding::Number),
    PG_TEXT(Eth_Conn_Primary_DNS3, Encoding::Number),
    PG_TEXT(Eth_Conn_Primary_DNS4, Encoding::Number),
    PG_TEXT(Eth_Conn_Secondary_DNS1, Encoding::Number),
    PG_TEXT(Eth_Conn_Secondary_DNS2, Encoding::Number),
    PG_TEXT(Eth_Conn_Secondary_DNS3, Encoding::Number),
    PG_TEXT(Eth_Conn_Secondary_DNS4, Encoding::Number),
    PG_TEXT(LoRa_RF_Band, Encoding::ItemText),
    PG_TEXT(LoRa_Network_Type, Encoding::ItemText),
    PG_FLAG(LoRa_Adaptive_DataRate),
    PG_TEXT(LoRa_DataRate, Encoding::ItemText),
    PG_TEXT(LoRa_Transmission_Type, Encoding::ItemText),
    PG_TEXT(LoRa_Payload_Size, Encoding::Number),
    PG_TEXT(LoRa_Activation_Method, Encoding::ItemText),
    PG_TEXT(LoRa_Device_Address, Encoding::HexText),
    PG_TEXT(LoRa_JoinEUI, Encoding::HexText),
    PG_TEXT(LoRa_Network_Session_Key, Encoding::HexText),
    PG_TEXT(LoRa_Application_Session_Key, Encoding::HexText),
    PG_TEXT(LoRa_Application_Key, Encoding::HexText),
    PG_TEXT(LoRa_FPort, Encoding::ItemText),
    PG_TEXT(LoRa_Frequency_SubBand, Encoding::ItemText),
    PG_TEXT(LoRa_LNCHECK, Encoding::Number),
    PG_TEXT(Ethernet_IP1, Encoding::Number),
    PG_TEXT(Ethernet_IP2, Encoding::Number),
    PG_TEXT(Ethernet_IP3, Encoding::Number),
    PG_TEXT(Ethernet_IP4, Encoding::Number),
    PG_TEXT(Ethernet_SM1, Encoding::Number),
    PG_TEXT(Ethernet_SM2, Encoding::Number),
    PG_TEXT(Ethernet_SM3, Encoding::Number),
    PG_TEXT(Ethernet_SM4, Encoding::Number),
    PG_TEXT(Ethernet_GAT1, Encoding::Number),
    PG_TEXT(Ethernet_GAT2, Encoding::Number),
    PG_TEXT(Ethernet_GAT3, Encoding::Number),
    PG_TEXT(Ethernet_GAT4, Encoding::Number),
    PG_FLAG(Ethernet_EN_GAT),
    PG_INDEX(BACnet_Type),
    PG_TEXT(BACnet_IP1, Encoding::Number),
    PG_TEXT(BACnet_IP2, Encoding::Number),
    PG_TEXT(BACnet_IP3, Encoding::Number),
    PG_TEXT(BACnet_IP4, Encoding::Number),
    PG_TEXT(BACnet_SM1, Encoding::Number),
    PG_TEXT(BACnet_SM2, Encoding::Number),
    PG_TEXT(BACnet_SM3, Encoding::Number),
    PG_TEXT(BACnet_SM4, Encoding::Number),
    PG_TEXT(BACnet_GAT1, Encoding::Number),
    PG_TEXT(BACnet_GAT2, Encoding::Number),
    PG_TEXT(BACnet_GAT3, Encoding::Number),
    PG_TEXT(BACnet_GAT4, Encoding::Number),
    PG_FLAG(BACnet_EN_GAT),
    PG_TEXT(BACnet_PORT, Encoding::Number),
    PG_TEXT(BACnet_NAME_STA, Encoding::FreeText),
    PG_TEXT(BACnet_DEV_IDE, Encoding::Number),
    PG_INDEX(BACnet_Ser_Baudrate),
    PG_INDEX(BACnet_Ser_Parity),
    PG_TEXT(BACnet_Ser_ID, Encoding::Number),
    PG_TEXT(BACnet_Ser_NAME_STA, Encoding::FreeText),
    PG_TEXT(BACnet_Ser_Max_Master, Encoding::Number),
    PG_TEXT(BACnet_Ser_Max_Info_Frames, Encoding::Number),
    PG_TEXT(BACnet_Ser_DEV_IDE, Encoding::Number),
    PG_TEXT(BACnet_Ser_Network, Encoding::Number),
    PG_FLAG(BACnet_Desc_Chars_Limit),
};

#undef PG_FLAG
#undef PG_TEXT
#undef PG_INDEX

// Guards the count from which the element span and the table array are sized; adding or removing a
// field means updating it.
static_assert(std::size(Fields) == 66);

const Element* elementTable()
{
    // Built once, on first call, as a function-local static. Its names point to the same literals
    // as Fields, so they last for the whole run.
    static const auto table = [] {
        std::array<Element, std::size(Fields)> out {};
        for (size_t i = 0; i < std::size(Fields); ++i)
            out[i] = { Fields[i].name, Fields[i].encoding };
        return out;
    }();
    return table.data();
}

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// A list item is found by its text with letter case aside; the result is the
// item as the list spells it, or empty when no item matches.
QString matchItem(const QStringList& items, const QString& stored)
{
    // The first match wins. None of these lists has an empty item, so an empty stored text yields
    // empty.
    for (const QString& item : items) {
        if (item.compare(stored, Qt::CaseInsensitive) == 0)
            return item;
    }
    return {};
}

} // namespace

// The data-rate list reads doc.LoRa_RF_Band, so the band must already be set when it is asked for;
// names without a list get an empty list.
QStringList listOf(const char* name, const ParGenDocument& doc)
{
    if (is(name, "LoRa_RF_Band"))
        return LoRaBands::bandNames();
    if (is(name, "LoRa_Network_Type"))
        return LoRaBands::networkTypes();
    if (is(name, "LoRa_DataRate"))
        return LoRaBands::dataRateItems(doc.LoRa_RF_Band);
    if (is(name, "LoRa_Transmission_Type"))
        return LoRaBands::transmissionTypes();
    if (is(name, "LoRa_Activation_Method"))
        return LoRaBands::activationMethods();
    if (is(name, "LoRa_FPort"))
        return LoRaBands::portFields();
    if (is(name, "LoRa_Frequency_SubBand"))
        return LoRaBands::subBands();
    if (is(name, "BACnet_Type"))
        return bacnetTypes();
    if (is(name, "BACnet_Ser_Baudrate"))
        return baudRates();
    if (is(name, "BACnet_Ser_Parity"))
        return parities();
    return {};
}

std::span<const Element> elements() { return { elementTable(), std::size(Fields) }; }

// Linear search by strcmp; a name not in the table gives nullptr.
const Element* element(const char* name)
{
    const std::span<const Element> all = elements();
    const auto found = std::ranges::find_if(all, [name](const Element& e) { return is(e.name, name); });
    return found == all.end() ? nullptr : &*found;
}

QStringList bacnetTypes() { return { QStringLiteral("BACnet/IP"), QStringLiteral("BACnet MS/TP") }; }
QStringList baudRates()
{
    return { QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
        QStringLiteral("57600"), QStringLiteral("76800"), QStringLiteral("115200") };
}
QStringList parities() { return { QStringLiteral("NONE"), QStringLiteral("ODD"), QStringLiteral("EVEN") }; }

int toInt(const QString& text, int fallback)
{
    // Strict: the editors never store blanks around a number, so text with them is not one.
    const std::optional<qint64> value = Numbers::readStrict(text);
    // A value outside the range of int also yields the fallback instead of being truncated.
    return value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max()
        ? int(*value)
        : fallback;
}

ParGenDocument fromElements(const QHash<QString, QString>& stored)
{
    ParGenDocument doc;
    // Fields not found in the file keep the values of a default-constructed ParGenDocument.
    for (const Field& f : Fields) {
        // Wi-Fi DHCP does not exist on this model; whatever the file says, it stays clear.
        if (is(f.name, "Eth_Conn_DHCP_WiFi"))
            continue;
        const auto found = stored.constFind(QString::fromLatin1(f.name));
        if (is(f.name, "LoRa_DataRate")) {
            // Missing or not an item of the band: the band's first item.
            const QStringList items = listOf(f.name, doc);
            // Example: an item stored for EU868 while the band is AU915 does not match, so AU915's
            // first item is taken. An unknown band gives an empty list, and the data rate stays
            // empty.
            QString item = found == stored.cend() ? QString() : matchItem(items, *found);
            if (item.isEmpty() && !items.isEmpty())
                item = items.first();
            doc.*f.text = item;
            continue;
        }
        if (found == stored.cend())
            continue;
        const QString& text = *found;
        switch (f.encoding) {
        case Encoding::Flag:
            // Only the exact text "1" sets a flag; "true" or "01" leave it clear.
            doc.*f.flag = text == QLatin1String("1");
            break;
        case Encoding::ItemText:
            // An item not in the list becomes empty. For band, network, transmission and
            // activation, check then reports that field as empty.
            doc.*f.text = matchItem(listOf(f.name, doc), text);
            break;
        case Encoding::ItemIndex: {
            // A non-number falls back to the current default, and any position outside the list
            // becomes -1. Example: a parity of "3" against three parities gives -1.
            const int position = toInt(text, doc.*f.index);
            doc.*f.index = position >= 0 && position < listOf(f.name, doc).size() ? position : -1;
            break;
        }
        case Encoding::Number:
        case Encoding::HexText:
        case Encoding::FreeText:
            doc.*f.text = text;
            break;
        }
    }
    // The stored payload is never trusted: it always follows band and data rate.
    doc.LoRa_Payload_Size = QString::number(LoRaBands::Find_Max_PayLoad(doc.LoRa_RF_Band, doc.LoRa_DataRate));
    return doc;
}

QString elementText(const ParGenDocument& doc, const char* name)
{
    for (const Field& f : Fields) {
        if (!is(f.name, name))
            continue;
        if (f.flag)
            return doc.*f.flag ? QStringLiteral("1") : QStringLiteral("0");
        if (f.index)
            return QString::number(doc.*f.index);
        return doc.*f.text;
    }
    // An unknown name gives an empty text.
    return {};
}

void setElementText(ParGenDocument& doc, const char* name, const QString& text)
{
    // An unknown name leaves the document untouched.
    for (const Field& f : Fields) {
        if (!is(f.name, name))
            continue;
        if (f.flag)
            doc.*f.flag = text == QLatin1String("1");
        else if (f.index)
            doc.*f.index = toInt(text, -1);
        else
            doc.*f.text = text;
        return;
    }
}

} // namespace ParGen

std::optional<QString> ParGenLoad::stored(const QString& name) const
{
    // Gives the raw stored text, before any matching or recomputation by fromElements.
    const auto found = elements.constFind(name);
    if (found == elements.cend())
        return std::nullopt;
    return *found;
}

int ParGenLoad::storedInt(const QString& name, int fallback) const
{
    const auto found = elements.constFind(name);
    // A missing element and a non-number both give the fallback.
    return found == elements.cend() ? fallback : ParGen::toInt(*found, fallback);
}

ParGenLoad ParGen::load(const QString& path)
{
    ParGenLoad result;
    pugi::xml_document xml;
    const XmlFile::LoadResult loaded = XmlFile::load(path, xml);
    // A missing file and an unreadable one are told apart: missing sets only its flag, and failure
    // copies the error. In both cases elements stay empty and document stays default-constructed.
    if (loaded.missing) {
        result.missing = true;
        return result;
    }
    if (!loaded.ok) {
        result.error = loaded.error;
        return result;
    }
    result.wellFormed = true;
    const pugi::xml_node root = XmlFile::rootElement(xml);
    // Only direct element children of the root are read; comments and text nodes are skipped.
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const QString name = QString::fromUtf8(child.name());
        // When an element name repeats, the first one in the file wins.
        if (!result.elements.contains(name))
            result.elements.insert(name, XmlFile::text(child));
    }
    result.document = ParGen::fromElements(result.elements);
    return result;
}

QString ParGen::save(const QString& path, const ParGenDocument& doc)
{
    pugi::xml_document xml;
    pugi::xml_node root = xml.append_child(ParGen::RootName);
    // The version comment is appended to the document after the root element, so it follows the
    // root instead of sitting inside it.
    xml.append_child(pugi::node_comment).set_value(ParGen::VersionComment);
    for (const ParGen::Element& e : ParGen::elements())
        root.append_child(e.name).text().set(ParGen::elementText(doc, e.name).toUtf8().constData());
    QString error;
    // The returned text is whatever XmlFile::save placed in error.
    XmlFile::save(path, xml, &error);
    return error;
}
