#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

struct AppState;
struct Services;

// BACnet master access editor (not opened by this model's main window).
class TFBACnetAccess : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFBACnetAccess(AppState &state, Services &services, QWidget *parent = nullptr);
    void Set_Lang() override;

private:
    AppState &m_state;
    Services &m_services;
};
