/*
 * Checks the EDE export from end to end. Each test uses EdeApp to build a configuration on disk.
 * It writes a parameter document (ParGen.xml) and an object document (BACnet_Slave_SetAccess.xml).
 * It then calls EdeExport::Save_EDE_File or the main window's BACnet_EDE_File step and compares
 * the bytes written. The device layout gives one CSV with seven header lines, and the 2.3 layout
 * adds a units file and an object-type file. Round-trip tests read the export back through
 * EdeImport::parseEdeBytes. Step tests queue file names, types and answers on app.dialogs before
 * calling the step, which uses them up in order.
 */
#include "bacnet/EdeExport.h"
#include "bacnet/EdeImport.h"

#include "app/UCadrixeFirmWare.h"
#include "state/AppState.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps the given child elements in a Par_Gen root; the tests pass BACnet_Type, BACnet_DEV_IDE,
// BACnet_Ser_DEV_IDE and BACnet_Desc_Chars_Limit children through it.
QByteArray parGen(const char* children) { return QByteArray("<Par_Gen>") + children + "</Par_Gen>\n"; }

QByteArray objectRow(const char* type, const char* unit, const char* name)
{
    // Only Data_Type, Eng_Unit and Mnemonic vary; Position, Bit, Length and Swap hold the same
    // values in every row, so rows differ only by type, unit and name.
    return QByteArray("<row Data_Type=\"") + type + "\" Eng_Unit=\"" + unit
        + "\" Position=\"0\" Bit=\"0\" Length=\"4\" Swap=\"N\" Mnemonic=\"" + name + "\"/>";
}

QByteArray objectDoc(const QByteArray& readRows, const QByteArray& writeRows)
{
    // Read rows go in the first section and write rows in the second; an empty argument leaves the
    // section present but without rows, which the export accepts, unlike a missing section.
    return "<BACnet_to_Modbus><BACnet_in_Read>" + readRows + "</BACnet_in_Read><BACnet_in_Write>" + writeRows
        + "</BACnet_in_Write></BACnet_to_Modbus>";
}

// Expected first seven lines of every device-layout export under the test clock: five key lines
// padded with ';' to seven cells, then the mandatory/optional line and the column titles, each
// ending in CRLF.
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
        // start() must run first so state.Projects_Dir is known; the project folder must exist
        // before openConfiguration opens it.
        start();
        const QString project = QDir(state.Projects_Dir).filePath(QStringLiteral("Plant_Room"));
        QDir().mkpath(project);
        state.openConfiguration(project);
    }
    void writeProject(const QString& name, const QByteArray& bytes) const
    {
        // The path names the Plant_Room folder that the constructor opened, so the export reads
        // these documents.
        writeFile(QStringLiteral("PROJECTS/Plant_Room/") + name, bytes);
    }
    // Outputs go in the program directory, which filesInProgramDir lists, so each test sees only
    // what its own export made.
    QString outPath(const QString& name) const { return QDir(programDir()).filePath(name); }
    // The written file as text, so a failing comparison shows it readably.
    std::string exportTo(const QString& name, EdeLayout layout = EdeLayout::Device)
    {
        QString error;
        // The clock passed in fixes the timestamp line seen in header; on failure the reason is
        // printed with the failed expectation, and the file is still read so the comparison shows
        // what exists.
        EXPECT_TRUE(EdeExport::Save_EDE_File(outPath(name), state, clock, &error, layout))
            << error.toStdString();
        return readFile(name).toStdString();
    }
    // Sorted by name so list comparisons do not depend on directory order.
    QStringList filesInProgramDir() const { return QDir(programDir()).entryList(QDir::Files, QDir::Name); }
};

} // namespace

TEST(EdeExport, FixedClockGivesAByteExactFile)
{
    EdeApp app;
    // BACnet_Type 0 picks BACnet_DEV_IDE, 502, over the serial instance 77.
    app.writeProject(QStringLiteral("ParGen.xml"),
        parGen("<BACnet_Type>0</BACnet_Type><BACnet_DEV_IDE>502"
               "</BACnet_DEV_IDE><BACnet_Ser_DEV_IDE>77"
               "</BACnet_Ser_DEV_IDE>"));
    // Instances are counted per object type, first over the read rows and then over the write
    // rows. Analog Value gives Supply_Temp 0, Valve 1 and the '  analog value ' row 2, because
    // type text matches after trimming and in any letter case. Setpoint in the write section then
    // gets 3. Analog Input gives Odd 0, the empty row 1 and Chilled_Water_Temp_1 2. The key joins
    // the device, the whole name and the instance with '_'.
    app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"),
        objectDoc(objectRow("Analog Value", "62", "Supply_Temp")
                + objectRow("Multi State Value", "95", "Mode") + objectRow("Analog Value", "98", "Valve")
                + objectRow("Gizmo", "95", "Odd")
                + objectRow("  analog value ", "62", "Temperature_Room_North")
                + objectRow("Analog Input", "", "") + objectRow("Analog Input", "62", "Chilled_Water_Temp_1"),
            objectRow("Analog Value", "62", "Setpoint") + objectRow("Multi State Value", "95", "Fan_Stage")
                + objectRow("Binary Out", "95", "Pump")));
    // Types are written as codes: Analog Value 2, Multi State Value 19, Analog Input 0, Binary Out
    // 4. A row with an empty name and unit still gives a line, with its name, description and unit
    // cells empty.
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
    // The device layout has no companion files.
    EXPECT_EQ(app.filesInProgramDir(), QStringList({ QStringLiteral("objects.csv") }));
}

TEST(EdeExport, DeviceInstanceAndNameLengthFromTheParameters)
{
    // Each case gets a fresh EdeApp, so no ParGen.xml is left over from the previous case.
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
    // BACnet_Type 1 selects the serial instance, 77. A type of 0, a missing type or a non-number
    // selects BACnet_DEV_IDE, kept as stored with its blanks. BACnet_Desc_Chars_Limit 1 leaves the
    // 22-character name whole, while the other cases cut it to 16. Without ParGen.xml the device
    // cells and the key's prefix are empty.
    for (const auto& c : cases) {
        EdeApp app;
        if (c.parGen)
            app.writeProject(QStringLiteral("ParGen.xml"), parGen(c.parGen));
        app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"),
            objectDoc(objectRow("Analog Input", "62", "Ventilation_Supply_Air"), ""));
        // The parameter text, or 'none', tells which case failed.
        EXPECT_EQ(app.exportTo(QStringLiteral("o.csv")), header + c.line) << (c.parGen ? c.parGen : "none");
    }
}

TEST(EdeExport, EmptyConfigurationGivesTheSevenHeaderLines)
{
    EdeApp app;
    const std::string file = app.exportTo(QStringLiteral("empty.csv"));
    EXPECT_EQ(file, header);
    // The last bytes are the column titles and their CRLF; there is no object line and no blank
    // line after them.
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
    // The device form is hh:mm:ss dd/MM/ followed by a year of at least two digits: 2024 stays
    // whole, and year 5 becomes 05.
    for (const auto& c : cases)
        EXPECT_EQ(EdeExport::EDE_Timestamp(c.when), QLatin1String(c.text));
}

TEST(EdeExport, WritesTheSystemCodePageWithoutByteOrderMark)
{
    EdeApp app;
    // The name reaches the XML as UTF-8 bytes. The expected line is the same text run through the
    // system encoder. Because the comparison starts at the first byte of header, it also shows
    // that no byte-order mark comes first.
    app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"),
        objectDoc(objectRow("Analog Input", "62",
                      "Temp_S\xc3\xbc"
                      "d"),
            ""));
    const std::string file = app.exportTo(QStringLiteral("o.csv"));
    QStringEncoder system(QStringEncoder::System);
    // The device cells are empty because no ParGen.xml is written, so the key starts with '_'.
    const QByteArray line = system.encode(QStringLiteral("_Temp_Süd_0;;Temp_Süd;0;0;Temp_Süd;62;\r\n"));
    EXPECT_EQ(file, header + line.toStdString());
}

TEST(EdeExport, NothingIsWrittenWhenTheDocumentsCannotBeRead)
{
    // A row without a Mnemonic attribute. Put in the write section, it makes the whole export
    // fail.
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
        // An empty parGen writes no ParGen.xml, so those cases fail on the object document alone.
        if (!c.parGen.isEmpty())
            app.writeProject(QStringLiteral("ParGen.xml"), c.parGen);
        app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"), c.doc);
        // old.csv stands in for an earlier export, which a failed save must leave byte for byte.
        app.writeFile(QStringLiteral("old.csv"), "old content");
        QString error;
        EXPECT_FALSE(
            EdeExport::Save_EDE_File(app.outPath(QStringLiteral("old.csv")), app.state, app.clock, &error))
            << c.name;
        // The reason must name the document that could not be read, ParGen.xml or
        // BACnet_Slave_SetAccess.xml.
        EXPECT_TRUE(error.contains(QLatin1String(c.file))) << c.name << ": " << error.toStdString();
        EXPECT_EQ(app.readFile(QStringLiteral("old.csv")), QByteArray("old content")) << c.name;
    }
}

namespace {

// A small project with objects of both tables; one name holds a ";".
void writeSmallProject(const EdeApp& app)
{
    // Only BACnet_DEV_IDE is given, so the device instance is 502.
    app.writeProject(QStringLiteral("ParGen.xml"), parGen("<BACnet_DEV_IDE>502</BACnet_DEV_IDE>"));
    // Three read rows and two write rows. Gizmo is an unknown type, counted as Analog Input, and
    // has no unit. "Mode;Auto" checks that ';' cannot break the CSV.
    app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"),
        objectDoc(objectRow("Analog Input", "62", "Supply_Temp")
                + objectRow("Multi State Value", "95", "Mode;Auto") + objectRow("Gizmo", "", "Odd"),
            objectRow("Analog Out", "98", "Valve") + objectRow("Binary Out", "95", "Pump")));
}

} // namespace

TEST(EdeExport23, EveryHeaderLineAndALineOfEachKindOfObject)
{
    EdeApp app;
    writeSmallProject(app);
    // Splitting on '\n' leaves the '\r' of each CRLF on its line, plus an empty element after the
    // last CRLF.
    const QList<QByteArray> lines
        = QByteArray::fromStdString(app.exportTo(QStringLiteral("plant.csv"), EdeLayout::Ede23)).split('\n');
    const struct {
        int line;
        const char* text;
    } cases[] = {
        { 0, "# Engineering-Data-Exchange - B.I.G.-EU;;;;;;;;;;;;;;;\r" },
        { 1, "PROJECT_NAME; Velmora--Plant_Room;;;;;;;;;;;;;;\r" },
        { 2, "VERSION_OF_REFERENCEFILE;1.0;;;;;;;;;;;;;;\r" },
        { 3, "TIMESTAMP_OF_LAST_CHANGE;14.03.2026 09:26:53;;;;;;;;;;;;;;\r" },
        { 4, "AUTHOR_OF_LAST_CHANGE;Velmora;;;;;;;;;;;;;;\r" },
        { 5, "VERSION_OF_LAYOUT;2.3;;;;;;;;;;;;;;\r" },
        { 6,
            "#mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;optional;optional;optional;"
            "optional;optional;optional;optional;optional;optional\r" },
        { 7,
            "# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
            "present-value-default;min-present-value;max-present-value;settable;supports "
            "COV;hi-limit;low-limit;"
            "state-text-reference;unit-code;vendor-specific-address\r" },
        // Read table: not settable.
        { 8, "502_Supply_Temp_0;502;Supply_Temp;0;0;Supply_Temp;;;;N;;;;;62;\r" },
        // A ";" of the name becomes "," in every cell it reaches.
        { 9, "502_Mode,Auto_0;502;Mode,Auto;19;0;Mode,Auto;;;;N;;;;;95;\r" },
        // Unknown type counted as Analog Input, no unit.
        { 10, "502_Odd_1;502;Odd;0;1;Odd;;;;N;;;;;;\r" },
        // Write table: settable.
        { 11, "502_Valve_0;502;Valve;1;0;Valve;;;;Y;;;;;98;\r" },
        { 12, "502_Pump_0;502;Pump;4;0;Pump;;;;Y;;;;;95;\r" }, { 13, "" }, // nothing after the last CRLF
    };
    // There are 14 elements: 8 header lines, 5 objects and the empty tail. ASSERT stops the test
    // before at() could go out of range.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (const auto& c : cases)
        EXPECT_EQ(lines.at(c.line), QByteArray(c.text)) << "line " << c.line;

    // The companion files name the codes the file uses, in code order.
    EXPECT_EQ(app.readFile(QStringLiteral("plant_Units.csv")),
        QByteArray("#Encoding of BACnet Engineering Units;\r\n#Code;Unit Text\r\n"
                   "62;degrees-Celsius\r\n95;no-units\r\n98;percent\r\n"));
    // Each code used appears once, in ascending order. Units come out as 62, 95, 98 although 95 is
    // used twice, and the types as 0, 1, 4, 19 although the objects appear as 0, 19, 0, 1, 4. Each
    // code gets its catalogue text.
    EXPECT_EQ(app.readFile(QStringLiteral("plant_ObjTypes.csv")),
        QByteArray("#Encoding of BACnet Object Types;\r\n#Code;Object Type\r\n"
                   "0;Analog Input\r\n1;Analog Out\r\n4;Binary Out\r\n19;Multi State Value\r\n"));
}

TEST(EdeExport23, CompanionFilesAndTimestampForm)
{
    // The companion names drop only the last suffix.
    EXPECT_EQ(EdeExport::EDE_Output_Files(QStringLiteral("/out/site.v2.csv"), EdeLayout::Ede23),
        QStringList({ QStringLiteral("/out/site.v2.csv"), QStringLiteral("/out/site.v2_Units.csv"),
            QStringLiteral("/out/site.v2_ObjTypes.csv") }));
    // With no suffix, _Units.csv is appended to the whole path.
    EXPECT_EQ(EdeExport::EDE_Output_Files(QStringLiteral("/out/site"), EdeLayout::Ede23).at(1),
        QStringLiteral("/out/site_Units.csv"));
    // The device layout names only the chosen file.
    EXPECT_EQ(EdeExport::EDE_Output_Files(QStringLiteral("/out/site.csv"), EdeLayout::Device),
        QStringList({ QStringLiteral("/out/site.csv") }));

    // A unit that is no catalogue code has no line; the file cell keeps it as stored.
    EdeExport::TBACnet_EDE_Obj odd;
    odd.ObjectType = QStringLiteral("2");
    // An empty unit, one with a leading blank, a number outside the catalogue and a non-number
    // each give only the two header lines.
    for (const char* unit : { "", " 62", "237", "x" }) {
        odd.UnitCode = QLatin1String(unit);
        EXPECT_EQ(EdeExport::EDE23_Units_Bytes({ odd }),
            QByteArray("#Encoding of BACnet Engineering Units;\r\n#Code;Unit Text\r\n"))
            << unit;
    }

    // The 2.3 form is dd.MM.yyyy hh:mm:ss with a four-digit year, so year 5 gives 0005 where
    // EDE_Timestamp gives 05.
    EXPECT_EQ(EdeExport::EDE23_Timestamp(QDateTime(QDate(2024, 2, 7), QTime(9, 5, 3))),
        QStringLiteral("07.02.2024 09:05:03"));
    EXPECT_EQ(EdeExport::EDE23_Timestamp(QDateTime(QDate(5, 1, 1), QTime(0, 0, 0))),
        QStringLiteral("01.01.0005 00:00:00"));
}

TEST(EdeExport23, AFileThatCannotBeWrittenLeavesAllThreeAsTheyWere)
{
    EdeApp app;
    writeSmallProject(app);
    app.writeFile(QStringLiteral("plant.csv"), "old export");
    // The last companion cannot be written: a folder stands in its place.
    QDir().mkpath(app.outPath(QStringLiteral("plant_ObjTypes.csv")));
    QString error;
    EXPECT_FALSE(EdeExport::Save_EDE_File(
        app.outPath(QStringLiteral("plant.csv")), app.state, app.clock, &error, EdeLayout::Ede23));
    // The reason names the file that failed. The main file keeps its old bytes and the units file
    // does not appear, so the three files change together or not at all.
    EXPECT_TRUE(error.contains(QLatin1String("plant_ObjTypes.csv"))) << error.toStdString();
    EXPECT_EQ(app.readFile(QStringLiteral("plant.csv")), QByteArray("old export"));
    EXPECT_FALSE(QFile::exists(app.outPath(QStringLiteral("plant_Units.csv"))));
}

// Both layouts read back into the objects the export computes, a ";" of a
// name written as "," in both; only the 2.3 layout can say which are settable.
TEST(EdeRoundTrip, BothLayoutsImportAsTheExportedObjects)
{
    EdeApp app;
    writeSmallProject(app);
    EdeExport::EdeDevice device;
    // These two calls give the objects the file is built from: five here, three read and two
    // write. The nullptr error argument is accepted.
    ASSERT_TRUE(EdeExport::Read_EDE_Device(app.state.parGenPath(), device, nullptr));
    QList<EdeExport::TBACnet_EDE_Obj> objects;
    ASSERT_TRUE(EdeExport::Collect_EDE_Objects(app.state.bacnetSlavePath(), device, objects, nullptr));
    ASSERT_EQ(objects.size(), 5);

    for (EdeLayout layout : { EdeLayout::Device, EdeLayout::Ede23 }) {
        QList<EdeExport::TBACnet_EDE_Obj> expected;
        // o is a copy, so replacing ';' changes only the expected list, and objects stays intact
        // for the next layout.
        for (EdeExport::TBACnet_EDE_Obj o : objects) {
            for (QString* cell : { &o.Keyname, &o.ObjectName, &o.Description })
                cell->replace(QLatin1Char(';'), QLatin1Char(','));
            expected.append(o);
        }
        const QByteArray file = QByteArray::fromStdString(app.exportTo(QStringLiteral("rt.csv"), layout));
        // parseEdeBytes reads the bytes the same way the import reads a file.
        const QList<TBACnet_Var> vars = EdeImport::parseEdeBytes(file);
        ASSERT_EQ(vars.size(), expected.size()) << edeLayoutName(layout).toStdString();
        for (qsizetype i = 0; i < vars.size(); ++i) {
            const TBACnet_Var& v = vars.at(i);
            const EdeExport::TBACnet_EDE_Obj& o = expected.at(i);
            const std::string where = edeLayoutName(layout).toStdString() + " object " + std::to_string(i);
            EXPECT_EQ(v.keyname, o.Keyname) << where;
            // The import holds numbers as ints, so the exported text cells are converted before
            // comparing.
            EXPECT_EQ(v.device_obj_instance, o.DevObjInstance.toInt()) << where;
            EXPECT_EQ(v.object_name, o.ObjectName) << where;
            EXPECT_EQ(v.object_type, o.ObjectType.toInt()) << where;
            EXPECT_EQ(v.object_instance, o.ObjectInstance.toInt()) << where;
            EXPECT_EQ(v.description, o.Description) << where;
            EXPECT_EQ(v.unit_code, o.UnitCode) << where;
            EXPECT_EQ(v.present_value_default, QString()) << where;
            // Only the 2.3 layout has a settable column, with N for read objects and Y for write
            // objects; the device layout gives false for every object.
            EXPECT_EQ(v.commandable, layout == EdeLayout::Ede23 && o.Settable) << where;
            EXPECT_EQ(v.write, v.commandable) << where;
        }
    }
}

// Names as a spreadsheet paste or a document edited by hand leave them: a
// ";" becomes ",", a line break or a tab a blank, and no line is split, so
// every object comes back with the name expected.
TEST(EdeRoundTrip, NamesWithSeparatorsOrLineBreaksKeepEveryObject)
{
    EdeApp app;
    // A limit of 1 leaves names uncut, so only the separator and line-break rules change them.
    app.writeProject(QStringLiteral("ParGen.xml"),
        parGen("<BACnet_DEV_IDE>502</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>"));
    const struct {
        const char* stored; // as the attribute holds it
        const char* name; // as both layouts write it
    } names[] = {
        { "Supply_Temp", "Supply_Temp" },
        { "Mode;Auto", "Mode,Auto" },
        { ";x;", ",x," },
        { "Line&#10;Break", "Line Break" },
        { "Windows&#13;&#10;line", "Windows  line" },
        { "Tab&#9;Stop;2", "Tab Stop,2" },
        { "Bell&#7;", "Bell" }, // the import trims the blank at the end
        { "Last", "Last" },
    };
    // Every row is Analog Value in the read section, so object i gets instance i.
    QByteArray rows;
    for (const auto& n : names)
        rows += objectRow("Analog Value", "62", n.stored);
    app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"), objectDoc(rows, ""));

    for (EdeLayout layout : { EdeLayout::Device, EdeLayout::Ede23 }) {
        SCOPED_TRACE(edeLayoutName(layout).toStdString());
        const std::string file = app.exportTo(QStringLiteral("names.csv"), layout);
        const QList<TBACnet_Var> vars = EdeImport::parseEdeBytes(QByteArray::fromStdString(file));
        // On a count mismatch the whole file is printed, which shows which line was split or lost.
        // Each control character, such as CR, LF or tab, becomes one blank, so CR LF gives two.
        ASSERT_EQ(vars.size(), qsizetype(std::size(names))) << file;
        for (qsizetype i = 0; i < vars.size(); ++i) {
            const QString name = QString::fromLatin1(names[i].name);
            EXPECT_EQ(vars[i].object_name, name);
            EXPECT_EQ(vars[i].description, name);
            EXPECT_EQ(vars[i].object_instance, i);
            EXPECT_EQ(vars[i].unit_code, QStringLiteral("62"));
        }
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
    // '.csv' is added unless the name already ends in it, in any letter case; objects.txt keeps
    // .txt and gains .csv.
    for (const auto& c : cases) {
        EdeApp app;
        // Queues the path that the save dialog returns; BACnet_EDE_File takes it from there.
        app.dialogs.fileNames.push_back(app.outPath(QLatin1String(c.chosen)));
        app.windows->main()->BACnet_EDE_File();
        ASSERT_EQ(app.dialogs.shown.size(), 1) << c.chosen;
        EXPECT_EQ(app.dialogs.shown[0].kind, FakeDialogs::Kind::SaveFile);
        // The dialog opens in the project folder, offers both layouts and preselects the device
        // type when no type has been chosen before.
        EXPECT_EQ(app.dialogs.shown[0].dir, app.state.Project_Path);
        EXPECT_EQ(
            app.dialogs.shown[0].filter, QStringLiteral("CSV (MS-DOS) (*.csv);;EDE 2.3 (B.I.G.-EU) (*.csv)"));
        EXPECT_EQ(app.dialogs.shown[0].selectedType, QStringLiteral("CSV (MS-DOS) (*.csv)"));
        EXPECT_EQ(QDir(app.programDir()).entryList(QDir::Files), QStringList { QLatin1String(c.written) })
            << c.chosen;
        EXPECT_TRUE(app.readFile(QLatin1String(c.written)).startsWith("PROJECT_NAME; Velmora--Plant_Room;"));
    }

    // No name is queued, so the dialog is cancelled and nothing is written.
    EdeApp app; // cancelled dialog
    app.windows->main()->BACnet_EDE_File();
    EXPECT_TRUE(QDir(app.programDir()).entryList(QDir::Files).isEmpty());
}

TEST(EdeExportStep, TheChosenFileTypeSetsTheLayoutAndIsOfferedNextTime)
{
    const QString deviceType = QStringLiteral("CSV (MS-DOS) (*.csv)");
    const QString ede23Type = QStringLiteral("EDE 2.3 (B.I.G.-EU) (*.csv)");
    EdeApp app;
    writeSmallProject(app);
    // No suffix is given, so the 2.3 type writes plant.csv, plant_Units.csv and
    // plant_ObjTypes.csv.
    app.dialogs.fileNames.push_back(app.outPath(QStringLiteral("plant")));
    app.dialogs.chosenTypes.push_back(ede23Type);
    app.windows->main()->BACnet_EDE_File();
    EXPECT_TRUE(app.dialogs.errors().isEmpty()) << app.dialogs.errors().join(QLatin1Char('\n')).toStdString();
    // The chosen type is stored in state.Ede_Layout, and the next dialog preselects it.
    EXPECT_EQ(app.state.Ede_Layout, EdeLayout::Ede23);
    EXPECT_EQ(app.filesInProgramDir(),
        QStringList({ QStringLiteral("plant.csv"), QStringLiteral("plant_ObjTypes.csv"),
            QStringLiteral("plant_Units.csv") }));
    EXPECT_TRUE(
        app.readFile(QStringLiteral("plant.csv")).startsWith("# Engineering-Data-Exchange - B.I.G.-EU;"));

    // The dialog opens on the 2.3 type now; an existing companion file asks before it is replaced.
    app.writeFile(QStringLiteral("site_Units.csv"), "kept");
    // site.csv itself is new, but its units file exists, so the overwrite question is asked;
    // answering No stops the export and leaves every file as it was.
    app.dialogs.fileNames.push_back(app.outPath(QStringLiteral("site.csv")));
    app.dialogs.yncAnswers.push_back(Dialogs::Answer::No);
    app.windows->main()->BACnet_EDE_File();
    EXPECT_EQ(app.dialogs.shown.last().kind, FakeDialogs::Kind::QuestionCancel);
    // The question is the last dialog shown; the save dialog just before it had the 2.3 type
    // preselected.
    EXPECT_EQ(app.dialogs.shown.at(app.dialogs.shown.size() - 2).selectedType, ede23Type);
    EXPECT_EQ(app.readFile(QStringLiteral("site_Units.csv")), QByteArray("kept"));
    EXPECT_FALSE(QFile::exists(app.outPath(QStringLiteral("site.csv"))));

    // Back to the device type: one file, the device layout.
    app.dialogs.fileNames.push_back(app.outPath(QStringLiteral("site.csv")));
    // Choosing the device type again sets the layout back, writes the single device file and makes
    // no object-type file.
    app.dialogs.chosenTypes.push_back(deviceType);
    app.windows->main()->BACnet_EDE_File();
    EXPECT_EQ(app.state.Ede_Layout, EdeLayout::Device);
    EXPECT_TRUE(
        app.readFile(QStringLiteral("site.csv")).startsWith("PROJECT_NAME; Velmora--Plant_Room;;;;;;\r\n"));
    EXPECT_FALSE(QFile::exists(app.outPath(QStringLiteral("site_ObjTypes.csv"))));
}

TEST(EdeExportStep, OverwriteQuestion)
{
    const struct {
        Dialogs::Answer answer;
        bool replaced;
    } cases[] = { { Dialogs::Answer::Yes, true }, { Dialogs::Answer::No, false },
        { Dialogs::Answer::Cancel, false } };
    // Yes replaces the file; No and Cancel both keep it.
    for (const auto& c : cases) {
        EdeApp app;
        app.writeFile(QStringLiteral("objects.csv"), "old");
        // 'objects' becomes objects.csv, which already exists, so the question text appears
        // exactly once.
        app.dialogs.fileNames.push_back(app.outPath(QStringLiteral("objects")));
        app.dialogs.yncAnswers.push_back(c.answer);
        app.windows->main()->BACnet_EDE_File();
        EXPECT_EQ(app.dialogs.texts(FakeDialogs::Kind::QuestionCancel),
            QStringList { QStringLiteral("File already exists. Do you want to overwrite?") });
        EXPECT_EQ(app.readFile(QStringLiteral("objects.csv")) != "old", c.replaced);
    }
}

TEST(EdeExportStep, ShowsTheReasonWhenTheExportFails)
{
    EdeApp app;
    // The object document is cut off, so reading it fails before anything is written.
    app.writeProject(QStringLiteral("BACnet_Slave_SetAccess.xml"), "<R><BACnet_in_Read>");
    app.dialogs.fileNames.push_back(app.outPath(QStringLiteral("objects.csv")));
    app.windows->main()->BACnet_EDE_File();
    // There is exactly one error dialog, it names the unreadable document, and no output file
    // exists.
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    EXPECT_TRUE(app.dialogs.errors()[0].contains(QLatin1String("BACnet_Slave_SetAccess.xml")));
    EXPECT_FALSE(QFile::exists(app.outPath(QStringLiteral("objects.csv"))));

    // A file that cannot be written: the file layer's reason.
    EdeApp locked;
    // A directory at the output path counts as existing, so the overwrite question comes first.
    // Yes lets the write run and fail, and that failure shows one error.
    QDir().mkpath(locked.outPath(QStringLiteral("taken.csv")));
    locked.dialogs.fileNames.push_back(locked.outPath(QStringLiteral("taken.csv")));
    locked.dialogs.yncAnswers.push_back(Dialogs::Answer::Yes);
    locked.windows->main()->BACnet_EDE_File();
    EXPECT_EQ(locked.dialogs.errors().size(), 1);
}
