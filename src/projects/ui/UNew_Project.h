#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

class HeaderStrip;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppState;
struct Services;

// Asks for the name of a new configuration and creates its folder.
class TFNew_Project : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFNew_Project(AppState& state, Services& services, QWidget* parent = nullptr);
    void Set_Lang() override;
    // Empties the name box; runs when the dialog is opened.
    void FormShow();
    void Btn_OKClick();

    QLineEdit* E_New_Proj;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppState& m_state;
    Services& m_services;
    HeaderStrip* m_header;
    QLabel* Label1;
};
