#include "update/ui/UBoot.h"

#include "platform/BesideEventLoop.h"
#include "platform/Dialogs.h"
#include "platform/IcmpEcho.h"
#include "platform/ProcessLauncher.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "state/Identity.h"
#include "update/DevicePing.h"
#include "update/UpdateScript.h"
#include "update/UpdateTexts.h"
#include "update/ui/ToolWaitDialog.h"
#include "widgets/DialogButton.h"
#include "widgets/HeaderStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// How often a tool left running is looked at.
constexpr int ToolWatchMs = 500;

// An echo that waits for its reply on a thread of its own, so the window
// goes on painting and taking input during the wait.
class EchoBesideEventLoop : public IcmpEcho {
public:
    explicit EchoBesideEventLoop(IcmpEcho& echo)
        : m_echo(echo)
    {
    }
    Result echo(const QString& host, const QByteArray& payload, quint16 sequence, int timeoutMs) override
    {
        Result result;
        runBesideEventLoop([&] { result = m_echo.echo(host, payload, sequence, timeoutMs); });
        return result;
    }

private:
    IcmpEcho& m_echo;
};

QWidget* panel(QWidget* parent, const char* name)
{
    auto* p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

QLabel* captionLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TFBoot::TFBoot(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFBoot"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    P_Title = new HeaderStrip(this);
    P_Title->setObjectName(QStringLiteral("P_Title"));

    // Address panel: four octet boxes with a "." between each two.
    P_IP_Address = panel(this, "P_IP_Address");
    L_IP_Address = captionLabel(P_IP_Address, "L_IP_Address");
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(4);
    QLineEdit** edits[] = { &E_IP1, &E_IP2, &E_IP3, &E_IP4 };
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(QStringLiteral("0"), P_IP_Address);
        e->setObjectName(QStringLiteral("E_IP%1").arg(i + 1));
        e->setAlignment(Qt::AlignCenter);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 24);
        e->installEventFilter(this);
        m_boxTexts[i] = e->text();
        connect(e, &QLineEdit::textChanged, this, [this, i](const QString& text) { spreadAddress(i, text); });
        *edits[i] = e;
        if (i > 0) {
            auto* dot = new QLabel(QStringLiteral("."), P_IP_Address);
            QFont f = dot->font();
            f.setBold(true);
            dot->setFont(f);
            boxes->addWidget(dot, 0, Qt::AlignBottom);
        }
        boxes->addWidget(e);
    }
    boxes->addStretch(1);
    auto* addressLayout = new QVBoxLayout(P_IP_Address);
    addressLayout->setContentsMargins(16, 14, 16, 6);
    addressLayout->setSpacing(6);
    addressLayout->addWidget(L_IP_Address);
    addressLayout->addLayout(boxes);

    // Options panel: what to write, and whether the tool reads it back.
    P_Options = panel(this, "P_Options");
    L_Update_Option = captionLabel(P_Options, "L_Update_Option");
    CB_Update_Options = new QComboBox(P_Options);
    CB_Update_Options->setObjectName(QStringLiteral("CB_Update_Options"));
    CB_Update_Options->setMinimumWidth(220);
    CB_Update_Option_Read_Back = new QCheckBox(P_Options);
    CB_Update_Option_Read_Back->setObjectName(QStringLiteral("CB_Update_Option_Read_Back"));
    CB_Update_Option_Read_Back->setChecked(true);
    auto* optionRow = new QHBoxLayout;
    optionRow->setSpacing(16);
    optionRow->addWidget(CB_Update_Options);
    optionRow->addWidget(CB_Update_Option_Read_Back);
    optionRow->addStretch(1);
    auto* optionsLayout = new QVBoxLayout(P_Options);
    optionsLayout->setContentsMargins(16, 8, 16, 14);
    optionsLayout->setSpacing(6);
    optionsLayout->addWidget(L_Update_Option);
    optionsLayout->addLayout(optionRow);

    // Button panel at the bottom.
    P_Button = panel(this, "P_Button");
    Btn_Cancel = makeButton("Btn_Cancel", P_Button, 120);
    Btn_Update = makeButton("Btn_Update", P_Button, 120);
    for (QPushButton* b : { Btn_Cancel, Btn_Update })
        b->setMinimumHeight(30);
    L_Status = new QLabel(P_Button);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setWordWrap(true);
    // Room for two lines, kept when empty, so the window does not jump and
    // the longer wordings of other languages fit.
    L_Status->setMinimumHeight(2 * L_Status->fontMetrics().lineSpacing());
    auto* rule = new QFrame(P_Button);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(Btn_Cancel);
    buttonRow->addWidget(Btn_Update);
    auto* buttonLayout = new QVBoxLayout(P_Button);
    buttonLayout->setContentsMargins(16, 4, 16, 14);
    buttonLayout->setSpacing(10);
    buttonLayout->addWidget(L_Status);
    buttonLayout->addWidget(rule);
    buttonLayout->addLayout(buttonRow);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_Update, &QPushButton::clicked, this, &TFBoot::Btn_UpdateClick);

    // The shown panels stack from the top; the window is as high as they are.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(P_Title);
    layout->addWidget(P_IP_Address);
    layout->addWidget(P_Options);
    layout->addWidget(P_Button);
    P_Title->setMinimumWidth(480); // room for longer wording in other languages

    setTabOrder(E_IP1, E_IP2);
    setTabOrder(E_IP2, E_IP3);
    setTabOrder(E_IP3, E_IP4);
    setTabOrder(E_IP4, CB_Update_Options);
    setTabOrder(CB_Update_Options, CB_Update_Option_Read_Back);
    setTabOrder(CB_Update_Option_Read_Back, Btn_Cancel);
    setTabOrder(Btn_Cancel, Btn_Update);

    W_Tool_Wait = new ToolWaitDialog(m_state, this);
    T_Tool_Watch = new QTimer(this);
    T_Tool_Watch->setObjectName(QStringLiteral("T_Tool_Watch"));
    T_Tool_Watch->setInterval(ToolWatchMs);
    connect(T_Tool_Watch, &QTimer::timeout, this, &TFBoot::toolStillRunning);

    Set_Lang();
}

TFBoot::~TFBoot()
{
    if (m_checking)
        QGuiApplication::restoreOverrideCursor();
}

void TFBoot::Set_Lang()
{
    setWindowTitle(m_state.text(UpdateText::WindowTitle));
    P_Title->L_SW_Desc->setText(m_state.text(UpdateText::Heading));
    L_IP_Address->setText(m_state.text(UpdateText::AddressLabel));
    for (int i = 0; i < 4; ++i)
        addressBox(i)->setToolTip(m_state.text(UpdateText::InsertFirstByte + i));
    L_Update_Option->setText(m_state.text(UpdateText::OptionsLabel));
    CB_Update_Options->clear();
    CB_Update_Options->addItems({ m_state.text(UpdateText::FirmwareAndConfiguration),
        m_state.text(UpdateText::Firmware), m_state.text(UpdateText::Configuration) });
    CB_Update_Options->setCurrentIndex(0);
    CB_Update_Options->setToolTip(m_state.text(UpdateText::OptionsHint));
    CB_Update_Option_Read_Back->setText(m_state.text(UpdateText::ReadBack));
    CB_Update_Option_Read_Back->setToolTip(m_state.text(UpdateText::ReadBackHint));
    Btn_Cancel->setText(m_state.text(UpdateText::Cancel));
    Btn_Cancel->setToolTip(m_state.text(UpdateText::CancelHint));
    Btn_Update->setText(m_state.text(UpdateText::StartUpdate));
    Btn_Update->setToolTip(m_state.text(UpdateText::StartUpdateHint));
    showStatus();
}

void TFBoot::FormShow()
{
    Set_Lang();
    P_Title->L_SW_Code->setText(QString::fromLatin1(Identity::SW_Code));
    QStringList parts;
    if (!m_state.Device_IP.isEmpty() && UpdateScript::splitDeviceAddress(m_state.Device_IP, &parts)) {
        for (int i = 0; i < 4; ++i)
            addressBox(i)->setText(parts.at(i));
    }
    CB_Update_Options->setCurrentIndex(m_state.Update_Option_Index);
    CB_Update_Option_Read_Back->setChecked(m_state.Update_Read_Back);
    // The outcome of an earlier update is old news; a tool still running is not.
    if (!toolStillRunning() && !m_checking)
        setStatus(Status::None);
    E_IP1->setFocus(Qt::OtherFocusReason);
}

void TFBoot::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TFBoot::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QStringLiteral(".")) {
        for (int i = 0; i < 3; ++i) {
            if (watched == addressBox(i)) {
                // What follows replaces the next box's text, as after Tab.
                addressBox(i + 1)->setFocus(Qt::TabFocusReason);
                addressBox(i + 1)->selectAll();
            }
        }
        for (int i = 0; i < 4; ++i) {
            if (watched == addressBox(i))
                return true; // a "." is never typed into a box
        }
    }
    return QDialog::eventFilter(watched, event);
}

QLineEdit* TFBoot::addressBox(int index) const
{
    QLineEdit* const boxes[] = { E_IP1, E_IP2, E_IP3, E_IP4 };
    return boxes[index];
}

QString TFBoot::typedAddress() const
{
    return QStringList { E_IP1->text(), E_IP2->text(), E_IP3->text(), E_IP4->text() }.join(QLatin1Char('.'));
}

void TFBoot::spreadAddress(int index, const QString& text)
{
    const QString before = std::exchange(m_boxTexts[index], text);
    // A typed "." never reaches a box, so a dot comes from a paste or a drop.
    if (m_spreading || !text.contains(QLatin1Char('.')))
        return;
    // What the edit put in: the text up to the cursor, less what the box kept
    // of its text before it. What the box held around it gives way.
    QLineEdit* box = addressBox(index);
    const qsizetype cursor = box->cursorPosition();
    const qsizetype keptAfter = text.size() - cursor;
    qsizetype kept = 0;
    while (kept < cursor && kept < before.size() - keptAfter && before.at(kept) == text.at(kept))
        ++kept;
    QString inserted = text.mid(kept, cursor - kept);
    if (!inserted.contains(QLatin1Char('.')))
        inserted = text;
    // One part per box from this one on; the last box takes the rest, as
    // the rule for a stored address has it.
    const QStringList parts = inserted.split(QLatin1Char('.'));
    m_spreading = true;
    int last = index;
    for (int part = 0; part < parts.size() && last < 4; ++part, ++last) {
        const QString wording = last == 3 ? parts.mid(part).join(QLatin1Char('.')) : parts.at(part);
        addressBox(last)->setText(wording.trimmed());
        m_boxTexts[last] = addressBox(last)->text();
    }
    m_spreading = false;
    addressBox(last - 1)->setFocus(Qt::OtherFocusReason);
}

void TFBoot::setChecking(bool checking)
{
    if (checking == m_checking)
        return;
    m_checking = checking;
    if (checking) {
        m_focusBeforeCheck = focusWidget();
        m_checkedAddress = typedAddress();
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
    // The address and the choices stay as pinged: the script is made from them.
    Btn_Update->setEnabled(!checking);
    P_IP_Address->setEnabled(!checking);
    P_Options->setEnabled(!checking);
    setStatus(checking ? Status::Checking : Status::None);
    if (!checking && m_focusBeforeCheck && isVisible())
        m_focusBeforeCheck->setFocus(Qt::OtherFocusReason);
}

bool TFBoot::toolStillRunning()
{
    if (!m_toolLeftRunning)
        return false;
    const ProcessLauncher::State state = m_services.launcher->state(m_toolLeftRunningId);
    if (state.running)
        return true;
    // The launcher has collected it now; its end takes the status line.
    m_toolLeftRunning = false;
    T_Tool_Watch->stop();
    setStatus(Status::ToolEnded, state.exitStatus);
    return false;
}

void TFBoot::setStatus(Status status, qint64 exitStatus)
{
    m_status = status;
    m_statusExit = exitStatus;
    showStatus();
}

void TFBoot::showStatus()
{
    switch (m_status) {
    case Status::None:
        L_Status->clear();
        break;
    case Status::Checking:
        L_Status->setText(
            QString(m_state.text(UpdateText::CheckingDevice)).replace(QLatin1String("%d"), m_checkedAddress));
        break;
    case Status::ToolEnded:
        L_Status->setText(toolEndWording(m_statusExit));
        break;
    case Status::ToolStillRunning:
        L_Status->setText(m_state.text(UpdateText::ToolRunning));
        break;
    }
}

QString TFBoot::toolEndWording(qint64 exitStatus) const
{
    if (exitStatus == 0)
        return m_state.text(UpdateText::ToolEnded);
    return m_state.text(UpdateText::ToolExitStatus) + QString::number(exitStatus)
        + m_state.text(UpdateText::ToolExitStatusEnd);
}

bool TFBoot::Send_Ping()
{
    if (!m_services.icmp) {
        ping_res = DevicePing::NoneYet;
        return false;
    }
    EchoBesideEventLoop echo(*m_services.icmp);
    return DevicePing::Send_Ping(echo, *m_services.clock, typedAddress(), ping_res, [this] {
        QCoreApplication::processEvents();
        return !m_left;
    });
}

bool TFBoot::Compile_XML_Parameter_New_Boot(QString* error)
{
    UpdateScript::Input in;
    in.deviceAddress = typedAddress();
    in.optionIndex = CB_Update_Options->currentIndex();
    in.readBack = CB_Update_Option_Read_Back->isChecked();
    in.bacnetType = BACnetType;
    in.masterDir = m_state.Master_Dir;
    in.projectPath = m_state.Project_Path;
    return UpdateScript::write(m_state.Program_Dir, in, error);
}

void TFBoot::reject()
{
    if (m_waitingForTool)
        return;
    if (m_updating)
        m_left = true;
    QDialog::reject();
}

void TFBoot::Btn_UpdateClick()
{
    // The ping and the wait for the tool let the window process its messages;
    // a second click meanwhile must not start a second update.
    if (m_updating)
        return;
    // One update tool at a time: a second one would write the same device.
    if (toolStillRunning()) {
        m_services.dialogs->warning(this, m_state.text(UpdateText::ToolStillBusy));
        return;
    }
    m_updating = true;
    m_left = false;
    Run_Update();
    m_updating = false;
}

void TFBoot::Run_Update()
{
    // Said before the ping, so that nothing is written for an update the tool could not do.
    if (UpdateScript::transfersFirmware(CB_Update_Options->currentIndex())) {
        const QString firmware = UpdateScript::firmwarePath(m_state.Master_Dir);
        if (!QFileInfo(firmware).isFile()) {
            m_services.dialogs->error(this, m_state.text(UpdateText::FirmwareFileMissing) + firmware);
            return;
        }
    }
    setChecking(true);
    const bool answered = Send_Ping();
    setChecking(false);
    if (m_left)
        return; // the user has gone: no script, no tool, no message
    if (!answered) {
        if (ping_res == DevicePing::ReplyWithoutData)
            m_services.dialogs->warning(this, m_state.text(UpdateText::DeviceNotFound));
        else
            m_services.dialogs->error(this, m_state.text(UpdateText::AddressError));
        return;
    }
    m_state.Device_IP = typedAddress();
    m_state.Update_Option_Index = CB_Update_Options->currentIndex();
    m_state.Update_Read_Back = CB_Update_Option_Read_Back->isChecked();
    QString error;
    // A script that cannot be written would leave the tool an old one,
    // which may name another device or project: stop instead.
    if (!Compile_XML_Parameter_New_Boot(&error)) {
        m_services.dialogs->error(this, error);
        return;
    }
    const QString tool = UpdateScript::toolPath(m_state.Program_Dir);
    const ProgramRun run = Run_Update_Tool(tool);
    const QString toolFile = QDir::toNativeSeparators(tool);
    switch (run.outcome) {
    case ProgramRun::Outcome::NotStarted:
        m_services.dialogs->error(this,
            m_state.text(QFileInfo::exists(tool) ? UpdateText::ToolNotStarted : UpdateText::ToolNotFound)
                + toolFile);
        break;
    case ProgramRun::Outcome::Ended:
        setStatus(Status::ToolEnded, run.exitStatus);
        if (run.exitStatus != 0)
            m_services.dialogs->error(this, toolEndWording(run.exitStatus));
        else
            m_services.dialogs->information(this, toolEndWording(run.exitStatus));
        break;
    case ProgramRun::Outcome::StillRunning:
        // The tool goes on in its own window. It is looked at until it ends,
        // so the system can let it go, and no second one starts meanwhile.
        m_toolLeftRunning = true;
        m_toolLeftRunningId = run.id;
        T_Tool_Watch->start();
        setStatus(Status::ToolStillRunning);
        m_services.dialogs->information(this,
            QString(m_state.text(UpdateText::WaitEnded))
                .replace(QLatin1String("%d"), QString::number(m_services.programWaitLimitMs / 1000)));
        break;
    }
}

ProgramRun TFBoot::Run_Update_Tool(const QString& tool)
{
    const qint64 limitMs = m_services.programWaitLimitMs;
    m_waitingForTool = true;
    const ProgramRun run = Start_Program(
        *m_services.launcher, *m_services.clock, tool, QString(), false, limitMs, [&](qint64 waitedMs) {
            if (!W_Tool_Wait->isVisible())
                W_Tool_Wait->begin(QFileInfo(tool).fileName(), limitMs);
            W_Tool_Wait->setElapsed(waitedMs);
        });
    W_Tool_Wait->hide();
    m_waitingForTool = false;
    return run;
}
