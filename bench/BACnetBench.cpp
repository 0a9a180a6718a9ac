// Open, check and save of a full BACnet object document (1000 read and 1000
// write rows), and the EDE export of it.
#include "state/AppState.h"
#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/EdeExport.h"
#include "bacnet/ui/UBACnetSlaveSetAccess.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Builds 1000 read and 1000 write rows; the type cycles through four names by i % 4 and the bit by
// i % 8, so row 9 gets "Binary Input" or "Binary Out" and bit 1, while the position is the row
// index itself.
BACnetSlaveDocument fullDocument()
{
    BACnetSlaveDocument doc;
    const QStringList readTypes = { QStringLiteral("Analog Input"), QStringLiteral("Binary Input"),
        QStringLiteral("Multi State Value"), QStringLiteral("Large Analog Value") };
    const QStringList writeTypes = { QStringLiteral("Analog Out"), QStringLiteral("Binary Out"),
        QStringLiteral("Analog Value"), QStringLiteral("Integer Value") };
    for (int i = 0; i < 1000; ++i) {
        const QString pos = QString::number(i);
        doc.read.append(BACnetObjectRow::fromCells(
            { readTypes.at(i % 4), QStringLiteral("62"), pos, QString::number(i % 8), QStringLiteral("1"),
                QStringLiteral("N"), QStringLiteral("Read_Object_%1").arg(i) }));
        doc.write.append(BACnetObjectRow::fromCells(
            { writeTypes.at(i % 4), QStringLiteral("95"), pos, QString::number(i % 8), QStringLiteral("4"),
                QStringLiteral("N"), QStringLiteral("Write_Object_Long_Name_%1").arg(i) }));
    }
    return doc;
}

// A program folder with one open configuration holding the full document.
struct Project {
    // Declared before state so that the folder exists when state is pointed at it, and outlives
    // state on destruction.
    QTemporaryDir dir;
    AppState state;
    Project()
    {
        // Projects_Dir is read only after the program folder has been set on state.
        state.setProgramDir(dir.path());
        const QString project = QDir(state.Projects_Dir).filePath(QStringLiteral("Bench"));
        QDir().mkpath(project);
        state.openConfiguration(project);
        // The path is asked of state after the configuration is opened, so the document lands in
        // the Bench configuration.
        BACnetSlave::save(state.bacnetSlavePath(), fullDocument());
    }
};

void BM_LoadDocument(benchmark::State& s)
{
    Project p;
    // Every iteration reads the same file that Project wrote; passing the row count to
    // DoNotOptimize keeps the load from being dropped.
    for (auto _ : s) {
        const Loaded<BACnetSlaveDocument> loaded = BACnetSlave::load(p.state.bacnetSlavePath());
        benchmark::DoNotOptimize(loaded.document.read.size());
    }
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

void BM_CheckTables(benchmark::State& s)
{
    // The document is built once outside the loop, so only the check is timed.
    const BACnetSlaveDocument doc = fullDocument();
    for (auto _ : s)
        benchmark::DoNotOptimize(BACnetSlave::check(doc, false));
}
BENCHMARK(BM_CheckTables)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& s)
{
    Project p;
    const BACnetSlaveDocument doc = fullDocument();
    // Each iteration overwrites the same file, so one copy is on disk throughout.
    for (auto _ : s)
        BACnetSlave::save(p.state.bacnetSlavePath(), doc);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_EdeExport(benchmark::State& s)
{
    Project p;
    SystemClock clock;
    const QString out = QDir(p.dir.path()).filePath(QStringLiteral("objects.csv"));
    // Reads the document Project wrote and writes objects.csv into the temporary folder, which is
    // removed with p; nullptr is passed in the last argument.
    for (auto _ : s)
        EdeExport::Save_EDE_File(out, p.state, clock, nullptr);
}
BENCHMARK(BM_EdeExport)->Unit(benchmark::kMillisecond);

// Dialogs that answer nothing: a benchmark must never wait for a user.
class NoDialogs : public Dialogs {
public:
    void error(QWidget*, const QString&) override { }
    void warning(QWidget*, const QString&) override { }
    void information(QWidget*, const QString&) override { }
    // Every question is declined (false, Cancel), so a prompt ends a step instead of blocking it.
    bool questionYesNo(QWidget*, const QString&) override { return false; }
    Answer questionYesNoCancel(QWidget*, const QString&) override { return Answer::Cancel; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

// The editor's opening: tables emptied and filled from the document on disk.
void BM_EditorOpen(benchmark::State& s)
{
    Project p;
    // Default texts are loaded before the editor is built from this state.
    p.state.Lang_Table.Load_Default_Texts();
    NoDialogs dialogs;
    Services services;
    // Only the dialogs are set on services.
    services.dialogs = &dialogs;
    TFBACnetSlaveSetAccess editor(p.state, services);
    // FormShow is repeated on one editor; each call empties and refills the tables from the same
    // file.
    for (auto _ : s)
        editor.FormShow();
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond);

// The editor's OK: rows taken from both tables, checked, written.
void BM_EditorOk(benchmark::State& s)
{
    Project p;
    p.state.Lang_Table.Load_Default_Texts();
    NoDialogs dialogs;
    Services services;
    services.dialogs = &dialogs;
    TFBACnetSlaveSetAccess editor(p.state, services);
    // One opening before the loop fills the tables, so each timed OK works on the same rows.
    editor.FormShow();
    for (auto _ : s)
        editor.bitbtn1Click();
}
BENCHMARK(BM_EditorOk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, since the platform is chosen then; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
