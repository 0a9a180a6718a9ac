#pragma once
#include "widgets/LangWindow.h"

#include <QDialog>

struct AppState;
struct Services;

// Options dialog: language, connection options and table aids.
class TFSoftOptions : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFSoftOptions(AppState &state, Services &services, QWidget *parent = nullptr);
    void Set_Lang() override;

private:
    AppState &m_state;
    Services &m_services;
};
