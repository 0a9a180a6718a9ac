#include "app/USoftOptions.h"

#include "app/AppState.h"
#include "platform/Services.h"

TFSoftOptions::TFSoftOptions(AppState &state, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFSoftOptions"));
    Set_Lang();
}

void TFSoftOptions::Set_Lang()
{
    setWindowTitle(m_state.text(300));
}
