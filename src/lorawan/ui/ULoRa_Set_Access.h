#pragma once
#include "lorawan/LoRaAccessDocument.h"
#include "widgets/TwoTableEditor.h"

#include <QStringList>

class ColumnGrid;
class HeaderStrip;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

// LoRaWAN uplink and downlink rules editor: one table per direction on two
// pages, rebuilt from the documents on disk at every opening and written
// whole on OK.
class TFLoRa_Set_Access : public TwoTableEditor {
    Q_OBJECT
public:
    TFLoRa_Set_Access(AppState& state, Services& services, QWidget* parent = nullptr);
    void Set_Lang() override;

    // The opening: resets and loads both tables. False when a document
    // cannot be read; the error has been shown.
    bool FormShow() override;
    bool Controllo_dati() override;
    // Checks, writes the document and closes with OK.
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    // A click on column 0 selects that row.
    void ClickCell(ColumnGrid* grid, int row, int column);
    // The hint of a header cell, by real column index; no hint elsewhere.
    QString GridHint(const ColumnGrid* grid, int row, int column) const;

    // The rules as the tables hold them.
    LoRaAccessRules rules() const;

    HeaderStrip* Header;
    QLabel* L_SW_Code;
    QLabel* L_SW_Desc;
    QTabWidget* PC_LoRa;
    QWidget* TS_LoRa_Uplink;
    QWidget* TS_LoRa_Downlink;
    ColumnGrid* ACG_LoRa_Uplink;
    ColumnGrid* ACG_LoRa_Downlink;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_DelRow;
    QPushButton* Btn_InsRow;
    QPushButton* Btn_CopyRow;
    QPushButton* Btn_PasteRow;

    int MaxPayloadSize = 0;
    bool FPortFixed = true;
    bool Do_Copy_Uplink = false;
    bool Do_Copy_Downlink = false;
    QStringList Hint_UpLink;
    QStringList Hint_DownLink;

protected:
    QString saveTables() override;

private:
    void FormCreate();
};
