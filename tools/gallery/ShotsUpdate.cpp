// The device update window.
#include "Gallery.h"
#include "GalleryContext.h"

#include "platform/StartProgram.h"
#include "state/DeviceFacts.h"
#include "update/UpdateScript.h"
#include "update/ui/ToolWaitDialog.h"
#include "update/ui/UBoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The update window of a sample configuration, open at a device address.
TFBoot* openUpdateWindow(GalleryContext& ctx)
{
    ctx.openConfiguration(QStringLiteral("Office_Building_North"));
    ctx.state.Device_IP = DeviceFacts::defaultAddressText();
    TFBoot* boot = ctx.windows->boot();
    boot->BACnetType = 1;
    boot->show();
    return boot;
}

// Runs an update on the fakes: the device answers and the tool runs for
// runMs of the fake clock, on which the wait for it passes at once.
TFBoot* runUpdate(GalleryContext& ctx, qint64 runMs)
{
    TFBoot* boot = openUpdateWindow(ctx);
    QDir().mkpath(ctx.state.Master_Dir);
    QFile firmware(UpdateScript::firmwarePath(ctx.state.Master_Dir));
    if (firmware.open(QIODevice::WriteOnly))
        firmware.write("firmware");
    firmware.close();
    ctx.launcher.failStart = false;
    ctx.launcher.runMs = runMs;
    ctx.icmp.script = { FakeIcmpEcho::reply(89), FakeIcmpEcho::reply(89) };
    boot->Btn_UpdateClick();
    return boot;
}

GalleryRegistrar updateWindow({ QStringLiteral("update_device.png"), [](GalleryContext& ctx) -> QWidget* {
                                   ctx.openConfiguration(QStringLiteral("Office_Building_North"));
                                   ctx.state.Device_IP = QStringLiteral("127.0.0.1");
                                   ctx.windows->boot()->BACnetType = 1;
                                   return ctx.windows->boot();
                               } });

// While the ping runs. Execute was clicked: the address box has lost the
// focus and with it its selection.
GalleryRegistrar checking(
    { QStringLiteral("update_device_checking.png"), [](GalleryContext& ctx) -> QWidget* {
         TFBoot* boot = openUpdateWindow(ctx);
         boot->Btn_Update->setFocus();
         boot->E_IP1->deselect();
         boot->setChecking(true);
         return boot;
     } });

// The wait for the update tool, 37 seconds in, over the update window.
GalleryRegistrar toolWait(
    { QStringLiteral("update_device_tool_wait.png"), [](GalleryContext& ctx) -> QWidget* {
         ctx.openConfiguration(QStringLiteral("Office_Building_North"));
         TFBoot* boot = ctx.windows->boot();
         boot->show();
         const QString tool = UpdateScript::toolPath(ctx.state.Program_Dir);
         boot->W_Tool_Wait->begin(QFileInfo(tool).fileName(), ProgramWaitLimitMs);
         boot->W_Tool_Wait->setElapsed(37000);
         return boot->W_Tool_Wait;
     } });

// After the tool has ended with exit status 0.
GalleryRegistrar toolEnded({ QStringLiteral("update_device_tool_ended.png"),
    [](GalleryContext& ctx) -> QWidget* { return runUpdate(ctx, 4000); } });

// After the wait has ended with the tool still running.
GalleryRegistrar toolStillRunning({ QStringLiteral("update_device_tool_still_running.png"),
    [](GalleryContext& ctx) -> QWidget* { return runUpdate(ctx, 600000); } });

} // namespace
