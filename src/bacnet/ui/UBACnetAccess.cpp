#include "bacnet/ui/UBACnetAccess.h"

#include "bacnet/ObjectTypes.h"

#include "bacnet/EdeImport.h"
#include "bacnet/MasterAccessCheck.h"
#include "bacnet/MasterAccessDocument.h"
#include "bacnet/ui/UImportEDEFile.h"
#include "core/ReadFile.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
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

QList<GridColumn> readColumns()
{
    const QStringList conversions = { QStringLiteral("None"), QStringLiteral("Float to Int"),
        QStringLiteral("(Float to Int) * 10"), QStringLiteral("(Float to Int) * 100") };
    return {
        GridColumn::checkBox(1390),
        sized(GridColumn::text(1309), 104),
        sized(GridColumn::editableList(1311, 0, readObjectTypes()), 140),
        sized(GridColumn::text(1312), 76),
        sized(GridColumn::editableList(1313, 0, readProperties()), 150),
        sized(GridColumn::text(1314), NumberWidth),
        GridColumn::checkBox(1362),
        sized(GridColumn::text(1363), NumberWidth),
        sized(GridColumn::list(1364, 0, destinationLengths()), NumberWidth),
        sized(GridColumn::text(1365), 116),
        sized(GridColumn::text(1315), 70),
        sized(GridColumn::text(1316), NumberWidth),
        sized(GridColumn::list(1317, 0, numbers(0, 1439)), 66),
        sized(GridColumn::list(1318, 0, numbers(0, 7)), 66),
        GridColumn::checkBox(1360),
        hiddenColumn(GridColumn::list(1380, 0, conversions)),
        GridColumn::checkBox(1394),
        sized(GridColumn::text(1395), 86),
        sized(GridColumn::text(1319), 190),
    };
}

QList<GridColumn> writeColumns()
{
    const QStringList conversions = { QStringLiteral("None"), QStringLiteral("Int to Float"),
        QStringLiteral("(Int to Float) / 10"), QStringLiteral("(Int to Float) / 100") };
    return {
        GridColumn::checkBox(1391),
        sized(GridColumn::text(1321), 104),
        sized(GridColumn::editableList(1323, 0, writeObjectTypes()), 140),
        sized(GridColumn::list(1324, 0, dataTypes()), 104),
        sized(GridColumn::text(1325), 76),
        sized(GridColumn::editableList(1326, 0, { QStringLiteral("Present Value (85)") }), 136),
        sized(GridColumn::text(1327), NumberWidth),
        sized(GridColumn::text(1328), NumberWidth),
        GridColumn::checkBox(1366),
        sized(GridColumn::text(1367), NumberWidth),
        sized(GridColumn::list(1368, 0, destinationLengths()), NumberWidth),
        sized(GridColumn::text(1369), 116),
        GridColumn::checkBox(1329),
        GridColumn::checkBox(1330),
        sized(GridColumn::text(1331), 70),
        sized(GridColumn::text(1332), NumberWidth),
        sized(GridColumn::list(1333, 0, numbers(0, 1439)), 66),
        sized(GridColumn::list(1334, 0, numbers(0, 7)), 66),
        GridColumn::checkBox(1361),
        hiddenColumn(GridColumn::list(1381, 0, conversions)),
        GridColumn::checkBox(1396),
        sized(GridColumn::text(1397), 86),
        sized(GridColumn::text(1335), 190),
    };
}

} // namespace

TFBACnetAccess::TFBACnetAccess(AppState& state, Services& services, QWidget* parent)
    : TwoTableEditor(
        state, services, { "TFBACnetAccess", "PageControl1", "TS_Read", "TS_Write" }, true, parent)
{
    PageControl1 = pageControl();
    TS_Read = page(0);
    TS_Write = page(1);
    ACG1 = new ColumnGrid(state, TS_Read);
    ACG1->setObjectName(QStringLiteral("ACG1"));
    ACG1->setRowNumberHeader(1308);
    ACG1->setColumns(readColumns());
    ACG1->setCellHintProvider([this](int row, int column) { return ACG1GridHint(row, column); });
    ACG2 = new ColumnGrid(state, TS_Write);
    ACG2->setObjectName(QStringLiteral("ACG2"));
    ACG2->setRowNumberHeader(1320);
    ACG2->setColumns(writeColumns());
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

    Set_Lang();
    resize(1440, 660);
    markOpened();
}

void TFBACnetAccess::Set_Lang()
{
    setWindowTitle(m_state.text(1300));
    m_header->L_SW_Desc->setText(m_state.text(1301));
    Btn_OK->setText(m_state.text(1302));
    Btn_Cancel->setText(m_state.text(1303));
    Btn_DelRow->setText(m_state.text(1304));
    Btn_InsRow->setText(m_state.text(1305));
    Btn_Import_CSV->setText(m_state.text(1359));
    PageControl1->setTabText(0, m_state.text(1306));
    PageControl1->setTabText(1, m_state.text(1307));
    ACG1->Set_Lang();
    ACG2->Set_Lang();
}

bool TFBACnetAccess::FormShow()
{
    // Without a configuration there is no document to read or write.
    if (!m_state.isProjectOpen()) {
        m_services.dialogs->error(this, m_state.text(18));
        return false;
    }
    PageControl1->setCurrentIndex(0);

    const Opening opening = openForEditing(m_state.parGenPath(), m_state.bacnetMasterPath());
    if (opening.typeMissing)
        m_services.dialogs->error(this, m_state.text(1357));
    if (!opening.error.isEmpty()) {
        m_services.dialogs->error(this, opening.error);
        return false;
    }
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

void TFBACnetAccess::showAddressColumn()
{
    const bool shown = hasAddressColumn(App_BACnet_Type);
    if (shown) {
        ACG1->setColumnHeaderText(R_Address, App_BACnet_Type == 0 ? 1309 : 1310);
        ACG2->setColumnHeaderText(W_Address, App_BACnet_Type == 0 ? 1321 : 1322);
    }
    ACG1->setColumnHidden(R_Address, !shown);
    ACG2->setColumnHidden(W_Address, !shown);
}

QString TFBACnetAccess::ACG1GridHint(int row, int column) const
{
    if (column != R_NByte)
        return QString();
    const int size
        = readPropertySize(ACG1->cell(row, R_Property), objectTypeCode(ACG1->cell(row, R_ObjectType)));
    return size >= 0 ? QString::number(size) : QString();
}

bool TFBACnetAccess::Controllo_dati() { return showFailure(MasterAccess::check(tables(), App_BACnet_Type)); }

QString TFBACnetAccess::saveTables()
{
    return MasterAccess::save(m_state.bacnetMasterPath(), usedRows(tables(), App_BACnet_Type));
}

void TFBACnetAccess::Btn_OKClick() { saveAndClose(); }

Document TFBACnetAccess::tables() const { return { ACG1->table(), ACG2->table() }; }

void TFBACnetAccess::Btn_DelRowClick() { deleteShownRow(m_state.text(1336)); }

void TFBACnetAccess::Btn_InsRowClick() { insertShownRow(true); }

void TFBACnetAccess::Btn_Import_CSVClick()
{
    // The import fills rows of the tables, so the keys go back to them as after a row button.
    const auto focusTable = qScopeGuard([this] { backToTable(); });
    if (!m_import)
        return;
    m_import->App_BACnet_Type = App_BACnet_Type;
    const QString file = m_services.dialogs->openFileName(
        this, m_state.text(1359), m_importFolder, QStringLiteral("BACnet EDE File (*.csv)"));
    if (file.isEmpty())
        return;
    m_importFolder = QFileInfo(file).absolutePath();
    if (!ReadFile::exists(file))
        return;
    m_import->EDE_File = file;
    if (m_import->exec() != QDialog::Accepted)
        return;

    TableData read = ACG1->table();
    TableData write = ACG2->table();
    const EdeImport::FillResult filled = EdeImport::fillTables(
        read, write, m_import->List_EDE_Var, m_import->E_ID_IP->text(), keyColumn(App_BACnet_Type));
    // An import is one more change the user may undo.
    ACG1->updateTable([&](TableData& t) { t = read; });
    ACG2->updateTable([&](TableData& t) { t = write; });
    if (filled.notImported > 0)
        m_services.dialogs->warning(this, m_state.text(1418) + QString::number(filled.notImported));
}
