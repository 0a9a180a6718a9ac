#include "app/USoftOptions.h"

#include "app/MakerSite.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "state/AppState.h"
#include "state/VersionCheck.h"
#include "texts/MainWindowTexts.h"
#include "texts/OptionsTexts.h"
#include "texts/QtTranslations.h"
#include "widgets/DialogButton.h"
#include "widgets/HeaderStrip.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QSize FlagSize(48, 32);
const int NameWidth = 150;

// The picture in path, or a null pixmap when there is no such file or it
// cannot be read as a picture.
QPixmap loadPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// Keeps a widget's place in the layout while it is hidden, so pages with
// fewer languages do not shift the rest of the page.
void keepPlaceWhenHidden(QWidget* w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

} // namespace

TFSoftOptions::TFSoftOptions(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFSoftOptions"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildLayout();
    Set_Lang();
}

void TFSoftOptions::buildLayout()
{
    m_header = new HeaderStrip(this);
    PC_Options = new QTabWidget(this);
    PC_Options->setObjectName(QStringLiteral("PC_Options"));

    // Language page: six slots in two columns, page navigation under them.
    TS_Language = new QWidget;
    TS_Language->setObjectName(QStringLiteral("TS_Language"));
    L_Sel_Lang = new QLabel(TS_Language);
    L_Sel_Lang->setObjectName(QStringLiteral("L_Sel_Lang"));
    QFont bold = L_Sel_Lang->font();
    bold.setBold(true);
    L_Sel_Lang->setFont(bold);
    auto* slotGrid = new QGridLayout;
    slotGrid->setHorizontalSpacing(10);
    slotGrid->setVerticalSpacing(10);
    for (int k = 0; k < SlotCount; ++k) {
        I_L[k] = new QLabel(TS_Language);
        I_L[k]->setObjectName(QStringLiteral("I_L%1").arg(k + 1));
        I_L[k]->setFixedSize(FlagSize);
        I_L[k]->setAlignment(Qt::AlignCenter);
        L_L[k] = new QLabel(TS_Language);
        L_L[k]->setObjectName(QStringLiteral("L_L%1").arg(k + 1));
        L_L[k]->setFixedWidth(NameWidth);
        for (QLabel* w : { I_L[k], L_L[k] }) {
            w->setCursor(Qt::PointingHandCursor);
            w->installEventFilter(this);
            keepPlaceWhenHidden(w);
        }
        // Slots 1-3 run down the left column, 4-6 down the right one.
        const int row = k % 3;
        const int column = (k / 3) * 3;
        slotGrid->addWidget(I_L[k], row, column);
        slotGrid->addWidget(L_L[k], row, column + 1);
    }
    slotGrid->setColumnMinimumWidth(2, 24);
    Btn_Prev = makeButton("Btn_Prev", TS_Language, 0);
    Btn_Next = makeButton("Btn_Next", TS_Language, 0);
    L_Page_Lang = new QLabel(TS_Language);
    L_Page_Lang->setObjectName(QStringLiteral("L_Page_Lang"));
    L_Page_Lang->setAlignment(Qt::AlignCenter);
    for (QPushButton* b : { Btn_Prev, Btn_Next })
        keepPlaceWhenHidden(b);
    auto* navigation = new QHBoxLayout;
    navigation->addWidget(Btn_Prev);
    navigation->addWidget(L_Page_Lang, 1);
    navigation->addWidget(Btn_Next);
    auto* languagePage = new QVBoxLayout(TS_Language);
    languagePage->setContentsMargins(14, 12, 14, 10);
    languagePage->setSpacing(12);
    languagePage->addWidget(L_Sel_Lang);
    languagePage->addLayout(slotGrid);
    languagePage->addStretch(1);
    languagePage->addLayout(navigation);

    // Connection page: the update box depends on the internet box.
    TS_Con_Options = new QWidget;
    TS_Con_Options->setObjectName(QStringLiteral("TS_Con_Options"));
    CB_En_Con = new QCheckBox(TS_Con_Options);
    CB_En_Con->setObjectName(QStringLiteral("CB_En_Con"));
    CB_Update = new QCheckBox(TS_Con_Options);
    CB_Update->setObjectName(QStringLiteral("CB_Update"));
    Btn_Check_Update = makeButton("Btn_Check_Update", TS_Con_Options, 180);
    LL_Check_Update = new QLabel(TS_Con_Options);
    LL_Check_Update->setObjectName(QStringLiteral("LL_Check_Update"));
    LL_Check_Update->setOpenExternalLinks(false);
    LL_Check_Update->hide();
    auto* connectionPage = new QVBoxLayout(TS_Con_Options);
    connectionPage->setContentsMargins(14, 12, 14, 10);
    connectionPage->setSpacing(10);
    connectionPage->addWidget(CB_En_Con);
    auto* updateRow = new QHBoxLayout;
    updateRow->addSpacing(22);
    updateRow->addWidget(CB_Update, 1);
    connectionPage->addLayout(updateRow);
    connectionPage->addSpacing(6);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(Btn_Check_Update);
    checkRow->addStretch(1);
    connectionPage->addLayout(checkRow);
    connectionPage->addWidget(LL_Check_Update);
    connectionPage->addStretch(1);

    TS_Soft_Settings = new QWidget;
    TS_Soft_Settings->setObjectName(QStringLiteral("TS_Soft_Settings"));
    CB_Soft_Set_Jump_Table = new QCheckBox(TS_Soft_Settings);
    CB_Soft_Set_Jump_Table->setObjectName(QStringLiteral("CB_Soft_Set_Jump_Table"));
    CB_DoubleClick_Auto_Size = new QCheckBox(TS_Soft_Settings);
    CB_DoubleClick_Auto_Size->setObjectName(QStringLiteral("CB_DoubleClick_Auto_Size"));
    auto* settingsPage = new QVBoxLayout(TS_Soft_Settings);
    settingsPage->setContentsMargins(14, 12, 14, 10);
    settingsPage->setSpacing(10);
    settingsPage->addWidget(CB_Soft_Set_Jump_Table);
    settingsPage->addWidget(CB_DoubleClick_Auto_Size);
    settingsPage->addStretch(1);

    PC_Options->addTab(TS_Language, QString());
    PC_Options->addTab(TS_Con_Options, QString());
    PC_Options->addTab(TS_Soft_Settings, QString());

    Btn_OK = makeButton("Btn_OK", this, 0);
    Btn_Cancel = makeButton("Btn_Cancel", this, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(10);
    body->addWidget(PC_Options);
    body->addLayout(buttons);
    QVBoxLayout* layout = stackUnderHeader(this, m_header, body, 0);
    // Fixed size that still follows the length of the texts after a language change.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Btn_Prev, &QPushButton::clicked, this, [this] { Btn_NextClick(Btn_Prev); });
    connect(Btn_Next, &QPushButton::clicked, this, [this] { Btn_NextClick(Btn_Next); });
    for (QCheckBox* cb : { CB_En_Con, CB_Update, CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size })
        connect(cb, &QCheckBox::toggled, this, &TFSoftOptions::Update_CheckBox);
    connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
    connect(LL_Check_Update, &QLabel::linkActivated, this, &TFSoftOptions::LL_Check_UpdateLinkClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFSoftOptions::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(PC_Options, Btn_Prev);
    setTabOrder(Btn_Prev, Btn_Next);
    setTabOrder(Btn_Next, CB_En_Con);
    setTabOrder(CB_En_Con, CB_Update);
    setTabOrder(CB_Update, Btn_Check_Update);
    setTabOrder(Btn_Check_Update, CB_Soft_Set_Jump_Table);
    setTabOrder(CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size);
    setTabOrder(CB_DoubleClick_Auto_Size, Btn_OK);
    setTabOrder(Btn_OK, Btn_Cancel);
}

void TFSoftOptions::Set_Lang()
{
    setWindowTitle(m_state.text(OptionsText::WindowTitle));
    m_header->L_SW_Desc->setText(m_state.text(OptionsText::Heading));
    PC_Options->setTabText(0, m_state.text(OptionsText::LanguageTab));
    PC_Options->setTabText(1, m_state.text(OptionsText::ConnectionTab));
    PC_Options->setTabText(2, m_state.text(OptionsText::SoftwareTab));
    // Update_Lang_Page completes both labels whenever the page is shown.
    L_Sel_Lang->setText(m_state.text(OptionsText::SelectedLanguage));
    L_Page_Lang->setText(m_state.text(OptionsText::Page) + QStringLiteral("1")
        + m_state.text(OptionsText::PageOf) + QStringLiteral("1"));
    Btn_Prev->setText(m_state.text(OptionsText::Previous));
    Btn_Next->setText(m_state.text(OptionsText::Next));
    CB_En_Con->setText(m_state.text(OptionsText::EnableInternet));
    CB_Update->setText(m_state.text(OptionsText::CheckUpdateAtStart));
    Btn_Check_Update->setText(m_state.text(OptionsText::CheckUpdate));
    Btn_OK->setText(m_state.text(OptionsText::Ok));
    Btn_Cancel->setText(m_state.text(OptionsText::Cancel));
    CB_Soft_Set_Jump_Table->setText(m_state.text(OptionsText::EnterJumps));
    CB_DoubleClick_Auto_Size->setText(m_state.text(OptionsText::DoubleClickAutoSize));
}

void TFSoftOptions::showEvent(QShowEvent* event)
{
    // Only an opening fills the dialog. Restoring it from the task bar is a
    // spontaneous show and keeps the ticks, the page and the chosen language.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFSoftOptions::FormShow()
{
    Language_In_Use = m_state.Language_Name;
    Create_Lang_List();
    Update_CheckBox();
    LL_Check_Update->hide();
    PC_Options->setCurrentWidget(TS_Language);
    // Each change runs Update_CheckBox through the boxes' toggled signal.
    CB_En_Con->setChecked(m_state.Enable_Internet);
    CB_Update->setChecked(m_state.Enable_Update);
    CB_Soft_Set_Jump_Table->setChecked(m_state.Enable_Jump_Field_Tables);
    CB_DoubleClick_Auto_Size->setChecked(m_state.Double_Click_Auto_Size);
}

void TFSoftOptions::Create_Lang_List()
{
    SL_Languages.clear();
    const QFileInfoList entries
        = QDir(m_state.Language_Dir)
              .entryInfoList({ QStringLiteral("*.lng") }, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // Folders and read-only files are not offered as languages.
        if (entry.isFile() && (entry.permissions() & QFileDevice::WriteOwner))
            SL_Languages.append(entry.fileName());
    }
    // English is always a choice, as the way back to the built-in wording; an
    // English.lng, when present, is listed as itself and still overrides it.
    const QString english = QStringLiteral("English.lng");
    if (!SL_Languages.contains(english, Qt::CaseInsensitive))
        SL_Languages.append(english);
    std::stable_sort(SL_Languages.begin(), SL_Languages.end(),
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    Current_Lang_Page = 1;
    Update_Lang_Page(1);
}

int TFSoftOptions::pageCount() const
{
    // Before the list is first built it is empty, and that still reads "1 / 1".
    return qMax(1, int((SL_Languages.size() + SlotCount - 1) / SlotCount));
}

QString TFSoftOptions::slotLanguage(int slot) const
{
    const int index = SlotCount * (Current_Lang_Page - 1) + slot - 1;
    if (slot < 1 || slot > SlotCount || index < 0 || index >= SL_Languages.size())
        return {};
    return SL_Languages[index].chopped(4);
}

void TFSoftOptions::Update_Lang_Page(int Num_Page)
{
    L_Sel_Lang->setText(m_state.text(OptionsText::SelectedLanguage) + Language_In_Use);
    L_Page_Lang->setText(m_state.text(OptionsText::Page) + QString::number(Num_Page)
        + m_state.text(OptionsText::PageOf) + QString::number(pageCount()));
    Btn_Prev->setVisible(Num_Page != 1);
    Btn_Next->setVisible(Num_Page != pageCount());
    const int shown = qMin(SlotCount, int(SL_Languages.size()) - SlotCount * (Num_Page - 1));
    for (int k = 0; k < SlotCount; ++k) {
        if (k >= shown) {
            I_L[k]->hide();
            L_L[k]->hide();
            continue;
        }
        const QString name = SL_Languages[SlotCount * (Num_Page - 1) + k].chopped(4);
        L_L[k]->setText(L_L[k]->fontMetrics().elidedText(name, Qt::ElideRight, NameWidth));
        L_L[k]->setToolTip(name);
        L_L[k]->show();
        showFlag(k, name);
    }
}

void TFSoftOptions::showFlag(int k, const QString& name)
{
    const QDir dir(m_state.Language_Dir);
    // A missing or unreadable picture falls back to the default flag, and
    // without that the name alone stands for the language.
    QPixmap flag = loadPicture(dir.filePath(name + QStringLiteral(".bmp")));
    if (flag.isNull())
        flag = loadPicture(dir.filePath(QStringLiteral("DefaultFlag.bmp")));
    if (flag.isNull()) {
        I_L[k]->clear();
        I_L[k]->hide();
        return;
    }
    I_L[k]->setPixmap(flag.scaled(FlagSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    I_L[k]->setToolTip(name);
    I_L[k]->show();
}

void TFSoftOptions::Btn_NextClick(QObject* sender)
{
    if (sender == Btn_Next && Current_Lang_Page < pageCount())
        ++Current_Lang_Page;
    else if (sender == Btn_Prev && Current_Lang_Page > 1)
        --Current_Lang_Page;
    Update_Lang_Page(Current_Lang_Page);
}

bool TFSoftOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int k = 0; k < SlotCount; ++k) {
            if (watched == I_L[k] || watched == L_L[k]) {
                LangClick(k + 1);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFSoftOptions::LangClick(int slot)
{
    const int index = SlotCount * (Current_Lang_Page - 1) + slot - 1;
    if (slot < 1 || slot > SlotCount || index >= SL_Languages.size())
        return;
    const QString name = slotLanguage(slot);
    const QString question = m_state.text(OptionsText::ChangeLanguageFrom) + Language_In_Use
        + m_state.text(OptionsText::ChangeLanguageTo) + name + m_state.text(OptionsText::ChangeLanguageEnd);
    if (!m_services.dialogs->questionYesNo(this, question))
        return;
    // The texts change now; the stored language only on OK. The new table
    // is built aside: a file that cannot be read leaves the language as it was.
    LangTable table;
    QString chosen = name;
    const QString error = Select_Language(table, m_state.Language_Dir, chosen);
    if (!error.isEmpty() && chosen != name) {
        m_services.dialogs->warning(this, m_state.text(OptionsText::LanguageKept) + error);
        return;
    }
    // English stays a way back: an English file that cannot be read leaves
    // the built-in wording. A file gone since the list was made falls back
    // to English too, which is then the language in use.
    if (!error.isEmpty())
        m_services.dialogs->warning(this, m_state.text(MainWindowText::LanguageFallsBackToEnglish) + error);
    Language_In_Use = chosen;
    m_state.Lang_Table = std::move(table);
    useQtTranslations(chosen);
    if (Change_Language)
        Change_Language();
    else
        Set_Lang();
    Update_Lang_Page(Current_Lang_Page);
}

void TFSoftOptions::Update_CheckBox()
{
    // Greying only: an unticked internet box leaves the update box's tick alone.
    CB_Update->setEnabled(CB_En_Con->isChecked());
    Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

bool TFSoftOptions::Check_Version()
{
    return m_services.http && VersionCheck::Check_Version(*m_services.http);
}

void TFSoftOptions::Btn_Check_UpdateClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool newer = Check_Version();
    QApplication::restoreOverrideCursor();
    if (newer) {
        LL_Check_Update->setTextFormat(Qt::RichText);
        LL_Check_Update->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                     .arg(MakerSite::downloadPage().toHtmlEscaped(),
                                         m_state.text(OptionsText::NewVersionAvailable).toHtmlEscaped()));
        LL_Check_Update->setCursor(Qt::PointingHandCursor);
    } else {
        LL_Check_Update->setTextFormat(Qt::PlainText);
        LL_Check_Update->setText(m_state.text(OptionsText::NoUpdate));
        LL_Check_Update->unsetCursor();
    }
    LL_Check_Update->show();
}

void TFSoftOptions::LL_Check_UpdateLinkClick(const QString& Link) { m_services.urls->open(QUrl(Link)); }

void TFSoftOptions::Btn_OKClick()
{
    m_state.Language_Name = Language_In_Use;
    // A greyed update box still gives its tick.
    m_state.Enable_Internet = CB_En_Con->isChecked();
    m_state.Enable_Update = CB_Update->isChecked();
    m_state.Enable_Jump_Field_Tables = CB_Soft_Set_Jump_Table->isChecked();
    m_state.Double_Click_Auto_Size = CB_DoubleClick_Auto_Size->isChecked();
    // The main window saves the settings and sets its timer once this closes with OK.
    accept();
}
