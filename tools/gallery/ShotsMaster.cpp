// BACnet master access editor and its EDE import dialog, with sample rules.
#include "Gallery.h"
#include "GalleryContext.h"
#include "state/DocumentNames.h"

#include "bacnet/ui/UBACnetAccess.h"
#include "bacnet/ui/UImportEDEFile.h"

#include <QDir>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// General parameters with BACnet_Master_Type 0, followed by the version comment the other
// documents carry too.
const QByteArray parGen = "<Par_Gen>\n\t<BACnet_Master_Type>0</BACnet_Master_Type>\n</Par_Gen>\n"
                          "<!--SW_VERSION = 1.001-->\n";

// Every read row polls every 1000 ms with MaxError 3. The destination argument is a raw attribute
// fragment placed between NumByte and PollTime, so one argument can carry several attributes. The
// default turns the destination off.
QByteArray readRow(const char* ip, const char* type, const char* instance, const char* property,
    const char* nbyte, const char* position, const char* mnemonic, const char* enable = "Y",
    const char* destination = "Enable_Destination=\"N\"")
{
    return QByteArray("\t\t<row Enable=\"") + enable + "\" IP_Address_Slave_ID=\"" + ip + "\" Object_Type=\""
        + type + "\" Instance=\"" + instance + "\" Property=\"" + property + "\" NumByte=\"" + nbyte + "\" "
        + destination + " PollTime=\"1000\" MaxError=\"3\" Position=\"" + position
        + "\" StartBit=\"0\" Swap=\"N\" FloatToInt=\"N\" Mnemonic=\"" + mnemonic + "\"/>\n";
}

QByteArray writeRow(const char* type, const char* dataType, const char* instance, const char* nbyte,
    const char* position, const char* mnemonic, const char* timer)
{
    return QByteArray("\t\t<row Enable=\"Y\" IP_Address_Slave_ID=\"192.168.10.21\" Object_Type=\"") + type
        + "\" Data_Type=\"" + dataType + "\" Instance=\"" + instance
        + "\" Property=\"Present Value (85)\" Priority=\"8\" NumByte=\"" + nbyte
        + "\" Enable_Destination=\"N\" OnChange=\"Y\" OnTimer=\"" + timer
        + "\" PollTime=\"5000\" MaxError=\"3\" Position=\"" + position
        + "\" StartBit=\"0\" Swap=\"N\" IntToFloat=\"N\" Mnemonic=\"" + mnemonic + "\"/>\n";
}

QByteArray masterDocument()
{
    // Read positions follow from NumByte: 0+4=4, 4+4=8, 8+1=9, 9+4=13, 13+1=14, 14+4=18, and the
    // 8-byte chiller row, which is disabled, starts at 18. Write rows start at 100: 100+4=104,
    // 104+1=105, 105+4=109. Only the heat-meter row fills in a destination network and address.
    return "<BACnet_Master_Access>\n\t<BACnet_Read>\n"
        + readRow(
            "192.168.10.21", "Analog Input", "1", "Present Value (85)", "4", "0", "AHU1 supply temperature")
        + readRow(
            "192.168.10.21", "Analog Input", "2", "Present Value (85)", "4", "4", "AHU1 return temperature")
        + readRow("192.168.10.21", "Binary Input", "7", "Present Value (85)", "1", "8", "AHU1 filter alarm")
        + readRow(
            "192.168.10.21", "Multi-State Value", "3", "Present Value (85)", "4", "9", "AHU1 operating mode")
        + readRow(
            "192.168.10.22", "Analog Value", "12", "Status Flags (111)", "1", "13", "Boiler status flags")
        + readRow("192.168.10.22", "Accumulator", "1", "Present Value (85)", "4", "14", "Heat meter energy",
            "Y",
            "Enable_Destination=\"Y\" Destination_Network=\"2001\" Destination_Length=\"M3\" "
            "Destination_Address=\"10, 20, 30\"")
        + readRow("192.168.10.23", "Large Analog Value", "5", "Present Value (85)", "8", "18",
            "Chiller energy", "N")
        + "\t</BACnet_Read>\n\t<BACnet_Write>\n"
        + writeRow("Analog Value", "Real", "20", "4", "100", "AHU1 supply setpoint", "N")
        + writeRow("Binary Output", "Enumerated", "3", "1", "104", "AHU1 fan command", "Y")
        + writeRow("Multi-State Value", "Unsigned Int", "4", "4", "105", "AHU1 mode request", "N")
        + writeRow("Integer Value", "Signed Int", "9", "4", "109", "Boiler offset", "Y")
        + "\t</BACnet_Write>\n</BACnet_Master_Access>\n<!--SW_VERSION = 1.006-->\n";
}

// The page is a tab index. The registrars use 0 for the read page and 1 for the write page.
// Returns nullptr when FormShow fails.
TFBACnetAccess* openEditor(GalleryContext& ctx, int page)
{
    ctx.openConfiguration(QStringLiteral("Office_Building_North"));
    ctx.writeProjectFile(QString::fromLatin1(DocumentNames::ParGen), parGen);
    ctx.writeProjectFile(QString::fromLatin1(DocumentNames::BACnetMaster), masterDocument());
    TFBACnetAccess* editor = ctx.windows->bacnetAccess();
    if (!editor->FormShow())
        return nullptr;
    editor->PageControl1->setCurrentIndex(page);
    return editor;
}

GalleryRegistrar readPage({ QStringLiteral("bacnet_master_read.png"),
    [](GalleryContext& ctx) -> QWidget* { return openEditor(ctx, 0); } });

GalleryRegistrar writePage({ QStringLiteral("bacnet_master_write.png"),
    [](GalleryContext& ctx) -> QWidget* { return openEditor(ctx, 1); } });

GalleryRegistrar importDialog(
    { QStringLiteral("bacnet_master_import_ede.png"), [](GalleryContext& ctx) -> QWidget* {
         ctx.openConfiguration(QStringLiteral("Office_Building_North"));
         // The path given to the dialog joins Project_Path with the same name that
         // writeProjectFile is handed.
         const QString file = QDir(ctx.state.Project_Path).filePath(QStringLiteral("ahu.csv"));
         // A semicolon-separated file with CRLF line ends. It has header lines, two '#' lines
         // marking columns as mandatory or optional and naming them, then seven data rows of
         // sixteen fields each. Empty fields are left as consecutive semicolons.
         ctx.writeProjectFile(QStringLiteral("ahu.csv"),
             "PROJECT_NAME;AHU;;;;;;;;;;;;;;\r\n"
             "VERSION_OF_REFERENCEFILE;1;;;;;;;;;;;;;;\r\n"
             "TIMESTAMP_OF_LAST_CHANGE;12/03/2026;;;;;;;;;;;;;;\r\n"
             "AUTHOR_OF_LAST_CHANGE;Service;;;;;;;;;;;;;;\r\n"
             "VERSION_OF_LAYOUT;2.2;;;;;;;;;;;;;;\r\n"
             "# Engineering data;;;;;;;;;;;;;;;\r\n"
             "#mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;"
             "optional;optional;optional;optional;optional;optional;optional;optional;"
             "optional\r\n"
             "# keyname;device obj.-instance;object-name;object-type;object-instance;"
             "description;present-value-default;min-present-value;max-present-value;"
             "settable;supports COV;hi-limit;low-limit;state-text-reference;unit-code;"
             "vendor-specific-address\r\n"
             "AHU1_SAT;2101;SupplyAirTemp;0;1;Supply air temperature;;;;N;Y;;;;62;\r\n"
             "AHU1_RAT;2101;ReturnAirTemp;0;2;Return air temperature;;;;N;Y;;;;62;\r\n"
             "AHU1_SP;2101;SupplySetpoint;2;20;Supply air setpoint;21;15;28;Y;N;;;;62;\r\n"
             "AHU1_FAN;2101;FanCommand;4;3;Supply fan start/stop;;;;Y;N;;;;;\r\n"
             "AHU1_FLT;2101;FilterAlarm;3;7;Filter differential pressure;;;;N;Y;;;;;\r\n"
             "AHU1_MODE;2101;OperatingMode;19;3;Operating mode;1;1;4;Y;N;;;7;;\r\n"
             "AHU1_HRS;2101;RunHours;23;1;Fan run hours;;;;N;N;;;;71;\r\n");
         TFImportEDEFile* dialog = ctx.windows->importEde();
         // The file and BACnet type are set before FormShow, so the form starts from them.
         dialog->EDE_File = file;
         dialog->App_BACnet_Type = 0;
         dialog->FormShow();
         dialog->E_ID_IP->setText(QStringLiteral("192.168.10.21"));
         // Unticks the list's second entry. Show_Data_in_Grid then redraws the grid, so the change
         // is in the picture.
         dialog->List_EDE_Var[1].import = false;
         dialog->Show_Data_in_Grid();
         return dialog;
     } });

} // namespace
