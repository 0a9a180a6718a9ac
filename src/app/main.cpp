/*
 * Builds the shared state and the platform services as locals of main, hands them to Windows,
 * shows the main window and runs the event loop. Every object outlives the loop because all of
 * them live until main returns.
 */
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
#include "state/Identity.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppState state;
    QtDialogs dialogs;
    SystemProcessLauncher launcher;
    SystemClock clock;
    DesktopUrlOpener urls;
    SystemIcmpEcho icmp;
    Services services;
    services.dialogs = &dialogs;
    services.launcher = &launcher;
    services.clock = &clock;
    services.urls = &urls;
    // The HTTP getter needs the clock, so the clock is declared before it.
    TcpHttpGet http(clock);
    http.host = QString::fromLatin1(Identity::Maker_Host);
    services.http = &http;
    services.icmp = &icmp;

    Windows windows(state, services, QCoreApplication::applicationDirPath());
    windows.main()->show();
    return app.exec();
}
