// Step 5: the EDE export of the open configuration.
#include "app/UCadrixeFirmWare.h"

#include "app/AppState.h"
#include "bacnet/EdeExport.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"

#include <QFileInfo>

void TFCadrixeFirmWare::BACnet_EDE_File()
{
    QString fileName = m_services.dialogs->saveFileName(
        this, QString(), m_state.Project_Path, QStringLiteral("CSV (MS-DOS) (*.csv)"));
    if (fileName.isEmpty())
        return;
    if (fileName.right(4).toUpper() != QLatin1String(".CSV"))
        fileName += QStringLiteral(".csv");
    if (QFileInfo::exists(fileName)
        && m_services.dialogs->questionYesNoCancel(this, m_state.text(1105)) != Dialogs::Answer::Yes)
        return;
    QString error;
    if (!EdeExport::Save_EDE_File(fileName, m_state, *m_services.clock, &error))
        m_services.dialogs->error(this, error);
}
