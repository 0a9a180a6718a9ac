/*
 * A dialog for choosing a BACnet engineering-unit code. The caller fills the code field with
 * presetCode and runs the dialog; showEvent then calls FormShow, which moves the category and unit
 * lists to the unit that code names. Choosing a category refills the unit list through
 * CB_Select_TypeSelect, and the select button copies the chosen unit's code and name into the code
 * field and the bold label. OK and Cancel only accept or reject; the caller reads the code field
 * afterwards.
 */
#include "bacnet/ui/UBACnet_Eng_Unit.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/EngineeringUnits.h"
#include "bacnet/UnitPickerTexts.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "widgets/DialogButton.h"
#include "widgets/HeaderStrip.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

namespace {

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

// The category list is filled once here. The unit list is filled for category 0 at the end, so it
// holds that category's units before the first showing.
TFBACnet_Eng_Unit::TFBACnet_Eng_Unit(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFBACnet_Eng_Unit"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_header = new HeaderStrip(this);
    Label1 = label(this, "Label1");
    E_Selected_EU = new QLineEdit(this);
    E_Selected_EU->setObjectName(QStringLiteral("E_Selected_EU"));
    Label1->setBuddy(E_Selected_EU);
    Label5 = label(this, "Label5");
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    // The unit name can be selected and copied but not edited.
    Label5->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label2 = label(this, "Label2");
    Label2->setFont(bold);
    Label3 = label(this, "Label3");
    CB_Select_Type = new QComboBox(this);
    CB_Select_Type->setObjectName(QStringLiteral("CB_Select_Type"));
    for (const EngineeringUnits::Category& c : EngineeringUnits::categories())
        CB_Select_Type->addItem(QString::fromLatin1(c.name));
    CB_Select_Type->setMaxVisibleItems(24);
    Label3->setBuddy(CB_Select_Type);
    Label4 = label(this, "Label4");
    CB_Select_Unit = new QComboBox(this);
    CB_Select_Unit->setObjectName(QStringLiteral("CB_Select_Unit"));
    CB_Select_Unit->setMaxVisibleItems(20);
    // Wide enough for the longest unit name, so no name is cut.
    CB_Select_Unit->setMinimumContentsLength(36);
    Label4->setBuddy(CB_Select_Unit);
    Btn_Select_Eng_Unit = makeButton("Btn_Select_Eng_Unit", this, 0);
    Btn_OK = makeButton("Btn_OK", this, 0);
    Btn_Cancel = makeButton("Btn_Cancel", this, 0);

    auto* current = new QVBoxLayout;
    current->setSpacing(4);
    current->addWidget(Label1);
    current->addWidget(E_Selected_EU);
    current->addWidget(Label5);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* choose = new QGridLayout;
    choose->setHorizontalSpacing(10);
    choose->setVerticalSpacing(6);
    choose->addWidget(Label3, 0, 0);
    choose->addWidget(CB_Select_Type, 0, 1);
    choose->addWidget(Label4, 1, 0);
    choose->addWidget(CB_Select_Unit, 1, 1);
    choose->setColumnStretch(1, 1);
    auto* selectRow = new QHBoxLayout;
    selectRow->addStretch(1);
    selectRow->addWidget(Btn_Select_Eng_Unit);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 12);
    body->setSpacing(8);
    body->addLayout(current);
    body->addSpacing(4);
    body->addWidget(line);
    body->addWidget(Label2);
    body->addLayout(choose);
    body->addLayout(selectRow);
    body->addSpacing(8);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    layout->addLayout(body);
    // Follows its texts in every language, never cut, never stretched.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only on a user's choice, not on setCurrentIndex, so FormShow has to call
    // CB_Select_TypeSelect itself after moving the category.
    connect(CB_Select_Type, &QComboBox::activated, this, [this] { CB_Select_TypeSelect(); });
    connect(Btn_Select_Eng_Unit, &QPushButton::clicked, this, &TFBACnet_Eng_Unit::Btn_Select_Eng_UnitClick);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(E_Selected_EU, CB_Select_Type);
    setTabOrder(CB_Select_Type, CB_Select_Unit);
    setTabOrder(CB_Select_Unit, Btn_Select_Eng_Unit);
    setTabOrder(Btn_Select_Eng_Unit, Btn_OK);
    setTabOrder(Btn_OK, Btn_Cancel);

    CB_Select_Type->setCurrentIndex(0);
    CB_Select_TypeSelect();
    Set_Lang();
}

void TFBACnet_Eng_Unit::Set_Lang()
{
    setWindowTitle(m_state.text(UnitPickerText::WindowTitle));
    m_header->L_SW_Desc->setText(m_state.text(UnitPickerText::Heading));
    Btn_OK->setText(m_state.text(UnitPickerText::Ok));
    Btn_Cancel->setText(m_state.text(UnitPickerText::Cancel));
    Label1->setText(m_state.text(UnitPickerText::SelectedUnit));
    Label2->setText(m_state.text(UnitPickerText::NewUnit));
    Label3->setText(m_state.text(UnitPickerText::TypeLabel));
    Label4->setText(m_state.text(UnitPickerText::UnitLabel));
    Btn_Select_Eng_Unit->setText(m_state.text(UnitPickerText::SelectButton));
}

QString TFBACnet_Eng_Unit::Desc_Unit(int code) { return EngineeringUnits::Desc_Unit(code); }

// toNumber gets -1 as its fallback, and a number outside the int range also becomes -1, so the
// label then shows the name Desc_Unit gives for -1. Example: "62" shows "-> " followed by the name
// of code 62.
void TFBACnet_Eng_Unit::presetCode(const QString& text)
{
    E_Selected_EU->setText(text);
    const qint64 code = BACnetSlave::toNumber(E_Selected_EU->text(), -1);
    const int asInt = (code < INT_MIN || code > INT_MAX) ? -1 : int(code);
    Label5->setText(QStringLiteral("-> ") + Desc_Unit(asInt));
}

// The category must be set before CB_Select_TypeSelect, which clears and refills the unit list and
// selects its first entry. The unit index must be set only after it; in any other order the first
// unit would replace the one that was found.
void TFBACnet_Eng_Unit::FormShow()
{
    // The lists open at the unit the code field holds; any other text keeps
    // the category of the last opening.
    const auto place = EngineeringUnits::placeOf(BACnetSlave::toNumber(E_Selected_EU->text(), -1));
    if (place)
        CB_Select_Type->setCurrentIndex(place->category);
    CB_Select_TypeSelect();
    if (place)
        CB_Select_Unit->setCurrentIndex(place->unit);
}

void TFBACnet_Eng_Unit::CB_Select_TypeSelect()
{
    CB_Select_Unit->clear();
    const int category = CB_Select_Type->currentIndex();
    const auto cats = EngineeringUnits::categories();
    // An index of -1 (no category) leaves the unit list empty. Entry i of the unit list is
    // codes[i] of the category, the order that Btn_Select_Eng_UnitClick and the unit index from
    // placeOf rely on.
    if (category < 0 || size_t(category) >= cats.size())
        return;
    for (int code : cats[size_t(category)].codes)
        CB_Select_Unit->addItem(Desc_Unit(code));
    CB_Select_Unit->setCurrentIndex(0);
}

void TFBACnet_Eng_Unit::Btn_Select_Eng_UnitClick()
{
    // The field gets code 0 when either list has no valid selection.
    int code = 0;
    const int category = CB_Select_Type->currentIndex();
    const int unit = CB_Select_Unit->currentIndex();
    const auto cats = EngineeringUnits::categories();
    if (category >= 0 && size_t(category) < cats.size() && unit >= 0
        && size_t(unit) < cats[size_t(category)].codes.size())
        code = cats[size_t(category)].codes[size_t(unit)];
    E_Selected_EU->setText(QString::number(code));
    Label5->setText(QStringLiteral("-> ") + Desc_Unit(code));
}

// FormShow runs on every showing, before the base shows the dialog, so the lists match the code
// that presetCode put in.
void TFBACnet_Eng_Unit::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}
