#pragma once
#include "app/Windows.h"
#include "state/AppState.h"
#include "support/Fakes.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A whole program on fakes, started in an empty temporary program folder.
struct TestApp : FakeServices {
    QTemporaryDir dir;
    AppState state;
    std::unique_ptr<Windows> windows; // made by start()

    // Creates the main window, which runs its start-up.
    void start();
    QString programDir() const { return dir.path(); }
    // Creates the configuration folder `name` and opens it, as New
    // Configuration does. False when the folder cannot be made.
    bool openNewConfiguration(const QString& name);
    // Writes a file below the program folder, creating folders on the way.
    void writeFile(const QString& relativePath, const QByteArray& content) const;
    QByteArray readFile(const QString& relativePath) const;
};

class QWidget;
// Minimises a shown window and restores it, as the user does from the task bar.
void minimiseAndRestore(QWidget* window);

// Where tests/data lives.
QString testDataDir();
