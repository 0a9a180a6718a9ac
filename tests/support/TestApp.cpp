/*
 * Runs a whole program on fakes inside a temporary folder. start builds the windows on that
 * folder, and the helpers create configurations and read or write files relative to it.
 */
#include "support/TestApp.h"

#include "app/UCadrixeFirmWare.h"
#include "projects/ProjectFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

// Calling start again destroys the previous windows before the new ones replace them.
void TestApp::start() { windows = std::make_unique<Windows>(state, services, dir.path()); }

bool TestApp::openNewConfiguration(const QString& name)
{
    // A nonzero result means the folder could not be made, and nothing is opened.
    if (ProjectFolders::createConfiguration(state.Projects_Dir, name) != 0)
        return false;
    state.openConfiguration(QDir(state.Projects_Dir).filePath(name));
    return true;
}

void TestApp::writeFile(const QString& relativePath, const QByteArray& content) const
{
    const QString path = QDir(dir.path()).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // If opening fails, nothing is written and no error is raised.
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

QByteArray TestApp::readFile(const QString& relativePath) const
{
    QFile f(QDir(dir.path()).filePath(relativePath));
    // A missing or unreadable file reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void minimiseAndRestore(QWidget* window)
{
    window->showMinimized();
    // Events are processed after each step so the window handles one change before the next.
    QCoreApplication::processEvents();
    window->showNormal();
    QCoreApplication::processEvents();
}

// The path is fixed when the tests are built, by the CADRIX_TEST_DATA_DIR macro.
QString testDataDir() { return QStringLiteral(CADRIX_TEST_DATA_DIR); }
