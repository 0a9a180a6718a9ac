/*
 * Edits a master's BACnet access document as two grids on two tabs: the read grid lists objects
 * the master reads, the write grid objects it writes, each with the columns built below. FormShow
 * must succeed before anything else: it requires an open project, loads both tables through
 * openForEditing and records App_BACnet_Type. That type then decides the address column and is
 * passed to the check, the save, the byte hint and the EDE import. tables() reads both grids back
 * for checking and saving, and the import merges file variables into copies of the grid tables
 * before writing them back.
 */
#include "bacnet/ui/UBACnetAccess.h"

#include "bacnet/ObjectTypes.h"

#include "bacnet/EdeImport.h"
#include "bacnet/MasterAccessCheck.h"
#include "bacnet/MasterAccessDocument.h"
#include "bacnet/MasterAccessTexts.h"
#include "bacnet/ui/UImportEDEFile.h"
#include "core/ReadFile.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "texts/MainWindowTexts.h"
#include "widgets/ColumnGrid.h"
#include "widgets/DialogButton.h"
#include "widgets/HeaderStrip.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace MasterAccess;

namespace {

// Returns the decimal strings first..last inclusive, so numbers(0, 7) gives the eight start bits
// "0" to "7" and numbers(0, 1439) the 1440 positions.
QStringList numbers(int first, int last)
{
    QStringList out;
    out.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        out.append(QString::number(n));
    return out;
}

QStringList destinationLengths()
{
    return { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("M1"),
        QStringLiteral("M2"), QStringLiteral("M3"), QStringLiteral("M4"), QStringLiteral("M5"),
        QStringLiteral("M6"), QStringLiteral("M7"), QStringLiteral("M8") };
}

// The object types of the master tables in list order; the write table
// offers those a master writes.
QStringList masterTypes(bool writeTable)
{
    using enum ObjectTypes::Id;
    QStringList names;
    // The order here, not the table's, sets the list order. All 15 types have a master name in the
    // table; the write table keeps the 9 whose inMasterWrite is set, starting MultiStateOutput,
    // MultiStateValue, AnalogOut.
    for (const ObjectTypes::Id id : { Accumulator, MultiStateInput, MultiStateOutput, MultiStateValue,
             AnalogInput, AnalogOut, AnalogValue, BinaryInput, BinaryOut, BinaryValue, IntegerValue,
             LargeAnalogValue, PositiveIntegerValue, LifeSafetyPoint, LifeSafetyZone }) {
        const ObjectTypes::Type& type = ObjectTypes::of(id);
        if (!writeTable || type.inMasterWrite)
            names.append(QString::fromLatin1(type.masterName));
    }
    return names;
}

const QStringList& readObjectTypes()
{
    // Built once on first use and shared by every editor instance.
    static const QStringList list = masterTypes(false);
    return list;
}

const QStringList& writeObjectTypes()
{
    static const QStringList list = masterTypes(true);
    return list;
}

const QStringList& readProperties()
{
    static const QStringList list = {
        QStringLiteral("Present Value (85)"),
        QStringLiteral("Object Identifier (75)"),
        QStringLiteral("Units (117)"),
        QStringLiteral("Scale (187)"),
        QStringLiteral("PreScale (185)"),
        QStringLiteral("Polarity (84)"),
        QStringLiteral("Event State (36)"),
        QStringLiteral("Status Flags (111)"),
        QStringLiteral("Object Type (79)"),
        QStringLiteral("Number of States (74)"),
    };
    return list;
}

// Holds every presentValueType the object type table uses (Real, Double, Unsigned Int, Signed Int,
// Enumerated), so each non-null presentValueType is one of these choices.
const QStringList& dataTypes()
{
    static const QStringList list = {
        QStringLiteral("Null"),
        QStringLiteral("Boolean"),
        QStringLiteral("Unsigned Int"),
        QStringLiteral("Signed Int"),
        QStringLiteral("Real"),
        QStringLiteral("Double"),
        QStringLiteral("Octet String"),
        QStringLiteral("Character String"),
        QStringLiteral("Bit String"),
        QStringLiteral("Enumerated"),
        QStringLiteral("Date"),
        QStringLiteral("Time"),
        QStringLiteral("Object ID"),
    };
    return list;
}

// Width of a free-text column that holds a short number.
const int NumberWidth = 58;

// Returns a changed copy so that a column can be sized or hidden inside the braced lists below.
GridColumn sized(GridColumn c, int width)
{
    c.width = width;
    return c;
}

GridColumn hiddenColumn(GridColumn c)
{
    c.hidden = true;
    return c;
}

// The grid is addressed by column position (R_Address, R_Property and the like below), so
// inserting or moving a column here shifts what those indices reach. The conversion choice stays
// as a hidden column while Float to Int shows as a check box.
QList<GridColumn> readColumns()
{
    const QStringList conversions = { QStringLiteral("None"), QStringLiteral("Float to Int"),
        QStringLiteral("(Float to Int) * 10"), QStringLiteral("(Float to Int) * 100") };
    return {
        GridColumn::checkBox(MasterAccessText::ReadEnableHeader),
        sized(GridColumn::text(MasterAccessText::ReadIpAddressHeader), 104),
        sized(GridColumn::editableList(MasterAccessText::ReadObjectTypeHeader, 0, readObjectTypes()), 140),
        sized(GridColumn::text(MasterAccessText::ReadInstanceHeader), 76),
        sized(GridColumn::editableList(MasterAccessText::ReadPropertyHeader, 0, readProperties()), 150),
        sized(GridColumn::text(MasterAccessText::ReadNByteHeader), NumberWidth),
        GridColumn::checkBox(MasterAccessText::ReadEnableDestinationHeader),
        sized(GridColumn::text(MasterAccessText::ReadDestinationNetworkHeader), NumberWidth),
        sized(GridColumn::list(MasterAccessText::ReadDestinationLengthHeader, 0, destinationLengths()),
            NumberWidth),
        sized(GridColumn::text(MasterAccessText::ReadDestinationAddressHeader), 116),
        sized(GridColumn::text(MasterAccessText::ReadPollTimeHeader), 70),
        sized(GridColumn::text(MasterAccessText::ReadMaxErrHeader), NumberWidth),
        sized(GridColumn::list(MasterAccessText::ReadPositionHeader, 0, numbers(0, 1439)), 66),
        sized(GridColumn::list(MasterAccessText::ReadStartBitHeader, 0, numbers(0, 7)), 66),
        GridColumn::checkBox(MasterAccessText::ReadSwapHeader),
        hiddenColumn(GridColumn::list(MasterAccessText::ReadConversionHeader, 0, conversions)),
        GridColumn::checkBox(MasterAccessText::ReadFloatToIntHeader),
        sized(GridColumn::text(MasterAccessText::ReadFactorHeader), 86),
        sized(GridColumn::text(MasterAccessText::ReadMnemonicHeader), 190),
    };
}

// Mirrors the read columns, adding the data type, the priority and the Change and Timer check
// boxes; positions are addressed through the W_ indices below.
QList<GridColumn> writeColumns()
{
    const QStringList conversions = { QStringLiteral("None"), QStringLiteral("Int to Float"),
        QStringLiteral("(Int to Float) / 10"), QStringLiteral("(Int to Float) / 100") };
    return {
        GridColumn::checkBox(MasterAccessText::WriteEnableHeader),
        sized(GridColumn::text(MasterAccessText::WriteIpAddressHeader), 104),
        sized(GridColumn::editableList(MasterAccessText::WriteObjectTypeHeader, 0, writeObjectTypes()), 140),
        sized(GridColumn::list(MasterAccessText::WriteDataTypeHeader, 0, dataTypes()), 104),
        sized(GridColumn::text(MasterAccessText::WriteInstanceHeader), 76),
        sized(GridColumn::editableList(
                  MasterAccessText::WritePropertyHeader, 0, { QStringLiteral("Present Value (85)") }),
            136),
        sized(GridColumn::text(MasterAccessText::WritePriorityHeader), NumberWidth),
        sized(GridColumn::text(MasterAccessText::WriteNByteHeader), NumberWidth),
        GridColumn::checkBox(MasterAccessText::WriteEnableDestinationHeader),
        sized(GridColumn::text(MasterAccessText::WriteDestinationNetworkHeader), NumberWidth),
        sized(GridColumn::list(MasterAccessText::WriteDestinationLengthHeader, 0, destinationLengths()),
            NumberWidth),
        sized(GridColumn::text(MasterAccessText::WriteDestinationAddressHeader), 116),
        GridColumn::checkBox(MasterAccessText::WriteChangeHeader),
        GridColumn::checkBox(MasterAccessText::WriteTimerHeader),
        sized(GridColumn::text(MasterAccessText::WritePollTimeHeader), 70),
        sized(GridColumn::text(MasterAccessText::WriteMaxErrHeader), NumberWidth),
        sized(GridColumn::list(MasterAccessText::WritePositionHeader, 0, numbers(0, 1439)), 66),
        sized(GridColumn::list(MasterAccessText::WriteStartBitHeader, 0, numbers(0, 7)), 66),
        GridColumn::checkBox(MasterAccessText::WriteSwapHeader),
        hiddenColumn(GridColumn::list(MasterAccessText::WriteConversionHeader, 0, conversions)),
        GridColumn::checkBox(MasterAccessText::WriteIntToFloatHeader),
        sized(GridColumn::text(MasterAccessText::WriteFactorHeader), 86),
        sized(GridColumn::text(MasterAccessText::WriteMnemonicHeader), 190),
    };
}

} // namespace

// Hands the base the object names of the dialog, its page control and its two pages; the grids are
// placed on those pages, so PageControl1 and the page members are taken from the base first.
TFBACnetAccess::TFBACnetAccess(AppState& state, Services& services, QWidget* parent)
    : TwoTableEditor(
        state, services, { "TFBACnetAccess", "PageControl1", "TS_Read", "TS_Write" }, true, parent)
{
    PageControl1 = pageControl();
    TS_Read = page(0);
    TS_Write = page(1);
    ACG1 = new ColumnGrid(state, TS_Read);
    ACG1->setObjectName(QStringLiteral("ACG1"));
    ACG1->setRowNumberHeader(MasterAccessText::ReadNumberHeader);
    ACG1->setColumns(readColumns());
    // Only the read grid gets a hint, which suggests the N-byte count for a row.
    ACG1->setCellHintProvider([this](int row, int column) { return ACG1GridHint(row, column); });
    ACG2 = new ColumnGrid(state, TS_Write);
    ACG2->setObjectName(QStringLiteral("ACG2"));
    ACG2->setRowNumberHeader(MasterAccessText::WriteNumberHeader);
    ACG2->setColumns(writeColumns());
    // Both grids start with TableRows rows and share the same edit commands from the dialog
    // service.
    for (ColumnGrid* grid : { ACG1, ACG2 }) {
        grid->setRowCount(TableRows);
        grid->setEditCommands(*services.dialogs);
    }

    Btn_InsRow = makeButton("Btn_InsRow", this);
    Btn_DelRow = makeButton("Btn_DelRow", this);
    Btn_Import_CSV = makeButton("Btn_Import_CSV", this);
    Btn_OK = makeButton("Btn_OK", this);
    Btn_Cancel = makeButton("Btn_Cancel", this);
    layOut({ 4, QMargins(12, 8, 12, 12), 8 }, ACG1, ACG2, { Btn_InsRow, Btn_DelRow }, Btn_OK, Btn_Cancel,
        Btn_Import_CSV);
    connect(Btn_DelRow, &QPushButton::clicked, this, &TFBACnetAccess::Btn_DelRowClick);
    connect(Btn_InsRow, &QPushButton::clicked, this, &TFBACnetAccess::Btn_InsRowClick);
    connect(Btn_Import_CSV, &QPushButton::clicked, this, &TFBACnetAccess::Btn_Import_CSVClick);

    // Must follow the creation above, since it sets texts on every button, both tabs and both
    // grids.
    Set_Lang();
    resize(1440, 660);
    markOpened();
}

// Re-reads every caption in the current language and passes the change on to both grids so that
// their headers follow.
void TFBACnetAccess::Set_Lang()
{
    setWindowTitle(m_state.text(MasterAccessText::WindowTitle));
    m_header->L_SW_Desc->setText(m_state.text(MasterAccessText::Heading));
    Btn_OK->setText(m_state.text(MasterAccessText::Ok));
    Btn_Cancel->setText(m_state.text(MasterAccessText::Cancel));
    Btn_DelRow->setText(m_state.text(MasterAccessText::DeleteRow));
    Btn_InsRow->setText(m_state.text(MasterAccessText::InsertRow));
    Btn_Import_CSV->setText(m_state.text(MasterAccessText::ImportEde));
    PageControl1->setTabText(0, m_state.text(MasterAccessText::ReadTab));
    PageControl1->setTabText(1, m_state.text(MasterAccessText::WriteTab));
    ACG1->Set_Lang();
    ACG2->Set_Lang();
}

// Returns false when the editor should not be shown: when no project is open, or when opening the
// document reports an error.
bool TFBACnetAccess::FormShow()
{
    // Without a configuration there is no document to read or write.
    if (!m_state.isProjectOpen()) {
        m_services.dialogs->error(this, m_state.text(MainWindowText::ProjectNotValid));
        return false;
    }
    PageControl1->setCurrentIndex(0);

    const Opening opening = openForEditing(m_state.parGenPath(), m_state.bacnetMasterPath());
    // A missing master type is reported but does not stop the opening; only a non-empty error
    // does.
    if (opening.typeMissing)
        m_services.dialogs->error(this, m_state.text(MasterAccessText::MasterTypeNotSet));
    if (!opening.error.isEmpty()) {
        m_services.dialogs->error(this, opening.error);
        return false;
    }
    // Must be set before showAddressColumn, which reads it, and remains the type that the check,
    // save, hint and import use until the next FormShow.
    App_BACnet_Type = opening.bacnetType;
    showAddressColumn();
    ACG1->setColumnItems(R_Position, numbers(0, 1439));
    ACG2->setColumnItems(W_Position, numbers(0, 1439));
    ACG1->setTable(opening.tables.read);
    ACG2->setTable(opening.tables.write);
    // More rows than the tables hold: keep what fits and say how many did not,
    // since saving rewrites the document from the tables.
    for (const QString& warning : opening.capacityWarnings(m_state.Lang_Table))
        m_services.dialogs->warning(this, warning);
    ACG1->setCurrentCell(1, R_Enable);
    ACG2->setCurrentCell(1, W_Enable);
    markOpened();
    return true;
}

// Shows the address column only when hasAddressColumn allows it for the current type; type 0
// labels it as an IP address and any other type as a slave id. The headers are left unchanged
// while the column is hidden.
void TFBACnetAccess::showAddressColumn()
{
    const bool shown = hasAddressColumn(App_BACnet_Type);
    if (shown) {
        ACG1->setColumnHeaderText(R_Address,
            App_BACnet_Type == 0 ? MasterAccessText::ReadIpAddressHeader
                                 : MasterAccessText::ReadSlaveIdHeader);
        ACG2->setColumnHeaderText(W_Address,
            App_BACnet_Type == 0 ? MasterAccessText::WriteIpAddressHeader
                                 : MasterAccessText::WriteSlaveIdHeader);
    }
    ACG1->setColumnHidden(R_Address, !shown);
    ACG2->setColumnHidden(W_Address, !shown);
}

// Only the N-byte column has a hint. The size comes from the row's property and the code of its
// object type, and a negative size gives no hint.
QString TFBACnetAccess::ACG1GridHint(int row, int column) const
{
    if (column != R_NByte)
        return QString();
    const int size
        = readPropertySize(ACG1->cell(row, R_Property), objectTypeCode(ACG1->cell(row, R_ObjectType)));
    return size >= 0 ? QString::number(size) : QString();
}

// Checks both tables against the type read at FormShow and returns what showFailure makes of the
// result.
bool TFBACnetAccess::Controllo_dati() { return showFailure(MasterAccess::check(tables(), App_BACnet_Type)); }

QString TFBACnetAccess::saveTables()
{
    // Only the rows that usedRows keeps for the current type are written to the master document
    // path.
    return MasterAccess::save(m_state.bacnetMasterPath(), usedRows(tables(), App_BACnet_Type));
}

void TFBACnetAccess::Btn_OKClick() { saveAndClose(); }

// A snapshot of both grids, read table first, in the form that check and save expect.
Document TFBACnetAccess::tables() const { return { ACG1->table(), ACG2->table() }; }

void TFBACnetAccess::Btn_DelRowClick() { deleteShownRow(m_state.text(MasterAccessText::DeleteRowQuestion)); }

void TFBACnetAccess::Btn_InsRowClick() { insertShownRow(true); }

void TFBACnetAccess::Btn_Import_CSVClick()
{
    // The import fills rows of the tables, so the keys go back to them as after a row button.
    const auto focusTable = qScopeGuard([this] { backToTable(); });
    // Without an import dialog there is nothing to do, though the guard above still returns the
    // keys to the table.
    if (!m_import)
        return;
    // The dialog is told the current type before it runs.
    m_import->App_BACnet_Type = App_BACnet_Type;
    const QString file = m_services.dialogs->openFileName(this, m_state.text(MasterAccessText::ImportEde),
        m_importFolder, QStringLiteral("BACnet EDE File (*.csv)"));
    if (file.isEmpty())
        return;
    // The folder is remembered as soon as a name is chosen, even if the file then turns out not to
    // exist.
    m_importFolder = QFileInfo(file).absolutePath();
    if (!ReadFile::exists(file))
        return;
    m_import->EDE_File = file;
    // Cancelling the dialog leaves both tables as they were.
    if (m_import->exec() != QDialog::Accepted)
        return;

    // The import fills copies of the grid tables, using the address typed in the dialog and the
    // key column of the current type; the grids see only the result, through updateTable.
    TableData read = ACG1->table();
    TableData write = ACG2->table();
    const EdeImport::FillResult filled = EdeImport::fillTables(
        read, write, m_import->List_EDE_Var, m_import->E_ID_IP->text(), keyColumn(App_BACnet_Type));
    // An import is one more change the user may undo.
    ACG1->updateTable([&](TableData& t) { t = read; });
    ACG2->updateTable([&](TableData& t) { t = write; });
    // Rows that did not fit are counted, and the count is appended to the warning text.
    if (filled.notImported > 0)
        m_services.dialogs->warning(
            this, m_state.text(MasterAccessText::ImportTablesFull) + QString::number(filled.notImported));
}
