// The program's start-up as main.cpp runs it, in the program folder given as
// the first argument: the main window created and shown (the other windows
// wait until they are first opened), and the program ended as soon as the
// event loop has shown it.
#include "app/UCadrixeFirmWare.h"
#include "app/Windows.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HttpGet.h"
#include "platform/IcmpEcho.h"
#include "platform/ProcessLauncher.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "state/AppState.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    AppState state;
    QtDialogs dialogs;
    SystemProcessLauncher launcher;
    SystemClock clock;
    DesktopUrlOpener urls;
    SystemIcmpEcho icmp;
    TcpHttpGet http(clock); // no host: the program ends long before the first version check anyway
    Services services;
    services.dialogs = &dialogs;
    services.launcher = &launcher;
    services.clock = &clock;
    services.urls = &urls;
    services.http = &http;
    services.icmp = &icmp;

    Windows windows(state, services, QString::fromLocal8Bit(argv[1]));
    windows.main()->show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
