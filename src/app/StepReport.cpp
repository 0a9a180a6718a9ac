// Beside step 5: the commissioning report of the open configuration.
#include "app/UCadrixeFirmWare.h"

#include "bacnet/ObjectEditorTexts.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "report/ReportTexts.h"
#include "report/gui/ReportPages.h"
#include "state/AppState.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

void TFCadrixeFirmWare::Write_Report()
{
    const QString pdfType = m_state.text(ReportText::PdfFileType) + QStringLiteral(" (*.pdf)");
    const QString htmlType = m_state.text(ReportText::HtmlFileType) + QStringLiteral(" (*.html *.htm)");
    QString chosenType = m_state.Report_Html ? htmlType : pdfType;
    // The folder of the last report, while it is there; the configuration's own before.
    const QString folder
        = QFileInfo(m_state.Report_Folder).isDir() ? m_state.Report_Folder : m_state.Project_Path;
    const QString suggested = QDir(folder).filePath(
        m_state.Project_Name + (m_state.Report_Html ? QStringLiteral(".html") : QStringLiteral(".pdf")));
    bool withKeys = false;
    QString fileName = m_services.dialogs->saveFileNameWithOption(this, m_state.text(ReportText::Title),
        suggested, pdfType + QStringLiteral(";;") + htmlType, chosenType,
        m_state.text(ReportText::WithKeysOption), withKeys);
    if (fileName.isEmpty())
        return;
    // The name's ending decides, as on the command line; without one the type chosen does.
    if (!ReportPages::formatOf(fileName))
        fileName += chosenType == htmlType ? QStringLiteral(".html") : QStringLiteral(".pdf");
    if (QFileInfo::exists(fileName)
        && m_services.dialogs->questionYesNoCancel(
               this, m_state.text(ObjectEditorText::OverwriteFileQuestion))
            != Dialogs::Answer::Yes)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error
        = ReportPages::write(m_state.Project_Path, fileName, m_state.Lang_Table, *m_services.clock, withKeys);
    QGuiApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        m_services.dialogs->error(this, error);
        return;
    }
    // The next report starts where this one went.
    m_state.Report_Html = ReportPages::formatOf(fileName) == ReportPages::Format::Html;
    m_state.Report_Folder = QFileInfo(fileName).absolutePath();
}
