// Communication parameters editor, for BACnet/IP and for BACnet MS/TP.
#include "Gallery.h"
#include "GalleryContext.h"

#include "parameters/ParGenDocument.h"
#include "parameters/ui/UParGen.h"

#include <QCoreApplication>
#include <QDir>
#include <QScrollArea>

namespace {

// Fields left unset keep ParGenDocument's defaults. BACnet_Type is not set here, and only the
// MS/TP shot changes it, to 1.
ParGenDocument sample()
{
    ParGenDocument d;
    d.Eth_Conn_Device_Name = QStringLiteral("gw-north-01");
    d.Eth_Conn_Enable_DNS = true;
    d.LoRa_RF_Band = QStringLiteral("EU868");
    d.LoRa_DataRate = QStringLiteral("5 -\tLoRa: SF7/125kHz 5470 [bit/s]");
    d.LoRa_JoinEUI = QStringLiteral("70B3D57ED0000001");
    d.LoRa_Device_Address = QStringLiteral("26011BDA");
    d.LoRa_Network_Session_Key = QStringLiteral("2B7E151628AED2A6ABF7158809CF4F3C");
    d.LoRa_Application_Session_Key = QStringLiteral("3C4FCF098815F7ABA6D2AE2816157E2B");
    d.BACnet_NAME_STA = QStringLiteral("ahunorth");
    d.BACnet_DEV_IDE = QStringLiteral("1201");
    d.BACnet_EN_GAT = true;
    return d;
}

// Opens the editor on a configuration holding doc; tall shows every row at once.
QWidget* openEditor(GalleryContext& ctx, const ParGenDocument& doc, bool tall)
{
    ctx.openConfiguration(QStringLiteral("Office_Building_North"));
    // The document is saved to parGenPath before the editor is fetched and FormShow runs, so the
    // form reads it.
    ParGen::save(ctx.state.parGenPath(), doc);
    TFParGen* editor = ctx.windows->parGen();
    editor->FormShow();
    // Shows the editor and runs pending events so the real sizes are known. around is the height
    // outside the scroll area CPG. The panels' height comes from heightForWidth at the viewport's
    // width, or from sizeHint otherwise. For example, an editor 600 tall with a CPG 450 tall gives
    // around 150, and panels 1200 tall make the editor 1350 tall.
    if (tall) {
        editor->show();
        QCoreApplication::processEvents();
        const int around = editor->height() - editor->CPG->height();
        const QWidget* panels = editor->CPG->widget();
        const int panelsHeight = panels->hasHeightForWidth()
            ? panels->heightForWidth(editor->CPG->viewport()->width())
            : panels->sizeHint().height();
        editor->resize(editor->width(), around + panelsHeight);
    }
    return editor;
}

GalleryRegistrar bacnetIP({ QStringLiteral("parameters_bacnet_ip.png"),
    [](GalleryContext& ctx) { return openEditor(ctx, sample(), false); } });

GalleryRegistrar bacnetIPAll({ QStringLiteral("parameters_bacnet_ip_all_rows.png"),
    [](GalleryContext& ctx) { return openEditor(ctx, sample(), true); } });

GalleryRegistrar msTp({ QStringLiteral("parameters_mstp_all_rows.png"), [](GalleryContext& ctx) {
                           // Starts from the BACnet/IP sample, switches to BACnet_Type 1 with
                           // US915 OTAA settings, and fills in the serial station fields.
                           ParGenDocument d = sample();
                           d.BACnet_Type = 1;
                           d.LoRa_RF_Band = QStringLiteral("US915");
                           d.LoRa_DataRate = QStringLiteral("3  -\tLoRa: SF7/125kHz 5470 [bit/s]");
                           d.LoRa_Frequency_SubBand = QStringLiteral("2");
                           d.LoRa_Activation_Method = QStringLiteral("Over-the-Air Activation [OTAA]");
                           d.LoRa_Application_Key = QStringLiteral("00112233445566778899AABBCCDDEEFF");
                           d.BACnet_Ser_NAME_STA = QStringLiteral("ahusouth");
                           d.BACnet_Ser_ID = QStringLiteral("12");
                           d.BACnet_Ser_Max_Master = QStringLiteral("127");
                           d.BACnet_Ser_DEV_IDE = QStringLiteral("1202");
                           d.BACnet_Ser_Network = QStringLiteral("2001");
                           d.Eth_Conn_DHCP_Cable = true;
                           return openEditor(ctx, d, true);
                       } });

} // namespace
