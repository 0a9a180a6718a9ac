/*
 * Names the dialog and sets its title from text 1600, the number UnitPickerText::WindowTitle
 * names; Set_Lang refreshes it after language changes.
 */
#include "bacnet/UBACnet_Eng_Unit.h"

#include "app/AppState.h"
#include "platform/Services.h"

TFBACnet_Eng_Unit::TFBACnet_Eng_Unit(AppState &state, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFBACnet_Eng_Unit"));
    Set_Lang();
}

void TFBACnet_Eng_Unit::Set_Lang()
{
    setWindowTitle(m_state.text(1600));
}
