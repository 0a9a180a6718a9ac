/*
 * Builds the two-tab rules editor on top of TwoTableEditor and connects it to the LoRaAccess
 * document functions. FormCreate makes both grids, the row buttons and the layout. FormShow loads
 * the limits and rules, sets the port columns' visibility and fills the grids. Controllo_dati runs
 * LoRaAccess::check on the grid tables, and saveTables writes those same tables. Set_Lang rebuilds
 * Hint_UpLink and Hint_DownLink, which GridHint reads for header tooltips.
 */
#include "lorawan/ui/ULoRa_Set_Access.h"

#include "lorawan/LoRaAccessCheck.h"
#include "lorawan/LoRaAccessTexts.h"
#include "lorawan/PayloadCheck.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "widgets/ColumnGrid.h"
#include "widgets/DialogButton.h"
#include "widgets/HeaderStrip.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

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
        // upWidths has 8 values for 9 uplink columns and downWidths 4 for 5, so Mnemonic, the last
        // column in both, gets no fixed width.
        if (size_t(out.size()) < widths.size())
            c.width = widths[size_t(out.size())];
        out.append(c);
    }
    // portColumn is 1-based, hence the -1. FormShow later sets the real visibility from the port
    // mode.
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
    // Starts at the fixed-port size of 256 rows; FormShow replaces it with a table sized for the
    // port mode read from the document.
    grid->setTable(emptyTable(columns, capacity(true)));
    return grid;
}

// One hint per column in column order, so GridHint can index it by column minus 1.
QStringList hintTexts(const AppState& state, std::span<const RuleColumn> columns)
{
    QStringList out;
    for (const RuleColumn& c : columns)
        out.append(state.text(c.hintText));
    return out;
}

} // namespace

TFLoRa_Set_Access::TFLoRa_Set_Access(AppState& state, Services& services, QWidget* parent)
    : TwoTableEditor(state, services,
        { "TFLoRa_Set_Access", "PC_LoRa", "TS_LoRa_Uplink", "TS_LoRa_Downlink" }, false, parent)
{
    FormCreate();
}

void TFLoRa_Set_Access::FormCreate()
{
    Header = m_header;
    L_SW_Code = Header->L_SW_Code;
    L_SW_Desc = Header->L_SW_Desc;
    PC_LoRa = pageControl();
    // Page 0 is stored as the uplink tab and page 1 as the downlink tab.
    TS_LoRa_Uplink = page(0);
    TS_LoRa_Downlink = page(1);

    // Check boxes and numbers need little room; the description takes the rest.
    const int upWidths[] = { 62, 84, 84, 86, 72, 78, 72, 64 };
    const int downWidths[] = { 62, 84, 84, 64 };
    ACG_LoRa_Uplink = makeGrid(m_state, TS_LoRa_Uplink, "ACG_LoRa_Uplink", uplinkColumns(), Up_FPort,
        LoRaAccessText::UplinkNumberHeader, upWidths);
    ACG_LoRa_Downlink = makeGrid(m_state, TS_LoRa_Downlink, "ACG_LoRa_Downlink", downlinkColumns(),
        Down_FPort, LoRaAccessText::DownlinkNumberHeader, downWidths);
    for (ColumnGrid* grid : { ACG_LoRa_Uplink, ACG_LoRa_Downlink }) {
        // The header hint asks GridHint with row 0, the only row it answers for.
        grid->setHeaderHintProvider([this, grid](int column) { return GridHint(grid, 0, column); });
        grid->setEditCommands(*m_services.dialogs);
        connect(grid, &ColumnGrid::cellClicked, this,
            [this, grid](int row, int column) { ClickCell(grid, row, column); });
    }

    auto button = [this](const char* name, QStyle::StandardPixmap icon) {
        QPushButton* b = makeButton(name, this, 110);
        b->setIcon(style()->standardIcon(icon));
        b->setMinimumHeight(32);
        return b;
    };
    Btn_DelRow = button("Btn_DelRow", QStyle::SP_TrashIcon);
    Btn_InsRow = button("Btn_InsRow", QStyle::SP_FileDialogNewFolder);
    Btn_CopyRow = button("Btn_CopyRow", QStyle::SP_FileDialogDetailedView);
    Btn_PasteRow = button("Btn_PasteRow", QStyle::SP_DialogApplyButton);
    Btn_OK = button("Btn_OK", QStyle::SP_DialogOkButton);
    Btn_Cancel = button("Btn_Cancel", QStyle::SP_DialogCancelButton);
    layOut({ 6, QMargins(10, 10, 10, 10), 8 }, ACG_LoRa_Uplink, ACG_LoRa_Downlink,
        { Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow }, Btn_OK, Btn_Cancel);
    connect(Btn_DelRow, &QPushButton::clicked, this, &TFLoRa_Set_Access::Btn_DelRowClick);
    connect(Btn_InsRow, &QPushButton::clicked, this, &TFLoRa_Set_Access::Btn_InsRowClick);
    connect(Btn_CopyRow, &QPushButton::clicked, this, &TFLoRa_Set_Access::Btn_CopyRowClick);
    connect(Btn_PasteRow, &QPushButton::clicked, this, &TFLoRa_Set_Access::Btn_PasteRowClick);

    resize(940, 620);
    // The downlink tab is current after creation; FormShow switches to the uplink tab each time it
    // runs.
    PC_LoRa->setCurrentWidget(TS_LoRa_Downlink);
    Set_Lang();
    markOpened();
}

void TFLoRa_Set_Access::Set_Lang()
{
    setWindowTitle(m_state.text(LoRaAccessText::WindowTitle));
    L_SW_Desc->setText(m_state.text(LoRaAccessText::Heading));
    Btn_OK->setText(m_state.text(LoRaAccessText::Ok));
    Btn_Cancel->setText(m_state.text(LoRaAccessText::Cancel));
    Btn_DelRow->setText(m_state.text(LoRaAccessText::DeleteRow));
    Btn_InsRow->setText(m_state.text(LoRaAccessText::InsertRow));
    Btn_CopyRow->setText(m_state.text(LoRaAccessText::CopyRow));
    Btn_PasteRow->setText(m_state.text(LoRaAccessText::PasteRow));
    Btn_OK->setToolTip(m_state.text(LoRaAccessText::OkHint));
    Btn_Cancel->setToolTip(m_state.text(LoRaAccessText::CancelHint));
    Btn_DelRow->setToolTip(m_state.text(LoRaAccessText::DeleteRowHint));
    Btn_InsRow->setToolTip(m_state.text(LoRaAccessText::InsertRowHint));
    Btn_CopyRow->setToolTip(m_state.text(LoRaAccessText::CopyRowHint));
    Btn_PasteRow->setToolTip(m_state.text(LoRaAccessText::PasteRowHint));
    PC_LoRa->setTabText(PC_LoRa->indexOf(TS_LoRa_Uplink), m_state.text(LoRaAccessText::UplinkTab));
    PC_LoRa->setTabText(PC_LoRa->indexOf(TS_LoRa_Downlink), m_state.text(LoRaAccessText::DownlinkTab));
    Hint_UpLink = hintTexts(m_state, uplinkColumns());
    Hint_DownLink = hintTexts(m_state, downlinkColumns());
    ACG_LoRa_Uplink->Set_Lang();
    ACG_LoRa_Downlink->Set_Lang();
}

bool TFLoRa_Set_Access::FormShow()
{
    Dialogs& dialogs = *m_services.dialogs;
    PC_LoRa->setCurrentWidget(TS_LoRa_Uplink);

    const Opening opening = LoRaAccess::openForEditing(m_state.parGenPath(), m_state.loRaWANAccessPath());
    // An unreadable parameter document stops here, before the rules are read, and the grids keep
    // their previous tables.
    if (!opening.limits.error.isEmpty()) {
        dialogs.error(this, opening.limits.error);
        return false;
    }
    MaxPayloadSize = opening.limits.MaxPayloadSize;
    FPortFixed = opening.limits.FPortFixed;
    // A fixed port hides both FPort columns; Controllo_dati reads this state back to decide
    // whether ports are checked.
    ACG_LoRa_Uplink->setColumnHidden(Up_FPort, FPortFixed);
    ACG_LoRa_Downlink->setColumnHidden(Down_FPort, FPortFixed);

    // 0 means LoRa_Payload_Size is missing or not a number. The dialog still opens, but check then
    // rejects the byte count of every enabled rule.
    if (MaxPayloadSize == 0)
        dialogs.warning(this, m_state.text(LoRaAccessText::PayloadSizeNotSet));

    if (!opening.rules.ok()) {
        dialogs.error(this, opening.rules.error);
        return false;
    }
    // Saving writes what the tables hold, so rules that did not fit would
    // vanish from the document without a word.
    if (const QString warning = opening.notLoadedWarning(m_state.Lang_Table); !warning.isEmpty())
        dialogs.warning(this, warning);

    // These tables have 256 or 223 rows and replace the 256-row tables set by FormCreate.
    ACG_LoRa_Uplink->setTable(opening.rules.document.uplink);
    ACG_LoRa_Downlink->setTable(opening.rules.document.downlink);
    ACG_LoRa_Uplink->setCurrentCell(1, Up_Enable);
    ACG_LoRa_Downlink->setCurrentCell(1, Down_Enable);

    // A row copied during an earlier opening can no longer be pasted.
    Do_Copy_Uplink = false;
    Do_Copy_Downlink = false;
    markOpened();
    return true;
}

LoRaAccessRules TFLoRa_Set_Access::rules() const
{
    return { ACG_LoRa_Uplink->table(), ACG_LoRa_Downlink->table() };
}

bool TFLoRa_Set_Access::Controllo_dati()
{
    // Only the uplink grid is asked, because FormShow hides both port columns together.
    const bool portShown = !ACG_LoRa_Uplink->isColumnHidden(Up_FPort);
    return showFailure(LoRaAccess::check(rules(), MaxPayloadSize, portShown));
}

QString TFLoRa_Set_Access::saveTables() { return LoRaAccess::save(m_state.loRaWANAccessPath(), rules()); }

void TFLoRa_Set_Access::Btn_OKClick() { saveAndClose(); }

void TFLoRa_Set_Access::Btn_DelRowClick() { deleteShownRow(m_state.text(LoRaAccessText::DeleteRowQuestion)); }

void TFLoRa_Set_Access::Btn_InsRowClick() { insertShownRow(true); }

void TFLoRa_Set_Access::Btn_CopyRowClick() { copyShownRow(Do_Copy_Uplink, Do_Copy_Downlink); }

void TFLoRa_Set_Access::Btn_PasteRowClick() { pasteShownRow(Do_Copy_Uplink, Do_Copy_Downlink); }

void TFLoRa_Set_Access::ClickCell(ColumnGrid* grid, int row, int column)
{
    // Column 0 holds the row numbers; clicking it selects that row, and row 0 is left alone.
    if (column == 0 && row >= 1)
        grid->selectRow(row);
}

QString TFLoRa_Set_Access::GridHint(const ColumnGrid* grid, int row, int column) const
{
    // Only header cells (row 0) of data columns have hints; the row-number column 0 gets none.
    if (row != 0 || column < 1)
        return {};
    const QStringList& hints = grid == ACG_LoRa_Uplink ? Hint_UpLink : Hint_DownLink;
    // Example: uplink column 2 returns Hint_UpLink[1], the Start Byte hint; a column past the list
    // gives an empty text.
    return column <= hints.size() ? hints[column - 1] : QString();
}
