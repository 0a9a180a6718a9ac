#pragma once
#include "app/Windows.h"
#include "state/AppState.h"
#include "support/Fakes.h"

#include <QTemporaryDir>

#include <memory>

// A program folder in a temporary directory with a sample configuration open.
// Nobody is at the keyboard: every question is answered Yes and nothing
// waits; no program starts, and the server is there only when a shot points
// the HTTP client at one.
struct GalleryContext : FakeServices {
    QTemporaryDir dir;
    AppState state;
    std::unique_ptr<Windows> windows; // created for each shot

    GalleryContext();
    // Creates a configuration folder and opens it.
    void openConfiguration(const QString& name);
    void writeProjectFile(const QString& fileName, const QByteArray& content);
    // Opens a copy of the sources' example configuration; false when a
    // document of it cannot be read.
    bool openExample();
};
