#pragma once
#include "platform/StartProgram.h"
#include <QtGlobal>

class Dialogs;
class ProcessLauncher;
class Clock;
class IcmpEcho;
class UrlOpener;
class HttpGet;

// The platform services a window may use. main.cpp hands in the real ones,
// tests hand in fakes.
struct Services {
    Dialogs* dialogs = nullptr;
    ProcessLauncher* launcher = nullptr;
    Clock* clock = nullptr;
    UrlOpener* urls = nullptr;
    // The maker's web server, for the version check.
    HttpGet* http = nullptr;
    IcmpEcho* icmp = nullptr;
    // How long Start_Program waits for the program it started.
    qint64 programWaitLimitMs = ProgramWaitLimitMs;
};
