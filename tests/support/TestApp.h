#pragma once
#include "state/AppState.h"
#include "app/Windows.h"
#include "platform/HttpGet.h"
#include "platform/Services.h"
#include "support/Fakes.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A whole program on fakes, started in an empty temporary program folder.
struct TestApp {
    QTemporaryDir dir;
    AppState state;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeLauncher launcher{clock};
    FakeUrlOpener urls;
    // No server until a test points it at one on 127.0.0.1 (host and port).
    TcpHttpGet http{clock};
    FakeIcmpEcho icmp{clock};
    Services services;
    Windows windows;

    TestApp();
    ~TestApp();
    // Creates the windows, which runs the main window's start-up.
    void start();
    QString programDir() const { return dir.path(); }
    // Writes a file below the program folder, creating folders on the way.
    void writeFile(const QString &relativePath, const QByteArray &content) const;
    QByteArray readFile(const QString &relativePath) const;
};

class QWidget;
// Minimises a shown window and restores it, as the user does from the task bar.
void minimiseAndRestore(QWidget *window);

// Where tests/data lives, and ../shared/data beside the checkout (may be absent).
QString testDataDir();
QString sharedDataDir();
