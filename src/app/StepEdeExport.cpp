// Step 5: the EDE export of the open configuration.
#include "app/UCadrixeFirmWare.h"

#include "bacnet/EdeExport.h"
#include "bacnet/ObjectEditorTexts.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "texts/MainWindowTexts.h"

#include <QFileInfo>

#include <algorithm>

// Asks for a target file, remembers the chosen layout, makes sure the name ends in .csv, asks
// before overwriting any output file, saves, and shows any save error.
void TFCadrixeFirmWare::BACnet_EDE_File()
{
    // One file type per layout; the dialog opens on the one chosen last.
    const QString deviceType = QStringLiteral("CSV (MS-DOS) (*.csv)");
    const QString ede23Type = m_state.text(MainWindowText::Ede23FileType) + QStringLiteral(" (*.csv)");
    // chosenType goes in as the preselected filter and comes back as the one the user picked.
    QString chosenType = m_state.Ede_Layout == EdeLayout::Ede23 ? ede23Type : deviceType;
    QString fileName = m_services.dialogs->saveFileNameOfType(
        this, QString(), m_state.Project_Path, deviceType + QStringLiteral(";;") + ede23Type, chosenType);
    if (fileName.isEmpty())
        return;
    // Any filter other than the EDE 2.3 one selects the device layout.
    m_state.Ede_Layout = chosenType == ede23Type ? EdeLayout::Ede23 : EdeLayout::Device;
    // The check ignores case: "out.CSV" is kept, while "out" becomes "out.csv".
    if (fileName.right(4).toUpper() != QLatin1String(".CSV"))
        fileName += QStringLiteral(".csv");
    // A layout can produce several files; if any of them exists, one question covers them all, and
    // No or Cancel stops the export.
    const QStringList files = EdeExport::EDE_Output_Files(fileName, m_state.Ede_Layout);
    const bool anyExists
        = std::any_of(files.begin(), files.end(), [](const QString& f) { return QFileInfo::exists(f); });
    if (anyExists
        && m_services.dialogs->questionYesNoCancel(
               this, m_state.text(ObjectEditorText::OverwriteFileQuestion))
            != Dialogs::Answer::Yes)
        return;
    QString error;
    // The clock is passed through to the save together with the state and the layout.
    if (!EdeExport::Save_EDE_File(fileName, m_state, *m_services.clock, &error, m_state.Ede_Layout))
        m_services.dialogs->error(this, error);
}
