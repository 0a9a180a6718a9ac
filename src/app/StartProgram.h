#pragma once
#include <QString>

class Clock;
class ProcessLauncher;

// Starts NomeSW with the command-line text Parameter and waits until it ends
// or waitLimitMs have passed, whichever comes first. A program still running
// at the limit is left running. A start failure returns at once, unreported.
// Returns true when the program was started.
bool Start_Program(ProcessLauncher &launcher, Clock &clock, const QString &NomeSW,
                   const QString &Parameter, bool tipo, qint64 waitLimitMs = 150000);
