#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

struct AppState;
struct Services;

// EDE import dialog of the BACnet master access editor.
class TFImportEDEFile : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFImportEDEFile(AppState &state, Services &services, QWidget *parent = nullptr);
    void Set_Lang() override;

private:
    AppState &m_state;
    Services &m_services;
};
