// Main window and the configuration dialogs.
#include "Gallery.h"
#include "GalleryContext.h"

#include "app/UCadrixeFirmWare.h"
#include "projects/ui/UNew_Project.h"
#include "projects/ui/UOpenConf.h"

#include <QDir>
#include <QLineEdit>

namespace {

GalleryRegistrar mainNone({ QStringLiteral("main_window_no_configuration.png"),
    [](GalleryContext& ctx) -> QWidget* { return ctx.windows->main(); } });

// Opens a configuration before calling Set_Lang, so the main window is returned with a
// configuration open.
GalleryRegistrar mainOpen({ QStringLiteral("main_window.png"), [](GalleryContext& ctx) -> QWidget* {
                               ctx.openConfiguration(QStringLiteral("Office_Building_North"));
                               ctx.windows->main()->Set_Lang();
                               return ctx.windows->main();
                           } });

GalleryRegistrar newProject({ QStringLiteral("new_configuration.png"), [](GalleryContext& ctx) -> QWidget* {
                                 // The dialog is shown before its name field gets the sample text,
                                 // so the text set last is what the picture holds.
                                 ctx.windows->newProject()->show();
                                 ctx.windows->newProject()->E_New_Proj->setText(
                                     QStringLiteral("Plant_Room_2"));
                                 return ctx.windows->newProject();
                             } });

GalleryRegistrar openConf(
    { QStringLiteral("open_configuration.png"), [](GalleryContext& ctx) -> QWidget* {
         // Three sibling folders in Projects_Dir give the dialog several entries, and Warehouse_B
         // is then opened, so the open configuration is one of the listed folders.
         for (const char* name : { "Office_Building_North", "Warehouse_B", "School_Gym" })
             QDir(ctx.state.Projects_Dir).mkdir(QString::fromLatin1(name));
         ctx.openConfiguration(QStringLiteral("Warehouse_B"));
         return ctx.windows->openConf();
     } });

} // namespace
