/*
 * Declares a dialog that is also a LangWindow, holding references to the application state and
 * services it is built with.
 */
#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

struct AppState;
struct Services;

// Communication parameters editor.
class TFParGen : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFParGen(AppState &state, Services &services, QWidget *parent = nullptr);
    void Set_Lang() override;

private:
    AppState &m_state;
    Services &m_services;
};
