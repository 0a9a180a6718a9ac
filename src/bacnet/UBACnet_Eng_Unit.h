/*
 * Declares a language-aware dialog holding references to the shared state and services, which must
 * therefore outlive it.
 */
#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

struct AppState;
struct Services;

// Engineering-unit picker.
class TFBACnet_Eng_Unit : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFBACnet_Eng_Unit(AppState &state, Services &services, QWidget *parent = nullptr);
    void Set_Lang() override;

private:
    AppState &m_state;
    Services &m_services;
};
