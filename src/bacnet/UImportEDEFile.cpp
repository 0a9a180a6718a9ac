/*
 * Names the dialog and sets its window title from text 1400; Set_Lang repeats the title step after
 * a language change.
 */
#include "bacnet/UImportEDEFile.h"

#include "app/AppState.h"
#include "platform/Services.h"

TFImportEDEFile::TFImportEDEFile(AppState &state, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFImportEDEFile"));
    Set_Lang();
}

void TFImportEDEFile::Set_Lang()
{
    setWindowTitle(m_state.text(1400));
}
