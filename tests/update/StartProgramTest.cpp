// The wait for the update tool: on a fake clock, and on real child programs.
#include "platform/StartProgram.h"

#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

TEST(StartProgram, WaitsForTheEndButNeverBeyondTheLimit)
{
    using Outcome = ProgramRun::Outcome;
    struct Case {
        const char* name;
        qint64 runsMs;
        Outcome outcome;
        qint64 waitedAtLeast;
        qint64 waitedAtMost;
    };
    const Case cases[] = {
        { "ends at once", 0, Outcome::Ended, 0, 0 },
        { "ends after half a second", 500, Outcome::Ended, 500, 510 },
        { "runs past the limit", 200000, Outcome::StillRunning, 150000, 150010 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        FakeLauncher launcher(clock);
        launcher.runMs = c.runsMs;
        launcher.exitStatus = 3;
        qint64 lastWaited = -1;
        int looks = 0;
        const ProgramRun run
            = Start_Program(launcher, clock, "/bin/tool", QString(), false, 150000, [&](qint64 waitedMs) {
                  EXPECT_GT(waitedMs, lastWaited);
                  lastWaited = waitedMs;
                  ++looks;
              });
        EXPECT_EQ(run.outcome, c.outcome);
        EXPECT_GE(clock.ms, c.waitedAtLeast);
        EXPECT_LE(clock.ms, c.waitedAtMost);
        EXPECT_LT(lastWaited, 150000);
        if (c.outcome == Outcome::Ended) {
            EXPECT_EQ(run.exitStatus, 3);
            EXPECT_EQ(looks, c.runsMs / 10);
        } else {
            EXPECT_TRUE(launcher.state(0).running); // left alone
        }
    }

    FakeClock clock;
    FakeLauncher launcher(clock);
    launcher.failStart = true;
    EXPECT_EQ(Start_Program(launcher, clock, "/missing", QString(), false).outcome, Outcome::NotStarted);
    EXPECT_EQ(clock.ms, 0);
}

#ifndef Q_OS_WIN
namespace {

// The system launcher, remembering the id of the last program it started.
struct RecordingLauncher : ProcessLauncher {
    SystemProcessLauncher system;
    qint64 lastId = 0;
    bool start(const QString& program, const QString& parameters, bool hidden, qint64* id) override
    {
        const bool started = system.start(program, parameters, hidden, &lastId);
        if (id)
            *id = lastId;
        return started;
    }
    State state(qint64 id) override { return system.state(id); }
};

// Polls a real child until it ends, for at most five seconds.
ProcessLauncher::State waitForEnd(ProcessLauncher& launcher, qint64 id)
{
    SystemClock clock;
    const qint64 start = clock.monotonicMs();
    ProcessLauncher::State state = launcher.state(id);
    while (state.running && clock.monotonicMs() - start < 5000) {
        clock.sleepMs(10);
        state = launcher.state(id);
    }
    return state;
}

} // namespace

TEST(StartProgram, RealChildIsFollowedToItsEndAndNeverEnded)
{
    using Outcome = ProgramRun::Outcome;
    RecordingLauncher launcher;
    SystemClock clock;

    // A program that ends at once is not waited for, and leaves no process behind.
    qint64 waited = 0;
    const ProgramRun quick = Start_Program(
        launcher, clock, "/bin/true", QString(), true, 150000, [&](qint64 waitedMs) { waited = waitedMs; });
    EXPECT_LT(waited, 1000);
    EXPECT_EQ(quick.outcome, Outcome::Ended);
    EXPECT_EQ(quick.exitStatus, 0);
    errno = 0;
    EXPECT_EQ(::kill(pid_t(launcher.lastId), 0), -1);
    EXPECT_EQ(errno, ESRCH);

    // The exit status arrives; no shell is involved, quotes only group arguments.
    const ProgramRun failed = Start_Program(launcher, clock, "/bin/sh", "-c \"exit 3\"", true, 5000);
    EXPECT_EQ(failed.outcome, Outcome::Ended);
    EXPECT_EQ(failed.exitStatus, 3);

    // At the limit the program is left running, and later ends on its own. It
    // runs until the test lets it end (or five seconds have passed), and the
    // limit passes on a fake clock, so no timing decides the outcome.
    QTemporaryDir dir;
    const QString go = QDir(dir.path()).filePath("go");
    FakeClock fakeClock;
    const ProgramRun slow = Start_Program(launcher, fakeClock, "/bin/sh",
        QStringLiteral("-c \"for i in $(seq 500); do [ -e %1 ] && exit 4; sleep 0.01; done; exit 5\"")
            .arg(go),
        true, 100);
    EXPECT_EQ(slow.outcome, Outcome::StillRunning);
    EXPECT_TRUE(launcher.state(launcher.lastId).running);
    QFile goFile(go);
    ASSERT_TRUE(goFile.open(QIODevice::WriteOnly));
    const ProcessLauncher::State later = waitForEnd(launcher, launcher.lastId);
    EXPECT_FALSE(later.running);
    EXPECT_EQ(later.exitStatus, 4);

    EXPECT_EQ(
        Start_Program(launcher, clock, "/no/such/program", QString(), false).outcome, Outcome::NotStarted);
}
#endif
