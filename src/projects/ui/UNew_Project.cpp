/*
 * A dialog that asks for the name of a new configuration, creates its folder with
 * ProjectFolders::createConfiguration and, when that succeeds, opens it through AppState. The
 * constructor builds a header strip, a label, a name edit and two buttons, then calls Set_Lang,
 * which takes every visible text from AppState's numbered texts and can be called again to relabel
 * the dialog. Each show that does not come from the window system empties the name. Both the OK
 * button and Enter in the edit run Btn_OKClick, which either shows the numbered error text or
 * accepts the dialog.
 */
#include "projects/ui/UNew_Project.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "projects/ProjectFolders.h"
#include "projects/ProjectTexts.h"
#include "state/AppState.h"
#include "widgets/DialogButton.h"
#include "widgets/HeaderStrip.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFNew_Project::TFNew_Project(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFNew_Project"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_header = new HeaderStrip(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName(QStringLiteral("E_New_Proj"));
    E_New_Proj->setMinimumWidth(360);
    // Gives the label's mnemonic a target, so its shortcut key moves focus into the name edit.
    Label1->setBuddy(E_New_Proj);
    Btn_OK = makeButton("Btn_OK", this, 0);
    Btn_Cancel = makeButton("Btn_Cancel", this, 0);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 12);
    body->addWidget(Label1);
    body->addWidget(E_New_Proj);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    body->addSpacing(8);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    layout->addLayout(body);
    // Fixed size that still follows the length of the texts after a language change.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Enter in the edit does what OK does.
    connect(E_New_Proj, &QLineEdit::returnPressed, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);
    // Cancel only rejects; no folder has been made at that point.
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(E_New_Proj, Btn_OK);
    setTabOrder(Btn_OK, Btn_Cancel);

    // Must come after every widget above exists, because Set_Lang writes into the header, the
    // label, the edit and both buttons.
    Set_Lang();
}

void TFNew_Project::Set_Lang()
{
    setWindowTitle(m_state.text(ProjectText::NewWindowTitle));
    m_header->L_SW_Desc->setText(m_state.text(ProjectText::NewHeading));
    Label1->setText(m_state.text(ProjectText::NewNameLabel));
    E_New_Proj->setToolTip(m_state.text(ProjectText::NewNameHint));
    Btn_OK->setText(m_state.text(ProjectText::NewOk));
    Btn_OK->setToolTip(m_state.text(ProjectText::NewOkHint));
    Btn_Cancel->setText(m_state.text(ProjectText::NewCancel));
    Btn_Cancel->setToolTip(m_state.text(ProjectText::NewCancelHint));
}

void TFNew_Project::showEvent(QShowEvent* event)
{
    // Restoring the dialog from the task bar keeps the typed name.
    if (!event->spontaneous())
        FormShow();
    // FormShow runs before the base class shows the window, so the emptied edit and its focus are
    // already in place when the dialog appears.
    QDialog::showEvent(event);
}

void TFNew_Project::FormShow()
{
    E_New_Proj->clear();
    E_New_Proj->setFocus();
}

void TFNew_Project::Btn_OKClick()
{
    // The name is taken exactly as typed, without trimming.
    const QString name = E_New_Proj->text();
    // The result is either 0 or a ProjectText number, and that number is passed straight to
    // m_state.text as the message to show.
    const int error = ProjectFolders::createConfiguration(m_state.Projects_Dir, name);
    if (error != 0) {
        m_services.dialogs->error(this, m_state.text(error));
        // Leaves the dialog open with the name still typed, so it can be corrected.
        return;
    }
    // Joins the path the same way createConfiguration does: with Projects_Dir "PROJECTS" and the
    // name "Plant", the path is "PROJECTS/Plant".
    m_state.openConfiguration(QDir(m_state.Projects_Dir).filePath(name));
    // Accepted is only reached after the folder was made and opened; every error path returns
    // above.
    accept();
}
