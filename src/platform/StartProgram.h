#pragma once
#include <QString>

#include <functional>

class Clock;
class ProcessLauncher;

// How long the update waits for the program it started before it goes on
// without it.
inline constexpr qint64 ProgramWaitLimitMs = 150000;

// How a program run by Start_Program went.
struct ProgramRun {
    enum class Outcome { NotStarted, Ended, StillRunning };
    Outcome outcome = Outcome::NotStarted;
    qint64 exitStatus = 0; // when Ended
    qint64 id = 0; // when started: the launcher's name for the program
};

// Starts NomeSW with the command-line text Parameter and waits until it ends
// or waitLimitMs have passed, whichever comes first. A program still running
// at the limit is left running. Between two looks at the program whileWaiting
// gets the milliseconds waited so far, and the pause that follows lets the
// event loop run (Clock::waitMs), so the caller's windows stay alive. Without
// whileWaiting the wait blocks.
ProgramRun Start_Program(ProcessLauncher& launcher, Clock& clock, const QString& NomeSW,
    const QString& Parameter, bool tipo, qint64 waitLimitMs = ProgramWaitLimitMs,
    const std::function<void(qint64 waitedMs)>& whileWaiting = {});
