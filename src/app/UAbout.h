#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

class QLabel;
class QPushButton;
struct AppState;
struct Services;

// About window. Its wording is fixed English: it names the product and its
// codes, which are the same in every language.
class TFAbout : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFAbout(AppState& state, Services& services, QWidget* parent = nullptr);
    // Nothing here comes from the text table; kept so the window is like the others.
    void Set_Lang() override;
    void FormShow();
    // A click on the logo or on the web address: the maker's home page.
    void Label4Click();

    QLabel* I_Logo;
    QLabel* L_Software;
    QLabel* L_SW_Desc;
    QLabel* L_Version_Caption;
    QLabel* L_Version;
    QLabel* L_SW_Code_Caption;
    QLabel* L_SW_Code;
    QLabel* L_Doc_Code_Caption;
    QLabel* L_Doc_Code;
    QLabel* L_Web;
    QPushButton* Btn_OK;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services& m_services;
};

// The program's logo, drawn rather than shipped as a file.
QPixmap cadrixLogo(int size);
