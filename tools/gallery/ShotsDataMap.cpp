// The data map: the shipped example, and a project whose rows pass their
// editors' checks but clash with each other.
#include "Gallery.h"
#include "GalleryContext.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "image/ui/UDataMap.h"
#include "lorawan/LoRaAccessDocument.h"

#include <QListWidget>

namespace {

BACnetObjectRow row(const char* type, int position, int bit, int length, const char* name)
{
    return BACnetObjectRow::fromCells(
        { QString::fromLatin1(type), QStringLiteral("95"), QString::number(position), QString::number(bit),
            QString::number(length), QStringLiteral("N"), QString::fromLatin1(name) });
}

// The example after a second air-handling unit was added by copying rows:
// positions not moved on, names that differ only after 16 characters, a
// downlink widened over its neighbour and an uplink at the end of the area.
void openProjectWithFindings(GalleryContext& ctx)
{
    ctx.openExample();
    BACnetSlaveDocument objects = BACnetSlave::load(ctx.state.bacnetSlavePath()).document;
    objects.read.append(row("Analog Input", 10, 0, 4, "Supply_Air_Temp_AHU2"));
    objects.read.append(row("Analog Input", 60, 0, 4, "Supply_Air_Temp_AHU2_Backup"));
    objects.read.append(row("Binary Input", 22, 1, 1, "Pump_HC2_Running"));
    objects.read.append(row("Analog Input", 64, 0, 2, ""));
    objects.write.append(row("Analog Out", 26, 0, 4, "Supply_Air_Setpt"));
    objects.write.append(row("Binary Out", 14, 2, 1, "Lighting_Floor2"));
    BACnetSlave::save(ctx.state.bacnetSlavePath(), objects);

    LoRaAccessRules rules = LoRaAccess::load(ctx.state.loRaWANAccessPath()).document;
    rules.downlink.setCell(1, LoRaAccess::Down_NumByte, QStringLiteral("40"));
    rules.uplink.setRowCount(4);
    rules.uplink.setRow(4, { "Y", "1480", "32", "N", "N", "Y", "3600", "", "Energy report, spare bytes" });
    LoRaAccess::save(ctx.state.loRaWANAccessPath(), rules);
}

GalleryRegistrar example({ QStringLiteral("data_map.png"), [](GalleryContext& ctx) -> QWidget* {
                              ctx.openExample();
                              return ctx.windows->dataMap();
                          } });

GalleryRegistrar withFindings({ QStringLiteral("data_map_findings.png"), [](GalleryContext& ctx) -> QWidget* {
                                   openProjectWithFindings(ctx);
                                   TFDataMap* map = ctx.windows->dataMap();
                                   map->show();
                                   map->LB_Findings->setCurrentRow(0);
                                   return map;
                               } });

// The picture "Save Picture" writes, whole.
GalleryRegistrar picture({ QStringLiteral("data_map_picture.png"), [](GalleryContext& ctx) -> QWidget* {
                              openProjectWithFindings(ctx);
                              ctx.windows->dataMap()->FormShow();
                              return ctx.windows->dataMap()->Map;
                          } });

} // namespace
