/*
 * Builds the Net_Flasher XML script for the external update tool, writes it beside the program,
 * and checks a stored device address. build adds fixed header elements and the device address
 * under the root. It then adds one Operation for each memory the chosen option writes: firmware
 * first, then the project's bank 1 and bank 2. write replaces the whole file with build's bytes.
 * The path helpers name the script, the firmware and the tool, while splitDeviceAddress stands
 * apart from the script.
 */
#include "update/UpdateScript.h"
#include "state/DeviceFacts.h"

#include "core/FileWrite.h"
#include "core/Numbers.h"
#include "core/XmlFile.h"
#include "state/Identity.h"

#include <QDir>

#include <pugixml.hpp>

namespace UpdateScript {

namespace {

// The three targets an Operation can write; each picks its own file and start address in
// addOperation.
enum class Memory { Firmware, Bank1, Bank2 };

void addText(pugi::xml_node parent, const char* name, const QString& text)
{
    pugi::xml_node e = parent.append_child(name);
    // An empty text still appends an empty element, so every operation keeps its full, fixed set
    // of elements.
    if (!text.isEmpty())
        e.text().set(text.toUtf8().constData());
}

void addText(pugi::xml_node parent, const char* name, const char* text)
{
    addText(parent, name, QString::fromLatin1(text));
}

QString nativeFile(const QString& dir, const QString& relative)
{
    return QDir::toNativeSeparators(QDir(dir).absoluteFilePath(relative));
}

// One memory operation; every operation has the same 20 elements in this order.
void addOperation(pugi::xml_node operations, Memory memory, const Input& in, bool goToAppAfter)
{
    pugi::xml_node op = operations.append_child("Operation");
    const bool firmware = memory == Memory::Firmware;
    QString fileName;
    const char* startAddress = "";
    switch (memory) {
    case Memory::Firmware:
        fileName = firmwarePath(in.masterDir);
        startAddress = "0x8000";
        break;
    case Memory::Bank1:
        fileName = nativeFile(in.projectPath, QStringLiteral("bin/bank1.bin"));
        startAddress = "0x07000";
        break;
    case Memory::Bank2:
        fileName = nativeFile(in.projectPath, QStringLiteral("bin/bank2.bin"));
        startAddress = "0x80000";
        break;
    }
    addText(op, "Ope_Protection_Enabled", "");
    addText(op, "Ope_GoToBoot_Before", "0");
    addText(op, "Ope_GoToApp_Before", "0");
    addText(op, "Ope_IP_Address", "");
    addText(op, "Ope_Port", "2008");
    addText(op, "Ope_Port_Sec", "2007");
    addText(op, "Ope_Erase_Memory", "0");
    addText(op, "Ope_FileName", fileName);
    addText(op, "Ope_Start_Address", startAddress);
    addText(op, "Ope_Memory_Type", "0");
    // Firmware is bank type 1 and both configuration banks are 2; CSS is written only with the
    // firmware, and internal data only with bank 1.
    addText(op, "Ope_Bank_Type", firmware ? "1" : "2");
    addText(op, "Ope_Read_Back", in.readBack ? "1" : "0");
    addText(op, "Ope_Write_CSS", firmware ? "1" : "0");
    addText(op, "Ope_Address_CSS", "0x07A00");
    addText(op, "Ope_Command_CSS", "0x02");
    addText(op, "Ope_Write_Internal_Data", memory == Memory::Bank1 ? "1" : "0");
    addText(op, "Ope_WID_Address", "0x07810");
    addText(op, "Ope_WID_Command", "0x02");
    addText(op, "Ope_WID_Data", "0x00, 0x00, 0x00, 0x01");
    addText(op, "Ope_GoToApp_After", goToAppAfter ? "1" : "0");
}

} // namespace

QByteArray build(const Input& in)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Net_Flasher");
    addText(root, "Version", "1000");
    addText(root, "Title",
        QStringLiteral("%1 - %2 - Net_Flasher")
            .arg(QString::fromLatin1(Identity::Maker_Host), QString::fromLatin1(Identity::SW_Code)));
    addText(root, "IP_Address_Dev", in.deviceAddress);
    addText(root, "Application_Port", QString::number(DeviceFacts::ApplicationPort));
    addText(root, "Boot_Port", "2008");
    addText(root, "Boot_Port_Sec", "2007");
    addText(root, "Address_Protection", "0x07800");
    // bacnetType 1 picks 0x304; every other value picks 0x303.
    addText(root.append_child("Protections"), "Protection", in.bacnetType == 1 ? "0x304" : "0x303");
    // Example: option 0 gives Firmware (no start), Bank1, and then Bank2, which starts the
    // application. Option 1 gives Firmware alone, which starts it. Option 2 gives Bank1 and Bank2.
    // Any other index leaves Operations empty.
    pugi::xml_node operations = root.append_child("Operations");
    // The device starts its application after the last operation only.
    if (transfersFirmware(in.optionIndex))
        addOperation(operations, Memory::Firmware, in, in.optionIndex == FirmwareOnly);
    if (in.optionIndex == FirmwareAndConfiguration || in.optionIndex == ConfigurationOnly) {
        addOperation(operations, Memory::Bank1, in, false);
        addOperation(operations, Memory::Bank2, in, true);
    }
    return XmlFile::toBytes(doc);
}

QString scriptPath(const QString& programDir)
{
    return QDir(programDir).filePath(QStringLiteral("Net_Flasher.xml"));
}

QString firmwarePath(const QString& masterDir)
{
    return nativeFile(masterDir, QStringLiteral("SimQ488.sim"));
}

bool transfersFirmware(int optionIndex)
{
    return optionIndex == FirmwareAndConfiguration || optionIndex == FirmwareOnly;
}

QString toolPath(const QString& programDir)
{
#ifdef Q_OS_WIN
    return QDir(programDir).filePath(QStringLiteral("Net_Flasher.exe"));
#else
    return QDir(programDir).filePath(QStringLiteral("Net_Flasher"));
#endif
}

bool write(const QString& programDir, const Input& in, QString* error)
{
    return FileWrite::replaceWhole(scriptPath(programDir), build(in), error);
}

bool splitDeviceAddress(const QString& address, QStringList* parts)
{
    const QString text = address.trimmed();
    QStringList found;
    qsizetype from = 0;
    // Cuts at the first three dots, and a missing dot fails at once. For example, " 10. 0.1.200 "
    // gives "10", "0", "1", "200", while "1.2.3.4.5" leaves "4.5" as the last part, which then
    // fails the digit check.
    for (int i = 0; i < 3; ++i) {
        const qsizetype dot = text.indexOf(QLatin1Char('.'), from);
        if (dot < 0)
            return false;
        found.append(text.mid(from, dot - from).trimmed());
        from = dot + 1;
    }
    found.append(text.mid(from).trimmed()); // the rest, dots and all
    for (const QString& part : found) {
        // Each part must pass Numbers::isDigits before conversion. toInt's ok flag catches numbers
        // too long for an int, and anything above 255 fails.
        if (!Numbers::isDigits(part))
            return false;
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value > 255)
            return false;
    }
    // parts is written only on success and may be null when only the check is wanted.
    if (parts)
        *parts = found;
    return true;
}

} // namespace UpdateScript
