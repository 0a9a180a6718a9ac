#pragma once
#include "bacnet/BACnetSlaveDocument.h"
#include "core/CellCommands.h"
#include "widgets/TwoTableEditor.h"

class ColumnGrid;
class QPushButton;
class QTabWidget;
class TFBACnet_Eng_Unit;

// BACnet object editor: the read table and the write table of
// "BACnet_Slave_SetAccess.xml", each row one BACnet object bound to bytes of
// the device's data area. Rebuilt from disk at every opening; OK checks and
// rewrites the whole document, Cancel writes nothing.
class TFBACnetSlaveSetAccess : public TwoTableEditor {
    Q_OBJECT
public:
    TFBACnetSlaveSetAccess(AppState& state, Services& services, QWidget* parent = nullptr);
    void Set_Lang() override;

    // The picker a double click on an "Eng. Unit" cell opens.
    void setUnitPicker(TFBACnet_Eng_Unit* picker) { m_unitPicker = picker; }

    // Empties both tables and loads them from the open configuration. False
    // when the object document is not well-formed (reported already).
    bool FormShow() override;
    bool Controllo_dati() override;
    // OK: check, write the document, close.
    void bitbtn1Click();
    void Btn_DelRow_Click();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    void ACG_BACnet_in_ReadDblClickCell(int row, int column);
    void ACG_BACnet_in_WriteDblClickCell(int row, int column);
    void ACG_BACnet_in_WriteComboChange(int row, int column, const QString& text);

    // The rows of both tables up to the last with a "Data Type" in each.
    BACnetSlaveDocument tablesDocument() const;

    bool Desc_Lenght = false;
    bool Do_Copy_Read = false;
    bool Do_Copy_Write = false;
    int NByte_IN = BACnetSlave::AreaSize;
    int NByte_OUT = BACnetSlave::AreaSize;

    QTabWidget* PageControl;
    QWidget* TS_BACnet_in_Read;
    QWidget* TS_BACnet_in_Write;
    ColumnGrid* ACG_BACnet_in_Read;
    ColumnGrid* ACG_BACnet_in_Write;
    QPushButton* Btn_DelRow;
    QPushButton* Btn_InsRow;
    QPushButton* Btn_CopyRow;
    QPushButton* Btn_PasteRow;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString saveTables() override;

private:
    // numberHeader is the text of the row number column; the text of each other
    // column header is numberHeader plus the column.
    ColumnGrid* makeTable(BACnetTable table, const char* name, int numberHeader);
    void openUnitPicker(ColumnGrid* grid, int row, int column);
    void fillTable(ColumnGrid* grid, const QList<BACnetObjectRow>& rows);
    // A pasted Data Type fills Length as one picked from the list does.
    void writeCellsPasted(const QList<GridCell>& cells);

    TFBACnet_Eng_Unit* m_unitPicker = nullptr;
};
