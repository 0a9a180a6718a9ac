/*
 * Builds and drives the main window: a header strip with the program code, description, a hidden
 * new-version link and three icon buttons, above a grid that pairs each numbered step label with
 * its buttons. FormCreate prepares folders, settings, language and the last configuration in a
 * fixed order, and shows read failures only once the captions are translated. Btn_Click routes
 * every button, refusing the configuration steps while no project is open and reaching other
 * windows through the Windows object given by setWindows. A timer restarted from a deadline on the
 * program's clock runs the version check, and closing or accepted options save the settings.
 */
#include "app/UCadrixeFirmWare.h"

#include "app/MakerSite.h"
#include "app/UAbout.h"
#include "app/USoftOptions.h"
#include "app/Windows.h"
#include "bacnet/ui/UBACnetSlaveSetAccess.h"
#include "core/ReadFile.h"
#include "image/DataMapTexts.h"
#include "image/ui/UDataMap.h"
#include "lorawan/ui/ULoRa_Set_Access.h"
#include "parameters/ui/UParGen.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "projects/ProjectFolders.h"
#include "projects/ui/UNew_Project.h"
#include "projects/ui/UOpenConf.h"
#include "report/ReportTexts.h"
#include "state/AppState.h"
#include "state/Identity.h"
#include "state/Settings.h"
#include "state/VersionCheck.h"
#include "texts/MainWindowTexts.h"
#include "texts/QtTranslations.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The version check: first a minute after start-up, then two hours after the previous one.
constexpr int FirstVersionCheckMs = 60000;
constexpr int VersionCheckIntervalMs = 7200000;

// Every step button gets the same minimum of 200 × 34 pixels, so the button columns line up
// whatever the caption length.
QPushButton* stepButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(200);
    b->setMinimumHeight(34);
    return b;
}

} // namespace

TFCadrixeFirmWare::TFCadrixeFirmWare(
    AppState& state, Services& services, const QString& programDir, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_services(services)
{
    FormCreate(programDir);
}

void TFCadrixeFirmWare::FormCreate(const QString& programDir)
{
    setObjectName(QStringLiteral("TFCadrixeFirmWare"));
    // 1. The table exists from the start, empty until the language is selected.
    m_state.Lang_Table.clear();
    // 2. The step window of this model.
    buildLayout();
    // 3. Program folders; a folder that cannot be made is not reported.
    m_state.setProgramDir(programDir);
    // mkpath also creates any missing parent folders.
    QDir().mkpath(m_state.Master_Dir);
    QDir().mkpath(m_state.Projects_Dir);
    QDir().mkpath(m_state.Language_Dir);
    // 4. No configuration until the settings name one.
    m_state.Project_Name.clear();
    m_state.Update_Read_Back = true;
    // 5. The stored options. A first start, with no settings yet, opens the
    // only configuration there is: a newcomer meets a real project at once.
    const bool firstStart = !ReadFile::exists(Settings::filePath(m_state));
    const QString settingsError = Settings::read(m_state);
    if (firstStart) {
        const QStringList configurations = ProjectFolders::listConfigurations(m_state.Projects_Dir);
        // Exactly one configuration folder is needed: with none, or with two or more, no name is
        // chosen and the window opens with no configuration.
        if (configurations.size() == 1)
            m_state.Project_Name = configurations.first();
    }
    // 6. The version-check timer, running only when the options allow it.
    Timer_Update = new QTimer(this);
    Timer_Update->setObjectName(QStringLiteral("Timer_Update"));
    // This interval is only a starting value: each start call in startTimerForNextCheck passes its
    // own delay, which replaces it.
    Timer_Update->setInterval(FirstVersionCheckMs);
    connect(Timer_Update, &QTimer::timeout, this, &TFCadrixeFirmWare::Timer_UpdateTimer);
    applyTimerOptions();
    // 7. Title and identity of the program.
    setWindowTitle(QString::fromLatin1(Identity::Maker_Host) + QStringLiteral(" - Configurator ")
        + QString::fromLatin1(Identity::SW_Code) + QStringLiteral(" BACnet Slave / LoRaWAN "));
    L_SW_Code->setText(QString::fromLatin1(Identity::SW_Code));
    L_SW_Desc->setText(QString::fromLatin1(Identity::SW_Desc));
    // 8. The stored language, or English when it has no file or it cannot be read.
    const QString languageError
        = Select_Language(m_state.Lang_Table, m_state.Language_Dir, m_state.Language_Name);
    // Qt's own dialog texts are given the same language name, even when the text table fell back
    // to English.
    useQtTranslations(m_state.Language_Name);
    // 9. The stored name stays even when its folder is gone.
    const QString path = QDir(m_state.Projects_Dir).filePath(m_state.Project_Name);
    // Project_Path is set only when the name is non-empty and its folder exists; a missing folder
    // keeps the name but leaves the path empty.
    if (!m_state.Project_Name.isEmpty() && QFileInfo(path).isDir())
        m_state.Project_Path = path;
    else
        m_state.Project_Path.clear();
    // 10. Every caption in the chosen language.
    Set_Lang();
    // 11. The document paths of the open configuration, if any.
    m_state.Set_Files();
    // 12. Nothing copied yet between the table editors.
    m_state.Row_Clipboard.clear();
    // 13. What could not be read is told once, in the language now in use.
    if (!settingsError.isEmpty())
        keepDamagedSettings(settingsError);
    // Coming after Set_Lang, both warnings use the loaded table; a settings problem is shown
    // before a language problem.
    if (!languageError.isEmpty())
        m_services.dialogs->warning(
            this, m_state.text(MainWindowText::LanguageFallsBackToEnglish) + languageError);
}

void TFCadrixeFirmWare::keepDamagedSettings(const QString& reason)
{
    // The file is set aside before a new one can replace it, so the user can
    // still look at it or put it back.
    QString error;
    // keepDamaged returns true when the file was set aside; the flag records the opposite, so a
    // later Save_Setting tries again instead of writing over the unread file.
    m_damagedSettingsInPlace = !Settings::keepDamaged(m_state, &error);
    // Two messages: one with the system error when the move failed, one naming the new location in
    // native separators when it worked.
    if (m_damagedSettingsInPlace)
        m_services.dialogs->warning(this,
            m_state.text(MainWindowText::SettingsDamagedNotRenamed) + QStringLiteral("\n\n") + reason
                + QLatin1Char('\n') + error);
    else
        m_services.dialogs->warning(this,
            m_state.text(MainWindowText::SettingsDamagedKept)
                + QDir::toNativeSeparators(Settings::damagedFilePath(m_state)) + QStringLiteral("\n\n")
                + reason);
}

void TFCadrixeFirmWare::buildLayout()
{
    // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
    // button remain.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Header strip: code, description, new-version link, icon buttons.
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("Header"));
    header->setAutoFillBackground(true);
    QPalette hp = header->palette();
    hp.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x79));
    hp.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(hp);
    L_SW_Code = new QLabel(header);
    L_SW_Code->setObjectName(QStringLiteral("L_SW_Code"));
    QFont big = L_SW_Code->font();
    big.setPointSizeF(big.pointSizeF() * 2.0);
    big.setBold(true);
    L_SW_Code->setFont(big);
    L_SW_Desc = new QLabel(header);
    L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    QFont desc = L_SW_Desc->font();
    desc.setPointSizeF(desc.pointSizeF() * 1.2);
    L_SW_Desc->setFont(desc);
    LL_Update = new QLabel(header);
    LL_Update->setObjectName(QStringLiteral("LL_Update"));
    LL_Update->setTextFormat(Qt::RichText);
    // Qt does not open link clicks itself here; they arrive as linkActivated and go through the
    // URL service, as the other links do.
    LL_Update->setOpenExternalLinks(false);
    // Hidden until a version check finds a newer version.
    LL_Update->hide();
    connect(LL_Update, &QLabel::linkActivated, this,
        [this](const QString& link) { m_services.urls->open(QUrl(link)); });

    // The icon comes from the current style's standard icons, so it follows the platform style.
    auto iconButton = [header](const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(header);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(b->style()->standardIcon(icon));
        b->setIconSize(QSize(28, 28));
        b->setAutoRaise(true);
        return b;
    };
    Btn_Info = iconButton("Btn_Info", QStyle::SP_MessageBoxInformation);
    Btn_Opz = iconButton("Btn_Opz", QStyle::SP_FileDialogDetailedView);
    Btn_Close = iconButton("Btn_Close", QStyle::SP_DialogCloseButton);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(L_SW_Code);
    codeRow->addSpacing(16);
    codeRow->addWidget(L_SW_Desc);
    codeRow->addStretch(1);
    titles->addLayout(codeRow);
    titles->addWidget(LL_Update);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 10, 10, 10);
    headerLayout->addLayout(titles, 1);
    headerLayout->addWidget(Btn_Info, 0, Qt::AlignTop);
    headerLayout->addWidget(Btn_Opz, 0, Qt::AlignTop);
    headerLayout->addWidget(Btn_Close, 0, Qt::AlignTop);

    // Configuration row and the step rows share one grid so they line up.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(20, 14, 20, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    grid->setColumnMinimumWidth(0, 90);

    L_Begin = new QLabel(this);
    L_Begin->setObjectName(QStringLiteral("L_Begin"));
    QFont stepFont = L_Begin->font();
    stepFont.setBold(true);
    stepFont.setPointSizeF(stepFont.pointSizeF() * 1.1);
    L_Begin->setFont(stepFont);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Conf_Frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    L_Name_Conf = new QLabel(frame);
    L_Name_Conf->setObjectName(QStringLiteral("L_Name_Conf"));
    L_Name_Conf_L2 = new QLabel(frame);
    L_Name_Conf_L2->setObjectName(QStringLiteral("L_Name_Conf_L2"));
    QFont nameFont = L_Name_Conf_L2->font();
    nameFont.setBold(true);
    L_Name_Conf_L2->setFont(nameFont);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(10, 6, 10, 6);
    frameLayout->addWidget(L_Name_Conf);
    frameLayout->addWidget(L_Name_Conf_L2);
    grid->addWidget(L_Begin, 0, 0, Qt::AlignVCenter);
    // The configuration frame spans columns 1 to 3, the full width of the step buttons below it.
    grid->addWidget(frame, 0, 1, 1, 3);

    // Eight step labels exist although only six rows are placed: labels 7 and 8 get captions from
    // Set_Lang but stay hidden.
    for (int i = 0; i < 8; ++i) {
        L_Step[i] = new QLabel(this);
        L_Step[i]->setObjectName(QStringLiteral("L_Step_%1").arg(i + 1));
        L_Step[i]->setFont(stepFont);
    }
    Btn_New = stepButton(this, "Btn_New");
    Btn_Open = stepButton(this, "Btn_Open");
    Btn_Prm_Gen = stepButton(this, "Btn_Prm_Gen");
    Btn_LoRaWAN_Access = stepButton(this, "Btn_LoRaWAN_Access");
    Btn_BACnet_SetAccess = stepButton(this, "Btn_BACnet_SetAccess");
    Btn_Data_Map = stepButton(this, "Btn_Data_Map");
    Btn_BACnet_EDE_File = stepButton(this, "Btn_BACnet_EDE_File");
    Btn_Report = stepButton(this, "Btn_Report");
    Btn_CreateBin = stepButton(this, "Btn_CreateBin");
    L_Velmora = new QLabel(this);
    L_Velmora->setObjectName(QStringLiteral("L_Velmora"));
    L_Velmora->setTextFormat(Qt::RichText);
    L_Velmora->setCursor(Qt::PointingHandCursor);
    L_Velmora->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(MakerSite::homePage(), QString::fromLatin1(Identity::Maker_Host)));
    connect(L_Velmora, &QLabel::linkActivated, this,
        [this](const QString&) { m_services.urls->open(QUrl(MakerSite::homePage())); });

    // Each inner list is one grid row, its position giving the column after the step label;
    // nullptr keeps a cell empty.
    const QList<QList<QWidget*>> rows = {
        { Btn_New, Btn_Open },
        { Btn_Prm_Gen },
        { Btn_LoRaWAN_Access },
        { Btn_BACnet_SetAccess, Btn_Data_Map },
        { Btn_BACnet_EDE_File, Btn_Report },
        { Btn_CreateBin, nullptr, L_Velmora },
    };
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(L_Step[r], r + 1, 0, Qt::AlignVCenter);
        for (int c = 0; c < rows[r].size(); ++c) {
            // Example: the last row has index 5, so it goes to grid row 6, with Btn_CreateBin in
            // column 1, column 2 empty and the maker link in column 3, pushed to its right edge.
            if (rows[r][c])
                grid->addWidget(rows[r][c], r + 1, c + 1,
                    rows[r][c] == L_Velmora ? Qt::AlignRight | Qt::AlignVCenter : Qt::Alignment());
        }
    }
    L_Step[6]->hide();
    L_Step[7]->hide();
    // Column 3 takes all extra width, which is why the link placed there sits at the far right.
    grid->setColumnStretch(3, 1);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addLayout(grid);
    auto* ruleRow = new QHBoxLayout;
    ruleRow->setContentsMargins(20, 4, 20, 0);
    ruleRow->addWidget(rule);
    layout->addLayout(ruleRow);
    // Fixed size that follows the texts: longer captions after a language
    // change widen the window instead of squeezing the rows into each other.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> { Btn_Info, Btn_Opz, Btn_Close, Btn_New,
             Btn_Open, Btn_Prm_Gen, Btn_LoRaWAN_Access, Btn_BACnet_SetAccess, Btn_Data_Map,
             Btn_BACnet_EDE_File, Btn_Report, Btn_CreateBin }) {
        // Each lambda captures its own button, so Btn_Click can tell the buttons apart by pointer
        // comparison.
        connect(b, &QAbstractButton::clicked, this, [this, b] { Btn_Click(b); });
    }
    // Tab order runs through the step buttons in step order, each row from left to right.
    setTabOrder(Btn_New, Btn_Open);
    setTabOrder(Btn_Open, Btn_Prm_Gen);
    setTabOrder(Btn_Prm_Gen, Btn_LoRaWAN_Access);
    setTabOrder(Btn_LoRaWAN_Access, Btn_BACnet_SetAccess);
    setTabOrder(Btn_BACnet_SetAccess, Btn_Data_Map);
    setTabOrder(Btn_Data_Map, Btn_BACnet_EDE_File);
    setTabOrder(Btn_BACnet_EDE_File, Btn_Report);
    setTabOrder(Btn_Report, Btn_CreateBin);
}

void TFCadrixeFirmWare::Set_Lang()
{
    L_Begin->setText(m_state.text(MainWindowText::Begin));
    // Reads the eight captions as Step1 plus 0 to 7, so the step keys must follow each other
    // without gaps.
    for (int i = 0; i < 8; ++i)
        L_Step[i]->setText(m_state.text(MainWindowText::Step1 + i));
    Btn_Info->setToolTip(m_state.text(MainWindowText::InformationHint));
    Btn_Opz->setToolTip(m_state.text(MainWindowText::OptionsHint));
    Btn_Close->setToolTip(m_state.text(MainWindowText::CloseHint));
    Btn_New->setText(m_state.text(MainWindowText::NewConfiguration));
    Btn_New->setToolTip(m_state.text(MainWindowText::NewConfigurationHint));
    Btn_Open->setText(m_state.text(MainWindowText::OpenConfiguration));
    Btn_Open->setToolTip(m_state.text(MainWindowText::OpenConfigurationHint));
    Btn_Prm_Gen->setText(m_state.text(MainWindowText::SetCommunication));
    Btn_Prm_Gen->setToolTip(m_state.text(MainWindowText::SetCommunicationHint));
    Btn_LoRaWAN_Access->setText(m_state.text(MainWindowText::SetLoRaWANAccess));
    Btn_LoRaWAN_Access->setToolTip(m_state.text(MainWindowText::SetLoRaWANAccessHint));
    Btn_BACnet_SetAccess->setText(m_state.text(MainWindowText::SetBACnetAccess));
    Btn_BACnet_SetAccess->setToolTip(m_state.text(MainWindowText::SetBACnetAccessHint));
    Btn_Data_Map->setText(m_state.text(DataMapText::MainWindowButton));
    Btn_Data_Map->setToolTip(m_state.text(DataMapText::MainWindowButtonHint));
    // This caption is the same literal in every language, and the button gets no tooltip here.
    Btn_BACnet_EDE_File->setText(QStringLiteral("BACnet EDE File"));
    Btn_Report->setText(m_state.text(ReportText::MainWindowButton));
    Btn_Report->setToolTip(m_state.text(ReportText::MainWindowButtonHint));
    Btn_CreateBin->setText(m_state.text(MainWindowText::UpdateDevice));
    Btn_CreateBin->setToolTip(m_state.text(MainWindowText::UpdateDeviceHint));
    // The frame is filled again as well, because its captions come from the text table.
    setConfigurationFrame();
}

void TFCadrixeFirmWare::setConfigurationFrame()
{
    // With a project its name is shown as it stands, untranslated; without one, both lines are
    // hints from the table.
    if (m_state.isProjectOpen()) {
        L_Name_Conf->setText(m_state.text(MainWindowText::OpenedConfiguration));
        L_Name_Conf_L2->setText(m_state.Project_Name);
    } else {
        L_Name_Conf->setText(m_state.text(MainWindowText::NoConfiguration));
        L_Name_Conf_L2->setText(m_state.text(MainWindowText::NoConfigurationHint));
    }
}

void TFCadrixeFirmWare::Change_Language()
{
    // Only the windows that exist: one created later starts in the language chosen by then.
    if (!m_windows)
        return;
    // inLanguageOrder decides the order in which the windows are translated again; this window
    // only walks that list.
    for (LangWindow* w : m_windows->inLanguageOrder())
        w->Set_Lang();
}

void TFCadrixeFirmWare::Btn_Click(QObject* sender)
{
    // Order matters: new, open, close, about and options are handled before the open-project test,
    // so they work without a configuration; every later button needs one.
    if (sender == Btn_New) {
        Create_New_Project();
    } else if (sender == Btn_Open) {
        Open_Project();
    } else if (sender == Btn_Close) {
        close();
    } else if (sender == Btn_Info) {
        // The window buttons do nothing until setWindows has supplied the Windows object.
        if (m_windows)
            m_windows->about()->exec();
    } else if (sender == Btn_Opz) {
        // Only an accepted options dialog saves the settings and applies the timer options again,
        // since the internet options may have changed.
        if (m_windows && m_windows->options()->exec() == QDialog::Accepted) {
            Save_Setting();
            applyTimerOptions();
        }
    } else if (!m_state.isProjectOpen()) {
        // One error covers every configuration step while no project is open.
        m_services.dialogs->error(this, m_state.text(MainWindowText::ProjectNotValid));
    } else if (sender == Btn_Prm_Gen) {
        if (m_windows)
            m_windows->parGen()->exec();
    } else if (sender == Btn_LoRaWAN_Access) {
        if (m_windows)
            m_windows->loraAccess()->exec();
    } else if (sender == Btn_BACnet_SetAccess) {
        if (m_windows)
            m_windows->bacnetSlave()->exec();
    } else if (sender == Btn_Data_Map) {
        if (m_windows)
            m_windows->dataMap()->exec();
    } else if (sender == Btn_BACnet_EDE_File) {
        BACnet_EDE_File();
    } else if (sender == Btn_Report) {
        Write_Report();
    } else if (sender == Btn_CreateBin) {
        Update_Device();
    }
}

void TFCadrixeFirmWare::Create_New_Project()
{
    // The frame is refreshed only on acceptance; a cancelled dialog leaves the display as it was.
    if (m_windows && m_windows->newProject()->exec() == QDialog::Accepted)
        setConfigurationFrame();
}

void TFCadrixeFirmWare::Open_Project()
{
    if (!m_windows || m_windows->openConf()->exec() != QDialog::Accepted)
        return;
    // The name is read from the same dialog object after it has closed; an empty name is passed on
    // as an empty path rather than joined to the projects folder.
    const QString name = m_windows->openConf()->Name_Conf;
    m_state.openConfiguration(name.isEmpty() ? QString() : QDir(m_state.Projects_Dir).filePath(name));
    setConfigurationFrame();
}

void TFCadrixeFirmWare::Save_Setting()
{
    // A file that cannot be written keeps its old content and the user hears
    // why; closing goes on.
    QString error;
    if (m_damagedSettingsInPlace) {
        // Never written over: it goes aside first, or nothing is written.
        if (!Settings::keepDamaged(m_state, &error)) {
            m_services.dialogs->error(this, error);
            return;
        }
        // Once the move has worked the flag is cleared, so later saves write straight to the
        // settings path.
        m_damagedSettingsInPlace = false;
    }
    if (!Settings::Save_Setting(m_state, &error))
        m_services.dialogs->error(this, error);
}

void TFCadrixeFirmWare::closeEvent(QCloseEvent* event)
{
    // Settings are saved on every close, from the header button, which calls close(), or from the
    // title bar; the base class then accepts the event.
    Save_Setting();
    QWidget::closeEvent(event);
}

void TFCadrixeFirmWare::applyTimerOptions()
{
    // Both options must be on; turning either one off stops the timer, and turning them on again
    // sets a fresh deadline, because the timer is then inactive.
    if (m_state.Enable_Internet && m_state.Enable_Update) {
        // The first check comes a minute after start-up, later ones two hours apart.
        // A pending check keeps its time: confirming the options again must
        // not push it further away.
        if (!Timer_Update->isActive())
            m_nextCheckAtMs = m_services.clock->monotonicMs()
                + (m_versionChecked ? VersionCheckIntervalMs : FirstVersionCheckMs);
        // Example: options confirmed 40 s after start-up find the first check still pending at
        // start + 60000 ms, so the timer is restarted with the remaining 20000 ms.
        startTimerForNextCheck();
    } else {
        Timer_Update->stop();
    }
}

bool TFCadrixeFirmWare::checkForNewerVersion()
{
    // Without an HTTP service the answer is false, which also hides the link when the timer fires.
    return m_services.http && VersionCheck::Check_Version(*m_services.http);
}

// The time of the next check is kept on the program's clock and the timer is
// set to ring then, so the schedule can be followed without waiting for it.
void TFCadrixeFirmWare::startTimerForNextCheck()
{
    // start replaces both the interval and any running countdown; a deadline already past gives 0,
    // so the check runs as soon as the event loop gets control.
    Timer_Update->start(int(qMax<qint64>(0, m_nextCheckAtMs - m_services.clock->monotonicMs())));
}

void TFCadrixeFirmWare::Timer_UpdateTimer()
{
    // Stopped first; it is started again only at the end, with the two-hour deadline.
    Timer_Update->stop();
    const bool newer = checkForNewerVersion();
    // Set whether or not a newer version was found, so options confirmed later wait two hours
    // instead of one minute.
    m_versionChecked = true;
    if (newer) {
        // The table text is HTML-escaped because it goes into rich text; the link points to the
        // download page and opens through linkActivated.
        LL_Update->setText(QStringLiteral("<a href=\"%1\" style=\"color:#ffd75e\">%2</a>")
                               .arg(MakerSite::downloadPage(),
                                   m_state.text(MainWindowText::NewVersionAvailable).toHtmlEscaped()));
        LL_Update->show();
    } else {
        // A check that finds nothing newer hides a link shown by an earlier check.
        LL_Update->hide();
    }
    // The next check counts from the end of this one, not from the previous deadline.
    m_nextCheckAtMs = m_services.clock->monotonicMs() + VersionCheckIntervalMs;
    startTimerForNextCheck();
}
