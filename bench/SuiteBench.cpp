// The program's timings, each beside its floor measured in the same run, and
// a table of the ratios at the end. Run through ./bench.sh.
//
//   floor of an editor or a document load: a bare pugixml parse of the file;
//   floor of the compilation: a bare parse of the three documents;
//   floor of the start-up and of its peak memory: a Qt Widgets program that
//   shows one window (both are separate processes, started the same way);
//   floor of the column grid: a plain table view over a model that only
//   stores the texts.
#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/EdeExport.h"
#include "bacnet/ui/UBACnetSlaveSetAccess.h"
#include "image/BankCompiler.h"
#include "image/DataReview.h"
#include "image/ProjectCompile.h"
#include "image/ui/UDataMap.h"
#include "lorawan/LoRaAccessDocument.h"
#include "lorawan/ui/ULoRa_Set_Access.h"
#include "parameters/LoRaBands.h"
#include "parameters/ParGenDocument.h"
#include "projects/ProjectFolders.h"
#include "report/gui/ReportPages.h"
#include "state/AppState.h"
#include "support/Fakes.h"
#include "texts/LangTable.h"
#include "widgets/ColumnGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Object rows that pass every check of the object editor.
BACnetSlaveDocument objectDocument(int readRows, int writeRows, const QString& namePattern)
{
    const QStringList readTypes = { QStringLiteral("Analog Input"), QStringLiteral("Binary Input"),
        QStringLiteral("Multi State Value"), QStringLiteral("Large Analog Value") };
    const QStringList writeTypes = { QStringLiteral("Analog Out"), QStringLiteral("Binary Out"),
        QStringLiteral("Analog Value"), QStringLiteral("Integer Value") };
    BACnetSlaveDocument doc;
    for (int i = 0; i < std::max(readRows, writeRows); ++i) {
        const QString pos = QString::number(i % 1400);
        const QString bit = QString::number(i % 8);
        if (i < readRows)
            doc.read.append(BACnetObjectRow::fromCells({ readTypes.at(i % 4), QStringLiteral("62"), pos, bit,
                QStringLiteral("4"), QStringLiteral("N"), namePattern.arg(i, 4, 10, QLatin1Char('0')) }));
        if (i < writeRows)
            doc.write.append(BACnetObjectRow::fromCells(
                { writeTypes.at(i % 4), QStringLiteral("95"), pos, bit, QStringLiteral("4"),
                    QStringLiteral("N"), namePattern.arg(9999 - i, 4, 10, QLatin1Char('0')) }));
    }
    return doc;
}

// Both rule tables full (fixed port: 256 each), every rule enabled and valid.
LoRaAccessRules fullRules()
{
    LoRaAccessRules rules = LoRaAccess::emptyRules(true);
    for (int r = 1; r <= rules.uplink.rowCount(); ++r) {
        rules.uplink.setRow(r,
            { QStringLiteral("Y"), QString::number(r * 5), QStringLiteral("10"), QStringLiteral("Y"),
                QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("60"), QString(),
                QStringLiteral("Uplink rule %1").arg(r) });
        rules.downlink.setRow(r,
            { QStringLiteral("Y"), QString::number(r), QStringLiteral("2"), QString(),
                QStringLiteral("Downlink rule %1").arg(r) });
    }
    return rules;
}

// A program folder with one configuration open; its documents are written by
// the program's own writers.
// A message box would wait for a user; the fake dialogs record it instead,
// so a benchmark that runs into one reports an error.
struct Project : FakeServices {
    QTemporaryDir dir;
    AppState state;

    explicit Project(const BACnetSlaveDocument& objects)
    {
        state.Lang_Table.Load_Default_Texts();
        state.setProgramDir(dir.path());
        QDir().mkpath(state.Projects_Dir);
        ProjectFolders::createConfiguration(state.Projects_Dir, QStringLiteral("Bench"));
        state.openConfiguration(QDir(state.Projects_Dir).filePath(QStringLiteral("Bench")));
        ParGenDocument parameters;
        parameters.LoRa_RF_Band = QStringLiteral("EU868");
        parameters.LoRa_DataRate = LoRaBands::dataRateItems(parameters.LoRa_RF_Band).at(5);
        parameters.LoRa_Payload_Size
            = QString::number(LoRaBands::Find_Max_PayLoad(parameters.LoRa_RF_Band, parameters.LoRa_DataRate));
        ParGen::save(state.parGenPath(), parameters);
        LoRaAccess::save(state.loRaWANAccessPath(), fullRules());
        BACnetSlave::save(state.bacnetSlavePath(), objects);
        dialogs.unscriptedAnswer = Dialogs::Answer::Cancel;
    }
};

// The editors' table of 1000 + 1000 objects, names of the length users type.
Project& editorProject()
{
    static Project p(objectDocument(1000, 1000, QStringLiteral("Room_Sensor_%1_Temperature")));
    return p;
}

// The largest image: 2047 objects with 16-character names, 256 + 256 rules.
Project& maximalProject()
{
    static Project p(objectDocument(1024, 1023, QStringLiteral("Object_Name_%1")));
    return p;
}

void bareParse(benchmark::State& s, const QStringList& paths)
{
    std::vector<std::string> files;
    for (const QString& p : paths)
        files.push_back(QFile::encodeName(p).toStdString());
    for (auto _ : s) {
        for (const std::string& f : files) {
            pugi::xml_document doc;
            benchmark::DoNotOptimize(doc.load_file(f.c_str(), pugi::parse_default | pugi::parse_comments));
        }
    }
}

void failOnMessages(benchmark::State& s, const FakeDialogs& dialogs)
{
    if (!dialogs.shown.isEmpty())
        s.SkipWithError("a message box was shown");
}

// --- The object editor -----------------------------------------------------

void BM_ObjectDocument_BareParse(benchmark::State& s)
{
    bareParse(s, { editorProject().state.bacnetSlavePath() });
}
BENCHMARK(BM_ObjectDocument_BareParse)->Unit(benchmark::kMillisecond);

// What any reader that keeps the cells as QString pays at the least: the bare
// parse and one QString per attribute. Shown for reference.
void BM_ObjectDocument_ParseToQStrings(benchmark::State& s)
{
    const std::string file = QFile::encodeName(editorProject().state.bacnetSlavePath()).toStdString();
    for (auto _ : s) {
        pugi::xml_document doc;
        doc.load_file(file.c_str(), pugi::parse_default | pugi::parse_comments);
        QStringList cells;
        for (const pugi::xml_node& section : doc.document_element().children()) {
            for (const pugi::xml_node& row : section.children("row")) {
                for (const pugi::xml_attribute& a : row.attributes())
                    cells.append(QString::fromUtf8(a.value()));
            }
        }
        benchmark::DoNotOptimize(cells.size());
    }
}
BENCHMARK(BM_ObjectDocument_ParseToQStrings)->Unit(benchmark::kMillisecond);

// Writing the same file with pugixml from a parsed tree: the floor of the save.
void BM_ObjectDocument_BareWrite(benchmark::State& s)
{
    const std::string file = QFile::encodeName(editorProject().state.bacnetSlavePath()).toStdString();
    pugi::xml_document doc;
    doc.load_file(file.c_str(), pugi::parse_default | pugi::parse_comments);
    QTemporaryDir dir;
    const std::string out = QFile::encodeName(dir.filePath(QStringLiteral("objects.xml"))).toStdString();
    for (auto _ : s)
        benchmark::DoNotOptimize(doc.save_file(out.c_str()));
}
BENCHMARK(BM_ObjectDocument_BareWrite)->Unit(benchmark::kMillisecond);

void BM_ObjectDocument_Load(benchmark::State& s)
{
    for (auto _ : s)
        benchmark::DoNotOptimize(BACnetSlave::load(editorProject().state.bacnetSlavePath()));
}
BENCHMARK(BM_ObjectDocument_Load)->Unit(benchmark::kMillisecond);

void BM_ObjectDocument_Check(benchmark::State& s)
{
    const BACnetSlaveDocument doc = objectDocument(1000, 1000, QStringLiteral("Room_Sensor_%1_Temperature"));
    for (auto _ : s)
        benchmark::DoNotOptimize(BACnetSlave::check(doc, false));
}
BENCHMARK(BM_ObjectDocument_Check)->Unit(benchmark::kMillisecond);

void BM_ObjectDocument_Save(benchmark::State& s)
{
    const BACnetSlaveDocument doc = objectDocument(1000, 1000, QStringLiteral("Room_Sensor_%1_Temperature"));
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("objects.xml"));
    for (auto _ : s)
        benchmark::DoNotOptimize(BACnetSlave::save(out, doc));
}
BENCHMARK(BM_ObjectDocument_Save)->Unit(benchmark::kMillisecond);

// Times one step of an editor on the editor project, opened once before.
template <class Editor, class Step> void timeEditor(benchmark::State& s, Step step)
{
    Project& p = editorProject();
    Editor editor(p.state, p.services);
    editor.FormShow();
    for (auto _ : s)
        step(editor);
    failOnMessages(s, p.dialogs);
}

void BM_ObjectEditor_Open(benchmark::State& s)
{
    timeEditor<TFBACnetSlaveSetAccess>(s, [](auto& editor) { benchmark::DoNotOptimize(editor.FormShow()); });
}
BENCHMARK(BM_ObjectEditor_Open)->Unit(benchmark::kMillisecond);

void BM_ObjectEditor_OpenValidateSave(benchmark::State& s)
{
    timeEditor<TFBACnetSlaveSetAccess>(s, [](auto& editor) {
        editor.FormShow();
        editor.bitbtn1Click();
    });
}
BENCHMARK(BM_ObjectEditor_OpenValidateSave)->Unit(benchmark::kMillisecond);

// OK alone, on tables filled once: check, build the document, write it.
void BM_ObjectEditor_Ok(benchmark::State& s)
{
    timeEditor<TFBACnetSlaveSetAccess>(s, [](auto& editor) { editor.bitbtn1Click(); });
}
BENCHMARK(BM_ObjectEditor_Ok)->Unit(benchmark::kMillisecond);

// A point list of 2000 objects from a spreadsheet: every visible column of
// the object editor (its 7 data columns less the hidden Swap), as clipboard text.
QString pointListText()
{
    const QStringList types = { QStringLiteral("analog input"), QStringLiteral("Binary Input"),
        QStringLiteral("MULTI STATE VALUE"), QStringLiteral("Large Analog Value") };
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += types.at(i % 4)
            + QStringLiteral("\t62\t%1\t%2\t4\tRoom_Sensor_%3_Temperature\r\n")
                  .arg(i % 1400)
                  .arg(i % 8)
                  .arg(i, 4, 10, QLatin1Char('0'));
    return text;
}

// Paste of the point list into the empty read table, and its undo. The
// table is emptied outside the timing.
void timePointListPaste(benchmark::State& s, bool timeUndo)
{
    const QString text = pointListText();
    timeEditor<TFBACnetSlaveSetAccess>(s, [&](auto& editor) {
        ColumnGrid* grid = editor.ACG_BACnet_in_Read;
        s.PauseTiming();
        grid->setTable(TableData(grid->rowCount(), grid->columnCount()));
        grid->setCurrentCell(1, 1);
        if (timeUndo)
            grid->pasteText(text);
        s.ResumeTiming();
        if (timeUndo)
            benchmark::DoNotOptimize(grid->undo());
        else
            benchmark::DoNotOptimize(grid->pasteText(text));
    });
}

void BM_ObjectEditor_Paste2000Rows(benchmark::State& s) { timePointListPaste(s, false); }
BENCHMARK(BM_ObjectEditor_Paste2000Rows)->Unit(benchmark::kMillisecond);

void BM_ObjectEditor_UndoPaste2000Rows(benchmark::State& s) { timePointListPaste(s, true); }
BENCHMARK(BM_ObjectEditor_UndoPaste2000Rows)->Unit(benchmark::kMillisecond);

// --- The rules editor ------------------------------------------------------

void BM_RulesDocument_BareParse(benchmark::State& s)
{
    bareParse(s, { editorProject().state.loRaWANAccessPath() });
}
BENCHMARK(BM_RulesDocument_BareParse)->Unit(benchmark::kMillisecond);

void BM_RulesEditor_Open(benchmark::State& s)
{
    timeEditor<TFLoRa_Set_Access>(s, [](auto& editor) { benchmark::DoNotOptimize(editor.FormShow()); });
}
BENCHMARK(BM_RulesEditor_Open)->Unit(benchmark::kMillisecond);

void BM_RulesEditor_OpenValidateSave(benchmark::State& s)
{
    timeEditor<TFLoRa_Set_Access>(s, [](auto& editor) {
        editor.FormShow();
        editor.Btn_OKClick();
    });
}
BENCHMARK(BM_RulesEditor_OpenValidateSave)->Unit(benchmark::kMillisecond);

// The check run by OK, over both full tables as the grids hold them.
void BM_RulesEditor_Validate(benchmark::State& s)
{
    timeEditor<TFLoRa_Set_Access>(s, [](auto& editor) { benchmark::DoNotOptimize(editor.Controllo_dati()); });
}
BENCHMARK(BM_RulesEditor_Validate)->Unit(benchmark::kMillisecond);

// OK alone, on tables filled once: check, build the document, write it.
void BM_RulesEditor_Ok(benchmark::State& s)
{
    timeEditor<TFLoRa_Set_Access>(s, [](auto& editor) { editor.Btn_OKClick(); });
}
BENCHMARK(BM_RulesEditor_Ok)->Unit(benchmark::kMillisecond);

// --- The column grid -------------------------------------------------------

// 2000 x 8 cells as the largest editor table holds them: every fourth column
// a check box.
QString gridCell(int row, int column)
{
    return column % 4 == 0 ? QStringLiteral("Y") : QString::number(row * column);
}

// A shown 2000 x 8 grid emptied, resized and filled, its last cell made
// current, then painted.
void BM_Grid2000x8_ResetFillPaint(benchmark::State& s)
{
    AppState state;
    state.Lang_Table.Load_Default_Texts();
    ColumnGrid grid(state);
    QList<GridColumn> columns;
    for (int c = 0; c < 8; ++c)
        columns.append(c % 4 == 0 ? GridColumn::checkBox(1217) : GridColumn::text(1218));
    grid.setColumns(columns);
    grid.resize(900, 600);
    grid.show();
    QCoreApplication::processEvents();
    for (auto _ : s) {
        grid.setRowCount(0);
        grid.setRowCount(2000);
        grid.updateTable([](TableData& t) {
            for (int r = 1; r <= t.rowCount(); ++r)
                for (int c = 1; c <= t.columnCount(); ++c)
                    t.setCell(r, c, gridCell(r, c - 1));
        });
        grid.setCurrentCell(2000, 8);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Grid2000x8_ResetFillPaint)->Unit(benchmark::kMillisecond);

// The grid's floor: a model that only stores the texts.
class PlainTableModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return int(m_cells.size()) / 8; }
    int columnCount(const QModelIndex& = {}) const override { return 8; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_cells.at(index.row() * 8 + index.column())) : QVariant();
    }
    void fill(int rows)
    {
        beginResetModel();
        m_cells.clear();
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < 8; ++c)
                m_cells.append(gridCell(r, c));
        endResetModel();
    }

private:
    QStringList m_cells;
};

void BM_PlainTable2000x8_ResetFillPaint(benchmark::State& s)
{
    PlainTableModel model;
    QTableView view;
    view.setModel(&model);
    view.resize(900, 600);
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : s) {
        model.fill(0);
        model.fill(2000);
        view.setCurrentIndex(model.index(1999, 7));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PlainTable2000x8_ResetFillPaint)->Unit(benchmark::kMillisecond);

// --- Image and EDE export --------------------------------------------------

void BM_ThreeDocuments_BareParse(benchmark::State& s)
{
    const AppState& st = maximalProject().state;
    bareParse(s, { st.parGenPath(), st.loRaWANAccessPath(), st.bacnetSlavePath() });
}
BENCHMARK(BM_ThreeDocuments_BareParse)->Unit(benchmark::kMillisecond);

void BM_CompileAndWrite_MaximalProject(benchmark::State& s)
{
    const QString project = maximalProject().state.Project_Path;
    for (auto _ : s) {
        QString error;
        if (!compileProjectBanks(project, &error))
            s.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_CompileAndWrite_MaximalProject)->Unit(benchmark::kMillisecond);

// The compilation alone, without writing the two files.
void BM_Compile_MaximalProject(benchmark::State& s)
{
    const BankImage::Documents documents
        = BankImage::Documents::inProject(maximalProject().state.Project_Path);
    for (auto _ : s) {
        BankCompiler compiler;
        QString error;
        if (!compiler.Build_Bank_Images(documents, &error))
            s.SkipWithError(error.toStdString().c_str());
        benchmark::DoNotOptimize(compiler.bank2().size());
    }
}
BENCHMARK(BM_Compile_MaximalProject)->Unit(benchmark::kMillisecond);

// The export's steps up to the bytes of the file, without writing it.
void BM_EdeBytes_2000Objects(benchmark::State& s)
{
    const AppState& st = editorProject().state;
    for (auto _ : s) {
        EdeExport::EdeDevice device;
        QList<EdeExport::TBACnet_EDE_Obj> objects;
        if (!EdeExport::Read_EDE_Device(st.parGenPath(), device, nullptr)
            || !EdeExport::Collect_EDE_Objects(st.bacnetSlavePath(), device, objects, nullptr))
            s.SkipWithError("documents not read");
        benchmark::DoNotOptimize(
            EdeExport::EDE_File_Bytes(st.Project_Name, QStringLiteral("timestamp"), objects));
    }
}
BENCHMARK(BM_EdeBytes_2000Objects)->Unit(benchmark::kMillisecond);

void BM_EdeExport_2000Objects(benchmark::State& s)
{
    Project& p = editorProject();
    const QString out = QDir(p.dir.path()).filePath(QStringLiteral("objects.csv"));
    for (auto _ : s) {
        QString error;
        if (!EdeExport::Save_EDE_File(out, p.state, p.clock, &error))
            s.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_EdeExport_2000Objects)->Unit(benchmark::kMillisecond);

// The floor of the report: the EDE export of the same project, which reads
// the same object document and writes one line per object.
void BM_EdeExport_MaximalProject(benchmark::State& s)
{
    Project& p = maximalProject();
    const QString out = QDir(p.dir.path()).filePath(QStringLiteral("maximal.csv"));
    for (auto _ : s) {
        QString error;
        if (!EdeExport::Save_EDE_File(out, p.state, p.clock, &error))
            s.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_EdeExport_MaximalProject)->Unit(benchmark::kMillisecond);

// The commissioning report of the largest project, read, laid out and written.
void reportOfMaximalProject(benchmark::State& s, const char* fileName)
{
    Project& p = maximalProject();
    const QString out = QDir(p.dir.path()).filePath(QString::fromLatin1(fileName));
    for (auto _ : s) {
        const QString error
            = ReportPages::write(p.state.Project_Path, out, p.state.Lang_Table, p.clock, false);
        if (!error.isEmpty())
            s.SkipWithError(error.toStdString().c_str());
    }
}
void BM_Report_Pdf_MaximalProject(benchmark::State& s) { reportOfMaximalProject(s, "report.pdf"); }
BENCHMARK(BM_Report_Pdf_MaximalProject)->Unit(benchmark::kMillisecond);
void BM_Report_Html_MaximalProject(benchmark::State& s) { reportOfMaximalProject(s, "report.html"); }
BENCHMARK(BM_Report_Html_MaximalProject)->Unit(benchmark::kMillisecond);

// --- Data area review and map ------------------------------------------------

// The review of 1000 + 1000 objects and 256 + 256 rules already read.
void BM_Review_2000Objects512Rules(benchmark::State& s)
{
    const BACnetSlaveDocument objects
        = objectDocument(1000, 1000, QStringLiteral("Room_Sensor_%1_Temperature"));
    const LoRaAccessRules rules = fullRules();
    for (auto _ : s)
        benchmark::DoNotOptimize(DataReview::review(objects, rules, false).findings.size());
}
BENCHMARK(BM_Review_2000Objects512Rules)->Unit(benchmark::kMillisecond);

// The same with reading the three documents, as the window and cadrix-cli do.
void BM_Review_ReadAndReview(benchmark::State& s)
{
    const BankImage::Documents documents
        = BankImage::Documents::inProject(editorProject().state.Project_Path);
    for (auto _ : s)
        benchmark::DoNotOptimize(DataReview::review(documents).findings.size());
}
BENCHMARK(BM_Review_ReadAndReview)->Unit(benchmark::kMillisecond);

// The worst map: 2000 objects all at byte 0, reviewed, drawn and listed.
void BM_DataMap_2000ObjectsAtZero(benchmark::State& s)
{
    static Project p(objectDocument(1000, 1000, QStringLiteral("Stacked_%1")));
    BACnetSlaveDocument stacked = BACnetSlave::load(p.state.bacnetSlavePath()).document;
    for (auto* table : { &stacked.read, &stacked.write }) {
        for (BACnetObjectRow& r : *table)
            r.Position = QStringLiteral("0");
    }
    BACnetSlave::save(p.state.bacnetSlavePath(), stacked);
    TFDataMap window(p.state, p.services);
    window.show();
    for (auto _ : s) {
        window.FormShow();
        benchmark::DoNotOptimize(window.Map->picture().width());
    }
}
BENCHMARK(BM_DataMap_2000ObjectsAtZero)->Unit(benchmark::kMillisecond);

// --- Language file ---------------------------------------------------------

// Every one of the 6400 entries translated, as a translator hands it in.
const QString& languageFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("Deutsch.lng"));
        LangTable english;
        english.Load_Default_Texts();
        QByteArray text("\xEF\xBB\xBF/#/ Deutsch\r\n");
        for (int n = 0; n < LangTable::Count; ++n) {
            const QString wording = english.text(n).trimmed().isEmpty()
                ? QStringLiteral("Eintrag %1").arg(n)
                : english.text(n) + QStringLiteral(" (übersetzt)");
            text += (QStringLiteral("STR%1 = \u00B6%2\u00B6 /#/ geprüft").arg(n).arg(wording)).toUtf8()
                + "\r\n";
        }
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
        return file;
    }();
    return path;
}

void BM_LanguageFile_BareRead(benchmark::State& s)
{
    for (auto _ : s) {
        QFile f(languageFile());
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')));
    }
}
BENCHMARK(BM_LanguageFile_BareRead)->Unit(benchmark::kMillisecond);

// What choosing a language does: the English table, then the file over it.
void BM_LanguageFile_Load6400(benchmark::State& s)
{
    for (auto _ : s) {
        LangTable table;
        table.Load_Default_Texts();
        if (!table.Load_Lang_File(languageFile()))
            s.SkipWithError("language file not read");
        benchmark::DoNotOptimize(table.text(6399));
    }
}
BENCHMARK(BM_LanguageFile_Load6400)->Unit(benchmark::kMillisecond);

// --- Start-up and memory, as separate processes ----------------------------

// What the system reports of a program that ended.
struct Child {
    double peakMB = -1; // peak resident memory; -1 when the program did not end well
    double cpuMs = 0; // user and system time
};

// Starts a program beside this one and waits for it.
Child runProgram(const char* name, const std::vector<std::string>& args)
{
    const std::string program
        = QFile::encodeName(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name)))
              .toStdString();
    std::vector<char*> argv { const_cast<char*>(program.c_str()) };
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::freopen("/dev/null", "w", stdout); // what the program reports is not the benchmark's output
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return Child { double(usage.ru_maxrss) / 1024.0, ms(usage.ru_utime) + ms(usage.ru_stime) };
}

void startup(benchmark::State& s, const char* program, const std::vector<std::string>& args)
{
    double peak = 0;
    double cpu = 0;
    for (auto _ : s) {
        const Child child = runProgram(program, args);
        if (child.peakMB < 0) {
            s.SkipWithError("the program did not end well");
            return;
        }
        peak = std::max(peak, child.peakMB);
        cpu += child.cpuMs;
    }
    s.counters["peak_MB"] = peak;
    s.counters["child_cpu_ms"] = cpu / double(s.iterations());
}

void BM_Startup_BareQt(benchmark::State& s) { startup(s, "bench_startup_bare", {}); }
BENCHMARK(BM_Startup_BareQt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_Startup_Cadrix(benchmark::State& s)
{
    static QTemporaryDir programDir;
    startup(s, "bench_startup_cadrix", { QFile::encodeName(programDir.path()).toStdString() });
}
BENCHMARK(BM_Startup_Cadrix)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// --- cadrix-cli as a user runs it, as separate processes ------------------

void BM_Cli_Help(benchmark::State& s) { startup(s, "cadrix-cli", { "--help" }); }
BENCHMARK(BM_Cli_Help)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The command runs the editors' checks first, which take at most 2000
// objects: the largest project it compiles is the editors' one.
void BM_Cli_Compile2000Objects(benchmark::State& s)
{
    startup(
        s, "cadrix-cli", { "compile", QFile::encodeName(editorProject().state.Project_Path).toStdString() });
}
BENCHMARK(BM_Cli_Compile2000Objects)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// --- The table -------------------------------------------------------------

struct Figure {
    double ms = 0; // wall-clock time
    double cpuMs = 0;
    double peakMB = 0;
};

// Keeps every result for the table while the console shows them as usual.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the output is kept in files.
    CollectingReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With --benchmark_repetitions the table takes the medians.
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
                continue;
            Figure& f = figures[run.run_name.function_name];
            f.ms = run.GetAdjustedRealTime();
            f.cpuMs = run.GetAdjustedCPUTime();
            if (const auto c = run.counters.find("peak_MB"); c != run.counters.end())
                f.peakMB = c->second.value;
            // A separate process: its own CPU time, not this one's.
            if (const auto c = run.counters.find("child_cpu_ms"); c != run.counters.end())
                f.cpuMs = c->second.value;
        }
    }
    std::map<std::string, Figure> figures;
};

// What a row compares with its floor.
enum class Basis { Wall, Cpu, PeakMemory };

struct Row {
    const char* measurement;
    const char* name; // benchmark
    const char* floor; // benchmark of the floor
    Basis basis;
    double limitMs; // 0: no time target
    double limitRatio; // 0: no ratio target
};

const Row rows[] = {
    { "Start-up, main window shown (process), on CPU time", "BM_Startup_Cadrix", "BM_Startup_BareQt",
        Basis::Cpu, 0, 1.5 },
    { "Peak memory after start-up (MB)", "BM_Startup_Cadrix", "BM_Startup_BareQt", Basis::PeakMemory, 0,
        1.2 },
    { "Bare parse + one QString per attribute (reference)", "BM_ObjectDocument_ParseToQStrings",
        "BM_ObjectDocument_BareParse", Basis::Wall, 0, 0 },
    { "Object document load, 1000 + 1000 rows", "BM_ObjectDocument_Load", "BM_ObjectDocument_BareParse",
        Basis::Wall, 50, 5 },
    { "Object editor open, 1000 + 1000 rows", "BM_ObjectEditor_Open", "BM_ObjectDocument_BareParse",
        Basis::Wall, 50, 5 },
    { "Object editor open + validate + save", "BM_ObjectEditor_OpenValidateSave",
        "BM_ObjectDocument_BareParse", Basis::Wall, 50, 0 },
    { "  of which OK (check and save)", "BM_ObjectEditor_Ok", "BM_ObjectDocument_BareParse", Basis::Wall, 0,
        0 },
    { "  of which the document check", "BM_ObjectDocument_Check", "BM_ObjectDocument_BareParse", Basis::Wall,
        0, 0 },
    { "  of which the document write", "BM_ObjectDocument_Save", "BM_ObjectDocument_BareWrite", Basis::Wall,
        0, 0 },
    { "Rules editor open, 256 + 256 rules", "BM_RulesEditor_Open", "BM_RulesDocument_BareParse", Basis::Wall,
        50, 5 },
    { "Rules editor open + validate + save", "BM_RulesEditor_OpenValidateSave", "BM_RulesDocument_BareParse",
        Basis::Wall, 50, 0 },
    { "  of which OK (check and save)", "BM_RulesEditor_Ok", "BM_RulesDocument_BareParse", Basis::Wall, 0,
        0 },
    { "  of which the check", "BM_RulesEditor_Validate", "BM_RulesDocument_BareParse", Basis::Wall, 0, 0 },
    { "Column grid 2000 x 8: reset, fill, paint", "BM_Grid2000x8_ResetFillPaint",
        "BM_PlainTable2000x8_ResetFillPaint", Basis::Wall, 0, 0 },
    { "Object editor paste, 2000 rows x every visible column", "BM_ObjectEditor_Paste2000Rows",
        "BM_PlainTable2000x8_ResetFillPaint", Basis::Wall, 100, 0 },
    { "  and its undo", "BM_ObjectEditor_UndoPaste2000Rows", "BM_PlainTable2000x8_ResetFillPaint",
        Basis::Wall, 100, 0 },
    { "Compile + write images, 2047 objects, 256 + 256 rules", "BM_CompileAndWrite_MaximalProject",
        "BM_ThreeDocuments_BareParse", Basis::Wall, 10, 0 },
    { "  of which compilation alone", "BM_Compile_MaximalProject", "BM_ThreeDocuments_BareParse", Basis::Wall,
        1, 5 },
    { "cadrix-cli compile, 2000 objects, 256 + 256 rules (process)", "BM_Cli_Compile2000Objects",
        "BM_Cli_Help", Basis::Wall, 50, 0 },
    { "EDE export, 2000 objects", "BM_EdeExport_2000Objects", "BM_ObjectDocument_BareParse", Basis::Wall, 10,
        0 },
    { "  of which the file's bytes alone", "BM_EdeBytes_2000Objects", "BM_ObjectDocument_BareParse",
        Basis::Wall, 0, 0 },
    { "Commissioning report as PDF, 2047 objects, 256 + 256 rules", "BM_Report_Pdf_MaximalProject",
        "BM_EdeExport_MaximalProject", Basis::Wall, 2000, 0 },
    { "  the same as HTML", "BM_Report_Html_MaximalProject", "BM_EdeExport_MaximalProject", Basis::Wall, 500,
        0 },
    { "Data area review, 2000 objects, 256 + 256 rules", "BM_Review_2000Objects512Rules",
        "BM_ThreeDocuments_BareParse", Basis::Wall, 5, 0 },
    { "  with reading the three documents", "BM_Review_ReadAndReview", "BM_ThreeDocuments_BareParse",
        Basis::Wall, 0, 0 },
    { "Data map, 2000 objects at byte 0: review, draw, list", "BM_DataMap_2000ObjectsAtZero",
        "BM_ThreeDocuments_BareParse", Basis::Wall, 100, 0 },
    { "Language file load, 6400 lines", "BM_LanguageFile_Load6400", "BM_LanguageFile_BareRead", Basis::Wall,
        50, 5 },
};

std::string printTable(const std::map<std::string, Figure>& figures)
{
    std::string table = "| Measurement | Wall | CPU | Floor | Ratio | Target | Met |\n"
                        "|---|---:|---:|---:|---:|---|---|\n";
    char line[512];
    for (const Row& r : rows) {
        const auto a = figures.find(r.name);
        const auto b = figures.find(r.floor);
        if (a == figures.end() || b == figures.end())
            continue;
        const auto measured = [&r](const Figure& f) {
            return r.basis == Basis::PeakMemory ? f.peakMB : r.basis == Basis::Cpu ? f.cpuMs : f.ms;
        };
        const double value = measured(a->second);
        const double floor = measured(b->second);
        const double ratio = floor > 0 ? value / floor : 0;
        std::string target;
        bool met = true;
        if (r.limitMs > 0) {
            target += "< " + std::to_string(int(r.limitMs)) + " ms";
            met = met && value < r.limitMs;
        }
        if (r.limitRatio > 0) {
            char t[32];
            std::snprintf(t, sizeof t, "%s<= %.1fx floor", target.empty() ? "" : ", ", r.limitRatio);
            target += t;
            met = met && ratio <= r.limitRatio;
        }
        const bool memory = r.basis == Basis::PeakMemory;
        const char* unit = memory ? " MB" : " ms";
        char cpu[32] = "";
        if (!memory)
            std::snprintf(cpu, sizeof cpu, "%.3f ms", a->second.cpuMs);
        const char* verdict = r.limitMs > 0 || r.limitRatio > 0 ? (met ? "yes" : "**no**") : "";
        // The first column is the wall time (or the memory); the floor is on the row's basis.
        const double shown = memory ? a->second.peakMB : a->second.ms;
        std::snprintf(line, sizeof line, "| %s | %.3f%s | %s | %.3f%s | %.2fx | %s | %s |\n", r.measurement,
            shown, unit, cpu, floor, unit, ratio, target.c_str(), verdict);
        table += line;
    }
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::string table = printTable(reporter.figures);
    std::fputs("\n", stdout);
    std::fputs(table.c_str(), stdout);
    return 0;
}
