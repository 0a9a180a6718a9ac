/*
 * A dialog that lists the configuration folders under Projects_Dir and keeps the picked name in
 * Name_Conf; it opens nothing itself, and OK and Cancel only accept or reject. FormShow runs on
 * each show that does not come from the window system. It reloads SL from disk and fills the list
 * from SL, so list rows and SL indexes stay equal. It then preselects the open configuration, or
 * else the first entry. ListBox1Click follows the current row into Name_Conf. Texts come from
 * AppState through Set_Lang, which can run again after a language change.
 */
#include "projects/ui/UOpenConf.h"

#include "platform/Services.h"
#include "projects/ProjectFolders.h"
#include "projects/ProjectTexts.h"
#include "state/AppState.h"
#include "widgets/HeaderStrip.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFOpenConf::TFOpenConf(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFOpenConf"));
    // Unlike the new-configuration dialog, this one keeps a maximize button and no fixed size, so
    // a long list can be given more room.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMaximizeButtonHint);

    m_header = new HeaderStrip(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // One row at a time, matching the single name that Name_Conf holds.
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label1->setBuddy(ListBox1);
    Btn_OK = new QPushButton(this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    // Enter anywhere in the dialog, including in the list, presses OK.
    Btn_OK->setDefault(true);
    Btn_Cancel = new QPushButton(this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 12);
    body->addWidget(Label1);
    // Stretch factor 1 gives the list all the extra height when the dialog is resized.
    body->addWidget(ListBox1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    layout->addLayout(body, 1);

    // Fires for mouse clicks and for arrow keys alike, so Name_Conf tracks the current row however
    // it moves.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Set_Lang();
    // Initial size only; the user may resize afterwards.
    resize(440, 380);
}

void TFOpenConf::Set_Lang()
{
    setWindowTitle(m_state.text(ProjectText::OpenWindowTitle));
    m_header->L_SW_Desc->setText(m_state.text(ProjectText::OpenHeading));
    Label1->setText(m_state.text(ProjectText::OpenListLabel));
    ListBox1->setToolTip(m_state.text(ProjectText::OpenListHint));
    Btn_OK->setText(m_state.text(ProjectText::OpenOk));
    Btn_OK->setToolTip(m_state.text(ProjectText::OpenOkHint));
    Btn_Cancel->setText(m_state.text(ProjectText::OpenCancel));
    Btn_Cancel->setToolTip(m_state.text(ProjectText::OpenCancelHint));
}

void TFOpenConf::Load_Existing_Configuration()
{
    // Replaces SL whole, in the case-folded order that listConfigurations gives.
    SL = ProjectFolders::listConfigurations(m_state.Projects_Dir);
}

int TFOpenConf::Search_Open_Conf(const QString& name) const
{
    // Exact spelling first, otherwise the first entry that differs only in ASCII letter case,
    // otherwise -1.
    return ProjectFolders::Search_Open_Conf(SL, name);
}

void TFOpenConf::showEvent(QShowEvent* event)
{
    // Restoring the dialog from the task bar keeps the user's pick.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFOpenConf::FormShow()
{
    Load_Existing_Configuration();
    // Stays in force until FormShow returns, so clear, addItems and setCurrentRow below do not run
    // ListBox1Click on passing rows; Name_Conf is set directly instead.
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(SL);

    // The open configuration's name as it stands in its path.
    QString current;
    if (!m_state.Project_Path.isEmpty())
        current = QDir(m_state.Projects_Dir).relativeFilePath(m_state.Project_Path);
    int index = Search_Open_Conf(current);
    // When nothing matches, the first configuration is preselected so that OK always has a name
    // while the list is not empty.
    if (index < 0 && !SL.isEmpty())
        index = 0;
    if (index >= 0) {
        ListBox1->setCurrentRow(index);
        Name_Conf = SL.at(index);
    } else {
        // An empty folder leaves no row selected and Name_Conf empty.
        Name_Conf.clear();
    }
    ListBox1->setFocus();
}

void TFOpenConf::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    // A row of -1 (the list was emptied) or one beyond SL leaves the previous Name_Conf in place.
    if (row >= 0 && row < SL.size())
        Name_Conf = SL.at(row);
}
