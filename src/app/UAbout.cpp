#include "app/UAbout.h"

#include "app/AppState.h"
#include "platform/Services.h"

TFAbout::TFAbout(AppState &state, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFAbout"));
    Set_Lang();
}

void TFAbout::Set_Lang()
{
    setWindowTitle(QStringLiteral("About"));
}
