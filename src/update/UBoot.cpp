/*
 * Constructs the update dialog and sets its title in the current language from text 1000.
 */
#include "update/UBoot.h"

#include "app/AppState.h"
#include "platform/Services.h"

TFBoot::TFBoot(AppState &state, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFBoot"));
    Set_Lang();
}

void TFBoot::Set_Lang()
{
    setWindowTitle(m_state.text(1000));
}
