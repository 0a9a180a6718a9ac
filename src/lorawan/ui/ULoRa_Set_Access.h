#pragma once
#include "lorawan/LoRaAccessDocument.h"
#include "widgets/LangWindow.h"

#include <QDialog>
#include <QStringList>

class ColumnGrid;
class HeaderStrip;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
struct AppState;
struct Services;

// LoRaWAN uplink and downlink rules editor: one table per direction on two
// pages, rebuilt from the documents on disk at every opening and written
// whole on OK.
class TFLoRa_Set_Access : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFLoRa_Set_Access(AppState& state, Services& services, QWidget* parent = nullptr);
    void Set_Lang() override;

    // Loads the tables, then runs the dialog. A document that cannot be
    // read is reported and the window does not open.
    int exec() override;
    // The opening: resets and loads both tables. False when a document
    // cannot be read; the error has been shown.
    bool FormShow();
    // True when both tables may be saved; otherwise shows the first fault,
    // with its table's page shown and the failing cell selected.
    bool Controllo_dati();
    // Checks, writes the document and closes with OK.
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    // Esc, Cancel and the close box: with changes since the opening, asks first.
    void reject() override;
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

private:
    void FormCreate();
    ColumnGrid* shownGrid() const;
    // After a row button: the keys go to the table again.
    void backToTable();

    AppState& m_state;
    Services& m_services;
    LoRaAccessRules m_opened; // the rules as the opening loaded them
};
