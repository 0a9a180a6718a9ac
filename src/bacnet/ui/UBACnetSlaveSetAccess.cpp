#include "bacnet/ui/UBACnetSlaveSetAccess.h"

#include "bacnet/EngineeringUnits.h"
#include "bacnet/ui/UBACnet_Eng_Unit.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "texts/EditorTexts.h"
#include "widgets/ColumnGrid.h"
#include "widgets/HeaderStrip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

enum Column {
    DataType = BACnetSlave::DataTypeColumn,
    EngUnit = BACnetSlave::EngUnitColumn,
    Position = BACnetSlave::PositionColumn,
    StartBit = BACnetSlave::BitColumn,
    Length = BACnetSlave::LengthColumn,
    Swap = BACnetSlave::SwapColumn,
    Mnemonic = BACnetSlave::MnemonicColumn,
};

QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
    return b;
}

QStringList numbers(int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(QString::number(i));
    return out;
}

// A hint of blanks only is no hint.
void setHint(QWidget* w, const QString& text) { w->setToolTip(text.trimmed().isEmpty() ? QString() : text); }

} // namespace

TFBACnetSlaveSetAccess::TFBACnetSlaveSetAccess(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFBACnetSlaveSetAccess"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMaximizeButtonHint);

    m_header = new HeaderStrip(this);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TS_BACnet_in_Read = new QWidget;
    TS_BACnet_in_Read->setObjectName(QStringLiteral("TS_BACnet_in_Read"));
    TS_BACnet_in_Write = new QWidget;
    TS_BACnet_in_Write->setObjectName(QStringLiteral("TS_BACnet_in_Write"));
    ACG_BACnet_in_Read = makeTable(BACnetTable::Read, "ACG_BACnet_in_Read", 1516);
    ACG_BACnet_in_Write = makeTable(BACnetTable::Write, "ACG_BACnet_in_Write", 1524);
    for (auto [page, grid] : { std::pair { TS_BACnet_in_Read, ACG_BACnet_in_Read },
             std::pair { TS_BACnet_in_Write, ACG_BACnet_in_Write } }) {
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(4, 4, 4, 4);
        l->addWidget(grid);
    }
    PageControl->addTab(TS_BACnet_in_Read, QString());
    PageControl->addTab(TS_BACnet_in_Write, QString());

    Btn_DelRow = button(this, "Btn_DelRow");
    Btn_InsRow = button(this, "Btn_InsRow");
    Btn_CopyRow = button(this, "Btn_CopyRow");
    Btn_PasteRow = button(this, "Btn_PasteRow");
    Btn_OK = button(this, "Btn_OK");
    Btn_Cancel = button(this, "Btn_Cancel");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_DelRow);
    buttons->addWidget(Btn_InsRow);
    buttons->addWidget(Btn_CopyRow);
    buttons->addWidget(Btn_PasteRow);
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 12);
    body->setSpacing(10);
    body->addWidget(PageControl, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addLayout(body, 1);

    connect(Btn_OK, &QPushButton::clicked, this, &TFBACnetSlaveSetAccess::bitbtn1Click);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_DelRow, &QPushButton::clicked, this, &TFBACnetSlaveSetAccess::Btn_DelRow_Click);
    connect(Btn_InsRow, &QPushButton::clicked, this, &TFBACnetSlaveSetAccess::Btn_InsRowClick);
    connect(Btn_CopyRow, &QPushButton::clicked, this, &TFBACnetSlaveSetAccess::Btn_CopyRowClick);
    connect(Btn_PasteRow, &QPushButton::clicked, this, &TFBACnetSlaveSetAccess::Btn_PasteRowClick);
    connect(ACG_BACnet_in_Read, &ColumnGrid::cellDoubleClicked, this,
        &TFBACnetSlaveSetAccess::ACG_BACnet_in_ReadDblClickCell);
    connect(ACG_BACnet_in_Write, &ColumnGrid::cellDoubleClicked, this,
        &TFBACnetSlaveSetAccess::ACG_BACnet_in_WriteDblClickCell);
    connect(ACG_BACnet_in_Write, &ColumnGrid::comboChanged, this,
        &TFBACnetSlaveSetAccess::ACG_BACnet_in_WriteComboChange);
    connect(ACG_BACnet_in_Write, &ColumnGrid::cellsPasted, this, &TFBACnetSlaveSetAccess::writeCellsPasted);

    setTabOrder(PageControl, ACG_BACnet_in_Read);
    setTabOrder(ACG_BACnet_in_Read, ACG_BACnet_in_Write);
    setTabOrder(ACG_BACnet_in_Write, Btn_DelRow);
    setTabOrder(Btn_DelRow, Btn_InsRow);
    setTabOrder(Btn_InsRow, Btn_CopyRow);
    setTabOrder(Btn_CopyRow, Btn_PasteRow);
    setTabOrder(Btn_PasteRow, Btn_OK);
    setTabOrder(Btn_OK, Btn_Cancel);

    Set_Lang();
    resize(960, 640);
    m_openedRead = ACG_BACnet_in_Read->table();
    m_openedWrite = ACG_BACnet_in_Write->table();
}

ColumnGrid* TFBACnetSlaveSetAccess::makeTable(BACnetTable table, const char* name, int firstText)
{
    auto* grid = new ColumnGrid(m_state, this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setRowNumberHeader(firstText);
    GridColumn type = GridColumn::list(firstText + DataType, 0, BACnetSlave::objectTypes(table));
    type.width = 190;
    GridColumn unit = GridColumn::text(firstText + EngUnit);
    unit.width = 90;
    GridColumn position = GridColumn::list(firstText + Position, 0, numbers(BACnetSlave::AreaSize));
    position.width = 90;
    GridColumn bit = GridColumn::list(firstText + StartBit, 0, numbers(8));
    bit.width = 80;
    GridColumn length = GridColumn::text(firstText + Length);
    length.width = 80;
    // Not used by this model: carried between document and table only.
    GridColumn swap = GridColumn::checkBox(firstText + Swap);
    swap.hidden = true;
    grid->setColumns({ type, unit, position, bit, length, swap, GridColumn::text(firstText + Mnemonic) });
    grid->setEditCommands(*m_services.dialogs);
    // The cell holds only the code; its hint names the unit.
    grid->setCellHintProvider([grid](int row, int column) {
        if (column != EngUnit || grid->cell(row, EngUnit).isEmpty())
            return QString();
        const qint64 code = BACnetSlave::toNumber(grid->cell(row, EngUnit), -1);
        return EngineeringUnits::Desc_Unit(code < 0 || code > EngineeringUnits::LastCode ? -1 : int(code));
    });
    // A double click on an Eng. Unit cell opens the picker instead of the
    // cell's own text editor.
    grid->view()->viewport()->installEventFilter(this);
    return grid;
}

void TFBACnetSlaveSetAccess::Set_Lang()
{
    setWindowTitle(m_state.text(1500));
    m_header->L_SW_Desc->setText(m_state.text(1501));
    Btn_OK->setText(m_state.text(1502));
    Btn_Cancel->setText(m_state.text(1503));
    Btn_DelRow->setText(m_state.text(1504));
    Btn_InsRow->setText(m_state.text(1505));
    Btn_CopyRow->setText(m_state.text(1506));
    Btn_PasteRow->setText(m_state.text(1507));
    PageControl->setTabText(0, m_state.text(1508));
    PageControl->setTabText(1, m_state.text(1509));
    setHint(Btn_OK, m_state.text(1510));
    setHint(Btn_Cancel, m_state.text(1511));
    setHint(Btn_DelRow, m_state.text(1512));
    setHint(Btn_InsRow, m_state.text(1513));
    setHint(Btn_CopyRow, m_state.text(1514));
    setHint(Btn_PasteRow, m_state.text(1515));
    ACG_BACnet_in_Read->Set_Lang();
    ACG_BACnet_in_Write->Set_Lang();
}

int TFBACnetSlaveSetAccess::exec()
{
    if (!FormShow())
        return QDialog::Rejected;
    return QDialog::exec();
}

void TFBACnetSlaveSetAccess::fillTable(ColumnGrid* grid, const QList<BACnetObjectRow>& rows)
{
    const int capacity = BACnetSlave::capacity(Desc_Lenght);
    TableData table(capacity, BACnetSlave::ColumnCount);
    for (int i = 0; i < rows.size() && i < capacity; ++i)
        table.setRow(i + 1, rows.at(i).cells());
    grid->setTable(table);
    grid->setCurrentCell(1, DataType);
}

bool TFBACnetSlaveSetAccess::FormShow()
{
    PageControl->setCurrentWidget(TS_BACnet_in_Read);
    NByte_IN = BACnetSlave::AreaSize;
    NByte_OUT = BACnetSlave::AreaSize;
    ACG_BACnet_in_Read->setColumnItems(Position, numbers(NByte_IN));
    ACG_BACnet_in_Write->setColumnItems(Position, numbers(NByte_OUT));

    const BACnetSlave::Opening opening
        = BACnetSlave::openForEditing(m_state.parGenPath(), m_state.bacnetSlavePath());
    Desc_Lenght = opening.descLength;
    fillTable(ACG_BACnet_in_Read, opening.objects.document.read);
    fillTable(ACG_BACnet_in_Write, opening.objects.document.write);
    Do_Copy_Read = false;
    Do_Copy_Write = false;

    if (!opening.objects.ok())
        m_services.dialogs->error(this, opening.objects.error);
    // More rows than the tables hold: keep what fits and say how many did not.
    for (const QString& warning : opening.capacityWarnings(m_state.Lang_Table))
        m_services.dialogs->warning(this, warning);
    m_openedRead = ACG_BACnet_in_Read->table();
    m_openedWrite = ACG_BACnet_in_Write->table();
    return opening.opens();
}

BACnetSlaveDocument TFBACnetSlaveSetAccess::tablesDocument() const
{
    BACnetSlaveDocument doc;
    for (auto [table, grid] : { std::pair { BACnetTable::Read, ACG_BACnet_in_Read },
             std::pair { BACnetTable::Write, ACG_BACnet_in_Write } }) {
        // Rows up to the last that holds more than blanks: the check refuses
        // a row without a Data_Type among them, and the blank rows after
        // them end the table.
        const TableData& cells = grid->table();
        int last = cells.rowCount();
        while (last > 0 && BACnetObjectRow::fromCells(cells.row(last)).isBlank())
            --last;
        for (int r = 1; r <= last; ++r)
            doc.rows(table).append(BACnetObjectRow::fromCells(cells.row(r)));
    }
    return doc;
}

bool TFBACnetSlaveSetAccess::Controllo_dati()
{
    const auto failure = BACnetSlave::check(tablesDocument(), Desc_Lenght);
    if (!failure)
        return true;
    if (failure->table != 0) {
        // The failing cell is shown before the message, so the user sees what it is about.
        const bool write = failure->table == BACnetSlave::failureTable(BACnetTable::Write);
        PageControl->setCurrentWidget(write ? TS_BACnet_in_Write : TS_BACnet_in_Read);
        ColumnGrid* grid = write ? ACG_BACnet_in_Write : ACG_BACnet_in_Read;
        grid->setCurrentCell(failure->row, failure->column);
        grid->setFocus();
    }
    m_services.dialogs->error(this, failure->message(m_state.Lang_Table));
    return false;
}

bool TFBACnetSlaveSetAccess::changedSinceOpening() const
{
    return ACG_BACnet_in_Read->table() != m_openedRead || ACG_BACnet_in_Write->table() != m_openedWrite;
}

void TFBACnetSlaveSetAccess::reject()
{
    // Only a window on screen holds work to lose.
    if (isVisible() && changedSinceOpening()
        && !m_services.dialogs->questionYesNo(this, m_state.text(DiscardChangesQuestion)))
        return;
    QDialog::reject();
}

void TFBACnetSlaveSetAccess::bitbtn1Click()
{
    if (!Controllo_dati())
        return;
    if (const QString error = BACnetSlave::save(m_state.bacnetSlavePath(), tablesDocument());
        !error.isEmpty()) {
        m_services.dialogs->error(this, error);
        return;
    }
    accept();
}

ColumnGrid* TFBACnetSlaveSetAccess::shownTable() const
{
    return PageControl->currentWidget() == TS_BACnet_in_Write ? ACG_BACnet_in_Write : ACG_BACnet_in_Read;
}

void TFBACnetSlaveSetAccess::backToTable() { shownTable()->setFocus(); }

void TFBACnetSlaveSetAccess::Btn_DelRow_Click()
{
    shownTable()->deleteCurrentRow(*m_services.dialogs, m_state.text(1560));
    backToTable();
}

void TFBACnetSlaveSetAccess::Btn_InsRowClick()
{
    shownTable()->insertAtCurrentRow(false);
    backToTable();
}

void TFBACnetSlaveSetAccess::Btn_CopyRowClick()
{
    backToTable();
    ColumnGrid* grid = shownTable();
    if (!grid->copyCurrentRow())
        return;
    Do_Copy_Read = grid == ACG_BACnet_in_Read;
    Do_Copy_Write = grid == ACG_BACnet_in_Write;
}

void TFBACnetSlaveSetAccess::Btn_PasteRowClick()
{
    ColumnGrid* grid = shownTable();
    grid->pasteAtCurrentRow(grid == ACG_BACnet_in_Read ? Do_Copy_Read : Do_Copy_Write, *m_services.dialogs);
    backToTable();
}

void TFBACnetSlaveSetAccess::openUnitPicker(ColumnGrid* grid, int row, int column)
{
    if (column != EngUnit || row < 1 || !m_unitPicker)
        return;
    m_unitPicker->presetCode(grid->cell(row, EngUnit));
    if (m_unitPicker->exec() == QDialog::Accepted)
        grid->setCell(row, EngUnit, m_unitPicker->E_Selected_EU->text());
}

void TFBACnetSlaveSetAccess::ACG_BACnet_in_ReadDblClickCell(int row, int column)
{
    openUnitPicker(ACG_BACnet_in_Read, row, column);
}

void TFBACnetSlaveSetAccess::ACG_BACnet_in_WriteDblClickCell(int row, int column)
{
    openUnitPicker(ACG_BACnet_in_Write, row, column);
}

void TFBACnetSlaveSetAccess::ACG_BACnet_in_WriteComboChange(int row, int column, const QString& text)
{
    if (column != DataType)
        return;
    const QString length = BACnetSlave::writeLengthFor(text);
    if (!length.isEmpty())
        ACG_BACnet_in_Write->setCell(row, Length, length);
}

void TFBACnetSlaveSetAccess::writeCellsPasted(const QList<GridCell>& cells)
{
    // A Length pasted with its type is the user's and stays.
    QSet<int> lengthPasted;
    for (const GridCell& cell : cells) {
        if (cell.column == Length)
            lengthPasted.insert(cell.row);
    }
    ACG_BACnet_in_Write->updateTable([&](TableData& table) {
        for (const GridCell& cell : cells) {
            if (cell.column != DataType || lengthPasted.contains(cell.row))
                continue;
            const QString length = BACnetSlave::writeLengthFor(table.cell(cell.row, DataType));
            if (!length.isEmpty())
                table.setCell(cell.row, Length, length);
        }
    });
}

bool TFBACnetSlaveSetAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (ColumnGrid* grid : { ACG_BACnet_in_Read, ACG_BACnet_in_Write }) {
            if (watched != grid->view()->viewport())
                continue;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = grid->view()->indexAt(mouse->position().toPoint());
            if (mouse->button() != Qt::LeftButton || !index.isValid() || index.column() + 1 != EngUnit)
                break;
            // The picker takes the place of the cell's own text editor.
            grid->setCurrentCell(index.row() + 1, EngUnit);
            openUnitPicker(grid, index.row() + 1, EngUnit);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
