/*
 * A dialog that lists the variables of the EDE file named by EDE_File and lets the user enter the
 * device address and choose, for each variable, whether to import it and whether to read or write
 * it. exec reloads the file into List_EDE_Var through FormShow, and shows the dialog only when
 * loading succeeded with at least one variable. Each check-box edit in the grid is copied into the
 * matching List_EDE_Var entry, so the list holds the choices when the dialog is accepted. OK
 * accepts only when the address suits App_BACnet_Type.
 */
#include "bacnet/ui/UImportEDEFile.h"

#include "bacnet/MasterAccessCheck.h"
#include "bacnet/MasterAccessTexts.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "widgets/ColumnGrid.h"
#include "widgets/DialogButton.h"
#include "widgets/HeaderStrip.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The row count the grid is reset to before each load.
const int GridRows = 512;

// Check-box cells hold "Y" or "N"; ACGCheckBoxClick reads "Y" as ticked.
QString yesNo(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

GridColumn readOnlyColumn(GridColumn c, int width)
{
    c.readOnly = true;
    c.width = width;
    return c;
}

} // namespace

TFImportEDEFile::TFImportEDEFile(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFImportEDEFile"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint);

    m_header = new HeaderStrip(this);
    L_ID_IP = new QLabel(this);
    L_ID_IP->setObjectName(QStringLiteral("L_ID_IP"));
    E_ID_IP = new QLineEdit(this);
    E_ID_IP->setObjectName(QStringLiteral("E_ID_IP"));
    E_ID_IP->setMinimumWidth(180);
    L_ID_IP->setBuddy(E_ID_IP);

    ACG = new ColumnGrid(state, this);
    ACG->setObjectName(QStringLiteral("ACG"));
    ACG->setRowNumberHeader(MasterAccessText::ImportNumberHeader);
    // Only the import, read and write check boxes can be edited; the name, type, instance,
    // description and commandable columns show the file and are read-only.
    ACG->setColumns({
        GridColumn::checkBox(MasterAccessText::ImportHeader),
        GridColumn::checkBox(MasterAccessText::ImportReadHeader),
        GridColumn::checkBox(MasterAccessText::ImportWriteHeader),
        readOnlyColumn(GridColumn::text(MasterAccessText::ImportNameHeader), 190),
        readOnlyColumn(GridColumn::text(MasterAccessText::ImportObjectTypeHeader), 90),
        readOnlyColumn(GridColumn::text(MasterAccessText::ImportInstanceHeader), 80),
        readOnlyColumn(GridColumn::text(MasterAccessText::ImportDescriptionHeader), 220),
        readOnlyColumn(GridColumn::checkBox(MasterAccessText::ImportCommandableHeader), 100),
    });
    ACG->setRowCount(GridRows);

    Btn_Select_All = makeButton("Btn_Select_All", this);
    Btn_Unselect_All = makeButton("Btn_Unselect_All", this);
    Btn_OK = makeButton("Btn_OK", this);
    Btn_Cancel = makeButton("Btn_Cancel", this);

    auto* device = new QHBoxLayout;
    device->setSpacing(8);
    device->addWidget(L_ID_IP);
    device->addWidget(E_ID_IP);
    device->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(Btn_Select_All);
    buttons->addWidget(Btn_Unselect_All);
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 12);
    body->setSpacing(8);
    body->addLayout(device);
    body->addWidget(ACG, 1);
    body->addLayout(buttons);
    stackUnderHeader(this, m_header, body, 1);

    connect(ACG, &ColumnGrid::cellEdited, this, &TFImportEDEFile::ACGCheckBoxClick);
    connect(Btn_Select_All, &QPushButton::clicked, this, &TFImportEDEFile::Btn_Select_AllClick);
    connect(Btn_Unselect_All, &QPushButton::clicked, this, &TFImportEDEFile::Btn_Unselect_AllClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFImportEDEFile::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(E_ID_IP, ACG);
    setTabOrder(ACG, Btn_Select_All);
    setTabOrder(Btn_Select_All, Btn_Unselect_All);
    setTabOrder(Btn_Unselect_All, Btn_OK);
    setTabOrder(Btn_OK, Btn_Cancel);

    Set_Lang();
    resize(940, 560);
}

void TFImportEDEFile::Set_Lang()
{
    setWindowTitle(m_state.text(MasterAccessText::ImportWindowTitle));
    m_header->L_SW_Desc->setText(m_state.text(MasterAccessText::ImportHeading));
    Btn_OK->setText(m_state.text(MasterAccessText::ImportOk));
    Btn_Cancel->setText(m_state.text(MasterAccessText::ImportCancel));
    L_ID_IP->setText(m_state.text(MasterAccessText::ImportDeviceLabel));
    Btn_Select_All->setText(m_state.text(MasterAccessText::ImportSelectAll));
    Btn_Unselect_All->setText(m_state.text(MasterAccessText::ImportUnselectAll));
    ACG->Set_Lang();
}

// In the case of a load error or an empty list, the message is shown over the parent and Rejected
// is returned without the dialog ever opening.
int TFImportEDEFile::exec()
{
    FormShow();
    // Rather a message than a dialog with nothing to choose.
    if (!m_loadError.isEmpty()) {
        m_services.dialogs->error(parentWidget(), m_loadError);
        return Rejected;
    }
    if (List_EDE_Var.isEmpty()) {
        m_services.dialogs->error(parentWidget(),
            m_state.text(MasterAccessText::ImportNothing) + QDir::toNativeSeparators(EDE_File));
        return Rejected;
    }
    return QDialog::exec();
}

// The grid and the list are emptied before loading, so a failed load leaves nothing from the
// previous file, and the grid is filled last from the new list.
void TFImportEDEFile::FormShow()
{
    ACG->setRowCount(GridRows);
    ACG->updateTable([](TableData& t) { t.clear(); });
    E_ID_IP->setFocus();
    Cancel_EDE_List_Vars();
    Load_EDE_File();
    Show_Data_in_Grid();
}

void TFImportEDEFile::Cancel_EDE_List_Vars() { List_EDE_Var.clear(); }

void TFImportEDEFile::Load_EDE_File()
{
    // The old error is cleared first, so a message from an earlier load cannot stop exec this
    // time.
    m_loadError.clear();
    List_EDE_Var = EdeImport::Load_EDE_File(EDE_File, &m_loadError);
}

void TFImportEDEFile::Show_Data_in_Grid()
{
    // One row per variable; an empty list still shows one empty row.
    TableData table(std::max(int(List_EDE_Var.size()), 1), C_Commandable);
    for (int i = 0; i < List_EDE_Var.size(); ++i) {
        const TBACnet_Var& v = List_EDE_Var.at(i);
        table.setRow(i + 1,
            { yesNo(v.import), yesNo(v.read), yesNo(v.write), v.object_name, QString::number(v.object_type),
                QString::number(v.object_instance), v.description, yesNo(v.commandable) });
    }
    ACG->setTable(table);
}

void TFImportEDEFile::ACGCheckBoxClick(int row, int column)
{
    // Edits outside the import, read and write columns are ignored.
    if (column < C_Import || column > C_Write)
        return;
    // Row 0 and rows past the end of the list get their cell cleared.
    if (row < 1 || row > List_EDE_Var.size()) {
        // The empty row of an empty list has nothing to choose.
        ACG->setCell(row, column, QString());
        return;
    }
    TBACnet_Var& v = List_EDE_Var[row - 1];
    const bool on = ACG->cell(row, column) == QLatin1String("Y");
    switch (column) {
    case C_Import:
        v.import = on;
        break;
    case C_Read:
        v.read = on;
        break;
    default:
        // A variable that is not commandable cannot be written: the error names its row, the tick
        // is set back to "N" and write stays false. Example: ticking Write on row 5 for a
        // read-only variable reports row 5.
        if (!v.commandable) {
            m_services.dialogs->error(this,
                m_state.text(MasterAccessText::ImportErrorLine) + QString::number(row)
                    + m_state.text(MasterAccessText::ImportReadOnly));
            ACG->setCell(row, column, QStringLiteral("N"));
            v.write = false;
            return;
        }
        v.write = on;
        break;
    }
}

// Changes the list and the grid together, for rows 1 to the list's size only, so the empty row
// shown for an empty list stays blank.
void TFImportEDEFile::setAllImport(bool on)
{
    for (TBACnet_Var& v : List_EDE_Var)
        v.import = on;
    const int rows = int(List_EDE_Var.size());
    ACG->updateTable([rows, on](TableData& t) {
        for (int r = 1; r <= rows; ++r)
            t.setCell(r, C_Import, yesNo(on));
    });
}

void TFImportEDEFile::Btn_Select_AllClick() { setAllImport(true); }

void TFImportEDEFile::Btn_Unselect_AllClick() { setAllImport(false); }

void TFImportEDEFile::Btn_OKClick()
{
    const QString id = E_ID_IP->text();
    // Type 0 needs an IPv4 address. Type 1 needs a station from 0 to 254, so "255" is refused, and
    // so is any text for which numberOrMinus1 gives a value below 0. Any other type accepts with
    // no check. On a refusal the dialog stays open.
    if (App_BACnet_Type == 0 && !MasterAccess::isIPv4(id)) {
        m_services.dialogs->error(this, m_state.text(MasterAccessText::ImportIpAddressError));
        return;
    }
    if (App_BACnet_Type == 1) {
        const qint64 station = MasterAccess::numberOrMinus1(id);
        if (station < 0 || station > 254) {
            m_services.dialogs->error(this, m_state.text(MasterAccessText::ImportSlaveIdRange));
            return;
        }
    }
    accept();
}
