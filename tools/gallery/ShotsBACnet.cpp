// BACnet object editor and engineering-unit picker.
#include "Gallery.h"
#include "GalleryContext.h"
#include "state/DocumentNames.h"

#include "app/UCadrixeFirmWare.h"
#include "bacnet/ui/UBACnetSlaveSetAccess.h"
#include "bacnet/ui/UBACnet_Eng_Unit.h"
#include "widgets/ColumnGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>

namespace {

// Builds one self-closing row element by joining the arguments into it unescaped, so each value
// must be free of quotes, '<' and '&'. Swap is always "N".
QByteArray sampleRow(
    const char* type, const char* unit, const char* pos, const char* bit, const char* len, const char* name)
{
    return QByteArray("<row Data_Type=\"") + type + "\" Eng_Unit=\"" + unit + "\" Position=\"" + pos
        + "\" Bit=\"" + bit + "\" Length=\"" + len + "\" Swap=\"N\" Mnemonic=\"" + name + "\"/>";
}

// An air-handling unit: a few measurements, alarms and commands.
QByteArray sampleDocument()
{
    // Read rows come first, then write rows, each group in its own element. Position plus Length
    // gives the next free position: Supply_Air_Temp at 0 with length 2 leaves 2 for
    // Return_Air_Temp, and Total_Energy_Wh at 16 with length 8 ends at 24, where Run_Hours starts.
    // Filter_Alarm and Fan_Running share position 10 and differ by bit, 0 and 1.
    return "<BACnet_to_Modbus><BACnet_in_Read>"
        + sampleRow("Analog Input", "62", "0", "0", "2", "Supply_Air_Temp")
        + sampleRow("Analog Input", "62", "2", "0", "2", "Return_Air_Temp")
        + sampleRow("Analog Input", "29", "4", "0", "2", "Return_Air_RH")
        + sampleRow("Analog Value", "96", "6", "0", "4", "CO2_Level")
        + sampleRow("Binary Input", "95", "10", "0", "1", "Filter_Alarm")
        + sampleRow("Binary Input", "95", "10", "1", "1", "Fan_Running")
        + sampleRow("Multi State Input", "95", "11", "0", "1", "Operating_Mode")
        + sampleRow("Accumulator", "19", "12", "0", "4", "Energy_Meter")
        + sampleRow("Large Analog Value", "18", "16", "0", "8", "Total_Energy_Wh")
        + sampleRow("Positive Integer Value", "71", "24", "0", "4", "Run_Hours")
        + "</BACnet_in_Read><BACnet_in_Write>"
        + sampleRow("Analog Out", "98", "0", "0", "2", "Valve_Position")
        + sampleRow("Analog Value", "62", "2", "0", "2", "Setpoint_Temp")
        + sampleRow("Binary Out", "95", "4", "0", "1", "Fan_Start")
        + sampleRow("Binary Value", "95", "4", "1", "1", "Pump_Enable")
        + sampleRow("Multi State Output", "95", "5", "0", "4", "Fan_Stage")
        + "</BACnet_in_Write></BACnet_to_Modbus>\n";
}

TFBACnetSlaveSetAccess* openEditor(GalleryContext& ctx)
{
    ctx.openConfiguration(QStringLiteral("Office_Building_North"));
    // The sample document is written into the project before the editor is fetched and FormShow
    // runs, so the form meets it in the open configuration.
    ctx.writeProjectFile(QString::fromLatin1(DocumentNames::BACnetSlave), sampleDocument());
    TFBACnetSlaveSetAccess* editor = ctx.windows->bacnetSlave();
    editor->FormShow();
    return editor;
}

GalleryRegistrar objectEditorRead({ QStringLiteral("bacnet_objects_read.png"),
    [](GalleryContext& ctx) -> QWidget* { return openEditor(ctx); } });

GalleryRegistrar objectEditorWrite(
    { QStringLiteral("bacnet_objects_write.png"), [](GalleryContext& ctx) -> QWidget* {
         TFBACnetSlaveSetAccess* editor = openEditor(ctx);
         // Same document as the read shot, with the write tab brought forward.
         editor->PageControl->setCurrentWidget(editor->TS_BACnet_in_Write);
         return editor;
     } });

// The table's context menu over a selected block. A menu is a window of its
// own, so the picture is the editor with the menu painted where it opened.
GalleryRegistrar objectEditorMenu(
    { QStringLiteral("bacnet_objects_context_menu.png"), [](GalleryContext& ctx) -> QWidget* {
         TFBACnetSlaveSetAccess* editor = openEditor(ctx);
         ColumnGrid* grid = editor->ACG_BACnet_in_Read;
         // The editor is shown first so the table has real geometry before cells are selected and
         // positions are mapped.
         editor->show();
         // Selects the block from row 2, column 1 to row 4, column 3.
         grid->selectCells({ 2, 1 }, { 4, 3 });
         grid->copyCells(); // so Paste is offered too
         // Lets pending events run so the selection and layout are settled before visualRect is
         // read.
         QCoreApplication::processEvents();
         QTableView* view = grid->view();
         // The centre of cell (2, 1), the top-left cell of the selection, in viewport coordinates.
         const QPoint at = view->visualRect(grid->model()->index(2, 1)).center();
         QMenu* menu = grid->contextMenu();
         menu->popup(view->viewport()->mapToGlobal(at));
         QCoreApplication::processEvents();
         // The editor's grab does not contain the menu, since the menu is a separate window.
         QPixmap picture = editor->grab();
         {
             QPainter painter(&picture);
             // Draws the menu's own grab at the same point, mapped into editor coordinates, so it
             // sits where popup placed it. The painter is closed by its scope before the picture
             // is used.
             painter.drawPixmap(view->viewport()->mapTo(editor, at), menu->grab());
         }
         menu->hide();
         editor->hide();
         // A top-level label holding the composed picture stands in for the editor. As a child of
         // the main window, it is deleted along with it.
         auto* shot = new QLabel(ctx.windows->main(), Qt::Window);
         shot->setPixmap(picture);
         shot->resize(picture.size());
         return shot;
     } });

GalleryRegistrar unitPicker({ QStringLiteral("bacnet_unit_picker.png"), [](GalleryContext& ctx) -> QWidget* {
                                 TFBACnet_Eng_Unit* picker = ctx.windows->engUnit();
                                 // Presets code 62, selects the Temperature category and then
                                 // calls the selection handler directly. If findText finds no such
                                 // entry it returns -1, which clears the combo box.
                                 picker->presetCode(QStringLiteral("62"));
                                 picker->CB_Select_Type->setCurrentIndex(
                                     picker->CB_Select_Type->findText(QStringLiteral("Temperature")));
                                 picker->CB_Select_TypeSelect();
                                 return picker;
                             } });

} // namespace
