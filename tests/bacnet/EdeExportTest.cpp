#include "bacnet/EdeExport.h"

#include "app/AppState.h"
#include "app/UCadrixeFirmWare.h"
#include "projects/ProjectFolders.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <string>

namespace {

QByteArray parGen(const char* children) { return QByteArray("<Par_Gen>") + children + "</Par_Gen>\n"; }

QByteArray objectRow(const char* type, const char* unit, const char* name)
{
    return QByteArray("<row Data_Type=\"") + type + "\" Eng_Unit=\"" + unit
        + "\" Position=\"0\" Bit=\"0\" Length=\"4\" Swap=\"N\" Mnemonic=\"" + name + "\"/>";
}

QByteArray objectDoc(const QByteArray& readRows, const QByteArray& writeRows)
{
    return "<BACnet_to_Modbus><BACnet_in_Read>" + readRows + "</BACnet_in_Read><BACnet_in_Write>" + writeRows
        + "</BACnet_in_Write></BACnet_to_Modbus>";
}

const std::string header
    = "PROJECT_NAME; Velmora--Plant_Room;;;;;;\r\n"
      "VERSION_OF_REFERENCEFILE;1.0;;;;;;\r\n"
      "TIMESTAMP_OF_LAST_CHANGE;09:26:53 14/03/2026;;;;;;\r\n"
      "AUTHOR_OF_LAST_CHANGE;Velmora;;;;;;\r\n"
      "VERSION_OF_LAYOUT;2;;;;;;\r\n"
      "# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;\r\n"
      "# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
      "unit-code;\r\n";

// A program on fakes with the configuration "Plant_Room" open.
struct EdeApp : TestApp {
    EdeApp()
    {
        start();
        state.Project_Name = QStringLiteral("Plant_Room");
        state.Project_Path = QDir(state.Projects_Dir).filePath(state.Project_Name);
        QDir().mkpath(state.Project_Path);
        ProjectFolders::Set_Files(state);
    }
    void writeProject(const QString& name, const QByteArray& bytes) const
    {
        writeFile(QStringLiteral("PROJECTS/Plant_Room/") + name, bytes);
    }
    QString outPath(const QString& name) const { return QDir(programDir()).filePath(name); }
    // The written file as text, so a failing comparison shows it readably.
    std::string exportTo(const QString& name)
    {
        QString error;
        EXPECT_TRUE(EdeExport::Save_EDE_File(outPath(name), state, clock, &error)) << error.toStdString();
        return readFile(name).toStdString();
    }
};

} // namespace

TEST(EdeExport, FixedClockGivesAByteExactFile)
{
    EdeApp app;
    app.writeProject(QStringLiteral("ParGen.xml"),
        parGen("<BACnet_Type>0</BACnet_Type><BACnet_DEV_IDE>502"
               "</BACnet_DEV_IDE><BACnet_Ser_DEV_IDE>77"
               "</BACnet_Ser_DEV_IDE>"));
    app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"),
        objectDoc(objectRow("Analog Value", "62", "Supply_Temp")
                + objectRow("Multi State Value", "95", "Mode") + objectRow("Analog Value", "98", "Valve")
                + objectRow("Gizmo", "95", "Odd")
                + objectRow("  analog value ", "62", "Temperature_Room_North")
                + objectRow("Analog Input", "", "") + objectRow("Analog Input", "62", "Chilled_Water_Temp_1"),
            objectRow("Analog Value", "62", "Setpoint") + objectRow("Multi State Value", "95", "Fan_Stage")
                + objectRow("Binary Out", "95", "Pump")));
    EXPECT_EQ(app.exportTo(QStringLiteral("objects.csv")),
        header
            + "502_Supply_Temp_0;502;Supply_Temp;2;0;Supply_Temp;62;\r\n"
              "502_Mode_0;502;Mode;19;0;Mode;95;\r\n"
              "502_Valve_1;502;Valve;2;1;Valve;98;\r\n"
              // An unknown type counts as Analog Input.
              "502_Odd_0;502;Odd;0;0;Odd;95;\r\n"
              // 22 characters: cut to 16 in name and description, whole in the key.
              "502_Temperature_Room_North_2;502;Temperature_Room;2;2;Temperature_Room;62;\r\n"
              "502__1;502;;0;1;;;\r\n"
              // 20 characters.
              "502_Chilled_Water_Temp_1_2;502;Chilled_Water_Te;0;2;Chilled_Water_Te;62;\r\n"
              // Value types are numbered on from the read rows.
              "502_Setpoint_3;502;Setpoint;2;3;Setpoint;62;\r\n"
              "502_Fan_Stage_1;502;Fan_Stage;19;1;Fan_Stage;95;\r\n"
              "502_Pump_0;502;Pump;4;0;Pump;95;\r\n");
}

TEST(EdeExport, DeviceInstanceAndNameLengthFromTheParameters)
{
    const struct {
        const char* parGen; // nullptr: no parameter document
        const char* line;
    } cases[] = {
        { "<BACnet_Type>1</BACnet_Type><BACnet_DEV_IDE>502</BACnet_DEV_IDE><BACnet_Ser_DEV_IDE>77</"
          "BACnet_Ser_DEV_IDE>",
            "77_Ventilation_Supply_Air_0;77;Ventilation_Supp;0;0;Ventilation_Supp;62;\r\n" },
        { "<BACnet_Type>0</BACnet_Type><BACnet_DEV_IDE>502</BACnet_DEV_IDE><BACnet_Ser_DEV_IDE>77</"
          "BACnet_Ser_DEV_IDE>",
            "502_Ventilation_Supply_Air_0;502;Ventilation_Supp;0;0;Ventilation_Supp;62;\r\n" },
        { "<BACnet_DEV_IDE>502</BACnet_DEV_IDE><BACnet_Ser_DEV_IDE>77</BACnet_Ser_DEV_IDE>",
            "502_Ventilation_Supply_Air_0;502;Ventilation_Supp;0;0;Ventilation_Supp;62;\r\n" },
        { "<BACnet_Type>x</BACnet_Type><BACnet_DEV_IDE> 502 </BACnet_DEV_IDE>",
            " 502 _Ventilation_Supply_Air_0; 502 ;Ventilation_Supp;0;0;Ventilation_Supp;62;\r\n" },
        { "<BACnet_DEV_IDE>9</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>",
            "9_Ventilation_Supply_Air_0;9;Ventilation_Supply_Air;0;0;Ventilation_Supply_Air;62;\r\n" },
        { nullptr, "_Ventilation_Supply_Air_0;;Ventilation_Supp;0;0;Ventilation_Supp;62;\r\n" },
    };
    for (const auto& c : cases) {
        EdeApp app;
        if (c.parGen)
            app.writeProject(QStringLiteral("ParGen.xml"), parGen(c.parGen));
        app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"),
            objectDoc(objectRow("Analog Input", "62", "Ventilation_Supply_Air"), ""));
        EXPECT_EQ(app.exportTo(QStringLiteral("o.csv")), header + c.line) << (c.parGen ? c.parGen : "none");
    }
}

TEST(EdeExport, EmptyConfigurationGivesTheSevenHeaderLines)
{
    EdeApp app;
    const std::string file = app.exportTo(QStringLiteral("empty.csv"));
    EXPECT_EQ(file, header);
    EXPECT_TRUE(QByteArray::fromStdString(file).endsWith(
        "# keyname;device obj.-instance;object-name;object-type;object-instance;"
        "description;unit-code;\r\n"));
}

TEST(EdeExport, TimestampForm)
{
    const struct {
        QDateTime when;
        const char* text;
    } cases[] = {
        { QDateTime(QDate(2024, 2, 7), QTime(9, 5, 3)), "09:05:03 07/02/2024" },
        { QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), "23:59:59 31/12/1999" },
        { QDateTime(QDate(5, 1, 1), QTime(0, 0, 0)), "00:00:00 01/01/05" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EdeExport::EDE_Timestamp(c.when), QLatin1String(c.text));
}

TEST(EdeExport, WritesTheSystemCodePageWithoutByteOrderMark)
{
    EdeApp app;
    app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"),
        objectDoc(objectRow("Analog Input", "62",
                      "Temp_S\xc3\xbc"
                      "d"),
            ""));
    const std::string file = app.exportTo(QStringLiteral("o.csv"));
    QStringEncoder system(QStringEncoder::System);
    const QByteArray line = system.encode(QStringLiteral("_Temp_Süd_0;;Temp_Süd;0;0;Temp_Süd;62;\r\n"));
    EXPECT_EQ(file, header + line.toStdString());
}

TEST(EdeExport, NothingIsWrittenWhenTheDocumentsCannotBeRead)
{
    const QByteArray noMnemonic = "<row Data_Type=\"Analog Input\" Eng_Unit=\"1\"/>";
    const QByteArray goodDoc = objectDoc(objectRow("Analog Input", "62", "a"), "");
    const struct {
        const char* name;
        QByteArray parGen;
        QByteArray doc;
        const char* file; // named in the reason
    } cases[] = {
        { "row without Mnemonic", {}, objectDoc(objectRow("Analog Input", "62", "a"), noMnemonic),
            "BACnet_Slave_SetAccess.xml" },
        { "no write section", {}, "<R><BACnet_in_Read/></R>", "BACnet_Slave_SetAccess.xml" },
        { "objects not well-formed", {}, "<R><BACnet_in_Read>", "BACnet_Slave_SetAccess.xml" },
        { "parameters not well-formed", "<Par_Gen><BACnet_DEV_IDE>5</Par_Gen>", goodDoc, "ParGen.xml" },
    };
    for (const auto& c : cases) {
        EdeApp app;
        if (!c.parGen.isEmpty())
            app.writeProject(QStringLiteral("ParGen.xml"), c.parGen);
        app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"), c.doc);
        app.writeFile(QStringLiteral("old.csv"), "old content");
        QString error;
        EXPECT_FALSE(
            EdeExport::Save_EDE_File(app.outPath(QStringLiteral("old.csv")), app.state, app.clock, &error))
            << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.file))) << c.name << ": " << error.toStdString();
        EXPECT_EQ(app.readFile(QStringLiteral("old.csv")), QByteArray("old content")) << c.name;
    }
}

TEST(EdeExportStep, FileNameRulesAndTheSaveDialog)
{
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        { "objects", "objects.csv" },
        { "objects.csv", "objects.csv" },
        { "objects.CSV", "objects.CSV" },
        { "objects.txt", "objects.txt.csv" },
    };
    for (const auto& c : cases) {
        EdeApp app;
        app.dialogs.fileNames.push_back(app.outPath(QLatin1String(c.chosen)));
        app.windows.main->BACnet_EDE_File();
        ASSERT_EQ(app.dialogs.shown.size(), 1) << c.chosen;
        EXPECT_EQ(app.dialogs.shown[0].kind, FakeDialogs::Kind::SaveFile);
        EXPECT_EQ(app.dialogs.shown[0].dir, app.state.Project_Path);
        EXPECT_EQ(app.dialogs.shown[0].filter, QStringLiteral("CSV (MS-DOS) (*.csv)"));
        EXPECT_EQ(QDir(app.programDir()).entryList(QDir::Files), QStringList { QLatin1String(c.written) })
            << c.chosen;
        EXPECT_TRUE(app.readFile(QLatin1String(c.written)).startsWith("PROJECT_NAME; Velmora--Plant_Room;"));
    }

    EdeApp app; // cancelled dialog
    app.windows.main->BACnet_EDE_File();
    EXPECT_TRUE(QDir(app.programDir()).entryList(QDir::Files).isEmpty());
}

TEST(EdeExportStep, OverwriteQuestion)
{
    const struct {
        Dialogs::Answer answer;
        bool replaced;
    } cases[] = { { Dialogs::Answer::Yes, true }, { Dialogs::Answer::No, false },
        { Dialogs::Answer::Cancel, false } };
    for (const auto& c : cases) {
        EdeApp app;
        app.writeFile(QStringLiteral("objects.csv"), "old");
        app.dialogs.fileNames.push_back(app.outPath(QStringLiteral("objects")));
        app.dialogs.yncAnswers.push_back(c.answer);
        app.windows.main->BACnet_EDE_File();
        EXPECT_EQ(app.dialogs.texts(FakeDialogs::Kind::QuestionCancel),
            QStringList { QStringLiteral("File already exists. Do you want to overwrite?") });
        EXPECT_EQ(app.readFile(QStringLiteral("objects.csv")) != "old", c.replaced);
    }
}

TEST(EdeExportStep, ShowsTheReasonWhenTheExportFails)
{
    EdeApp app;
    app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"), "<R><BACnet_in_Read>");
    app.dialogs.fileNames.push_back(app.outPath(QStringLiteral("objects.csv")));
    app.windows.main->BACnet_EDE_File();
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    EXPECT_TRUE(app.dialogs.errors()[0].contains(QLatin1String("BACnet_Slave_SetAccess.xml")));
    EXPECT_FALSE(QFile::exists(app.outPath(QStringLiteral("objects.csv"))));

    // A file that cannot be written: the file layer's reason.
    EdeApp locked;
    QDir().mkpath(locked.outPath(QStringLiteral("taken.csv")));
    locked.dialogs.fileNames.push_back(locked.outPath(QStringLiteral("taken.csv")));
    locked.dialogs.yncAnswers.push_back(Dialogs::Answer::Yes);
    locked.windows.main->BACnet_EDE_File();
    EXPECT_EQ(locked.dialogs.errors().size(), 1);
}
