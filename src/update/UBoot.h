#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

struct AppState;
struct Services;

// Device update window.
class TFBoot : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFBoot(AppState &state, Services &services, QWidget *parent = nullptr);
    void Set_Lang() override;

private:
    AppState &m_state;
    Services &m_services;
};
