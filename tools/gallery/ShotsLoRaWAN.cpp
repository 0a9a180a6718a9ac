// The LoRaWAN rules editor in both port modes.
#include "Gallery.h"
#include "GalleryContext.h"
#include "state/DocumentNames.h"

#include "lorawan/ui/ULoRa_Set_Access.h"

#include <QTabWidget>

namespace {

// Uplink rows lie back to back: 0+10=10, 10+4=14, 14+24=38, 38+8=46, ending at 46+2=48. The fourth
// row is disabled. Downlink rows start at 512 and 514.
const char* const Rules = R"xml(<LoRaWAN_Set_Access>
	<LoRaWAN_Uplink>
		<row Enable="Y" StartByte="0" NumByte="10" OnChange="Y" OnCMD="N" OnTimer="Y" Time="60" FPort="10" Mnemonic="Boiler temperatures" />
		<row Enable="Y" StartByte="10" NumByte="4" OnChange="Y" OnCMD="Y" OnTimer="N" Time="" FPort="11" Mnemonic="Pump states" />
		<row Enable="Y" StartByte="14" NumByte="24" OnChange="N" OnCMD="N" OnTimer="Y" Time="900" FPort="12" Mnemonic="Energy meters" />
		<row Enable="N" StartByte="38" NumByte="8" OnChange="Y" OnCMD="N" OnTimer="N" Time="" FPort="13" Mnemonic="Spare (off)" />
		<row Enable="Y" StartByte="46" NumByte="2" OnChange="N" OnCMD="Y" OnTimer="Y" Time="3600" FPort="14" Mnemonic="Alarm word" />
	</LoRaWAN_Uplink>
	<LoRaWAN_Downlink>
		<row Enable="Y" StartByte="512" NumByte="2" FPort="20" Mnemonic="Set points" />
		<row Enable="Y" StartByte="514" NumByte="1" FPort="21" Mnemonic="Pump commands" />
	</LoRaWAN_Downlink>
</LoRaWAN_Set_Access>
<!--SW_VERSION = 1.001-->
)xml";

// Writes a Par_Gen with payload size 51 and the given LoRa_FPort text ("Fixed" or "Variable", as
// the registrars pass), then the rules. It returns nullptr when FormShow fails, so that shot gets
// no widget.
QWidget* openEditor(GalleryContext& ctx, const char* port, bool downlinkPage)
{
    ctx.openConfiguration(QStringLiteral("Office_Building_North"));
    ctx.writeProjectFile(QString::fromLatin1(DocumentNames::ParGen),
        QByteArray("<Par_Gen><LoRa_Payload_Size>51</LoRa_Payload_Size><LoRa_FPort>") + port
            + "</LoRa_FPort></Par_Gen>");
    ctx.writeProjectFile(QString::fromLatin1(DocumentNames::LoRaWANAccess), Rules);
    TFLoRa_Set_Access* editor = ctx.windows->loraAccess();
    if (!editor->FormShow())
        return nullptr;
    // The tab switch comes after FormShow, on the already loaded form.
    if (downlinkPage)
        editor->PC_LoRa->setCurrentWidget(editor->TS_LoRa_Downlink);
    return editor;
}

GalleryRegistrar fixedPort({ QStringLiteral("lorawan_access_fixed_port.png"),
    [](GalleryContext& ctx) { return openEditor(ctx, "Fixed", false); } });

GalleryRegistrar variablePort({ QStringLiteral("lorawan_access_variable_port.png"),
    [](GalleryContext& ctx) { return openEditor(ctx, "Variable", false); } });

GalleryRegistrar variablePortDownlink({ QStringLiteral("lorawan_access_variable_port_downlink.png"),
    [](GalleryContext& ctx) { return openEditor(ctx, "Variable", true); } });

} // namespace
