// The device update window.
#include "Gallery.h"
#include "GalleryContext.h"

#include "update/UBoot.h"

namespace {

GalleryRegistrar updateWindow({ QStringLiteral("update_device.png"), [](GalleryContext& ctx) -> QWidget* {
                                   ctx.openConfiguration(QStringLiteral("Office_Building_North"));
                                   ctx.state.Device_IP = QStringLiteral("127.0.0.1");
                                   ctx.windows.boot->BACnetType = 1;
                                   return ctx.windows.boot;
                               } });

} // namespace
