#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>
#include <QStringList>

class HeaderStrip;
class QLabel;
class QListWidget;
class QPushButton;
struct AppState;
struct Services;

// Lists the configurations under "PROJECTS" and lets the user pick one.
class TFOpenConf : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFOpenConf(AppState& state, Services& services, QWidget* parent = nullptr);
    void Set_Lang() override;
    // Lists the configurations and preselects the open one; runs when the
    // dialog is opened.
    void FormShow();
    void Load_Existing_Configuration();
    int Search_Open_Conf(const QString& name) const;

    QStringList SL;
    QString Name_Conf;
    QListWidget* ListBox1;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ListBox1Click();

    AppState& m_state;
    Services& m_services;
    HeaderStrip* m_header;
    QLabel* Label1;
};
