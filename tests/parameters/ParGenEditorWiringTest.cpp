// The editor's table of which element of the parameter document each control
// shows and writes back: it holds every element once, and the editor fills
// and reads the controls by it. The document below holds in every element a
// value that differs from the element's default and from every other
// element's value, so a control read from or written to another element than
// its own shows or saves a value that gives it away.

#include "parameters/ParGenDocument.h"
#include "parameters/ui/CollapsiblePanel.h"
#include "parameters/ui/UParGen.h"
#include "support/TestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

struct Element {
    const char* name;
    QString stored; // the text written to the document
    QWidget* control; // the control that shows it
    bool byPosition = false; // a list stored as the position of its item, not the item's text
};

// What a control shows, in the form its element stores it.
QString shown(const Element& e)
{
    if (const auto* edit = qobject_cast<QLineEdit*>(e.control))
        return edit->text();
    if (const auto* box = qobject_cast<QCheckBox*>(e.control))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const auto* list = qobject_cast<QComboBox*>(e.control);
    return e.byPosition ? QString::number(list->currentIndex()) : list->currentText();
}

// This model has no Wi-Fi: whatever the document says, the editor shows and writes the tick clear.
QString shownAndSaved(const Element& e)
{
    return QLatin1String(e.name) == QLatin1String("Eth_Conn_DHCP_WiFi") ? QStringLiteral("0") : e.stored;
}

QByteArray documentBytes(const std::vector<Element>& elements)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Par_Gen>\n";
    for (const Element& e : elements)
        xml += QByteArray("  <") + e.name + ">" + e.stored.toUtf8() + "</" + e.name + ">\n";
    return xml + "</Par_Gen>\n";
}

struct ParGenEditorWiring : ::testing::Test {
    TestApp app;
    TFParGen* w = nullptr;

    void SetUp() override
    {
        app.start();
        ASSERT_TRUE(app.openNewConfiguration(QStringLiteral("Wired")));
        w = app.windows->parGen();
    }

    // Every element with the editor's control for it, in the editor's order.
    std::vector<Element> allDifferentDocument() const
    {
        const std::pair<const char*, const char*> stored[] = {
            { "Eth_Conn_Device_Name", "Pump House West" },
            { "Eth_Conn_DHCP_Cable", "1" },
            { "Eth_Conn_DHCP_WiFi", "1" },
            { "Eth_Conn_Enable_DNS", "1" },
            { "Eth_Conn_Primary_DNS1", "11" },
            { "Eth_Conn_Primary_DNS2", "12" },
            { "Eth_Conn_Primary_DNS3", "13" },
            { "Eth_Conn_Primary_DNS4", "14" },
            { "Eth_Conn_Secondary_DNS1", "15" },
            { "Eth_Conn_Secondary_DNS2", "16" },
            { "Eth_Conn_Secondary_DNS3", "17" },
            { "Eth_Conn_Secondary_DNS4", "18" },
            { "LoRa_RF_Band", "AU915" },
            { "LoRa_Network_Type", "Public" },
            { "LoRa_Adaptive_DataRate", "1" },
            { "LoRa_DataRate", "3  - LoRa: SF9/125kHz 1760 [bit/s]" },
            { "LoRa_Transmission_Type", "Confirmed" },
            // The largest payload of that band and data rate: the editor always shows that one.
            { "LoRa_Payload_Size", "115" },
            { "LoRa_Activation_Method", "Over-the-Air Activation [OTAA]" },
            { "LoRa_Device_Address", "26011B3C" },
            { "LoRa_JoinEUI", "70B3D57ED0001234" },
            { "LoRa_Network_Session_Key", "0A1B2C3D4E5F60718293A4B5C6D7E8F9" },
            { "LoRa_Application_Session_Key", "F9E8D7C6B5A4938271605F4E3D2C1B0A" },
            { "LoRa_Application_Key", "00112233445566778899AABBCCDDEEFF" },
            { "LoRa_FPort", "Variable" },
            { "LoRa_Frequency_SubBand", "4" },
            { "LoRa_LNCHECK", "19" },
            { "Ethernet_IP1", "21" },
            { "Ethernet_IP2", "22" },
            { "Ethernet_IP3", "23" },
            { "Ethernet_IP4", "24" },
            { "Ethernet_SM1", "25" },
            { "Ethernet_SM2", "26" },
            { "Ethernet_SM3", "27" },
            { "Ethernet_SM4", "28" },
            { "Ethernet_GAT1", "29" },
            { "Ethernet_GAT2", "30" },
            { "Ethernet_GAT3", "31" },
            { "Ethernet_GAT4", "32" },
            { "Ethernet_EN_GAT", "1" },
            { "BACnet_Type", "1" },
            { "BACnet_IP1", "41" },
            { "BACnet_IP2", "42" },
            { "BACnet_IP3", "43" },
            { "BACnet_IP4", "44" },
            { "BACnet_SM1", "45" },
            { "BACnet_SM2", "46" },
            { "BACnet_SM3", "47" },
            { "BACnet_SM4", "48" },
            { "BACnet_GAT1", "49" },
            { "BACnet_GAT2", "50" },
            { "BACnet_GAT3", "51" },
            { "BACnet_GAT4", "52" },
            { "BACnet_EN_GAT", "1" },
            { "BACnet_PORT", "47809" },
            { "BACnet_NAME_STA", "northgate" },
            { "BACnet_DEV_IDE", "4001" },
            { "BACnet_Ser_Baudrate", "5" },
            { "BACnet_Ser_Parity", "2" },
            { "BACnet_Ser_ID", "53" },
            { "BACnet_Ser_NAME_STA", "southgate" },
            { "BACnet_Ser_Max_Master", "54" },
            { "BACnet_Ser_Max_Info_Frames", "55" },
            { "BACnet_Ser_DEV_IDE", "4002" },
            { "BACnet_Ser_Network", "4003" },
            { "BACnet_Desc_Chars_Limit", "1" },
        };
        std::vector<Element> out;
        for (const TFParGen::Binding& b : w->bindings()) {
            const auto value = std::ranges::find_if(
                stored, [&b](const auto& s) { return std::strcmp(s.first, b.element) == 0; });
            out.push_back({ b.element,
                value == std::end(stored) ? QStringLiteral("(no value)") : QString::fromUtf8(value->second),
                b.control, b.encoding == ParGen::Encoding::ItemIndex });
        }
        return out;
    }
};

} // namespace

TEST_F(ParGenEditorWiring, EveryControlShowsAndSavesItsOwnElement)
{
    const std::vector<Element> document = allDifferentDocument();

    // The table is only as strong as its values: one row per element, no
    // default, and no value shared but the ticks, which all read "1".
    QStringList names;
    for (const ParGen::Element& e : ParGen::elements())
        names.append(QLatin1String(e.name));
    QStringList tableNames;
    QSet<QString> values;
    for (const Element& e : document) {
        tableNames.append(QLatin1String(e.name));
        EXPECT_NE(ParGen::elementText(ParGenDocument {}, e.name), e.stored) << e.name;
        if (!qobject_cast<QCheckBox*>(e.control)) {
            EXPECT_FALSE(values.contains(e.stored)) << e.name;
            values.insert(e.stored);
        }
    }
    ASSERT_EQ(tableNames, names);

    // Each element has a control of its own, of the kind its values need, in
    // the panel of its group; an address octet is the box of the same number.
    const std::pair<const char*, CollapsiblePanel*> panels[] = {
        { "Eth_Conn_", w->CP_Ethernet_Connection },
        { "LoRa_", w->CP_LoRa },
        { "BACnet_", w->CP_BACnet_Slave },
        { "Ethernet_", w->CP_Ethernet },
    };
    std::set<QWidget*> controls;
    for (const TFParGen::Binding& b : w->bindings()) {
        const auto panel = std::ranges::find_if(panels,
            [&b](const auto& p) { return QLatin1String(b.element).startsWith(QLatin1String(p.first)); });
        ASSERT_NE(panel, std::end(panels)) << b.element;
        EXPECT_TRUE(panel->second->isAncestorOf(b.control)) << b.element;
        EXPECT_TRUE(controls.insert(b.control).second) << b.element;
        const bool list
            = b.encoding == ParGen::Encoding::ItemText || b.encoding == ParGen::Encoding::ItemIndex;
        EXPECT_EQ(qobject_cast<QCheckBox*>(b.control) != nullptr, b.encoding == ParGen::Encoding::Flag)
            << b.element;
        EXPECT_EQ(qobject_cast<QComboBox*>(b.control) != nullptr, list) << b.element;
        const QChar last = QLatin1String(b.element).back();
        if (last.isDigit()) {
            EXPECT_TRUE(b.control->objectName().endsWith(last)) << b.element;
        }
    }

    // The document as it is, then with each tick cleared in turn, so that
    // two ticks wired to each other's element differ in one of the runs.
    struct Run {
        std::string cleared;
        std::vector<Element> elements;
    };
    std::vector<Run> runs = { { "nothing", document } };
    for (size_t i = 0; i < document.size(); ++i) {
        if (qobject_cast<QCheckBox*>(document[i].control)
            && shownAndSaved(document[i]) == QLatin1String("1")) {
            runs.push_back({ document[i].name, document });
            runs.back().elements[i].stored = QStringLiteral("0");
        }
    }

    const QString path = app.state.parGenPath();
    for (const Run& run : runs) {
        SCOPED_TRACE("cleared: " + run.cleared);
        const std::vector<Element>& elements = run.elements;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(documentBytes(elements));
        file.close();

        ASSERT_TRUE(w->FormShow());
        for (const Element& e : elements)
            EXPECT_EQ(shown(e), shownAndSaved(e)) << e.name << " shown";

        app.dialogs.clear();
        w->Btn_OKClick();
        EXPECT_TRUE(app.dialogs.errors().isEmpty()) << app.dialogs.errors().join('\n').toStdString();
        const ParGenLoad saved = ParGen::load(path);
        ASSERT_TRUE(saved.ok() && !saved.missing) << saved.error.toStdString();
        EXPECT_EQ(saved.elements.size(), qsizetype(elements.size()));
        for (const Element& e : elements)
            EXPECT_EQ(
                saved.stored(QLatin1String(e.name)).value_or(QStringLiteral("(missing)")), shownAndSaved(e))
                << e.name << " saved";
    }
}
