/*
 * Builds a dialog whose only content is its window title, text 1200, set at construction and again
 * by Set_Lang.
 */
#include "lorawan/ULoRa_Set_Access.h"

#include "app/AppState.h"
#include "platform/Services.h"

TFLoRa_Set_Access::TFLoRa_Set_Access(AppState &state, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFLoRa_Set_Access"));
    Set_Lang();
}

void TFLoRa_Set_Access::Set_Lang()
{
    setWindowTitle(m_state.text(1200));
}
