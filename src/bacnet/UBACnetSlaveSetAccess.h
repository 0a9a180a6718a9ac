/*
 * Declares a dialog that also follows language changes through LangWindow; its reference members
 * require the state and services to outlive it.
 */
#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

struct AppState;
struct Services;

// BACnet object editor.
class TFBACnetSlaveSetAccess : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFBACnetSlaveSetAccess(AppState &state, Services &services, QWidget *parent = nullptr);
    void Set_Lang() override;

private:
    AppState &m_state;
    Services &m_services;
};
