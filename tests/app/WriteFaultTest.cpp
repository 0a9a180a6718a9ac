// Every file the program writes, written where the disk has no room: the
// write fails with the system's reason and the old file stays as it was.
// The full disk is a child process whose files may not grow beyond a limit.
#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/EdeExport.h"
#include "bacnet/MasterAccessDocument.h"
#include "image/BankCompiler.h"
#include "lorawan/LoRaAccessDocument.h"
#include "parameters/ParGenDocument.h"
#include "state/AppState.h"
#include "state/Settings.h"
#include "support/Fakes.h"
#include "update/UpdateScript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#ifndef Q_OS_WIN
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// The faults come from POSIX: a file-size limit and fork().
#ifndef Q_OS_WIN
namespace {

struct ChildResult {
    int exitCode = -1; // -1: the child did not exit normally
    QString error; // what the body reported
};

// Runs body in a child process that stops at `step` or whose files may not
// grow past fileSizeLimit bytes, as on a full disk (SIGXFSZ ignored, so a
// write past the limit fails with EFBIG). Exit code 0 when body returns true.
ChildResult inChild(const std::function<bool(QString*)>& body, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { fileSizeLimit, fileSizeLimit };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QString error;
        const bool ok = body(&error);
        const QByteArray message = error.toUtf8();
        if (::write(pipeEnds[1], message.constData(), size_t(message.size())) < 0)
            ::_exit(3);
        ::_exit(ok ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray message;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromUtf8(message) };
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A program folder with the configuration "Site" open.
struct Program {
    QTemporaryDir dir;
    AppState state;
    FakeClock clock;
    Program()
    {
        state.setProgramDir(dir.path());
        const QString project = QDir(state.Projects_Dir).filePath(QStringLiteral("Site"));
        QDir().mkpath(QDir(project).filePath(QStringLiteral("bin")));
        state.openConfiguration(project);
    }
    QString inProject(const char* name) const
    {
        return QDir(state.Project_Path).filePath(QString::fromLatin1(name));
    }
    QStringList filesBelow() const
    {
        QStringList out;
        for (const QString& d : { state.Program_Dir, state.Project_Path, inProject("bin") })
            for (const QString& name :
                QDir(d).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                out << d + QLatin1Char('/') + name;
        return out;
    }
};

} // namespace

TEST(WriteFault, EveryWriteOnAFullDiskFailsWithTheReasonAndKeepsTheOldFile)
{
    struct Writer {
        const char* name;
        std::function<QString(const Program&)> path;
        std::function<bool(const Program&, QString*)> write;
    };
    // The document modules return the reason; the other writers a flag and the reason.
    const auto reported = [](const QString& reason, QString* e) {
        *e = reason;
        return reason.isEmpty();
    };
    const Writer writers[] = {
        { "parameters", [](const Program& p) { return p.state.parGenPath(); },
            [&](const Program& p, QString* e) {
                return reported(ParGen::save(p.state.parGenPath(), ParGenDocument {}), e);
            } },
        { "rules", [](const Program& p) { return p.state.loRaWANAccessPath(); },
            [&](const Program& p, QString* e) {
                return reported(
                    LoRaAccess::save(p.state.loRaWANAccessPath(), LoRaAccess::emptyRules(true)), e);
            } },
        { "objects", [](const Program& p) { return p.state.bacnetSlavePath(); },
            [&](const Program& p, QString* e) {
                return reported(BACnetSlave::save(p.state.bacnetSlavePath(), BACnetSlaveDocument {}), e);
            } },
        { "master", [](const Program& p) { return p.state.bacnetMasterPath(); },
            [&](const Program& p, QString* e) {
                using namespace MasterAccess;
                const Document tables { emptyTable(3, ReadColumnCount), emptyTable(3, WriteColumnCount) };
                return reported(save(p.state.bacnetMasterPath(), tables), e);
            } },
        { "settings", [](const Program& p) { return Settings::filePath(p.state); },
            [](const Program& p, QString* e) { return Settings::Save_Setting(p.state, e); } },
        { "EDE export", [](const Program& p) { return p.inProject("Site_EDE.csv"); },
            [](const Program& p, QString* e) {
                return EdeExport::Save_EDE_File(p.inProject("Site_EDE.csv"), p.state, p.clock, e);
            } },
        { "update script", [](const Program& p) { return UpdateScript::scriptPath(p.state.Program_Dir); },
            [](const Program& p, QString* e) {
                UpdateScript::Input in;
                in.deviceAddress = QStringLiteral("127.0.0.1");
                in.projectPath = p.state.Project_Path;
                in.masterDir = p.state.Master_Dir;
                return UpdateScript::write(p.state.Program_Dir, in, e);
            } },
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        Program program;
        {
            // With room, the writer works: the limit is what makes it fail below.
            QString error;
            ASSERT_TRUE(w.write(program, &error)) << error.toStdString();
            ASSERT_GT(contents(w.path(program)).size(), 40);
        }
        const QByteArray old = "old content, longer than the room on the disk";
        put(w.path(program), old);
        const QStringList before = program.filesBelow();

        const ChildResult r = inChild([&](QString* error) { return w.write(program, error); }, 40);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.error.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QDir::toNativeSeparators(w.path(program)))) << r.error.toStdString();
        EXPECT_FALSE(r.error.contains(QLatin1String("Unknown error"))) << r.error.toStdString();
        EXPECT_EQ(contents(w.path(program)), old);
        EXPECT_EQ(program.filesBelow(), before); // no temporary file left behind
    }
}

// Room for bank 1 but not for bank 2, or for neither: the old pair stays.
TEST(WriteFault, BankFilesOnAFullDiskKeepTheOldPair)
{
    Program program;
    BankCompiler compiler;
    QString error;
    ASSERT_TRUE(
        compiler.Build_Bank_Images(BankImage::Documents::inProject(program.state.Project_Path), &error))
        << error.toStdString();
    const QString bank1 = BankImage::bank1Path(program.state.Project_Path);
    const QString bank2 = BankImage::bank2Path(program.state.Project_Path);
    put(bank1, "old bank 1");
    put(bank2, "old bank 2");
    put(program.inProject("bin/notes.txt"), "kept");
    for (rlim_t limit : { rlim_t(100), rlim_t(BankLayout::Bank1Size + 100) }) {
        SCOPED_TRACE(limit);
        const ChildResult r = inChild(
            [&](QString* e) { return compiler.Write_Bank_Files(program.state.Project_Path, e); }, limit);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.error.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << r.error.toStdString();
        EXPECT_EQ(contents(bank1), "old bank 1");
        EXPECT_EQ(contents(bank2), "old bank 2");
        EXPECT_EQ(QDir(program.state.Project_Path).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("bin") });
    }
    ASSERT_TRUE(compiler.Write_Bank_Files(program.state.Project_Path, &error)) << error.toStdString();
    EXPECT_EQ(contents(bank1), compiler.bank1());
    EXPECT_EQ(contents(bank2), compiler.bank2());
    EXPECT_EQ(contents(program.inProject("bin/notes.txt")), "kept");
}

// The program stops (as if killed) at each point of replacing the pair. What
// is left is the old pair or the new one, and the next write clears the rest.
// On Linux the two folders trade places in one step, so "bin" is never
// missing; elsewhere the old pair waits whole in "bin.old" for a moment.
TEST(WriteFault, StoppingBetweenTheBankReplacementsNeverMixesThePairs)
{
    using BankImage::SwapStep;
#ifdef Q_OS_LINUX
    const SwapStep stops[] = { SwapStep::NewPairWritten, SwapStep::NewPairInPlace };
#else
    const SwapStep stops[]
        = { SwapStep::NewPairWritten, SwapStep::OldPairMovedAside, SwapStep::NewPairInPlace };
#endif
    for (SwapStep stop : stops) {
        SCOPED_TRACE(int(stop));
        Program program;
        BankCompiler compiler;
        QString error;
        ASSERT_TRUE(
            compiler.Build_Bank_Images(BankImage::Documents::inProject(program.state.Project_Path), &error));
        const QString project = program.state.Project_Path;
        const QByteArray oldPair = "old bank 1|old bank 2";
        const QByteArray newPair = compiler.bank1() + '|' + compiler.bank2();
        const auto pairIn = [&](const char* folder) {
            const QDir d(QDir(project).filePath(QString::fromLatin1(folder)));
            return contents(d.filePath(QStringLiteral("bank1.bin"))) + '|'
                + contents(d.filePath(QStringLiteral("bank2.bin")));
        };
        put(BankImage::bank1Path(project), "old bank 1");
        put(BankImage::bank2Path(project), "old bank 2");

        const ChildResult r = inChild([&](QString* e) {
            return BankImage::replacePair(
                project, compiler.bank1(), compiler.bank2(), e, [stop](SwapStep step) {
                    if (step == stop)
                        ::_exit(9);
                });
        });
        ASSERT_EQ(r.exitCode, 9);
        if (stop == SwapStep::OldPairMovedAside) {
            // No "bin" for a moment: the old pair waits whole beside it.
            EXPECT_FALSE(QFileInfo::exists(QDir(project).filePath(QStringLiteral("bin"))));
            EXPECT_EQ(pairIn("bin.old"), oldPair);
        } else {
            EXPECT_EQ(pairIn("bin"), stop == SwapStep::NewPairWritten ? oldPair : newPair);
        }

        ASSERT_TRUE(BankImage::resolveInterruptedSwap(project, &error)) << error.toStdString();
        EXPECT_EQ(pairIn("bin"), stop == SwapStep::NewPairInPlace ? newPair : oldPair);
        EXPECT_EQ(QDir(project).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("bin") });
    }
}
#endif
