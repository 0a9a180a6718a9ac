// Renders every window offscreen into PNG files, so anyone can look at them
// without a display: gallery <output folder>
#include "Gallery.h"
#include "GalleryContext.h"

#include "app/UCadrixeFirmWare.h"
#include "projects/ProjectFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QWidget>

#include <vector>

namespace {
std::vector<GalleryShot> &shots()
{
    static std::vector<GalleryShot> list;
    return list;
}
} // namespace

void addGalleryShot(const GalleryShot &shot) { shots().push_back(shot); }

void GalleryContext::openConfiguration(const QString &name)
{
    ProjectFolders::createConfiguration(state.Projects_Dir, name);
    state.Project_Name = name;
    state.Project_Path = QDir(state.Projects_Dir).filePath(name);
    ProjectFolders::Set_Files(state);
}

void GalleryContext::writeProjectFile(const QString &fileName, const QByteArray &content)
{
    QFile f(QDir(state.Project_Path).filePath(fileName));
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: gallery <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    int failures = 0;
    for (const GalleryShot &shot : shots()) {
        GalleryContext ctx;
        ctx.services.dialogs = &ctx.dialogs;
        ctx.services.launcher = &ctx.launcher;
        ctx.services.clock = &ctx.clock;
        ctx.services.urls = &ctx.urls;
        ctx.windows = createWindows(ctx.state, ctx.services, ctx.dir.path());
        QWidget *w = shot.prepare(ctx);
        if (!w) {
            ++failures;
            continue;
        }
        w->show();
        QCoreApplication::processEvents();
        const QString path = out.filePath(shot.fileName);
        if (!w->grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            ++failures;
        } else {
            QTextStream(stdout) << path << "\n";
        }
        w->hide();
        delete ctx.windows.main;
    }
    return failures == 0 ? 0 : 1;
}
