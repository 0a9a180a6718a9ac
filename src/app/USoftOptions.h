#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class HeaderStrip;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
struct AppState;
struct Services;

// Options dialog: the language, the connection options and the table aids.
// A language click re-labels every window at once; only OK makes the choice
// the stored language.
class TFSoftOptions : public QDialog, public LangWindow {
    Q_OBJECT
public:
    static constexpr int SlotCount = 6;

    TFSoftOptions(AppState& state, Services& services, QWidget* parent = nullptr);

    // Re-labels every window; Windows points it at the main window.
    std::function<void()> Change_Language;

    void Set_Lang() override;
    // Reloads the language list and the check boxes from the shared state;
    // runs when the dialog is opened.
    void FormShow();
    void Create_Lang_List();
    void Update_Lang_Page(int Num_Page);
    int pageCount() const;
    // The handler of Btn_Prev and Btn_Next.
    void Btn_NextClick(QObject* sender);
    // A click on the picture or the name of slot 1..6.
    void LangClick(int slot);
    void Update_CheckBox();
    void Btn_Check_UpdateClick();
    void LL_Check_UpdateLinkClick(const QString& Link);
    void Btn_OKClick();
    // True when the maker's server offers a newer version.
    bool Check_Version();

    // The language files found, sorted; "English.lng" is always among them.
    QStringList SL_Languages;
    QString Language_In_Use;
    int Current_Lang_Page = 1;

    QTabWidget* PC_Options;
    QWidget* TS_Language;
    QWidget* TS_Con_Options;
    QWidget* TS_Soft_Settings;
    QLabel* L_Sel_Lang;
    QLabel* L_Page_Lang;
    QLabel* I_L[SlotCount];
    QLabel* L_L[SlotCount];
    QPushButton* Btn_Prev;
    QPushButton* Btn_Next;
    QCheckBox* CB_En_Con;
    QCheckBox* CB_Update;
    QPushButton* Btn_Check_Update;
    QLabel* LL_Check_Update;
    QCheckBox* CB_Soft_Set_Jump_Table;
    QCheckBox* CB_DoubleClick_Auto_Size;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    // Name of the language shown in slot (1..6) of the current page.
    QString slotLanguage(int slot) const;
    void showFlag(int slot, const QString& name);

    AppState& m_state;
    Services& m_services;
    HeaderStrip* m_header;
};
