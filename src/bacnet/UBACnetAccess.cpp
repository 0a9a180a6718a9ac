/*
 * Dialog that names itself and takes its window title from text 1300; Set_Lang repeats the title
 * step after a language change.
 */
#include "bacnet/UBACnetAccess.h"

#include "app/AppState.h"
#include "platform/Services.h"

TFBACnetAccess::TFBACnetAccess(AppState &state, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFBACnetAccess"));
    Set_Lang();
}

void TFBACnetAccess::Set_Lang()
{
    setWindowTitle(m_state.text(1300));
}
