/*
 * Stores the shared state and services, names itself, and sets its window title from text 1500;
 * calling Set_Lang again refreshes that title.
 */
#include "bacnet/UBACnetSlaveSetAccess.h"

#include "app/AppState.h"
#include "platform/Services.h"

TFBACnetSlaveSetAccess::TFBACnetSlaveSetAccess(AppState &state, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFBACnetSlaveSetAccess"));
    Set_Lang();
}

void TFBACnetSlaveSetAccess::Set_Lang()
{
    setWindowTitle(m_state.text(1500));
}
