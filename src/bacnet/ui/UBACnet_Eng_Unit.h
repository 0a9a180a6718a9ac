#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

class HeaderStrip;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppState;
struct Services;

// Engineering-unit picker: the caller puts a code into E_Selected_EU (and its
// name into Label5), shows the picker and, on OK, reads E_Selected_EU back.
// The user picks a unit by category and name; only "Select Engineering Unit"
// changes the code field.
class TFBACnet_Eng_Unit : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFBACnet_Eng_Unit(AppState& state, Services& services, QWidget* parent = nullptr);
    void Set_Lang() override;

    // Name of a unit code, "unknown" outside the catalogue.
    static QString Desc_Unit(int code);
    // The caller's side of the hand-over: the code field gets text, the
    // label the name of that text read as a number.
    void presetCode(const QString& text);

    // Every opening: shows the category of the unit in the code field with
    // that unit selected; with no known unit there, the category chosen last
    // with its first unit.
    void FormShow();
    // A category was chosen: list its units and select the first.
    void CB_Select_TypeSelect();
    // Takes the unit chosen in the two lists into the code field and label.
    void Btn_Select_Eng_UnitClick();

    QLabel* Label1;
    QLineEdit* E_Selected_EU;
    QLabel* Label5;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* CB_Select_Type;
    QLabel* Label4;
    QComboBox* CB_Select_Unit;
    QPushButton* Btn_Select_Eng_Unit;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppState& m_state;
    Services& m_services;
    HeaderStrip* m_header;
};
