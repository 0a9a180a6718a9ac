/*
 * Tests how ParGen reads and writes the parameter document: the save and load round trip, setting
 * elements from their text, the file layout, missing, foreign, damaged and unwritable files, how
 * each kind of stored text is read, and the one integer parser. Each test works in its own
 * temporary folder. ParGen::load returns a ParGenLoad holding the parsed document, the raw element
 * texts by name, a missing flag and an error. everythingChanged gives a document where each value
 * differs from its default, so an element that is lost or read into the wrong field shows up when
 * documents are compared.
 */
#include "parameters/ParGenDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QStringPrinter.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>

namespace {

// The QTemporaryDir member removes the folder and its files when the Folder goes away; path names
// a file inside it.
struct Folder {
    QTemporaryDir dir;
    QString path(const char* name = "ParGen.xml") const
    {
        return QDir(dir.path()).filePath(QString::fromLatin1(name));
    }
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
    // failed open.
    void write(const QByteArray& bytes, const char* name = "ParGen.xml") const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as empty bytes, so comparisons fail instead of the test
    // stopping.
    QByteArray read(const char* name = "ParGen.xml") const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Uses EXPECT rather than ASSERT so the caller still gets a document to compare when loading
// reports a problem.
ParGenDocument loadFrom(const Folder& folder, const QByteArray& content)
{
    folder.write(content);
    const ParGenLoad load = ParGen::load(folder.path());
    EXPECT_TRUE(load.ok()) << load.error.toStdString();
    EXPECT_FALSE(load.missing);
    return load.document;
}

// A document where every value differs from its default.
ParGenDocument everythingChanged()
{
    ParGenDocument d;
    // Surrounding spaces and the XML special characters <, >, & and " test that save escapes the
    // text and load keeps it exactly, spaces included.
    d.Eth_Conn_Device_Name = QStringLiteral("  gw <north> & \"east\" ");
    d.Eth_Conn_DHCP_Cable = true;
    d.Eth_Conn_Enable_DNS = true;
    d.Eth_Conn_Primary_DNS1 = QStringLiteral("1");
    d.Eth_Conn_Primary_DNS2 = QStringLiteral("1");
    d.Eth_Conn_Primary_DNS3 = QStringLiteral("1");
    // Out-of-range and non-numeric octets are kept as written: saving and loading do not validate.
    d.Eth_Conn_Primary_DNS4 = QStringLiteral("300");
    d.Eth_Conn_Secondary_DNS1 = QStringLiteral("9");
    d.Eth_Conn_Secondary_DNS2 = QStringLiteral("9");
    d.Eth_Conn_Secondary_DNS3 = QStringLiteral("9");
    d.Eth_Conn_Secondary_DNS4 = QStringLiteral("abc");
    d.LoRa_RF_Band = QStringLiteral("US915");
    d.LoRa_Network_Type = QStringLiteral("Public");
    d.LoRa_Adaptive_DataRate = true;
    // US915's own spelling of item 8, whose limit is 33 bytes; the payload below matches it,
    // because loading replaces the stored payload with the limit of band and data rate.
    d.LoRa_DataRate = QStringLiteral("8  -\tLoRa: SF12/500kHz 980 [bit/s]");
    d.LoRa_Transmission_Type = QStringLiteral("Confirmed");
    d.LoRa_Payload_Size = QStringLiteral("33");
    d.LoRa_Activation_Method = QStringLiteral("Over-the-Air Activation [OTAA]");
    d.LoRa_Device_Address = QStringLiteral("26011BDA");
    d.LoRa_JoinEUI = QStringLiteral("70B3D57ED0000001");
    d.LoRa_Network_Session_Key = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    d.LoRa_Application_Session_Key = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
    d.LoRa_Application_Key = QStringLiteral("00112233445566778899AABBCCDDEEFF");
    d.LoRa_FPort = QStringLiteral("Variable");
    // Sub-band "2" is kept because loading matches list texts, and an unknown one reads as empty,
    // as the encoding test shows.
    d.LoRa_Frequency_SubBand = QStringLiteral("2");
    d.LoRa_LNCHECK = QStringLiteral("60");
    d.Ethernet_IP1 = QStringLiteral("10");
    d.Ethernet_IP2 = QStringLiteral("1");
    d.Ethernet_IP3 = QStringLiteral("2");
    d.Ethernet_IP4 = QStringLiteral("3");
    d.Ethernet_SM1 = QStringLiteral("255");
    d.Ethernet_SM2 = QStringLiteral("255");
    d.Ethernet_SM3 = QStringLiteral("0");
    d.Ethernet_SM4 = QStringLiteral("0");
    d.Ethernet_GAT1 = QStringLiteral("10");
    d.Ethernet_GAT2 = QStringLiteral("1");
    d.Ethernet_GAT3 = QStringLiteral("2");
    d.Ethernet_GAT4 = QStringLiteral("254");
    d.Ethernet_EN_GAT = true;
    // MS/TP is selected while BACnet/IP values are also set: both sets are written whatever the
    // type.
    d.BACnet_Type = 1;
    d.BACnet_IP1 = QStringLiteral("172");
    d.BACnet_IP2 = QStringLiteral("16");
    d.BACnet_IP3 = QStringLiteral("5");
    d.BACnet_IP4 = QStringLiteral("6");
    d.BACnet_SM1 = QStringLiteral("255");
    d.BACnet_SM2 = QStringLiteral("240");
    d.BACnet_SM3 = QStringLiteral("0");
    d.BACnet_SM4 = QStringLiteral("0");
    d.BACnet_GAT1 = QStringLiteral("172");
    d.BACnet_GAT2 = QStringLiteral("16");
    d.BACnet_GAT3 = QStringLiteral("0");
    d.BACnet_GAT4 = QStringLiteral("1");
    d.BACnet_EN_GAT = true;
    d.BACnet_PORT = QStringLiteral("47809");
    d.BACnet_NAME_STA = QStringLiteral("ipname");
    d.BACnet_DEV_IDE = QStringLiteral("4194303");
    // Baudrate and parity are list indexes, stored as numbers rather than item texts.
    d.BACnet_Ser_Baudrate = 5;
    d.BACnet_Ser_Parity = 2;
    d.BACnet_Ser_ID = QStringLiteral("127");
    d.BACnet_Ser_NAME_STA = QStringLiteral("mstpname");
    d.BACnet_Ser_Max_Master = QStringLiteral("127");
    d.BACnet_Ser_Max_Info_Frames = QStringLiteral("100");
    d.BACnet_Ser_DEV_IDE = QStringLiteral("77");
    d.BACnet_Ser_Network = QStringLiteral("65534");
    d.BACnet_Desc_Chars_Limit = true;
    return d;
}

QByteArray table(const QByteArray& root, const QByteArray& children)
{
    return "<" + root + ">" + children + "</" + root + ">";
}

} // namespace

TEST(ParGenDocument, SavedDocumentReadsBackUnchanged)
{
    Folder folder;
    const ParGenDocument original = everythingChanged();
    // An empty string from save means success; otherwise it holds the reason.
    ASSERT_EQ(ParGen::save(folder.path(), original), QString());

    const ParGenLoad load = ParGen::load(folder.path());
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.document, original);
    // stored returns the raw text read from the file, here keeping the two spaces and the tab.
    EXPECT_EQ(load.stored("LoRa_DataRate"), QStringLiteral("8  -\tLoRa: SF12/500kHz 980 [bit/s]"));
    EXPECT_EQ(load.stored("Eth_Conn_Device_Name"), original.Eth_Conn_Device_Name);
}

TEST(ParGenDocument, EachElementIsSetFromTheTextItIsWrittenAs)
{
    // Element by element from the defaults, every value differing from its default.
    const ParGenDocument changed = everythingChanged();
    ParGenDocument copy;
    // Copying every element's text into a default document and comparing shows that elementText
    // and setElementText undo each other for each element.
    for (const ParGen::Element& e : ParGen::elements())
        ParGen::setElementText(copy, e.name, ParGen::elementText(changed, e.name));
    EXPECT_EQ(copy, changed);

    // The text as it is: only "1" ticks a flag, an index is a number or none, no list is matched.
    const struct {
        const char* name;
        const char* text;
        const char* reads;
    } cases[] = {
        { "Eth_Conn_DHCP_Cable", "Y", "0" },
        { "BACnet_Type", "-1", "-1" },
        { "BACnet_Ser_Parity", "EVEN", "-1" },
        { "LoRa_RF_Band", "nowhere", "nowhere" },
    };
    for (const auto& c : cases) {
        ParGenDocument d = changed;
        ParGen::setElementText(d, c.name, QString::fromLatin1(c.text));
        EXPECT_EQ(ParGen::elementText(d, c.name), QString::fromLatin1(c.reads)) << c.name;
    }
    ParGenDocument unknown = changed;
    // An element name this model lacks leaves the document unchanged.
    ParGen::setElementText(unknown, "LoRa_Nothing", QStringLiteral("1"));
    EXPECT_EQ(unknown, changed);
}

TEST(ParGenDocument, FileHasRootThenVersionCommentAndAllElementsInOrder)
{
    Folder folder;
    ASSERT_EQ(ParGen::save(folder.path(), ParGenDocument {}), QString());
    const QByteArray bytes = folder.read();
    // The root element is the first thing in the file, with no XML declaration before it.
    EXPECT_TRUE(bytes.startsWith("<Par_Gen>")) << bytes.left(40).toStdString();
    EXPECT_FALSE(bytes.contains("<?xml"));

    pugi::xml_document xml;
    ASSERT_TRUE(
        xml.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_comments));
    const pugi::xml_node root = xml.first_child();
    EXPECT_STREQ(root.name(), "Par_Gen");
    // Exactly one node follows the root, and it is a comment.
    ASSERT_EQ(root.next_sibling().type(), pugi::node_comment);
    EXPECT_STREQ(root.next_sibling().value(), "SW_VERSION = 1.001");
    EXPECT_FALSE(root.next_sibling().next_sibling());

    std::vector<std::string> written;
    for (const pugi::xml_node child : root.children())
        written.push_back(child.name());
    std::vector<std::string> expected;
    for (const ParGen::Element& e : ParGen::elements())
        expected.push_back(e.name);
    // All 66 elements are written, in the order ParGen::elements gives them.
    ASSERT_EQ(written.size(), 66u);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(expected.front(), "Eth_Conn_Device_Name");
    EXPECT_EQ(expected.back(), "BACnet_Desc_Chars_Limit");

    // Flags and list positions in their stored form; Wi-Fi DHCP always clear.
    EXPECT_STREQ(root.child_value("Eth_Conn_DHCP_WiFi"), "0");
    // The default baud rate is written as its index, 3.
    EXPECT_STREQ(root.child_value("BACnet_Ser_Baudrate"), "3");
    // The default data rate is written as its full item text, tab included.
    EXPECT_STREQ(root.child_value("LoRa_DataRate"), "6\t- LoRa: SF7/250kHz 11000 [bit/s]");
}

TEST(ParGenDocument, NoFileGivesTheNewConfiguration)
{
    Folder folder;
    // A missing file is not an error: load reports it through missing and returns the defaults
    // with no stored texts.
    const ParGenLoad load = ParGen::load(folder.path());
    EXPECT_TRUE(load.ok());
    EXPECT_TRUE(load.missing);
    EXPECT_TRUE(load.elements.isEmpty());
    EXPECT_EQ(load.document, ParGenDocument {});
    EXPECT_EQ(load.document.LoRa_RF_Band, "AS923");
    EXPECT_EQ(load.document.LoRa_DataRate, "6\t- LoRa: SF7/250kHz 11000 [bit/s]");
    EXPECT_EQ(load.document.LoRa_Payload_Size, "230");
    EXPECT_EQ(load.document.BACnet_Ser_Baudrate, 3);
    EXPECT_EQ(load.document.Eth_Conn_Secondary_DNS3, "4");
}

TEST(ParGenDocument, ElementsAreFoundByNameUnderWhateverRoot)
{
    Folder folder;
    // Another order, another root name, elements of other models, a duplicate
    // (the first one counts).
    const ParGenDocument doc = loadFrom(folder,
        table("Something_Else",
            "<BACnet_Type>1</BACnet_Type>"
            "<Modbus_Slave_ID>7</Modbus_Slave_ID>"
            "<BACnet_Ser_Network>12</BACnet_Ser_Network>"
            "<LoRa_DataRate>3 -\tLoRa: SF9/125kHz 1760 [bit/s]</LoRa_DataRate>"
            "<LoRa_RF_Band>EU868</LoRa_RF_Band>"
            "<BACnet_Ser_Network>13</BACnet_Ser_Network>"
            "<LoRa_Transmit_Interval>600</LoRa_Transmit_Interval>"));
    EXPECT_EQ(doc.BACnet_Type, 1);
    // The first of the two BACnet_Ser_Network elements is taken: 12, not 13.
    EXPECT_EQ(doc.BACnet_Ser_Network, "12");
    EXPECT_EQ(doc.LoRa_RF_Band, "EU868");
    EXPECT_EQ(doc.LoRa_DataRate, "3 -\tLoRa: SF9/125kHz 1760 [bit/s]");
    // The file has no payload, yet it reads as 115, EU868's limit for item 3, since loading
    // derives it from band and data rate.
    EXPECT_EQ(doc.LoRa_Payload_Size, "115");
    // Everything not in the file keeps its own default.
    EXPECT_EQ(doc.BACnet_PORT, "47808");
    EXPECT_EQ(doc.Ethernet_IP4, "10");

    const ParGenLoad load = ParGen::load(folder.path());
    // Elements this model does not use are still kept by name among the stored texts.
    EXPECT_EQ(load.stored("LoRa_Transmit_Interval"), QStringLiteral("600"));
    EXPECT_EQ(load.stored("Modbus_Slave_ID"), QStringLiteral("7"));
    EXPECT_FALSE(load.stored("BACnet_PORT").has_value());
    // storedInt gives the fallback when the element is absent or its text is not an integer, as
    // for the data rate below.
    EXPECT_EQ(load.storedInt("LoRa_Transmit_Interval", 1), 600);
    EXPECT_EQ(load.storedInt("BACnet_PORT", 0), 0);
    EXPECT_EQ(load.storedInt("LoRa_DataRate", 0), 0);

    // Saving writes this model's elements only.
    ASSERT_EQ(ParGen::save(folder.path(), doc), QString());
    // Foreign elements are dropped on save, while a reload gives the same document.
    EXPECT_FALSE(folder.read().contains("Modbus_Slave_ID"));
    EXPECT_EQ(ParGen::load(folder.path()).document, doc);
}

TEST(ParGenDocument, TheRootIsTheFirstElementWhateverStandsBeforeIt)
{
    const QByteArray elements = "<BACnet_Type>1</BACnet_Type><LoRa_RF_Band>EU868</LoRa_RF_Band>";
    Folder plainFolder;
    const ParGenDocument plain = loadFrom(plainFolder, table("Par_Gen", elements));
    EXPECT_EQ(plain.BACnet_Type, 1);
    EXPECT_EQ(plain.LoRa_RF_Band, QStringLiteral("EU868"));
    // A declaration, a comment or a processing instruction before the root do not change what is
    // read.
    const QByteArray cases[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + table("Par_Gen", elements),
        "<?xml version=\"1.0\"?>\n<!--SW_VERSION = 1.001-->\n<?tool x?>\n" + table("Par_Gen", elements),
    };
    for (const QByteArray& content : cases) {
        SCOPED_TRACE(content.toStdString());
        Folder folder;
        EXPECT_EQ(loadFrom(folder, content), plain);
    }

    // No element at all: refused with the parser's position, the file untouched.
    Folder folder;
    // Only a declaration and a comment: there is no root element at all.
    const QByteArray onlyComment = "<?xml version=\"1.0\"?>\n<!-- c -->\n";
    folder.write(onlyComment);
    const ParGenLoad load = ParGen::load(folder.path());
    EXPECT_FALSE(load.ok());
    // The error carries the parser's own message with the offset.
    EXPECT_TRUE(load.error.contains(QLatin1String("No document element found at offset")))
        << load.error.toStdString();
    // A failed load leaves the file as it was.
    EXPECT_EQ(folder.read(), onlyComment);
}

TEST(ParGenDocument, StoredTextsAreInterpretedByEncoding)
{
    struct Case {
        QByteArray children;
        std::function<void(const ParGenDocument&)> check;
    };
    const Case cases[] = {
        // Flags: only exactly "1" is set.
        { "<Eth_Conn_DHCP_Cable>true</Eth_Conn_DHCP_Cable><Eth_Conn_Enable_DNS>01</Eth_Conn_Enable_DNS>"
          "<Ethernet_EN_GAT> 1</Ethernet_EN_GAT><BACnet_EN_GAT>1</BACnet_EN_GAT>",
            [](const ParGenDocument& d) {
                // "true", "01" and " 1" all leave a flag clear; only the exact "1" sets it.
                EXPECT_FALSE(d.Eth_Conn_DHCP_Cable);
                EXPECT_FALSE(d.Eth_Conn_Enable_DNS);
                EXPECT_FALSE(d.Ethernet_EN_GAT);
                EXPECT_TRUE(d.BACnet_EN_GAT);
            } },
        // Wi-Fi DHCP is never read.
        { "<Eth_Conn_DHCP_WiFi>1</Eth_Conn_DHCP_WiFi>",
            [](const ParGenDocument& d) { EXPECT_FALSE(d.Eth_Conn_DHCP_WiFi); } },
        // Item indexes: missing keeps the element's default (57600, not the last
        // item), not a number too; a number outside the list means no selection.
        { "<BACnet_Ser_Parity>x</BACnet_Ser_Parity><BACnet_Type>7</BACnet_Type>",
            [](const ParGenDocument& d) {
                EXPECT_EQ(d.BACnet_Ser_Baudrate, 3);
                // A parity that is not a number keeps the element's default 0, while the same text
                // given through setElementText becomes -1.
                EXPECT_EQ(d.BACnet_Ser_Parity, 0);
                // Index 7 lies outside the type list, so there is no selection and the document is
                // not BACnet/IP.
                EXPECT_EQ(d.BACnet_Type, -1);
                EXPECT_FALSE(d.isBACnetIP());
            } },
        // Item texts: letter case aside, else no selection.
        { "<LoRa_Network_Type>public</LoRa_Network_Type><LoRa_FPort>Dynamic</LoRa_FPort>"
          "<LoRa_Frequency_SubBand>9</LoRa_Frequency_SubBand>",
            [](const ParGenDocument& d) {
                // A match that ignores case is stored in the list's own spelling; a text not in
                // the list reads as empty.
                EXPECT_EQ(d.LoRa_Network_Type, "Public");
                EXPECT_EQ(d.LoRa_FPort, "");
                EXPECT_EQ(d.LoRa_Frequency_SubBand, "");
            } },
        // Numbers and texts are taken unchanged, out of range or not.
        { "<BACnet_PORT>99999</BACnet_PORT><BACnet_NAME_STA>Dev-1</BACnet_NAME_STA><LoRa_JoinEUI>zz</"
          "LoRa_JoinEUI>",
            [](const ParGenDocument& d) {
                // No range or character checks apply on load; ParGen::check deals with these.
                EXPECT_EQ(d.BACnet_PORT, "99999");
                EXPECT_EQ(d.BACnet_NAME_STA, "Dev-1");
                EXPECT_EQ(d.LoRa_JoinEUI, "zz");
            } },
        // The stored payload is replaced by the band's maximum.
        { "<LoRa_Payload_Size>999</LoRa_Payload_Size>",
            [](const ParGenDocument& d) {
                // With no band or data rate in the file the band is AS923 and the data rate its
                // first item, not the default item 6, and payload 999 becomes that item's 59.
                EXPECT_EQ(d.LoRa_DataRate, "0\t- LoRa: SF12/125kHz 250 [bit/s]");
                EXPECT_EQ(d.LoRa_Payload_Size, "59");
            } },
        // Another band's spelling of a data rate: the band's first item.
        { "<LoRa_RF_Band>EU868</LoRa_RF_Band><LoRa_DataRate>2\t- LoRa: SF10/125kHz 980 "
          "[bit/s]</LoRa_DataRate>"
          "<LoRa_Payload_Size>999</LoRa_Payload_Size>",
            [](const ParGenDocument& d) {
                // EU868 does not list AS923's spelling, so its first item is taken and the payload
                // becomes that item's 51.
                EXPECT_EQ(d.LoRa_DataRate, "0 -\tLoRa: SF12/125kHz 250 [bit/s]");
                EXPECT_EQ(d.LoRa_Payload_Size, "51");
            } },
        // An unknown band leaves band and data rate empty, and the payload 0.
        { "<LoRa_RF_Band>CN470</LoRa_RF_Band>",
            [](const ParGenDocument& d) {
                EXPECT_EQ(d.LoRa_RF_Band, "");
                EXPECT_EQ(d.LoRa_DataRate, "");
                // An unknown band has no items, so the payload limit found is 0.
                EXPECT_EQ(d.LoRa_Payload_Size, "0");
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children.toStdString());
        Folder folder;
        // Each case gets a fresh folder so no file carries over between cases.
        c.check(loadFrom(folder, table("Par_Gen", c.children)));
    }
}

TEST(ParGenDocument, ADamagedFileIsReportedAndLeftAlone)
{
    Folder folder;
    // LoRa_RF_Band is never closed, so the parser finds a mismatched end tag.
    const QByteArray damaged = "<Par_Gen><BACnet_Type>1</BACnet_Type><LoRa_RF_Band>EU868</Par_Gen>";
    folder.write(damaged);
    const ParGenLoad load = ParGen::load(folder.path());
    EXPECT_FALSE(load.ok());
    EXPECT_FALSE(load.missing);
    // The error names the file and includes the parser's mismatch message.
    EXPECT_TRUE(load.error.contains(folder.path())) << load.error.toStdString();
    EXPECT_TRUE(load.error.contains("mismatch", Qt::CaseInsensitive)) << load.error.toStdString();
    EXPECT_EQ(folder.read(), damaged);

    // A folder where the file should be is not a document either.
    QDir(folder.dir.path()).mkdir("Sub.xml");
    // A directory at the document's path fails to load.
    EXPECT_FALSE(ParGen::load(folder.path("Sub.xml")).ok());
}

TEST(ParGenDocument, SaveReportsWhyItCannotWrite)
{
    Folder folder;
    // The parent folder does not exist, so the file cannot be created.
    const QString error
        = ParGen::save(QDir(folder.dir.path()).filePath("missing/ParGen.xml"), ParGenDocument {});
    // The message shows the path with the platform's separators.
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators("missing/ParGen.xml"))) << error.toStdString();
}

TEST(ParGenDocument, OneIntegerConversionForEveryNumber)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        { "0", 0 },
        { "47808", 47808 },
        { "+5", 5 },
        { "-3", -3 },
        { "007", 7 },
        { "", -1 },
        { " 5", -1 },
        { "5 ", -1 },
        { "0x10", -1 },
        { "1e3", -1 },
        { "-", -1 },
        { "12a", -1 },
        { "\xd9\xa3", -1 },
        { "99999999999", -1 },
        { "4194304", 4194304 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParGen::toInt(QString::fromUtf8(c.text), -1), c.value) << c.text;
}
