#pragma once
#include "state/AppState.h"
#include "app/Windows.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ProcessLauncher.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

#include <QTemporaryDir>

// Dialogs that never block: the gallery must run without anyone at the keyboard.
class SilentDialogs : public Dialogs {
public:
    void error(QWidget *, const QString &) override {}
    void warning(QWidget *, const QString &) override {}
    void information(QWidget *, const QString &) override {}
    bool questionYesNo(QWidget *, const QString &) override { return true; }
    Answer questionYesNoCancel(QWidget *, const QString &) override { return Answer::Yes; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

class NoLauncher : public ProcessLauncher {
public:
    bool start(const QString &, const QString &, bool, qint64 *) override { return false; }
    State state(qint64) override { return {}; }
};

class NoUrls : public UrlOpener {
public:
    void open(const QUrl &) override {}
};

// A program folder in a temporary directory with a sample configuration open.
struct GalleryContext {
    QTemporaryDir dir;
    AppState state;
    SilentDialogs dialogs;
    NoLauncher launcher;
    SystemClock clock;
    NoUrls urls;
    Services services;
    Windows windows;

    // Creates a configuration folder and opens it.
    void openConfiguration(const QString &name);
    void writeProjectFile(const QString &fileName, const QByteArray &content);
};
