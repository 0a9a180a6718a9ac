/*
 * Starts a program through the launcher, then polls its state every 10 ms against the clock's
 * monotonic time until it ends or the wait limit passes.
 */
#include "platform/StartProgram.h"

#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"

ProgramRun Start_Program(ProcessLauncher& launcher, Clock& clock, const QString& NomeSW,
    const QString& Parameter, bool tipo, qint64 waitLimitMs,
    const std::function<void(qint64 waitedMs)>& whileWaiting)
{
    ProgramRun run;
    qint64 id = 0;
    if (!launcher.start(NomeSW, Parameter, tipo, &id))
        return run;
    run.id = id;
    const qint64 started = clock.monotonicMs();
    for (;;) {
        const ProcessLauncher::State state = launcher.state(id);
        if (!state.running) {
            run.outcome = ProgramRun::Outcome::Ended;
            run.exitStatus = state.exitStatus;
            return run;
        }
        const qint64 waited = clock.monotonicMs() - started;
        // The state is read before the limit is checked, so even a limit of 0 gives one look, and
        // a program already ended counts as Ended.
        if (waited >= waitLimitMs) {
            run.outcome = ProgramRun::Outcome::StillRunning;
            return run;
        }
        if (whileWaiting) {
            whileWaiting(waited);
            clock.waitMs(10);
        } else {
            clock.sleepMs(10);
        }
    }
}
