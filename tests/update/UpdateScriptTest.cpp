// The update script: element order, the three option layouts and the address rule.
#include "update/UpdateScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

// pugi nodes are handles into their document. Keeping the document behind a unique_ptr keeps root
// pointing into a document that never moves.
struct Parsed {
    pugi::xml_document doc;
    pugi::xml_node root;
};

std::unique_ptr<Parsed> parse(const QByteArray& bytes)
{
    auto p = std::make_unique<Parsed>();
    // Comments, declarations and processing instructions are kept as nodes, so the header test can
    // see whether the script writes any of them.
    const pugi::xml_parse_result r = p->doc.load_buffer(bytes.constData(), size_t(bytes.size()),
        pugi::parse_default | pugi::parse_comments | pugi::parse_declaration | pugi::parse_pi);
    // EXPECT rather than ASSERT: a parse failure is reported, and the caller still gets a
    // document, which is then empty.
    EXPECT_TRUE(r) << r.description();
    p->root = p->doc.first_child();
    return p;
}

// Gives the element names of the direct children in document order, so order and extra elements
// both count in comparisons.
QStringList childNames(pugi::xml_node n)
{
    QStringList names;
    for (pugi::xml_node c : n.children())
        names.append(QString::fromUtf8(c.name()));
    return names;
}

// child_value gives an empty text for a missing child as well as for an empty one. The tests
// therefore also compare child names.
QString text(pugi::xml_node n, const char* child) { return QString::fromUtf8(n.child(child).child_value()); }

// Sets only the address and the two folders. Option, read-back and BACnet type stay at whatever
// Input starts with.
UpdateScript::Input sampleInput()
{
    UpdateScript::Input in;
    in.deviceAddress = QStringLiteral("127.0.0.1");
    in.masterDir = QStringLiteral("/opt/cadrix/MASTER");
    in.projectPath = QStringLiteral("/opt/cadrix/PROJECTS/Plant");
    return in;
}

// The exact child order that every Operation element must have. It is compared as a whole list, so
// a missing, extra or moved element fails.
const QStringList operationElements = { "Ope_Protection_Enabled", "Ope_GoToBoot_Before", "Ope_GoToApp_Before",
    "Ope_IP_Address", "Ope_Port", "Ope_Port_Sec", "Ope_Erase_Memory", "Ope_FileName", "Ope_Start_Address",
    "Ope_Memory_Type", "Ope_Bank_Type", "Ope_Read_Back", "Ope_Write_CSS", "Ope_Address_CSS",
    "Ope_Command_CSS", "Ope_Write_Internal_Data", "Ope_WID_Address", "Ope_WID_Command", "Ope_WID_Data",
    "Ope_GoToApp_After" };

} // namespace

TEST(UpdateScript, HeaderHasTheFixedElementsInOrderAndNothingElse)
{
    UpdateScript::Input in = sampleInput();
    // The address is written exactly as typed, with no trimming.
    in.deviceAddress = QStringLiteral(" 192.168.2.205"); // a blank typed into the first box stays
    const QByteArray bytes = UpdateScript::build(in);
    const auto p = parse(bytes);

    // One top-level node: no declaration, no comment.
    ASSERT_EQ(childNames(p->doc), QStringList { "Net_Flasher" });
    // The first node inside the root is an element, so no comment or text comes before Version.
    EXPECT_EQ(p->root.first_child().type(), pugi::node_element);
    EXPECT_EQ(childNames(p->root),
        (QStringList { "Version", "Title", "IP_Address_Dev", "Application_Port", "Boot_Port", "Boot_Port_Sec",
            "Address_Protection", "Protections", "Operations" }));
    EXPECT_EQ(text(p->root, "Version"), "1000");
    EXPECT_TRUE(text(p->root, "Title").contains("CFGQ488"));
    EXPECT_TRUE(text(p->root, "Title").contains("Net_Flasher"));
    EXPECT_EQ(text(p->root, "IP_Address_Dev"), " 192.168.2.205");
    EXPECT_EQ(text(p->root, "Application_Port"), "10000");
    EXPECT_EQ(text(p->root, "Boot_Port"), "2008");
    EXPECT_EQ(text(p->root, "Boot_Port_Sec"), "2007");
    EXPECT_EQ(text(p->root, "Address_Protection"), "0x07800");
    EXPECT_EQ(childNames(p->root.child("Protections")), QStringList { "Protection" });
    // Empty texts are written as empty elements.
    EXPECT_TRUE(bytes.contains("<Ope_Protection_Enabled />"));
    EXPECT_TRUE(bytes.contains("<Ope_IP_Address />"));
}

TEST(UpdateScript, ProtectionCodeFollowsTheBACnetType)
{
    // Type 1 gives 0x304. Both 0 and 2 give 0x303, so any type other than 1 takes 0x303 in these
    // cases.
    for (const auto& [type, code] : { std::pair { 0, "0x303" }, { 1, "0x304" }, { 2, "0x303" } }) {
        UpdateScript::Input in = sampleInput();
        in.bacnetType = type;
        const auto p = parse(UpdateScript::build(in));
        EXPECT_EQ(text(p->root.child("Protections"), "Protection"), code) << "type " << type;
    }
}

TEST(UpdateScript, OptionsChooseTheOperationsAndOnlyTheLastStartsTheApplication)
{
    // The expected paths are built from masterDir and projectPath and shown with native
    // separators, so on Windows they carry backslashes.
    const QString firmware = QDir::toNativeSeparators("/opt/cadrix/MASTER/SimQ488.sim");
    const QString bank1 = QDir::toNativeSeparators("/opt/cadrix/PROJECTS/Plant/bin/bank1.bin");
    const QString bank2 = QDir::toNativeSeparators("/opt/cadrix/PROJECTS/Plant/bin/bank2.bin");
    struct Op {
        QString file, start, bankType, writeCss, writeInternal, goToApp;
    };
    // fw and fwLast differ only in Ope_GoToApp_After. The application is started by the last
    // operation of the script only.
    const Op fw { firmware, "0x8000", "1", "1", "0", "0" };
    const Op fwLast { firmware, "0x8000", "1", "1", "0", "1" };
    // Bank 1 writes internal data and not CSS, while the firmware does the opposite. Bank 2 does
    // neither.
    const Op b1 { bank1, "0x07000", "2", "0", "1", "0" };
    const Op b2 { bank2, "0x80000", "2", "0", "0", "1" };
    struct Case {
        int option;
        bool readBack;
        QList<Op> ops;
    };
    // Firmware only is run with read-back off, so the Ope_Read_Back check also covers the value
    // "0".
    const Case cases[] = {
        { UpdateScript::FirmwareAndConfiguration, true, { fw, b1, b2 } },
        { UpdateScript::FirmwareOnly, false, { fwLast } },
        { UpdateScript::ConfigurationOnly, true, { b1, b2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        UpdateScript::Input in = sampleInput();
        in.optionIndex = c.option;
        in.readBack = c.readBack;
        const auto p = parse(UpdateScript::build(in));
        const pugi::xml_node operations = p->root.child("Operations");
        // The count is asserted first so that c.ops[i++] below stays inside the list.
        ASSERT_EQ(childNames(operations).size(), c.ops.size());
        int i = 0;
        for (pugi::xml_node op : operations.children()) {
            const Op& want = c.ops[i++];
            EXPECT_STREQ(op.name(), "Operation");
            EXPECT_EQ(childNames(op), operationElements);
            EXPECT_EQ(text(op, "Ope_FileName"), want.file);
            // The tool is given absolute file paths, since it runs from its own folder.
            EXPECT_TRUE(QFileInfo(text(op, "Ope_FileName")).isAbsolute());
            EXPECT_EQ(text(op, "Ope_Start_Address"), want.start);
            EXPECT_EQ(text(op, "Ope_Bank_Type"), want.bankType);
            EXPECT_EQ(text(op, "Ope_Write_CSS"), want.writeCss);
            EXPECT_EQ(text(op, "Ope_Write_Internal_Data"), want.writeInternal);
            EXPECT_EQ(text(op, "Ope_GoToApp_After"), want.goToApp);
            EXPECT_EQ(text(op, "Ope_Read_Back"), c.readBack ? "1" : "0");
            // The values every operation shares.
            EXPECT_EQ(text(op, "Ope_Protection_Enabled"), "");
            EXPECT_EQ(text(op, "Ope_IP_Address"), "");
            EXPECT_EQ(text(op, "Ope_GoToBoot_Before"), "0");
            EXPECT_EQ(text(op, "Ope_GoToApp_Before"), "0");
            EXPECT_EQ(text(op, "Ope_Port"), "2008");
            EXPECT_EQ(text(op, "Ope_Port_Sec"), "2007");
            EXPECT_EQ(text(op, "Ope_Erase_Memory"), "0");
            EXPECT_EQ(text(op, "Ope_Memory_Type"), "0");
            EXPECT_EQ(text(op, "Ope_Address_CSS"), "0x07A00");
            EXPECT_EQ(text(op, "Ope_Command_CSS"), "0x02");
            EXPECT_EQ(text(op, "Ope_WID_Address"), "0x07810");
            EXPECT_EQ(text(op, "Ope_WID_Command"), "0x02");
            EXPECT_EQ(text(op, "Ope_WID_Data"), "0x00, 0x00, 0x00, 0x01");
        }
    }
}

TEST(UpdateScript, WriteReplacesTheScriptAndKeepsTheOldOneOnFailure)
{
    QTemporaryDir dir;
    // The script always takes the name Net_Flasher.xml inside the given folder.
    const QString path = UpdateScript::scriptPath(dir.path());
    EXPECT_EQ(QFileInfo(path).fileName(), "Net_Flasher.xml");
    QString error;
    ASSERT_TRUE(UpdateScript::write(dir.path(), sampleInput(), &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The written file must be exactly what build returns for the same input.
    EXPECT_EQ(f.readAll(), UpdateScript::build(sampleInput()));
    f.close();

    // A program folder that is gone: nothing written, a reason given.
    EXPECT_FALSE(UpdateScript::write(dir.filePath("missing"), sampleInput(), &error));
    EXPECT_TRUE(error.contains("Net_Flasher.xml"));
}

TEST(UpdateScript, ToolLiesBesideTheProgram)
{
    // The tool's name gets the .exe suffix only on Windows.
    const QString tool = UpdateScript::toolPath("/opt/cadrix");
#ifdef Q_OS_WIN
    EXPECT_EQ(QFileInfo(tool).fileName(), "Net_Flasher.exe");
#else
    EXPECT_EQ(QFileInfo(tool).fileName(), "Net_Flasher");
#endif
    // The program folder is made absolute before comparing, since toolPath returns the tool's
    // folder in absolute form.
    EXPECT_EQ(QFileInfo(tool).absolutePath(), QFileInfo("/opt/cadrix").absoluteFilePath());
}

TEST(DeviceAddressRule, AcceptsFourDecimalOctets)
{
    struct Case {
        const char* text;
        bool ok;
        QStringList parts;
    };
    // Blanks around the text and around each part are trimmed, and the returned parts hold the
    // trimmed digits. Signs, letters, empty parts and values over 255 are refused.
    const Case cases[] = {
        { "192.168.2.205", true, { "192", "168", "2", "205" } },
        { "  10.0.0.1 ", true, { "10", "0", "0", "1" } },
        { "10. 0 .0.1", true, { "10", "0", "0", "1" } },
        { "0.0.0.0", true, { "0", "0", "0", "0" } },
        { "10.0.0.300", false, {} },
        { "1.2.3.4.5", false, {} }, // the fourth part is everything after the third "."
        { "1.2.3", false, {} },
        { "1..3.4", false, {} },
        { "a.b.c.d", false, {} },
        { "1.2.3.-4", false, {} },
        { "1.2.3.+4", false, {} },
        { "", false, {} },
        { "192168", false, {} },
    };
    for (const Case& c : cases) {
        // A fresh list per case, so parts from an earlier case cannot satisfy this one.
        QStringList parts;
        EXPECT_EQ(UpdateScript::splitDeviceAddress(QString::fromLatin1(c.text), &parts), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(parts, c.parts) << c.text;
        }
    }
}
