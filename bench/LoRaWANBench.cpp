// Timings of the rules editor and of the column grid with full tables.
//   build/bin/bench_lorawan
#include "state/AppState.h"
#include "lorawan/LoRaAccessCheck.h"
#include "lorawan/LoRaAccessDocument.h"
#include "lorawan/ui/ULoRa_Set_Access.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "projects/ProjectFolders.h"
#include "widgets/ColumnGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A message box would stop the clock; count them instead, so a benchmark
// that runs into one fails loudly.
class CountingDialogs : public Dialogs {
public:
    void error(QWidget*, const QString&) override { ++shown; }
    void warning(QWidget*, const QString&) override { ++shown; }
    void information(QWidget*, const QString&) override { ++shown; }
    bool questionYesNo(QWidget*, const QString&) override { return ++shown, true; }
    Answer questionYesNoCancel(QWidget*, const QString&) override { return ++shown, Answer::Yes; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int shown = 0;
};

// Both tables full: 256 enabled uplink and downlink rules that pass every check.
LoRaAccessRules fullRules()
{
    LoRaAccessRules rules = LoRaAccess::emptyRules(true);
    for (int r = 1; r <= rules.uplink.rowCount(); ++r) {
        rules.uplink.setRow(r,
            { QStringLiteral("Y"), QString::number(r * 5), QStringLiteral("10"), QStringLiteral("Y"),
                QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("60"), QStringLiteral("1"),
                QStringLiteral("Uplink rule %1").arg(r) });
        rules.downlink.setRow(r,
            { QStringLiteral("Y"), QString::number(r), QStringLiteral("2"), QStringLiteral("1"),
                QStringLiteral("Downlink rule %1").arg(r) });
    }
    return rules;
}

struct EditorSetup {
    QTemporaryDir dir;
    AppState state;
    CountingDialogs dialogs;
    Services services;
    std::unique_ptr<TFLoRa_Set_Access> editor;

    EditorSetup()
    {
        state.Lang_Table.Load_Default_Texts();
        state.setProgramDir(dir.path());
        QDir().mkpath(state.Projects_Dir);
        ProjectFolders::createConfiguration(state.Projects_Dir, QStringLiteral("Bench"));
        state.openConfiguration(QDir(state.Projects_Dir).filePath(QStringLiteral("Bench")));
        QFile parGen(state.parGenPath());
        if (parGen.open(QIODevice::WriteOnly))
            parGen.write("<Par_Gen><LoRa_Payload_Size>242</LoRa_Payload_Size><LoRa_FPort>Fixed</LoRa_FPort></"
                         "Par_Gen>");
        parGen.close();
        LoRaAccess::save(state.loRaWANAccessPath(), fullRules());
        services.dialogs = &dialogs;
        editor = std::make_unique<TFLoRa_Set_Access>(state, services);
    }
};

void checkNoMessages(benchmark::State& st, const CountingDialogs& dialogs)
{
    if (dialogs.shown != 0)
        st.SkipWithError("a message box was shown");
}

// Opening: parameter document, rules document, both grids reset and filled.
void BM_EditorOpen(benchmark::State& st)
{
    EditorSetup setup;
    for (auto _ : st)
        benchmark::DoNotOptimize(setup.editor->FormShow());
    checkNoMessages(st, setup.dialogs);
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond);

// The check run by OK, over both full tables as the grids hold them.
void BM_EditorValidate(benchmark::State& st)
{
    EditorSetup setup;
    setup.editor->FormShow();
    for (auto _ : st)
        benchmark::DoNotOptimize(setup.editor->Controllo_dati());
    checkNoMessages(st, setup.dialogs);
}
BENCHMARK(BM_EditorValidate)->Unit(benchmark::kMillisecond);

// OK: check, build the document, write it whole and replace the old one.
void BM_EditorSave(benchmark::State& st)
{
    EditorSetup setup;
    setup.editor->FormShow();
    for (auto _ : st)
        setup.editor->Btn_OKClick();
    checkNoMessages(st, setup.dialogs);
}
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond);

// The grid alone at the size of the largest editor table: a shown 2000 x 8
// grid is resized, reset and filled, then painted.
void BM_Grid2000x8ResetFillPaint(benchmark::State& st)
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
    for (auto _ : st) {
        grid.setRowCount(0);
        grid.setRowCount(2000);
        grid.updateTable([](TableData& t) {
            for (int r = 1; r <= t.rowCount(); ++r)
                for (int c = 1; c <= t.columnCount(); ++c)
                    t.setCell(r, c, c % 4 == 1 ? QStringLiteral("Y") : QString::number(r * c));
        });
        grid.setCurrentCell(2000, 8);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Grid2000x8ResetFillPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
