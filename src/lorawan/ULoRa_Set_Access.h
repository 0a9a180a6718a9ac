/*
 * Declares a dialog that keeps the application state and services by reference, so both must
 * outlive it.
 */
#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

struct AppState;
struct Services;

// LoRaWAN uplink and downlink rules editor.
class TFLoRa_Set_Access : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFLoRa_Set_Access(AppState &state, Services &services, QWidget *parent = nullptr);
    void Set_Lang() override;

private:
    AppState &m_state;
    Services &m_services;
};
