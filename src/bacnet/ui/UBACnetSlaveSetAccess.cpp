/*
 * Edits the BACnet object tables: a read table and a write table, each row binding one object to a
 * Data Type, an engineering unit, a byte position, a bit, a length and a mnemonic. FormShow loads
 * both tables from what BACnetSlave::openForEditing returns, cut to the capacity Desc_Lenght
 * gives. tablesDocument turns the grids back into a BACnetSlaveDocument, which Controllo_dati
 * checks and saveTables writes. Double clicks on an Eng. Unit cell are caught by the event filter
 * and sent to the shared unit picker, whose code field goes back into the cell. In the write
 * table, choosing or pasting a Data Type fills Length from BACnetSlave::writeLengthFor.
 */
#include "bacnet/ui/UBACnetSlaveSetAccess.h"

#include "bacnet/EngineeringUnits.h"
#include "bacnet/ObjectEditorTexts.h"
#include "bacnet/ObjectTypes.h"
#include "bacnet/ui/UBACnet_Eng_Unit.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "widgets/ColumnGrid.h"
#include "widgets/DialogButton.h"
#include "widgets/HeaderStrip.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>

namespace {

// Gives the texts "0" to count-1 for a position or bit list: numbers(8) gives "0" to "7", and a
// count of 0 gives an empty list.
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

// The page and table pointers are taken from the base and the buttons are made before Set_Lang
// runs, because Set_Lang sets texts on all of them.
TFBACnetSlaveSetAccess::TFBACnetSlaveSetAccess(AppState& state, Services& services, QWidget* parent)
    : TwoTableEditor(state, services,
        { "TFBACnetSlaveSetAccess", "PageControl", "TS_BACnet_in_Read", "TS_BACnet_in_Write" }, true, parent)
{
    PageControl = pageControl();
    TS_BACnet_in_Read = page(0);
    TS_BACnet_in_Write = page(1);
    ACG_BACnet_in_Read
        = makeTable(BACnetTable::Read, "ACG_BACnet_in_Read", ObjectEditorText::ReadNumberHeader);
    ACG_BACnet_in_Write
        = makeTable(BACnetTable::Write, "ACG_BACnet_in_Write", ObjectEditorText::WriteNumberHeader);

    Btn_DelRow = makeButton("Btn_DelRow", this);
    Btn_InsRow = makeButton("Btn_InsRow", this);
    Btn_CopyRow = makeButton("Btn_CopyRow", this);
    Btn_PasteRow = makeButton("Btn_PasteRow", this);
    Btn_OK = makeButton("Btn_OK", this);
    Btn_Cancel = makeButton("Btn_Cancel", this);
    layOut({ 4, QMargins(12, 10, 12, 12), 10 }, ACG_BACnet_in_Read, ACG_BACnet_in_Write,
        { Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow }, Btn_OK, Btn_Cancel);

    connect(Btn_DelRow, &QPushButton::clicked, this, &TFBACnetSlaveSetAccess::Btn_DelRow_Click);
    connect(Btn_InsRow, &QPushButton::clicked, this, &TFBACnetSlaveSetAccess::Btn_InsRowClick);
    connect(Btn_CopyRow, &QPushButton::clicked, this, &TFBACnetSlaveSetAccess::Btn_CopyRowClick);
    connect(Btn_PasteRow, &QPushButton::clicked, this, &TFBACnetSlaveSetAccess::Btn_PasteRowClick);
    connect(ACG_BACnet_in_Read, &ColumnGrid::cellDoubleClicked, this,
        &TFBACnetSlaveSetAccess::ACG_BACnet_in_ReadDblClickCell);
    connect(ACG_BACnet_in_Write, &ColumnGrid::cellDoubleClicked, this,
        &TFBACnetSlaveSetAccess::ACG_BACnet_in_WriteDblClickCell);
    // Only the write table reacts to a Data Type choice or a paste, so only there does Length
    // follow the type.
    connect(ACG_BACnet_in_Write, &ColumnGrid::comboChanged, this,
        &TFBACnetSlaveSetAccess::ACG_BACnet_in_WriteComboChange);
    connect(ACG_BACnet_in_Write, &ColumnGrid::cellsPasted, this, &TFBACnetSlaveSetAccess::writeCellsPasted);

    Set_Lang();
    resize(960, 640);
    markOpened();
}

// Both tables get the same seven columns. Only the Data Type choices differ, since
// ObjectTypes::offered lists the types for the read side or the write side.
ColumnGrid* TFBACnetSlaveSetAccess::makeTable(BACnetTable table, const char* name, int numberHeader)
{
    auto* grid = new ColumnGrid(m_state, this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setRowNumberHeader(numberHeader);
    GridColumn type
        = GridColumn::list(numberHeader + BACnetSlave::DataTypeColumn, 0, ObjectTypes::offered(table));
    type.width = 190;
    GridColumn unit = GridColumn::text(numberHeader + BACnetSlave::EngUnitColumn);
    unit.width = 90;
    // One position per byte of the data area, 0 to AreaSize-1; FormShow sets this list again at
    // each opening.
    GridColumn position
        = GridColumn::list(numberHeader + BACnetSlave::PositionColumn, 0, numbers(BACnetSlave::AreaSize));
    position.width = 90;
    GridColumn bit = GridColumn::list(numberHeader + BACnetSlave::BitColumn, 0, numbers(8));
    bit.width = 80;
    GridColumn length = GridColumn::text(numberHeader + BACnetSlave::LengthColumn);
    length.width = 80;
    // Not used by this model: carried between document and table only.
    GridColumn swap = GridColumn::checkBox(numberHeader + BACnetSlave::SwapColumn);
    swap.hidden = true;
    grid->setColumns({ type, unit, position, bit, length, swap,
        GridColumn::text(numberHeader + BACnetSlave::MnemonicColumn) });
    grid->setEditCommands(*m_services.dialogs);
    // The cell holds only the code; its hint names the unit.
    grid->setCellHintProvider([grid](int row, int column) {
        if (column != BACnetSlave::EngUnitColumn || grid->cell(row, BACnetSlave::EngUnitColumn).isEmpty())
            return QString();
        // Text that is not a number, or a code outside 0 to LastCode, asks Desc_Unit for -1
        // instead of a code.
        const qint64 code = BACnetSlave::toNumber(grid->cell(row, BACnetSlave::EngUnitColumn), -1);
        return EngineeringUnits::Desc_Unit(code < 0 || code > EngineeringUnits::LastCode ? -1 : int(code));
    });
    // A double click on an Eng. Unit cell opens the picker instead of the
    // cell's own text editor.
    grid->view()->viewport()->installEventFilter(this);
    return grid;
}

void TFBACnetSlaveSetAccess::Set_Lang()
{
    setWindowTitle(m_state.text(ObjectEditorText::WindowTitle));
    m_header->L_SW_Desc->setText(m_state.text(ObjectEditorText::Heading));
    Btn_OK->setText(m_state.text(ObjectEditorText::Ok));
    Btn_Cancel->setText(m_state.text(ObjectEditorText::Cancel));
    Btn_DelRow->setText(m_state.text(ObjectEditorText::DeleteRow));
    Btn_InsRow->setText(m_state.text(ObjectEditorText::InsertRow));
    Btn_CopyRow->setText(m_state.text(ObjectEditorText::CopyRow));
    Btn_PasteRow->setText(m_state.text(ObjectEditorText::PasteRow));
    PageControl->setTabText(0, m_state.text(ObjectEditorText::ReadTab));
    PageControl->setTabText(1, m_state.text(ObjectEditorText::WriteTab));
    setHint(Btn_OK, m_state.text(ObjectEditorText::OkHint));
    setHint(Btn_Cancel, m_state.text(ObjectEditorText::CancelHint));
    setHint(Btn_DelRow, m_state.text(ObjectEditorText::DeleteRowHint));
    setHint(Btn_InsRow, m_state.text(ObjectEditorText::InsertRowHint));
    setHint(Btn_CopyRow, m_state.text(ObjectEditorText::CopyRowHint));
    setHint(Btn_PasteRow, m_state.text(ObjectEditorText::PasteRowHint));
    ACG_BACnet_in_Read->Set_Lang();
    ACG_BACnet_in_Write->Set_Lang();
}

// The table always has capacity rows, filled from grid row 1, with blank rows making up the rest.
// With a capacity of 100 and 120 document rows, rows 101 to 120 are dropped here; only the
// warnings in FormShow report them.
void TFBACnetSlaveSetAccess::fillTable(ColumnGrid* grid, const QList<BACnetObjectRow>& rows)
{
    const int capacity = BACnetSlave::capacity(Desc_Lenght);
    TableData table(capacity, BACnetSlave::ColumnCount);
    for (int i = 0; i < rows.size() && i < capacity; ++i)
        table.setRow(i + 1, rows.at(i).cells());
    grid->setTable(table);
    grid->setCurrentCell(1, BACnetSlave::DataTypeColumn);
}

// The position lists are reset to the full area before loading. Desc_Lenght is taken from the
// opening before fillTable uses it for the capacity, and both copy flags start false at each
// opening.
bool TFBACnetSlaveSetAccess::FormShow()
{
    PageControl->setCurrentWidget(TS_BACnet_in_Read);
    NByte_IN = BACnetSlave::AreaSize;
    NByte_OUT = BACnetSlave::AreaSize;
    ACG_BACnet_in_Read->setColumnItems(BACnetSlave::PositionColumn, numbers(NByte_IN));
    ACG_BACnet_in_Write->setColumnItems(BACnetSlave::PositionColumn, numbers(NByte_OUT));

    const BACnetSlave::Opening opening
        = BACnetSlave::openForEditing(m_state.parGenPath(), m_state.bacnetSlavePath());
    Desc_Lenght = opening.descLength;
    fillTable(ACG_BACnet_in_Read, opening.objects.document.read);
    fillTable(ACG_BACnet_in_Write, opening.objects.document.write);
    Do_Copy_Read = false;
    Do_Copy_Write = false;

    // A document error is reported, but the tables keep what was read. The return value, not this
    // box, tells the caller whether the editor opens.
    if (!opening.objects.ok())
        m_services.dialogs->error(this, opening.objects.error);
    // More rows than the tables hold: keep what fits and say how many did not.
    for (const QString& warning : opening.capacityWarnings(m_state.Lang_Table))
        m_services.dialogs->warning(this, warning);
    markOpened();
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
        // Example: if rows 1, 2 and 4 are filled and every later row is blank, last is 4, so blank
        // row 3 still goes to the check.
        int last = cells.rowCount();
        while (last > 0 && BACnetObjectRow::fromCells(cells.row(last)).isBlank())
            --last;
        for (int r = 1; r <= last; ++r)
            doc.rows(table).append(BACnetObjectRow::fromCells(cells.row(r)));
    }
    return doc;
}

// False, with the failure shown by showFailure, when the tables break a rule of
// BACnetSlave::check. The check runs on the same document that saveTables would write.
bool TFBACnetSlaveSetAccess::Controllo_dati()
{
    return showFailure(BACnetSlave::check(tablesDocument(), Desc_Lenght));
}

QString TFBACnetSlaveSetAccess::saveTables()
{
    return BACnetSlave::save(m_state.bacnetSlavePath(), tablesDocument());
}

void TFBACnetSlaveSetAccess::bitbtn1Click() { saveAndClose(); }

void TFBACnetSlaveSetAccess::Btn_DelRow_Click()
{
    deleteShownRow(m_state.text(ObjectEditorText::DeleteRowQuestion));
}

void TFBACnetSlaveSetAccess::Btn_InsRowClick() { insertShownRow(false); }

void TFBACnetSlaveSetAccess::Btn_CopyRowClick() { copyShownRow(Do_Copy_Read, Do_Copy_Write); }

void TFBACnetSlaveSetAccess::Btn_PasteRowClick() { pasteShownRow(Do_Copy_Read, Do_Copy_Write); }

// Row 0, any column other than Eng. Unit, and a missing picker are ignored. The cell changes only
// when the picker is accepted, and then it takes whatever text is in the picker's code field,
// including text the user typed there.
void TFBACnetSlaveSetAccess::openUnitPicker(ColumnGrid* grid, int row, int column)
{
    if (column != BACnetSlave::EngUnitColumn || row < 1 || !m_unitPicker)
        return;
    m_unitPicker->presetCode(grid->cell(row, BACnetSlave::EngUnitColumn));
    if (m_unitPicker->exec() == QDialog::Accepted)
        grid->setCell(row, BACnetSlave::EngUnitColumn, m_unitPicker->E_Selected_EU->text());
}

void TFBACnetSlaveSetAccess::ACG_BACnet_in_ReadDblClickCell(int row, int column)
{
    openUnitPicker(ACG_BACnet_in_Read, row, column);
}

void TFBACnetSlaveSetAccess::ACG_BACnet_in_WriteDblClickCell(int row, int column)
{
    openUnitPicker(ACG_BACnet_in_Write, row, column);
}

// Only a Data Type change sets Length, and only when writeLengthFor knows a length for that type;
// an empty answer leaves the user's Length as it is.
void TFBACnetSlaveSetAccess::ACG_BACnet_in_WriteComboChange(int row, int column, const QString& text)
{
    if (column != BACnetSlave::DataTypeColumn)
        return;
    const QString length = BACnetSlave::writeLengthFor(text);
    if (!length.isEmpty())
        ACG_BACnet_in_Write->setCell(row, BACnetSlave::LengthColumn, length);
}

void TFBACnetSlaveSetAccess::writeCellsPasted(const QList<GridCell>& cells)
{
    // A Length pasted with its type is the user's and stays.
    QSet<int> lengthPasted;
    for (const GridCell& cell : cells) {
        if (cell.column == BACnetSlave::LengthColumn)
            lengthPasted.insert(cell.row);
    }
    // This runs after the paste, so the table already holds the pasted Data Types. Example: a
    // paste of Data Type and Length into row 3 keeps row 3's Length, while a paste of Data Type
    // alone into row 4 replaces row 4's Length.
    ACG_BACnet_in_Write->updateTable([&](TableData& table) {
        for (const GridCell& cell : cells) {
            if (cell.column != BACnetSlave::DataTypeColumn || lengthPasted.contains(cell.row))
                continue;
            const QString length
                = BACnetSlave::writeLengthFor(table.cell(cell.row, BACnetSlave::DataTypeColumn));
            if (!length.isEmpty())
                table.setCell(cell.row, BACnetSlave::LengthColumn, length);
        }
    });
}

// Both tables share this filter. Model indexes count from 0, but grid rows and columns count from
// 1, hence the +1 when matching the Eng. Unit column and when choosing the row: a double click on
// model row 0 opens the picker for grid row 1.
bool TFBACnetSlaveSetAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (ColumnGrid* grid : { ACG_BACnet_in_Read, ACG_BACnet_in_Write }) {
            if (watched != grid->view()->viewport())
                continue;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = grid->view()->indexAt(mouse->position().toPoint());
            // Another mouse button, a click outside any cell or a click in another column leaves
            // the loop and goes to the base filter, so the cell's own editor opens as usual.
            if (mouse->button() != Qt::LeftButton || !index.isValid()
                || index.column() + 1 != BACnetSlave::EngUnitColumn)
                break;
            // The picker takes the place of the cell's own text editor.
            grid->setCurrentCell(index.row() + 1, BACnetSlave::EngUnitColumn);
            openUnitPicker(grid, index.row() + 1, BACnetSlave::EngUnitColumn);
            // Returning true consumes the double click, so the view opens no editor of its own.
            return true;
        }
    }
    return TwoTableEditor::eventFilter(watched, event);
}
