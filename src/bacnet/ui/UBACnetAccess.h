#pragma once
#include "bacnet/MasterAccessDocument.h"
#include "widgets/TwoTableEditor.h"

#include <QString>

class ColumnGrid;
class QPushButton;
class QTabWidget;
class TFImportEDEFile;

// BACnet master access editor: the values the device reads from other BACnet
// devices (read table) and writes to them (write table). This model's main
// window never opens it.
class TFBACnetAccess : public TwoTableEditor {
    Q_OBJECT
public:
    TFBACnetAccess(AppState& state, Services& services, QWidget* parent = nullptr);
    void Set_Lang() override;

    // The EDE import dialog this editor opens.
    void setImportDialog(TFImportEDEFile* dialog) { m_import = dialog; }

    // Rebuilds both tables from the project's documents. False (after an
    // error box) when a document is not readable.
    bool FormShow() override;
    bool Controllo_dati() override;
    void Btn_OKClick();
    void Btn_Import_CSVClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();

    // Folder the EDE file dialog starts in: that of the last chosen file.
    const QString& importFolder() const { return m_importFolder; }

    // BACnet type of the client side: 0 BACnet/IP, 1 MS/TP, others no address.
    int App_BACnet_Type = 0;

    QTabWidget* PageControl1;
    QWidget* TS_Read;
    QWidget* TS_Write;
    ColumnGrid* ACG1; // read table
    ColumnGrid* ACG2; // write table
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_DelRow;
    QPushButton* Btn_InsRow;
    QPushButton* Btn_Import_CSV;

protected:
    QString saveTables() override;

private:
    // What both tables hold.
    MasterAccess::Document tables() const;
    void showAddressColumn();
    QString ACG1GridHint(int row, int column) const;

    TFImportEDEFile* m_import = nullptr;
    QString m_importFolder;
};
