#include "lorawan/ui/ULoRa_Set_Access.h"

#include "lorawan/LoRaAccessCheck.h"
#include "lorawan/PayloadCheck.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "texts/EditorTexts.h"
#include "widgets/ColumnGrid.h"
#include "widgets/HeaderStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace LoRaAccess;

namespace {

QList<GridColumn> gridColumns(
    std::span<const RuleColumn> columns, int portColumn, std::span<const int> widths)
{
    QList<GridColumn> out;
    for (const RuleColumn& rc : columns) {
        GridColumn c = rc.checkBox ? GridColumn::checkBox(rc.headerText, rc.hintText)
                                   : GridColumn::text(rc.headerText, rc.hintText);
        // Numbers read best centred under their header; the description stays left.
        if (&rc != &columns.back())
            c.alignment = Qt::AlignCenter;
        if (size_t(out.size()) < widths.size())
            c.width = widths[size_t(out.size())];
        out.append(c);
    }
    out[portColumn - 1].hidden = true; // shown only with a variable port
    return out;
}

ColumnGrid* makeGrid(AppState& state, QWidget* page, const char* name, std::span<const RuleColumn> columns,
    int portColumn, int rowNumberHeader, std::span<const int> widths)
{
    auto* grid = new ColumnGrid(state, page);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setRowNumberHeader(rowNumberHeader);
    grid->setFirstRowNumber(0); // rules are numbered from 0, as the device counts them
    grid->setColumns(gridColumns(columns, portColumn, widths));
    grid->setTable(emptyTable(columns, capacity(true)));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid);
    return grid;
}

QStringList hintTexts(const AppState& state, std::span<const RuleColumn> columns)
{
    QStringList out;
    for (const RuleColumn& c : columns)
        out.append(state.text(c.hintText));
    return out;
}

} // namespace

TFLoRa_Set_Access::TFLoRa_Set_Access(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    FormCreate();
}

void TFLoRa_Set_Access::FormCreate()
{
    setObjectName(QStringLiteral("TFLoRa_Set_Access"));

    Header = new HeaderStrip(this);
    L_SW_Code = Header->L_SW_Code;
    L_SW_Desc = Header->L_SW_Desc;

    PC_LoRa = new QTabWidget(this);
    PC_LoRa->setObjectName(QStringLiteral("PC_LoRa"));
    TS_LoRa_Uplink = new QWidget(PC_LoRa);
    TS_LoRa_Uplink->setObjectName(QStringLiteral("TS_LoRa_Uplink"));
    TS_LoRa_Downlink = new QWidget(PC_LoRa);
    TS_LoRa_Downlink->setObjectName(QStringLiteral("TS_LoRa_Downlink"));
    PC_LoRa->addTab(TS_LoRa_Uplink, QString());
    PC_LoRa->addTab(TS_LoRa_Downlink, QString());

    // Check boxes and numbers need little room; the description takes the rest.
    const int upWidths[] = { 62, 84, 84, 86, 72, 78, 72, 64 };
    const int downWidths[] = { 62, 84, 84, 64 };
    ACG_LoRa_Uplink
        = makeGrid(m_state, TS_LoRa_Uplink, "ACG_LoRa_Uplink", uplinkColumns(), Up_FPort, 1216, upWidths);
    ACG_LoRa_Downlink = makeGrid(
        m_state, TS_LoRa_Downlink, "ACG_LoRa_Downlink", downlinkColumns(), Down_FPort, 1233, downWidths);
    for (ColumnGrid* grid : { ACG_LoRa_Uplink, ACG_LoRa_Downlink }) {
        grid->setHeaderHintProvider([this, grid](int column) { return GridHint(grid, 0, column); });
        grid->setEditCommands(*m_services.dialogs);
        connect(grid, &ColumnGrid::cellClicked, this,
            [this, grid](int row, int column) { ClickCell(grid, row, column); });
    }

    auto button = [this](const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(icon));
        b->setMinimumHeight(32);
        b->setMinimumWidth(110);
        b->setAutoDefault(false);
        return b;
    };
    Btn_DelRow = button("Btn_DelRow", QStyle::SP_TrashIcon);
    Btn_InsRow = button("Btn_InsRow", QStyle::SP_FileDialogNewFolder);
    Btn_CopyRow = button("Btn_CopyRow", QStyle::SP_FileDialogDetailedView);
    Btn_PasteRow = button("Btn_PasteRow", QStyle::SP_DialogApplyButton);
    Btn_OK = button("Btn_OK", QStyle::SP_DialogOkButton);
    Btn_Cancel = button("Btn_Cancel", QStyle::SP_DialogCancelButton);
    connect(Btn_DelRow, &QPushButton::clicked, this, &TFLoRa_Set_Access::Btn_DelRowClick);
    connect(Btn_InsRow, &QPushButton::clicked, this, &TFLoRa_Set_Access::Btn_InsRowClick);
    connect(Btn_CopyRow, &QPushButton::clicked, this, &TFLoRa_Set_Access::Btn_CopyRowClick);
    connect(Btn_PasteRow, &QPushButton::clicked, this, &TFLoRa_Set_Access::Btn_PasteRowClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFLoRa_Set_Access::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 4, 10, 10);
    buttons->setSpacing(8);
    buttons->addWidget(Btn_DelRow);
    buttons->addWidget(Btn_InsRow);
    buttons->addWidget(Btn_CopyRow);
    buttons->addWidget(Btn_PasteRow);
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 4);
    body->addWidget(PC_LoRa);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Header);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    setTabOrder(PC_LoRa, ACG_LoRa_Uplink);
    setTabOrder(ACG_LoRa_Uplink, ACG_LoRa_Downlink);
    setTabOrder(ACG_LoRa_Downlink, Btn_DelRow);
    setTabOrder(Btn_DelRow, Btn_InsRow);
    setTabOrder(Btn_InsRow, Btn_CopyRow);
    setTabOrder(Btn_CopyRow, Btn_PasteRow);
    setTabOrder(Btn_PasteRow, Btn_OK);
    setTabOrder(Btn_OK, Btn_Cancel);

    resize(940, 620);
    PC_LoRa->setCurrentWidget(TS_LoRa_Downlink);
    Set_Lang();
    m_opened = rules();
}

void TFLoRa_Set_Access::Set_Lang()
{
    setWindowTitle(m_state.text(1200));
    L_SW_Desc->setText(m_state.text(1201));
    Btn_OK->setText(m_state.text(1202));
    Btn_Cancel->setText(m_state.text(1203));
    Btn_DelRow->setText(m_state.text(1204));
    Btn_InsRow->setText(m_state.text(1205));
    Btn_CopyRow->setText(m_state.text(1206));
    Btn_PasteRow->setText(m_state.text(1207));
    Btn_OK->setToolTip(m_state.text(1208));
    Btn_Cancel->setToolTip(m_state.text(1209));
    Btn_DelRow->setToolTip(m_state.text(1210));
    Btn_InsRow->setToolTip(m_state.text(1211));
    Btn_CopyRow->setToolTip(m_state.text(1212));
    Btn_PasteRow->setToolTip(m_state.text(1213));
    PC_LoRa->setTabText(PC_LoRa->indexOf(TS_LoRa_Uplink), m_state.text(1214));
    PC_LoRa->setTabText(PC_LoRa->indexOf(TS_LoRa_Downlink), m_state.text(1215));
    Hint_UpLink = hintTexts(m_state, uplinkColumns());
    Hint_DownLink = hintTexts(m_state, downlinkColumns());
    ACG_LoRa_Uplink->Set_Lang();
    ACG_LoRa_Downlink->Set_Lang();
}

int TFLoRa_Set_Access::exec()
{
    if (!FormShow())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool TFLoRa_Set_Access::FormShow()
{
    Dialogs& dialogs = *m_services.dialogs;
    PC_LoRa->setCurrentWidget(TS_LoRa_Uplink);

    const Opening opening = LoRaAccess::openForEditing(m_state.parGenPath(), m_state.loRaWANAccessPath());
    if (!opening.limits.error.isEmpty()) {
        dialogs.error(this, opening.limits.error);
        return false;
    }
    MaxPayloadSize = opening.limits.MaxPayloadSize;
    FPortFixed = opening.limits.FPortFixed;
    ACG_LoRa_Uplink->setColumnHidden(Up_FPort, FPortFixed);
    ACG_LoRa_Downlink->setColumnHidden(Down_FPort, FPortFixed);

    if (MaxPayloadSize == 0)
        dialogs.warning(this, m_state.text(1242));

    if (!opening.rules.ok()) {
        dialogs.error(this, opening.rules.error);
        return false;
    }
    // Saving writes what the tables hold, so rules that did not fit would
    // vanish from the document without a word.
    if (const QString warning = opening.notLoadedWarning(m_state.Lang_Table); !warning.isEmpty())
        dialogs.warning(this, warning);

    ACG_LoRa_Uplink->setTable(opening.rules.document.uplink);
    ACG_LoRa_Downlink->setTable(opening.rules.document.downlink);
    ACG_LoRa_Uplink->setCurrentCell(1, Up_Enable);
    ACG_LoRa_Downlink->setCurrentCell(1, Down_Enable);

    Do_Copy_Uplink = false;
    Do_Copy_Downlink = false;
    m_opened = rules();
    return true;
}

LoRaAccessRules TFLoRa_Set_Access::rules() const
{
    return { ACG_LoRa_Uplink->table(), ACG_LoRa_Downlink->table() };
}

bool TFLoRa_Set_Access::Controllo_dati()
{
    const bool portShown = !ACG_LoRa_Uplink->isColumnHidden(Up_FPort);
    const auto failure = LoRaAccess::check(rules(), MaxPayloadSize, portShown);
    if (!failure)
        return true;
    if (failure->table != 0) {
        // The failing cell is shown before the message, so the user sees what it is about.
        const bool down = failure->table == DownlinkTable;
        PC_LoRa->setCurrentWidget(down ? TS_LoRa_Downlink : TS_LoRa_Uplink);
        ColumnGrid* grid = down ? ACG_LoRa_Downlink : ACG_LoRa_Uplink;
        grid->setCurrentCell(failure->row, failure->column);
        grid->setFocus();
    }
    m_services.dialogs->error(this, failure->message(m_state.Lang_Table));
    return false;
}

void TFLoRa_Set_Access::reject()
{
    // Only a window on screen holds work to lose.
    if (isVisible() && rules() != m_opened
        && !m_services.dialogs->questionYesNo(this, m_state.text(DiscardChangesQuestion)))
        return;
    QDialog::reject();
}

void TFLoRa_Set_Access::Btn_OKClick()
{
    if (!Controllo_dati())
        return;
    if (const QString error = LoRaAccess::save(m_state.loRaWANAccessPath(), rules()); !error.isEmpty()) {
        // The old document is still there; the user keeps the edits and may try again.
        m_services.dialogs->error(this, error);
        return;
    }
    accept();
}

ColumnGrid* TFLoRa_Set_Access::shownGrid() const
{
    return PC_LoRa->currentWidget() == TS_LoRa_Downlink ? ACG_LoRa_Downlink : ACG_LoRa_Uplink;
}

void TFLoRa_Set_Access::backToTable() { shownGrid()->setFocus(); }

void TFLoRa_Set_Access::Btn_DelRowClick()
{
    shownGrid()->deleteCurrentRow(*m_services.dialogs, m_state.text(1249));
    backToTable();
}

void TFLoRa_Set_Access::Btn_InsRowClick()
{
    shownGrid()->insertAtCurrentRow(true);
    backToTable();
}

void TFLoRa_Set_Access::Btn_CopyRowClick()
{
    backToTable();
    ColumnGrid* grid = shownGrid();
    if (!grid->copyCurrentRow())
        return;
    Do_Copy_Uplink = grid == ACG_LoRa_Uplink;
    Do_Copy_Downlink = grid == ACG_LoRa_Downlink;
}

void TFLoRa_Set_Access::Btn_PasteRowClick()
{
    ColumnGrid* grid = shownGrid();
    grid->pasteAtCurrentRow(grid == ACG_LoRa_Uplink ? Do_Copy_Uplink : Do_Copy_Downlink, *m_services.dialogs);
    backToTable();
}

void TFLoRa_Set_Access::ClickCell(ColumnGrid* grid, int row, int column)
{
    if (column == 0 && row >= 1)
        grid->selectRow(row);
}

QString TFLoRa_Set_Access::GridHint(const ColumnGrid* grid, int row, int column) const
{
    if (row != 0 || column < 1)
        return {};
    const QStringList& hints = grid == ACG_LoRa_Uplink ? Hint_UpLink : Hint_DownLink;
    return column <= hints.size() ? hints[column - 1] : QString();
}
