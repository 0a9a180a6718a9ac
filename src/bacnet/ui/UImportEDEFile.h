#pragma once
#include "bacnet/EdeImport.h"
#include "widgets/LangWindow.h"

#include <QDialog>
#include <QList>
#include <QString>

struct AppState;
struct Services;
class ColumnGrid;
class HeaderStrip;
class QLabel;
class QLineEdit;
class QPushButton;

// EDE import dialog of the BACnet master access editor: lists the objects of
// an EDE file and lets the user choose which to import as read and write rules.
class TFImportEDEFile : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFImportEDEFile(AppState& state, Services& services, QWidget* parent = nullptr);
    void Set_Lang() override;

    // Reads EDE_File and then runs the dialog; a file that cannot be read or
    // holds no importable object gives an error message instead.
    int exec() override;

    void FormShow();
    void Load_EDE_File();
    void Show_Data_in_Grid();
    // A click on a check box of row `row`, column `column` of the grid.
    void ACGCheckBoxClick(int row, int column);
    void Btn_Select_AllClick();
    void Btn_Unselect_AllClick();
    void Btn_OKClick();
    void Cancel_EDE_List_Vars();

    // Grid columns.
    enum Column {
        C_Import = 1,
        C_Read,
        C_Write,
        C_Name,
        C_ObjectType,
        C_Instance,
        C_Description,
        C_Commandable
    };

    QString EDE_File; // set by the editor before opening
    int App_BACnet_Type = 0; // copied from the editor
    QList<TBACnet_Var> List_EDE_Var;

    HeaderStrip* m_header;
    QLabel* L_ID_IP;
    QLineEdit* E_ID_IP;
    ColumnGrid* ACG;
    QPushButton* Btn_Select_All;
    QPushButton* Btn_Unselect_All;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

private:
    void setAllImport(bool on);

    QString m_loadError; // why EDE_File could not be read

    AppState& m_state;
    Services& m_services;
};
