// Renders every window offscreen into PNG files, so anyone can look at them
// without a display: gallery <output folder> [--language <file.lng>]
// With a language file, every window is shown in that language, as after a
// start-up with it chosen in the options.
#include "Gallery.h"
#include "GalleryContext.h"

#include "app/UCadrixeFirmWare.h"
#include "projects/ProjectFolders.h"
#include "state/DocumentNames.h"
#include "state/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QWidget>

#include <vector>

// The build names the sources' example folder; a syntax-only compilation does not.
#ifndef CADRIX_EXAMPLES_DIR
#define CADRIX_EXAMPLES_DIR "examples"
#endif

namespace {
// A function-local static is built on its first call, so shots that are added while other files'
// static objects are initialized find the list ready, whatever order those files start in.
std::vector<GalleryShot>& shots()
{
    static std::vector<GalleryShot> list;
    return list;
}
// Puts the language file, and its flag picture when one lies beside it, into
// the program folder's language folder and stores it as the chosen language.
void chooseLanguage(const QString& programDir, const QFileInfo& languageFile)
{
    AppState settings;
    settings.setProgramDir(programDir);
    QDir().mkpath(settings.Language_Dir);
    const QString name = languageFile.completeBaseName();
    const QDir languageDir(settings.Language_Dir);
    // QFile::copy returns false when the source is missing or the target already exists, so a
    // language without a flag picture beside it is just copied without one.
    QFile::copy(languageFile.filePath(), languageDir.filePath(name + QStringLiteral(".lng")));
    QFile::copy(languageFile.dir().filePath(name + QStringLiteral(".bmp")),
        languageDir.filePath(name + QStringLiteral(".bmp")));
    settings.Language_Name = name;
    // This runs before main builds the context's Windows, so the saved language is in the program
    // folder before any window exists.
    Settings::Save_Setting(settings);
}

} // namespace

void addGalleryShot(const GalleryShot& shot) { shots().push_back(shot); }

// By default, unscripted questions are answered Yes and program starts fail; a shot that needs a
// running tool sets failStart back to false, as runUpdate does.
GalleryContext::GalleryContext()
{
    dialogs.unscriptedAnswer = Dialogs::Answer::Yes;
    launcher.failStart = true;
}

void GalleryContext::openConfiguration(const QString& name)
{
    ProjectFolders::createConfiguration(state.Projects_Dir, name);
    state.openConfiguration(QDir(state.Projects_Dir).filePath(name));
}

void GalleryContext::writeProjectFile(const QString& fileName, const QByteArray& content)
{
    QFile f(QDir(state.Project_Path).filePath(fileName));
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

// Returns false at the first of the three documents missing from the example folder; documents
// copied before it stay written.
bool GalleryContext::openExample()
{
    const QDir example(QStringLiteral(CADRIX_EXAMPLES_DIR "/Riverside_Office"));
    openConfiguration(example.dirName());
    for (const char* name :
        { DocumentNames::ParGen, DocumentNames::LoRaWANAccess, DocumentNames::BACnetSlave }) {
        QFile source(example.filePath(QString::fromLatin1(name)));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        writeProjectFile(QString::fromLatin1(name), source.readAll());
    }
    return true;
}

int main(int argc, char* argv[])
{
    // An existing QT_QPA_PLATFORM is kept, so a real display can still be chosen from outside.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // The arguments are either just the output folder or exactly three, e.g. "out --language
    // de.lng" giving [out, --language, de.lng]; any other count exits with 2.
    const bool withLanguage = args.size() == 3 && args[1] == QStringLiteral("--language");
    if (args.size() != 1 && !withLanguage) {
        QTextStream(stderr) << "usage: gallery <output folder> [--language <file.lng>]\n";
        return 2;
    }
    QFileInfo languageFile;
    if (withLanguage) {
        languageFile.setFile(args[2]);
        if (!languageFile.isFile()) {
            QTextStream(stderr) << "no such language file: " << args[2] << "\n";
            return 2;
        }
    }
    const QDir out(args[0]);
    QDir().mkpath(out.path());

    int failures = 0;
    // Each shot gets a new context and temporary program folder, so no state carries over from one
    // picture to the next.
    for (const GalleryShot& shot : shots()) {
        GalleryContext ctx;
        if (withLanguage)
            chooseLanguage(ctx.dir.path(), languageFile);
        ctx.windows = std::make_unique<Windows>(ctx.state, ctx.services, ctx.dir.path());
        if (shot.write) {
            const std::optional<QStringList> written = shot.write(ctx, out);
            // A failed writer returns no list, so it counts one failure and prints no paths.
            if (!written) {
                QTextStream(stderr) << "cannot write " << out.filePath(shot.fileName) << "\n";
                ++failures;
            }
            for (const QString& path : written.value_or(QStringList()))
                QTextStream(stdout) << path << "\n";
            ctx.windows.reset();
            continue;
        }
        QWidget* w = shot.prepare(ctx);
        if (!w) {
            ++failures;
            continue;
        }
        w->show();
        // Handling pending events first lets layout and painting finish before the widget is
        // grabbed.
        QCoreApplication::processEvents();
        const QString path = out.filePath(shot.fileName);
        if (!w->grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << path << "\n";
        }
        w->hide();
        // The windows are destroyed here, while the state and services they were built with still
        // exist.
        ctx.windows.reset();
    }
    // Exits with 1 if any shot failed; usage errors have already exited with 2.
    return failures == 0 ? 0 : 1;
}
