/*
 * Gives the dialog its object name and title; Set_Lang reads text number 400 from the state, so
 * calling it again retitles the dialog in the current language.
 */
#include "parameters/UParGen.h"

#include "app/AppState.h"
#include "platform/Services.h"

TFParGen::TFParGen(AppState &state, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFParGen"));
    Set_Lang();
}

void TFParGen::Set_Lang()
{
    setWindowTitle(m_state.text(400));
}
