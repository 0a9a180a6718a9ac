// The device update window.
#include "Gallery.h"
#include "GalleryContext.h"

#include "update/UpdateScript.h"
#include "update/ui/ToolWaitDialog.h"
#include "update/ui/UBoot.h"

#include <QFileInfo>

namespace {

GalleryRegistrar updateWindow({ QStringLiteral("update_device.png"), [](GalleryContext& ctx) -> QWidget* {
                                   ctx.openConfiguration(QStringLiteral("Office_Building_North"));
                                   ctx.state.Device_IP = QStringLiteral("127.0.0.1");
                                   ctx.windows->boot()->BACnetType = 1;
                                   return ctx.windows->boot();
                               } });

// The wait for the update tool, 37 seconds in, over the update window.
GalleryRegistrar toolWait(
    { QStringLiteral("update_device_tool_wait.png"), [](GalleryContext& ctx) -> QWidget* {
         ctx.openConfiguration(QStringLiteral("Office_Building_North"));
         TFBoot* boot = ctx.windows->boot();
         boot->show();
         const QString tool = UpdateScript::toolPath(ctx.state.Program_Dir);
         boot->W_Tool_Wait->begin(QFileInfo(tool).fileName(), 150000);
         boot->W_Tool_Wait->setElapsed(37000);
         return boot->W_Tool_Wait;
     } });

} // namespace
