/*
 * Polls every 10 ms, on the monotonic clock, until the launched program exits or the limit passes;
 * the default of 150000 ms allows about 15000 polls.
 */
#include "app/StartProgram.h"

#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"

bool Start_Program(ProcessLauncher &launcher, Clock &clock, const QString &NomeSW,
                   const QString &Parameter, bool tipo, qint64 waitLimitMs)
{
    qint64 pid = 0;
    if (!launcher.start(NomeSW, Parameter, tipo, &pid))
        return false;
    const qint64 started = clock.monotonicMs();
    while (launcher.isRunning(pid)) {
        if (clock.monotonicMs() - started >= waitLimitMs)
            break;
        clock.sleepMs(10);
    }
    return true;
}
