/*
 * Tests for reading EDE files into TBACnet_Var lists and for placing the chosen variables into the
 * read and write rule tables. parseEdeBytes works on bytes, while Load_EDE_File takes a path and
 * refuses anything that is not a regular file of sane size. The parser finds a '#'
 * column-description line, reads column titles from the next line and objects from the lines after
 * that. Settable cells set write and commandable. fillTables writes each variable into the first
 * free rows of a table, at the byte after the last one already used in that table, and reports
 * what it placed.
 */
#include "bacnet/EdeImport.h"
#include "bacnet/MasterAccessCheck.h"

#include "support/TestApp.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace MasterAccess;

namespace {

QString importData(const QString& name)
{
    // Sample files are under bacnet/ede-import in the test data folder.
    return QDir(testDataDir()).filePath(QStringLiteral("bacnet/ede-import/") + name);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // An unreadable path gives empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList names(const QList<TBACnet_Var>& vars)
{
    // Object names in file order, so one comparison shows both which objects were kept and in what
    // order.
    QStringList out;
    for (const TBACnet_Var& v : vars)
        out.append(v.object_name);
    return out;
}

// Six header lines, the column description at line 7 and its titles at line 8.
QByteArray withStandardHeader(const QByteArray& data)
{
    // Only two titles are given, so the later columns are found at their template positions; lines
    // end in a bare LF.
    return "PROJECT_NAME;P;\nVERSION_OF_REFERENCEFILE;1;\nTIMESTAMP_OF_LAST_CHANGE;x;\n"
           "AUTHOR_OF_LAST_CHANGE;x;\nVERSION_OF_LAYOUT;2.2;\n# Engineering data\n"
           "#mandatory;mandatory;mandatory\n# keyname;device obj.-instance\n"
        + data;
}

} // namespace

TEST(EdeImport, FileOfOurOwnExportListsItsObjectsFromLineEight)
{
    // The sample has the two 2.3-style header lines, so objects start at line eight.
    const QList<TBACnet_Var> vars = EdeImport::Load_EDE_File(importData(QStringLiteral("own_export.csv")));
    // The access door (type 30) cannot be imported; everything else is offered in file order.
    EXPECT_EQ(names(vars),
        QStringList({ QStringLiteral("Temperature_Room"), QStringLiteral("Supply_Fan_Mode"),
            QStringLiteral("Pump_Running"), QStringLiteral("Outdoor_Temperat"),
            QStringLiteral("Fan_Mode_Setpoint") }));
    ASSERT_EQ(vars.size(), 5);
    const TBACnet_Var& first = vars.at(0);
    EXPECT_EQ(first.keyname, QStringLiteral("502_Temperature_Room_North_0"));
    EXPECT_EQ(first.device_obj_instance, 502);
    EXPECT_EQ(first.object_type, 2);
    EXPECT_EQ(first.object_instance, 0);
    EXPECT_EQ(first.description, QStringLiteral("Temperature_Room"));
    // The seventh column is titled unit-code here, not present-value-default.
    EXPECT_EQ(first.unit_code, QStringLiteral("62"));
    EXPECT_EQ(first.present_value_default, QString());
    // The multi-state value is offered, for reading only: the export marks nothing settable.
    const TBACnet_Var& multiState = vars.at(4);
    // The object after the skipped type-30 door keeps its own instance, 1.
    EXPECT_EQ(multiState.object_type, 19);
    EXPECT_EQ(multiState.object_instance, 1);
    // import and read are set; write and commandable stay false because no object in this file is
    // settable.
    EXPECT_TRUE(multiState.import);
    EXPECT_TRUE(multiState.read);
    EXPECT_FALSE(multiState.write);
    EXPECT_FALSE(multiState.commandable);
}

TEST(EdeImport, OlderLayoutTakesTheLastDescriptionLine)
{
    const QList<TBACnet_Var> vars = EdeImport::Load_EDE_File(importData(QStringLiteral("older_layout.csv")));
    EXPECT_EQ(names(vars),
        QStringList({ QStringLiteral("AHU1_SupplyTemp"), QStringLiteral("AHU1_Setpoint"),
            QStringLiteral("AHU1_Mode") }));
    ASSERT_EQ(vars.size(), 3);
    EXPECT_FALSE(vars.at(0).commandable);
    // This wider layout supplies COV support, limits and the vendor address from its own columns.
    EXPECT_TRUE(vars.at(0).support_COV);
    EXPECT_FALSE(vars.at(0).write);
    EXPECT_EQ(vars.at(0).hi_limit, QStringLiteral("30"));
    EXPECT_EQ(vars.at(0).unit_code, QStringLiteral("62"));
    EXPECT_EQ(vars.at(0).vendor_specific_address, QStringLiteral("DB1.4"));
    // The last field takes the rest of the line, without its trailing ";".
    EXPECT_TRUE(vars.at(1).write);
    EXPECT_EQ(vars.at(1).min_present_value, QStringLiteral("15"));
    EXPECT_EQ(vars.at(1).vendor_specific_address, QStringLiteral("DB1.8;spare"));
    // Fields are trimmed; settable reads "Y" in any case.
    const TBACnet_Var& mode = vars.at(2);
    EXPECT_EQ(mode.device_obj_instance, 1001);
    EXPECT_EQ(mode.object_type, 19);
    EXPECT_EQ(mode.description, QStringLiteral("Operating mode"));
    EXPECT_TRUE(mode.commandable);
    EXPECT_TRUE(mode.write);
    // stete_text_reference holds the state-text-reference cell.
    EXPECT_EQ(mode.stete_text_reference, QStringLiteral("7"));
}

TEST(EdeImport, DescriptionAtLineSevenWinsOverLaterOnes)
{
    // '# mandatory again' after line seven is neither an object nor a new description line, so k2
    // and k3 are read with line seven's layout. The non-number instance 'abc' gives -1 but keeps
    // the line.
    const QByteArray text = withStandardHeader("k1;1;First;0;1\n"
                                               "# mandatory again\n"
                                               "k2;1;Second;3;abc\n"
                                               "k3;1;Third;4;3\n");
    const QList<TBACnet_Var> vars = EdeImport::parseEdeBytes(text);
    EXPECT_EQ(names(vars),
        QStringList({ QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third") }));
    ASSERT_EQ(vars.size(), 3);
    EXPECT_EQ(vars.at(1).object_instance, -1); // not a number
}

TEST(EdeImport, ColumnsAreFoundByTheirTitles)
{
    // Titles in another order and letter case; settable and unit-code early.
    const QList<TBACnet_Var> moved
        = EdeImport::parseEdeBytes(withStandardHeader({}).replace("# keyname;device obj.-instance\n",
            "#KEYNAME;unit-code;Settable;device obj.-instance;object-name;object-type;object-instance\n"
            "k1;98;Y;7;Valve;1;4\n"));
    // The title line has its titles reordered, uses a different letter case and has no blank after
    // '#'. One data line follows it.
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved.at(0).keyname, QStringLiteral("k1"));
    EXPECT_EQ(moved.at(0).unit_code, QStringLiteral("98"));
    EXPECT_TRUE(moved.at(0).write);
    EXPECT_EQ(moved.at(0).device_obj_instance, 7);
    EXPECT_EQ(moved.at(0).object_name, QStringLiteral("Valve"));
    EXPECT_EQ(moved.at(0).object_type, 1);
    EXPECT_EQ(moved.at(0).object_instance, 4);
    // Columns the line does not title, at places no titled column takes, keep their template position.
    EXPECT_EQ(moved.at(0).present_value_default, QString());
    EXPECT_EQ(moved.at(0).description, QString());
}

TEST(EdeImport, BadFilesGiveAnEmptyOrPartialList)
{
    // Random bytes from a fixed seed, so every run parses the same input.
    QByteArray binary(4096, '\0');
    QRandomGenerator random(8);
    for (char& c : binary)
        c = char(random.bounded(256));

    QByteArray manyLines = withStandardHeader({});
    // 100000 rows, each with Y in the tenth cell, check that every row is kept and read whole.
    for (int i = 0; i < 100000; ++i)
        manyLines
            += "key;7;Var" + QByteArray::number(i) + ";2;" + QByteArray::number(i) + ";d;;;;Y;N;;;;;\r\n";

    const QString ownExport = QString::fromUtf8(fileBytes(importData(QStringLiteral("own_export.csv"))));
    // The own export re-encoded as UTF-16LE, once behind a byte-order mark and once without; only
    // the marked copy is recognised.
    QStringEncoder toUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray utf16WithBom = toUtf16(ownExport);
    QStringEncoder toUtf16NoBom(QStringEncoder::Utf16LE);
    const QByteArray utf16WithoutBom = toUtf16NoBom(ownExport);

    const struct {
        const char* name;
        QByteArray bytes;
        int count;
    } files[] = {
        { "empty", {}, 0 },
        { "only line breaks", "\r\n\n\r\r\n", 0 },
        { "binary", binary, 0 },
        { "no description line", "PROJECT_NAME,x\n#keyname,device-object-instance\nk,1,n,2,3\n", 0 },
        { "description line is the last line", "a\n#mandatory", 0 },
        // Short lines: a missing type leaves the line out, missing later fields are empty.
        { "short lines", withStandardHeader("k\n;;\nk2;1;n;5\nk3;1;n;abc;4\n"), 1 },
        { "100000 lines", manyLines, 100000 },
        { "UTF-16 with byte-order mark", utf16WithBom, 5 },
        { "UTF-16 without byte-order mark", utf16WithoutBom, 0 },
    };
    // 'No description line' has no '#' mandatory line at all. In the case where the description
    // line is the last line, nothing follows it. In 'short lines', 'k' and ';;' lack a type and
    // 'abc' is no type number, so only k2, type 5, remains.
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(EdeImport::parseEdeBytes(f.bytes).size(), f.count);
    }

    // The last row keeps its name, and its settable Y makes write true.
    const QList<TBACnet_Var> many = EdeImport::parseEdeBytes(manyLines);
    EXPECT_EQ(many.last().object_name, QStringLiteral("Var99999"));
    EXPECT_TRUE(many.last().write);

    // A missing file and a directory both give an empty list.
    EXPECT_TRUE(EdeImport::Load_EDE_File(importData(QStringLiteral("no such file.csv"))).isEmpty());
    EXPECT_TRUE(EdeImport::Load_EDE_File(QDir(testDataDir()).filePath(QStringLiteral("bacnet"))).isEmpty());
}

TEST(EdeImport, SeparatorFromTheTitleLineQuotedCellsAndWindowsText)
{
    // Builds a header using the given separator, then the title line and one data line. The parser
    // takes its separator from the title line.
    const auto file = [](const QByteArray& separator, const QByteArray& title, const QByteArray& data) {
        QByteArray header = "PROJECT_NAME;P\nVERSION_OF_REFERENCEFILE;1\nTIMESTAMP_OF_LAST_CHANGE;x\n"
                            "AUTHOR_OF_LAST_CHANGE;x\nVERSION_OF_LAYOUT;2.2\n# Engineering data\n"
                            "#mandatory;mandatory;mandatory\n";
        header.replace(';', separator);
        return header + title + "\n" + data + "\n";
    };
    const QByteArray semicolonTitle = "#keyname;device obj.-instance;object-name;object-type;object-instance";
    const QByteArray commaTitle = "# keyname,device obj.-instance,object-name,object-type,object-instance";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* object; // the one object listed, or none
        const char* description;
        const char* vendor;
    } cases[] = {
        { "semicolons", file(";", semicolonTitle, "k;1;Temp;0;1;Outside;;;;N;N;;;;62;DB1"), "Temp", "Outside",
            "DB1" },
        { "commas", file(",", commaTitle, "k,1,Temp,0,1,Outside,,,,N,N,,,,62,DB1,"), "Temp", "Outside",
            "DB1" },
        { "quoted cells keep their separators",
            file(
                ",", commaTitle, "k,1,\"Temp, North\",0,1, \"say \"\"hi\"\", then ;\" ,,,,N,N,,,,62,\"a,b\""),
            "Temp, North", "say \"hi\", then ;", "a,b" },
        { "a quote inside a cell is text", file(";", semicolonTitle, "k;1;Pipe 12\" wide;0;1;d"),
            "Pipe 12\" wide", "d", "" },
        { "';' in the title, ',' in the data", file(";", semicolonTitle, "k,1,Temp,0,1,Outside"), nullptr, "",
            "" },
        { "Windows-1252",
            file(";", semicolonTitle,
                "k;1;Temp Au\xDF"
                "en;0;1;\xB0"
                "C \x80"),
            "Temp Au\u00DFen", "\u00B0C \u20AC", "" },
    };
    // Quoted cells follow CSV rules: a doubled quote is one quote, blanks around a quoted cell are
    // dropped, and separators inside quotes stay text. A quote inside an unquoted cell is plain
    // text. Data split by ',' under a ';' title has no type cell, so nothing is listed. Bytes that
    // are not UTF-8 decode as Windows-1252.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TBACnet_Var> vars = EdeImport::parseEdeBytes(c.bytes);
        // nullptr marks a case that must list no object.
        if (!c.object) {
            EXPECT_TRUE(vars.isEmpty());
            continue;
        }
        ASSERT_EQ(vars.size(), 1);
        EXPECT_EQ(vars.first().object_name, QString::fromUtf8(c.object));
        EXPECT_EQ(vars.first().object_type, 0);
        EXPECT_EQ(vars.first().object_instance, 1);
        EXPECT_EQ(vars.first().description, QString::fromUtf8(c.description));
        // The vendor address is the sixteenth cell; in the comma case the trailing ',' does not
        // become part of it.
        EXPECT_EQ(vars.first().vendor_specific_address, QString::fromUtf8(c.vendor));
    }
}

TEST(EdeImport, WhatIsNotAFileOfSaneSizeIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("big.csv")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(64 * 1024 * 1024 + 1)); // sparse: no disk space taken
    big.close();
    // A directory and a file one byte over 64 MiB are refused on every platform; on Unix a named
    // pipe and /dev/zero, which are not regular files, are refused as well.
    QStringList refused = { dir.path(), big.fileName() };
#ifdef Q_OS_UNIX
    const QString pipe = dir.filePath(QStringLiteral("pipe.csv"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    refused << pipe << QStringLiteral("/dev/zero");
#endif
    for (const QString& path : refused) {
        QString error;
        EXPECT_TRUE(EdeImport::Load_EDE_File(path, &error).isEmpty());
        // The reason must contain the refused path.
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
}

TEST(EdeImport, TemplateLayoutListsItsObjectsWithoutTheDevices)
{
    // Six header lines, the column description at line 7, the titles at line 8
    // and data from line 9; the device objects (type 8) are left out.
    const QList<TBACnet_Var> vars
        = EdeImport::Load_EDE_File(importData(QStringLiteral("template_layout.csv")));
    EXPECT_EQ(names(vars),
        QStringList({ QStringLiteral("HallTemp"), QStringLiteral("HallValve"), QStringLiteral("BoilerRun"),
            QStringLiteral("BoilerStage"), QStringLiteral("HeatEnergy") }));
    ASSERT_EQ(vars.size(), 5);
    const TBACnet_Var& temperature = vars.at(0);
    // Settable N leaves write and commandable false, while COV support and both limits are still
    // read.
    EXPECT_FALSE(temperature.commandable);
    EXPECT_FALSE(temperature.write);
    EXPECT_TRUE(temperature.support_COV);
    EXPECT_EQ(temperature.hi_limit, QStringLiteral("35"));
    EXPECT_EQ(temperature.low_limit, QStringLiteral("5"));
    const TBACnet_Var& valve = vars.at(1);
    EXPECT_EQ(valve.keyname, QStringLiteral("Depot_Hall_Valve"));
    EXPECT_EQ(valve.device_obj_instance, 7100);
    EXPECT_EQ(valve.object_type, 1);
    EXPECT_EQ(valve.object_instance, 2);
    EXPECT_EQ(valve.description, QStringLiteral("Hall radiator valve"));
    // The valve's default, minimum and maximum cells come through as text.
    EXPECT_EQ(valve.present_value_default, QStringLiteral("0"));
    EXPECT_EQ(valve.min_present_value, QStringLiteral("0"));
    EXPECT_EQ(valve.max_present_value, QStringLiteral("100"));
    EXPECT_TRUE(valve.commandable);
    EXPECT_TRUE(valve.write);
    EXPECT_EQ(valve.unit_code, QStringLiteral("98"));
    EXPECT_EQ(valve.vendor_specific_address, QStringLiteral("AO.2"));
    const TBACnet_Var& stage = vars.at(3);
    // The Multi-State Output (type 14) keeps its state-text reference, and settable sets write.
    EXPECT_EQ(stage.object_type, 14);
    EXPECT_EQ(stage.stete_text_reference, QStringLiteral("12"));
    EXPECT_TRUE(stage.write);
    // The last object belongs to a second device, 7101, and still keeps its vendor address.
    EXPECT_EQ(vars.at(4).device_obj_instance, 7101);
    EXPECT_EQ(vars.at(4).object_type, 23);
    EXPECT_EQ(vars.at(4).vendor_specific_address, QStringLiteral("M-BUS.5"));
}

TEST(EdeImport, FilesSavedByOtherPrograms)
{
    // UTF-8 behind the byte-order mark some editors write keeps its letters.
    const QList<TBACnet_Var> utf8 = EdeImport::Load_EDE_File(importData(QStringLiteral("utf8_with_bom.csv")));
    // The letters after the mark decode as UTF-8 instead of as single-byte text.
    EXPECT_EQ(names(utf8),
        QStringList({ QStringLiteral("Au\u00DFentemperatur"), QStringLiteral("L\u00FCfterstufe") }));
    ASSERT_EQ(utf8.size(), 2);
    EXPECT_EQ(utf8.at(0).keyname, QStringLiteral("GH_Au\u00DFen"));
    EXPECT_EQ(utf8.at(0).description, QStringLiteral("F\u00FChler Nordwand \u00B0C"));
    EXPECT_EQ(utf8.at(1).description, QStringLiteral("Stufe 1\u20133"));
    EXPECT_EQ(utf8.at(1).object_type, 19);

    // A program that quotes every cell puts a quote before the "#" of the
    // column description, so the file has no description line the reader
    // recognises and nothing is offered.
    EXPECT_TRUE(EdeImport::Load_EDE_File(importData(QStringLiteral("all_cells_quoted.csv"))).isEmpty());
}

namespace {

void useReadRow(TableData& t, int row, const char* address, const char* objectType, const char* position,
    const char* nbyte)
{
    // Sets the address, type, first byte and byte count of a read row; these are the cells the
    // free-row and free-byte checks below depend on.
    t.setCell(row, R_Address, QString::fromUtf8(address));
    t.setCell(row, R_ObjectType, QString::fromUtf8(objectType));
    t.setCell(row, R_Position, QString::fromUtf8(position));
    t.setCell(row, R_NByte, QString::fromUtf8(nbyte));
}

void useWriteRow(TableData& t, int row, const char* position, const char* nbyte)
{
    // Write rows always get the same address and type; only their byte range varies.
    t.setCell(row, W_Address, QStringLiteral("10.0.0.9"));
    t.setCell(row, W_ObjectType, QStringLiteral("Analog Value"));
    t.setCell(row, W_Position, QString::fromUtf8(position));
    t.setCell(row, W_NByte, QString::fromUtf8(nbyte));
}

TBACnet_Var variable(int type, int instance, bool doRead, bool doWrite, bool doImport = true)
{
    TBACnet_Var v;
    v.object_type = type;
    v.object_instance = instance;
    // Name and description carry the instance, so the label cell reads 'Obj100 - Desc 100'.
    v.object_name = QStringLiteral("Obj%1").arg(instance);
    v.description = QStringLiteral("Desc %1").arg(instance);
    v.import = doImport;
    v.read = doRead;
    v.write = doWrite;
    return v;
}

} // namespace

TEST(EdeImport, FillUsesTheNextFreeRowsAndEachTablesOwnFreeByte)
{
    // Rows 1, 2 and 4 of the read table are used, as is row 1 of the write table.
    TableData read = emptyTable(7, ReadColumnCount);
    TableData write = emptyTable(3, WriteColumnCount);
    useReadRow(read, 1, "10.0.0.9", "Analog Input", "0", "4");
    useReadRow(read, 2, "10.0.0.9", "Binary Input", "10", "2");
    useReadRow(read, 4, "10.0.0.9", "Binary Input", "20", "x"); // not a number: counts as -1
    useWriteRow(write, 1, "30", "4");
    const QList<TBACnet_Var> vars = {
        variable(2, 100, true, true),
        variable(19, 101, true, false),
        variable(46, 102, true, true, false),
        variable(4, 103, false, true),
        variable(21, 104, true, false),
    };

    // Read rows 3 (v100, v101, v104) and write rows 2 (v100, v103). v102 has import false, so it
    // is neither placed nor counted as not imported.
    const EdeImport::FillResult result
        = EdeImport::fillTables(read, write, vars, QStringLiteral("192.168.1.7"), 2);
    EXPECT_EQ(result.readRows, 3);
    EXPECT_EQ(result.writeRows, 2);
    EXPECT_EQ(result.notImported, 0);

    // Each table's first free byte follows the last byte of its own rows in
    // use: read row 4 ends at 19, write row 1 at 34.
    const QStringList expectedRead = { "Y", "192.168.1.7", "Analog Value", "100", "Present Value (85)", "4",
        "N", "", "", "", "1000", "0", "19", "0", "N", "", "N", "", "Obj100 - Desc 100" };
    // The free read byte is the largest of 0+4, 10+2 and 20+(-1), which is 19, so v100 starts
    // there. The row also holds the new address, the type name, instance 100, Present Value (85),
    // size 4 and the label. Its write row starts at 30+4=34.
    EXPECT_EQ(read.row(3), expectedRead);
    const QStringList expectedWrite
        = { "Y", "192.168.1.7", "Analog Value", "Real", "100", "Present Value (85)", "0", "4", "N", "", "",
              "", "N", "N", "1000", "0", "34", "0", "N", "", "N", "", "Obj100 - Desc 100" };
    EXPECT_EQ(write.row(2), expectedWrite);

    // Rows in use are skipped; a read rule advances only the read table's
    // free byte, a write rule only the write table's.
    EXPECT_EQ(read.cell(4, R_Position), QStringLiteral("20"));
    // v101 takes row 5 at 19+4=23, and v104 takes row 6 at 23+4=27 with size 2. v103 skips the
    // read table and takes write row 3 at 34+4=38 as Binary Output, Enumerated, one byte. Row 7
    // stays empty.
    EXPECT_EQ(read.cell(5, R_ObjectType), QStringLiteral("Multi-State Value"));
    EXPECT_EQ(read.cell(5, R_Position), QStringLiteral("23"));
    EXPECT_EQ(write.cell(3, W_ObjectType), QStringLiteral("Binary Output"));
    EXPECT_EQ(write.cell(3, W_DataType), QStringLiteral("Enumerated"));
    EXPECT_EQ(write.cell(3, W_Position), QStringLiteral("38"));
    EXPECT_EQ(write.cell(3, W_NByte), QStringLiteral("1"));
    EXPECT_EQ(read.cell(6, R_ObjectType), QStringLiteral("Life Safety Point"));
    EXPECT_EQ(read.cell(6, R_Position), QStringLiteral("27"));
    EXPECT_EQ(read.cell(6, R_NByte), QStringLiteral("2"));
    EXPECT_TRUE(read.cell(7, R_Address).isEmpty());
}

TEST(EdeImport, FillWhenTheTablesAreFullOrHaveNoAddressColumn)
{
    TableData read = emptyTable(2, ReadColumnCount);
    TableData write = emptyTable(1, WriteColumnCount);
    useReadRow(read, 1, "1", "Analog Input", "0", "4");
    useWriteRow(write, 1, "4", "4");
    const TableData writeBefore = write;
    // v1 places its read rule at 0+4=4 but finds no free write row. v2 finds no free read row
    // left. v3 asks for no rule and is not counted.
    const EdeImport::FillResult full = EdeImport::fillTables(read, write,
        { variable(2, 1, true, true), variable(0, 2, true, false), variable(1, 3, false, false) },
        QStringLiteral("5"), 2);
    // The first variable gets its read rule only, the second nothing; the third asked for no rule.
    EXPECT_EQ(full.readRows, 1);
    EXPECT_EQ(full.writeRows, 0);
    EXPECT_EQ(full.notImported, 2);
    EXPECT_EQ(read.cell(2, R_Instance), QStringLiteral("1"));
    EXPECT_EQ(read.cell(2, R_Position), QStringLiteral("4"));
    // The write table is untouched, cell for cell.
    EXPECT_EQ(write, writeBefore);

    // Without an address column a row is in use when it names an object type,
    // so rows keyed that way are neither overwritten nor left out of the free byte.
    TableData noAddress = emptyTable(2, ReadColumnCount);
    // The address is empty but the type is named, so the row counts as used, and its bytes 100 to
    // 103 make the next free byte 104.
    useReadRow(noAddress, 1, "", "Analog Input", "100", "4");
    TableData noWrite(0, WriteColumnCount);
    EdeImport::fillTables(noAddress, noWrite, { variable(45, 9, true, false) }, QString(), keyColumn(2));
    EXPECT_EQ(noAddress.cell(1, R_Position), QStringLiteral("100"));
    EXPECT_EQ(noAddress.cell(2, R_ObjectType), QStringLiteral("Integer Value"));
    EXPECT_EQ(noAddress.cell(2, R_Position), QStringLiteral("104"));

    // Hand-typed numbers far beyond any data area do not overflow the sum.
    TableData huge = emptyTable(2, ReadColumnCount);
    useReadRow(huge, 1, "1", "Analog Input", "9223372036854775807", "9223372036854775807");
    EdeImport::fillTables(huge, noWrite, { variable(0, 1, true, false) }, QStringLiteral("1"), 2);
    // The expected 8589934590 is 4294967295 + 4294967295, where a plain 64-bit sum of the two
    // typed values would overflow.
    EXPECT_EQ(huge.cell(2, R_Position), QStringLiteral("8589934590"));
}

TEST(EdeImport, NamesSizesAndDataTypesOfTheImportableTypes)
{
    const struct {
        int type;
        const char* name;
        int nbyte;
        const char* dataType;
    } types[] = {
        { 0, "Analog Input", 4, "Real" },
        { 1, "Analog Output", 4, "Real" },
        { 2, "Analog Value", 4, "Real" },
        { 3, "Binary Input", 1, "Enumerated" },
        { 4, "Binary Output", 1, "Enumerated" },
        { 5, "Binary Value", 1, "Enumerated" },
        { 13, "Multi-State Input", 4, "Unsigned Int" },
        { 14, "Multi-State Output", 4, "Unsigned Int" },
        { 19, "Multi-State Value", 4, "Unsigned Int" },
        { 21, "Life Safety Point", 2, "Enumerated" },
        { 22, "Life Safety Zone", 2, "Enumerated" },
        { 23, "Accumulator", 4, "Unsigned Int" },
        { 45, "Integer Value", 4, "Signed Int" },
        { 46, "Large Analog Value", 8, "Double" },
        { 48, "Positive Integer Value", 4, "Unsigned Int" },
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        // Each importable type has a name, a byte size and a data type, and its name maps to a
        // nonzero code in objectTypeCode.
        EXPECT_TRUE(EdeImport::importableType(t.type));
        EXPECT_EQ(EdeImport::objectTypeName(t.type), QString::fromUtf8(t.name));
        EXPECT_EQ(EdeImport::nByteOfType(t.type), t.nbyte);
        EXPECT_EQ(EdeImport::dataTypeName(t.type), QString::fromUtf8(t.dataType));
        // Every imported name is one the rule checks know.
        EXPECT_NE(objectTypeCode(EdeImport::objectTypeName(t.type)), 0);
    }
    // Gaps next to the importable codes, -1, the device type 8 and the door type 30 are all
    // refused.
    for (int other : { -1, 6, 8, 12, 20, 24, 30, 47, 49 })
        EXPECT_FALSE(EdeImport::importableType(other)) << other;
}
