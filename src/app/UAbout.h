#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

struct AppState;
struct Services;

// About window: fixed English wording, logo and the maker link.
class TFAbout : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFAbout(AppState &state, Services &services, QWidget *parent = nullptr);
    void Set_Lang() override;

private:
    AppState &m_state;
    Services &m_services;
};
