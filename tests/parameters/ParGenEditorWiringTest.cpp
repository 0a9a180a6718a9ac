// Which element of the parameter document each control of the editor shows,
// and which element it writes back. The document below holds in every
// element a value that differs from the element's default and from every
// other element's value, so a control read from or written to the wrong
// element shows or saves a value that gives it away.

#include "parameters/ParGenDocument.h"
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

    // Every element with its control, in document order.
    std::vector<Element> allDifferentDocument() const
    {
        return {
            { "Eth_Conn_Device_Name", "Pump House West", w->E_EthConn_Device_Name },
            { "Eth_Conn_DHCP_Cable", "1", w->CB_EthConn_En_DHCP_Cable },
            { "Eth_Conn_DHCP_WiFi", "1", w->CB_EthConn_En_DHCP_WiFi },
            { "Eth_Conn_Enable_DNS", "1", w->CB_EthConn_Enable_DNS },
            { "Eth_Conn_Primary_DNS1", "11", w->E_EthConn_Pri_DNS_IP[0] },
            { "Eth_Conn_Primary_DNS2", "12", w->E_EthConn_Pri_DNS_IP[1] },
            { "Eth_Conn_Primary_DNS3", "13", w->E_EthConn_Pri_DNS_IP[2] },
            { "Eth_Conn_Primary_DNS4", "14", w->E_EthConn_Pri_DNS_IP[3] },
            { "Eth_Conn_Secondary_DNS1", "15", w->E_EthConn_Sec_DNS_IP[0] },
            { "Eth_Conn_Secondary_DNS2", "16", w->E_EthConn_Sec_DNS_IP[1] },
            { "Eth_Conn_Secondary_DNS3", "17", w->E_EthConn_Sec_DNS_IP[2] },
            { "Eth_Conn_Secondary_DNS4", "18", w->E_EthConn_Sec_DNS_IP[3] },
            { "LoRa_RF_Band", "AU915", w->CB_LoRa_RF_Band },
            { "LoRa_Network_Type", "Public", w->CB_LoRa_Network_Type },
            { "LoRa_Adaptive_DataRate", "1", w->CB_LoRa_Adaptive_DataRate },
            { "LoRa_DataRate", "3  - LoRa: SF9/125kHz 1760 [bit/s]", w->CB_LoRa_DataRate },
            { "LoRa_Transmission_Type", "Confirmed", w->CB_LoRa_Transmission_Type },
            // The largest payload of that band and data rate: the editor always shows that one.
            { "LoRa_Payload_Size", "115", w->E_LoRa_Payload_Size },
            { "LoRa_Activation_Method", "Over-the-Air Activation [OTAA]", w->CB_LoRa_Activation_Method },
            { "LoRa_Device_Address", "26011B3C", w->E_LoRa_Device_Address },
            { "LoRa_JoinEUI", "70B3D57ED0001234", w->E_LoRa_JoinEUI },
            { "LoRa_Network_Session_Key", "0A1B2C3D4E5F60718293A4B5C6D7E8F9", w->E_LoRa_Network_Session_Key },
            { "LoRa_Application_Session_Key", "F9E8D7C6B5A4938271605F4E3D2C1B0A",
                w->E_LoRa_Application_Session_Key },
            { "LoRa_Application_Key", "00112233445566778899AABBCCDDEEFF", w->E_LoRa_Application_Key },
            { "LoRa_FPort", "Variable", w->CB_LoRa_FPort },
            { "LoRa_Frequency_SubBand", "4", w->CB_LoRa_FrequencySubBand },
            { "LoRa_LNCHECK", "19", w->E_LoRa_LNCHECK },
            { "Ethernet_IP1", "21", w->E_Ethernet_IP[0] },
            { "Ethernet_IP2", "22", w->E_Ethernet_IP[1] },
            { "Ethernet_IP3", "23", w->E_Ethernet_IP[2] },
            { "Ethernet_IP4", "24", w->E_Ethernet_IP[3] },
            { "Ethernet_SM1", "25", w->E_Ethernet_SM[0] },
            { "Ethernet_SM2", "26", w->E_Ethernet_SM[1] },
            { "Ethernet_SM3", "27", w->E_Ethernet_SM[2] },
            { "Ethernet_SM4", "28", w->E_Ethernet_SM[3] },
            { "Ethernet_GAT1", "29", w->E_Ethernet_GAT[0] },
            { "Ethernet_GAT2", "30", w->E_Ethernet_GAT[1] },
            { "Ethernet_GAT3", "31", w->E_Ethernet_GAT[2] },
            { "Ethernet_GAT4", "32", w->E_Ethernet_GAT[3] },
            { "Ethernet_EN_GAT", "1", w->CB_Ethernet_En_GAT },
            { "BACnet_Type", "1", w->CB_BACnet_Slave_Type, true },
            { "BACnet_IP1", "41", w->E_BACnet_IP_Slave_IP[0] },
            { "BACnet_IP2", "42", w->E_BACnet_IP_Slave_IP[1] },
            { "BACnet_IP3", "43", w->E_BACnet_IP_Slave_IP[2] },
            { "BACnet_IP4", "44", w->E_BACnet_IP_Slave_IP[3] },
            { "BACnet_SM1", "45", w->E_BACnet_IP_Slave_SM[0] },
            { "BACnet_SM2", "46", w->E_BACnet_IP_Slave_SM[1] },
            { "BACnet_SM3", "47", w->E_BACnet_IP_Slave_SM[2] },
            { "BACnet_SM4", "48", w->E_BACnet_IP_Slave_SM[3] },
            { "BACnet_GAT1", "49", w->E_BACnet_IP_Slave_GAT[0] },
            { "BACnet_GAT2", "50", w->E_BACnet_IP_Slave_GAT[1] },
            { "BACnet_GAT3", "51", w->E_BACnet_IP_Slave_GAT[2] },
            { "BACnet_GAT4", "52", w->E_BACnet_IP_Slave_GAT[3] },
            { "BACnet_EN_GAT", "1", w->CB_BACnet_IP_Slave_GAT },
            { "BACnet_PORT", "47809", w->E_BACnet_IP_Slave_Port },
            { "BACnet_NAME_STA", "northgate", w->E_BACnet_IP_Slave_Device_Name },
            { "BACnet_DEV_IDE", "4001", w->E_BACnet_IP_Slave_Device_Identifier },
            { "BACnet_Ser_Baudrate", "5", w->CB_BACnet_MSTP_Slave_Baudrate, true },
            { "BACnet_Ser_Parity", "2", w->CB_BACnet_MSTP_Slave_Parity, true },
            { "BACnet_Ser_ID", "53", w->E_BACnet_MSTP_Slave_MAC_Address },
            { "BACnet_Ser_NAME_STA", "southgate", w->E_BACnet_MSTP_Slave_Device_Name },
            { "BACnet_Ser_Max_Master", "54", w->E_BACnet_MSTP_Slave_Max_Master },
            { "BACnet_Ser_Max_Info_Frames", "55", w->E_BACnet_MSTP_Slave_Max_Info_Frame },
            { "BACnet_Ser_DEV_IDE", "4002", w->E_BACnet_MSTP_Slave_Device_Instance },
            { "BACnet_Ser_Network", "4003", w->E_BACnet_MSTP_Slave_Network },
            { "BACnet_Desc_Chars_Limit", "1", w->CB_BACnet_Slave_Desc_32_Chars },
        };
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
