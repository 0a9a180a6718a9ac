/*
 * Builds and runs the communication parameter editor: four collapsible panels in a scroll area,
 * each row a caption with a line edit, check box, combo box or four octet fields. bindControls
 * ties each control to a document element, so fill shows a loaded ParGenDocument through
 * ParGen::elementText and values reads the controls back through ParGen::setElementText. exec
 * loads the file first and does not open on a load error. While the program sets values itself,
 * m_filling keeps On_Change quiet; otherwise changes to band, data rate, activation, BACnet type
 * and DHCP rearrange rows and recompute the payload. OK checks, shows the failing field, and
 * saves.
 */
#include "parameters/ui/UParGen.h"

#include "parameters/LoRaBands.h"
#include "parameters/ParGenCheck.h"
#include "parameters/ParameterGroups.h"
#include "parameters/ParameterTexts.h"
#include "parameters/ui/CollapsiblePanel.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "texts/EditorTexts.h"
#include "widgets/DialogButton.h"
#include "widgets/HeaderStrip.h"
#include "widgets/WrappingCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The dialog's fixed width and initial height in pixels; label rows and gated address rows alike
// use CaptionWidth for their caption, so the fields of all rows start at the same x.
constexpr int FormWidth = 460;
constexpr int FormHeight = 700;
constexpr int CaptionWidth = 158;
constexpr int NumberWidth = 80;
constexpr int OctetWidth = 40;

// Either letter case passes here; every hex field's validator turns letters to upper case.
bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// Control keys and the space always pass; keys without a printable character
// (Delete, arrows) never reach the filter as characters.
bool passesHexFilter(const QString& typed)
{
    // Each character of the typed text is checked, since one key press may bring several.
    // Characters with code 32 or below, and any that are not printable, pass. Example: "g" is
    // printable and no hex digit, so the whole key press is refused.
    for (const QChar c : typed) {
        if (c.unicode() > 32 && c.isPrint() && !isHexDigit(c))
            return false;
    }
    return true;
}

// findText gives -1 for a text not in the list, which clears the selection; fill then falls back
// to the first data rate.
void selectText(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }

} // namespace

// Typed input: letter case forced, and no growth beyond the field's limit.
// A longer text that came from the document is shown whole and may shrink;
// it is never cut behind the user's back.
class TFParGen::FieldValidator : public QValidator {
public:
    // Parented to the field, so Qt deletes it along with the field; a maxLength of 0 means no
    // length limit, only letter case.
    FieldValidator(QLineEdit* field, int maxLength, Case letterCase)
        : QValidator(field)
        , m_maxLength(maxLength)
        , m_case(letterCase)
    {
    }
    // Used by validate for typed text and by setFieldText for stored text, so both end up in the
    // same case.
    QString withCase(const QString& text) const
    {
        switch (m_case) {
        case Case::Upper:
            return text.toUpper();
        case Case::Lower:
            return text.toLower();
        case Case::AsTyped:
            break;
        }
        return text;
    }
    // Called before the program puts a stored text into the field.
    void allowStoredText(const QString& text) { m_longest = text.size(); }
    // Rewrites the input in place with its case, then allows at most the larger of maxLength and
    // m_longest. m_longest only shrinks with the text, so a long stored text may be cut but never
    // grow back. Example: maxLength 15 and a stored text of 20 characters: 21 is refused, trimming
    // to 18 makes 18 the new ceiling, and once the text is below 15 the limit is 15 again.
    State validate(QString& input, int&) const override
    {
        input = withCase(input);
        if (m_maxLength > 0) {
            if (input.size() > std::max<qsizetype>(m_maxLength, m_longest))
                return Invalid;
            m_longest = std::min(m_longest, input.size());
        }
        return Acceptable;
    }

private:
    int m_maxLength;
    Case m_case;
    // Length of the stored text still tolerated, zero until allowStoredText is called; mutable
    // because validate is const.
    mutable qsizetype m_longest = 0;
};

// Every control is built before bindControls, which needs their pointers; size, visibility and
// texts follow, and m_opened is taken last.
TFParGen::TFParGen(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFParGen"));
    // A title bar with only a close button: no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_header = new HeaderStrip(this);

    // The panels scroll vertically inside CPG; widgetResizable makes the stack follow the
    // viewport's width, and with no horizontal bar the fixed-width form never scrolls sideways.
    CPG = new QScrollArea(this);
    CPG->setObjectName(QStringLiteral("CPG"));
    CPG->setWidgetResizable(true);
    CPG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CPG->setFrameShape(QFrame::NoFrame);
    CPG->setFocusPolicy(Qt::NoFocus);
    auto* stack = new QWidget;
    stack->setObjectName(QStringLiteral("CPG_Panels"));
    auto* panels = new QVBoxLayout(stack);
    panels->setContentsMargins(8, 8, 8, 8);
    panels->setSpacing(8);

    // Panel 1: the device's Ethernet connection.
    CP_Ethernet_Connection = new CollapsiblePanel(QStringLiteral("CP_Ethernet_Connection"), stack);
    E_EthConn_Device_Name = lineEdit(QStringLiteral("E_EthConn_Device_Name"), 31);
    captionRow(
        CP_Ethernet_Connection, ParameterText::HostName, E_EthConn_Device_Name, ParameterText::HostNameHint);
    CB_EthConn_En_DHCP_Cable = checkBox(QStringLiteral("CB_EthConn_En_DHCP_Cable"));
    checkRow(CP_Ethernet_Connection, CB_EthConn_En_DHCP_Cable, ParameterText::DhcpCable,
        ParameterText::DhcpCableHint);
    CB_EthConn_En_DHCP_WiFi = checkBox(QStringLiteral("CB_EthConn_En_DHCP_WiFi"));
    checkRow(CP_Ethernet_Connection, CB_EthConn_En_DHCP_WiFi, ParameterText::DhcpWifi,
        ParameterText::DhcpWifiHint);
    CB_EthConn_Enable_DNS = checkBox(QStringLiteral("CB_EthConn_Enable_DNS"));
    checkRow(CP_Ethernet_Connection, CB_EthConn_Enable_DNS, ParameterText::EnableDns,
        ParameterText::EnableDnsHint);
    octetRow(CP_Ethernet_Connection, ParameterText::PrimaryDns, E_EthConn_Pri_DNS_IP,
        QStringLiteral("E_EthConn_Pri_DNS_IP"), ParameterText::PrimaryDnsOctet1Hint);
    octetRow(CP_Ethernet_Connection, ParameterText::SecondaryDns, E_EthConn_Sec_DNS_IP,
        QStringLiteral("E_EthConn_Sec_DNS_IP"), ParameterText::SecondaryDnsOctet1Hint);
    // The first dot sequence: "." in the fourth primary DNS octet moves on to the first secondary
    // DNS octet.
    m_dotSequences.push_back({ E_EthConn_Pri_DNS_IP[0], E_EthConn_Pri_DNS_IP[1], E_EthConn_Pri_DNS_IP[2],
        E_EthConn_Pri_DNS_IP[3], E_EthConn_Sec_DNS_IP[0], E_EthConn_Sec_DNS_IP[1], E_EthConn_Sec_DNS_IP[2],
        E_EthConn_Sec_DNS_IP[3] });

    // Panel 2: LoRaWAN.
    CP_LoRa = new CollapsiblePanel(QStringLiteral("CP_LoRa"), stack);
    CB_LoRa_RF_Band = comboBox(QStringLiteral("CB_LoRa_RF_Band"), LoRaBands::bandNames());
    captionRow(CP_LoRa, ParameterText::RfBand, CB_LoRa_RF_Band, ParameterText::RfBandHint);
    CB_LoRa_FrequencySubBand = comboBox(QStringLiteral("CB_LoRa_FrequencySubBand"), LoRaBands::subBands());
    m_rowSubBand = captionRow(CP_LoRa, ParameterText::FrequencySubBand, CB_LoRa_FrequencySubBand,
        ParameterText::FrequencySubBandHint);
    CB_LoRa_Network_Type = comboBox(QStringLiteral("CB_LoRa_Network_Type"), LoRaBands::networkTypes());
    captionRow(CP_LoRa, ParameterText::NetworkType, CB_LoRa_Network_Type, ParameterText::NetworkTypeHint);
    CB_LoRa_Adaptive_DataRate = checkBox(QStringLiteral("CB_LoRa_Adaptive_DataRate"));
    checkRow(CP_LoRa, CB_LoRa_Adaptive_DataRate, ParameterText::AdaptiveDataRate,
        ParameterText::AdaptiveDataRateHint);
    // Empty at first: Change_LoRa_DataRate fills it from the chosen band's text.
    CB_LoRa_DataRate = comboBox(QStringLiteral("CB_LoRa_DataRate"), {});
    captionRow(CP_LoRa, ParameterText::DataRate, CB_LoRa_DataRate, ParameterText::DataRateHint);
    CB_LoRa_Transmission_Type
        = comboBox(QStringLiteral("CB_LoRa_Transmission_Type"), LoRaBands::transmissionTypes());
    captionRow(CP_LoRa, ParameterText::TransmissionType, CB_LoRa_Transmission_Type,
        ParameterText::TransmissionTypeHint);
    // Case::Upper without a length limit still gets a validator. The field is read-only and takes
    // no focus; only Set_Max_Payload_Size fills it, and its Base colour is set to the window
    // colour.
    E_LoRa_Payload_Size = lineEdit(QStringLiteral("E_LoRa_Payload_Size"), 0, Case::Upper);
    E_LoRa_Payload_Size->setReadOnly(true);
    E_LoRa_Payload_Size->setFocusPolicy(Qt::NoFocus);
    QPalette readOnly = E_LoRa_Payload_Size->palette();
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Window));
    E_LoRa_Payload_Size->setPalette(readOnly);
    // The maximum width must be set before captionRow, which reads it to keep the field narrow and
    // add a stretch after it.
    E_LoRa_Payload_Size->setMaximumWidth(NumberWidth);
    captionRow(
        CP_LoRa, ParameterText::MaxPayloadSize, E_LoRa_Payload_Size, ParameterText::MaxPayloadSizeHint);
    // The limits count hex characters: 16 for the JoinEUI, 8 for the device address and 32 for
    // each key.
    E_LoRa_JoinEUI = lineEdit(QStringLiteral("E_LoRa_JoinEUI"), 16, Case::Upper);
    captionRow(CP_LoRa, ParameterText::JoinEui, E_LoRa_JoinEUI, ParameterText::JoinEuiHint);
    CB_LoRa_Activation_Method
        = comboBox(QStringLiteral("CB_LoRa_Activation_Method"), LoRaBands::activationMethods());
    captionRow(CP_LoRa, ParameterText::ActivationMethod, CB_LoRa_Activation_Method,
        ParameterText::ActivationMethodHint);
    E_LoRa_Device_Address = lineEdit(QStringLiteral("E_LoRa_Device_Address"), 8, Case::Upper);
    // The rows kept in m_row members are shown or hidden by RePosition_Object_LoRa, according to
    // the band and the activation method.
    m_rowDeviceAddress = captionRow(
        CP_LoRa, ParameterText::DeviceAddress, E_LoRa_Device_Address, ParameterText::DeviceAddressHint);
    E_LoRa_Network_Session_Key = lineEdit(QStringLiteral("E_LoRa_Network_Session_Key"), 32, Case::Upper);
    m_rowNetworkSessionKey = captionRow(CP_LoRa, ParameterText::NetworkSessionKey, E_LoRa_Network_Session_Key,
        ParameterText::NetworkSessionKeyHint);
    E_LoRa_Application_Session_Key
        = lineEdit(QStringLiteral("E_LoRa_Application_Session_Key"), 32, Case::Upper);
    m_rowApplicationSessionKey = captionRow(CP_LoRa, ParameterText::ApplicationSessionKey,
        E_LoRa_Application_Session_Key, ParameterText::ApplicationSessionKeyHint);
    E_LoRa_Application_Key = lineEdit(QStringLiteral("E_LoRa_Application_Key"), 32, Case::Upper);
    m_rowApplicationKey = captionRow(
        CP_LoRa, ParameterText::ApplicationKey, E_LoRa_Application_Key, ParameterText::ApplicationKeyHint);
    CB_LoRa_FPort = comboBox(QStringLiteral("CB_LoRa_FPort"), LoRaBands::portFields());
    captionRow(CP_LoRa, ParameterText::PortField, CB_LoRa_FPort, ParameterText::PortFieldHint);
    E_LoRa_LNCHECK = lineEdit(QStringLiteral("E_LoRa_LNCHECK"), 0, Case::Upper);
    E_LoRa_LNCHECK->setMaximumWidth(NumberWidth);
    captionRow(CP_LoRa, ParameterText::LnCheck, E_LoRa_LNCHECK, ParameterText::LnCheckHint);
    // These fields refuse non-hex characters in eventFilter; the payload and LNCHECK fields are on
    // the list too, so only digits and A to F can be typed there.
    m_hexFields = { E_LoRa_JoinEUI, E_LoRa_Device_Address, E_LoRa_Network_Session_Key,
        E_LoRa_Application_Session_Key, E_LoRa_Application_Key, E_LoRa_Payload_Size, E_LoRa_LNCHECK };
    for (QLineEdit* field : std::as_const(m_hexFields))
        field->installEventFilter(this);
    // The system's fixed-pitch font for the keys and addresses, so their hex characters line up in
    // columns.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QLineEdit* key : { E_LoRa_JoinEUI, E_LoRa_Device_Address, E_LoRa_Network_Session_Key,
             E_LoRa_Application_Session_Key, E_LoRa_Application_Key })
        key->setFont(fixed);

    // Panel 3: BACnet slave, either the BACnet/IP rows or the MS/TP rows.
    CP_BACnet_Slave = new CollapsiblePanel(QStringLiteral("CP_BACnet_Slave"), stack);
    // The list's first position is BACnet/IP (ParGen::isBACnetIP); this index decides which of
    // m_bacnetIPRows and m_msTpRows is visible.
    CB_BACnet_Slave_Type = comboBox(QStringLiteral("CB_BACnet_Slave_Type"), ParGen::bacnetTypes());
    captionRow(
        CP_BACnet_Slave, ParameterText::BACnetType, CB_BACnet_Slave_Type, ParameterText::BACnetTypeHint);
    // Rows collected here are shown together only for BACnet/IP; m_msTpRows below is shown in the
    // opposite case.
    m_bacnetIPRows << octetRow(CP_BACnet_Slave, ParameterText::BACnetIp, E_BACnet_IP_Slave_IP,
        QStringLiteral("E_BACnet_IP_Slave_IP"), ParameterText::BACnetIpOctet1Hint)
                   << octetRow(CP_BACnet_Slave, ParameterText::BACnetSubnetMask, E_BACnet_IP_Slave_SM,
                          QStringLiteral("E_BACnet_IP_Slave_SM"), ParameterText::BACnetSubnetMaskOctet1Hint);
    // The gateway's tick box is created first because octetRow uses it as the row's caption.
    CB_BACnet_IP_Slave_GAT = checkBox(QStringLiteral("CB_BACnet_IP_Slave_GAT"));
    m_bacnetIPRows << octetRow(CP_BACnet_Slave, ParameterText::BACnetGateway, E_BACnet_IP_Slave_GAT,
        QStringLiteral("E_BACnet_IP_Slave_GAT"), ParameterText::BACnetGatewayOctet1Hint,
        CB_BACnet_IP_Slave_GAT, ParameterText::BACnetGatewayEnableHint);
    E_BACnet_IP_Slave_Port = lineEdit(QStringLiteral("E_BACnet_IP_Slave_Port"));
    E_BACnet_IP_Slave_Port->setMaximumWidth(NumberWidth);
    m_bacnetIPRows << captionRow(
        CP_BACnet_Slave, ParameterText::BACnetPort, E_BACnet_IP_Slave_Port, ParameterText::BACnetPortHint);
    // Device names are limited to 15 typed characters and forced to lower case.
    E_BACnet_IP_Slave_Device_Name
        = lineEdit(QStringLiteral("E_BACnet_IP_Slave_Device_Name"), 15, Case::Lower);
    m_bacnetIPRows << captionRow(CP_BACnet_Slave, ParameterText::BACnetIpDeviceName,
        E_BACnet_IP_Slave_Device_Name, ParameterText::BACnetIpDeviceNameHint);
    E_BACnet_IP_Slave_Device_Identifier = lineEdit(QStringLiteral("E_BACnet_IP_Slave_Device_Identifier"));
    E_BACnet_IP_Slave_Device_Identifier->setMaximumWidth(NumberWidth);
    m_bacnetIPRows << captionRow(CP_BACnet_Slave, ParameterText::BACnetDeviceIdentifier,
        E_BACnet_IP_Slave_Device_Identifier, ParameterText::BACnetDeviceIdentifierHint);

    CB_BACnet_MSTP_Slave_Baudrate
        = comboBox(QStringLiteral("CB_BACnet_MSTP_Slave_Baudrate"), ParGen::baudRates());
    m_msTpRows << captionRow(CP_BACnet_Slave, ParameterText::MstpBaudrate, CB_BACnet_MSTP_Slave_Baudrate,
        ParameterText::MstpBaudrateHint);
    CB_BACnet_MSTP_Slave_Parity = comboBox(QStringLiteral("CB_BACnet_MSTP_Slave_Parity"), ParGen::parities());
    m_msTpRows << captionRow(CP_BACnet_Slave, ParameterText::MstpParity, CB_BACnet_MSTP_Slave_Parity,
        ParameterText::MstpParityHint);
    E_BACnet_MSTP_Slave_Device_Name
        = lineEdit(QStringLiteral("E_BACnet_MSTP_Slave_Device_Name"), 15, Case::Lower);
    m_msTpRows << captionRow(CP_BACnet_Slave, ParameterText::MstpDeviceName, E_BACnet_MSTP_Slave_Device_Name,
        ParameterText::MstpDeviceNameHint);
    E_BACnet_MSTP_Slave_MAC_Address = lineEdit(QStringLiteral("E_BACnet_MSTP_Slave_MAC_Address"));
    E_BACnet_MSTP_Slave_MAC_Address->setMaximumWidth(NumberWidth);
    m_msTpRows << captionRow(CP_BACnet_Slave, ParameterText::MstpMacAddress, E_BACnet_MSTP_Slave_MAC_Address,
        ParameterText::MstpMacAddressHint);
    E_BACnet_MSTP_Slave_Max_Master = lineEdit(QStringLiteral("E_BACnet_MSTP_Slave_Max_Master"));
    E_BACnet_MSTP_Slave_Max_Master->setMaximumWidth(NumberWidth);
    m_msTpRows << captionRow(CP_BACnet_Slave, ParameterText::MstpMaxMaster, E_BACnet_MSTP_Slave_Max_Master,
        ParameterText::MstpMaxMasterHint);
    E_BACnet_MSTP_Slave_Max_Info_Frame = lineEdit(QStringLiteral("E_BACnet_MSTP_Slave_Max_Info_Frame"));
    E_BACnet_MSTP_Slave_Max_Info_Frame->setMaximumWidth(NumberWidth);
    m_msTpRows << captionRow(CP_BACnet_Slave, ParameterText::MstpMaxInfoFrame,
        E_BACnet_MSTP_Slave_Max_Info_Frame, ParameterText::MstpMaxInfoFrameHint);
    E_BACnet_MSTP_Slave_Device_Instance = lineEdit(QStringLiteral("E_BACnet_MSTP_Slave_Device_Instance"));
    E_BACnet_MSTP_Slave_Device_Instance->setMaximumWidth(NumberWidth);
    m_msTpRows << captionRow(CP_BACnet_Slave, ParameterText::MstpDeviceInstance,
        E_BACnet_MSTP_Slave_Device_Instance, ParameterText::MstpDeviceInstanceHint);
    E_BACnet_MSTP_Slave_Network = lineEdit(QStringLiteral("E_BACnet_MSTP_Slave_Network"));
    E_BACnet_MSTP_Slave_Network->setMaximumWidth(NumberWidth);
    m_msTpRows << captionRow(CP_BACnet_Slave, ParameterText::MstpNetwork, E_BACnet_MSTP_Slave_Network,
        ParameterText::MstpNetworkHint);
    // This row is in neither BACnet row list, so it stays visible for both types.
    CB_BACnet_Slave_Desc_32_Chars = checkBox(QStringLiteral("CB_BACnet_Slave_Desc_32_Chars"));
    checkRow(CP_BACnet_Slave, CB_BACnet_Slave_Desc_32_Chars, ParameterText::Description32,
        ParameterText::Description32Hint);

    // Panel 4: the Ethernet side, only in use with BACnet MS/TP.
    CP_Ethernet = new CollapsiblePanel(QStringLiteral("CP_Ethernet"), stack);
    octetRow(CP_Ethernet, ParameterText::EthernetIp, E_Ethernet_IP, QStringLiteral("E_Ethernet_IP"),
        ParameterText::EthernetIpOctet1Hint);
    octetRow(CP_Ethernet, ParameterText::EthernetSubnetMask, E_Ethernet_SM, QStringLiteral("E_Ethernet_SM"),
        ParameterText::EthernetSubnetMaskOctet1Hint);
    CB_Ethernet_En_GAT = checkBox(QStringLiteral("CB_Ethernet_En_GAT"));
    octetRow(CP_Ethernet, ParameterText::EthernetGateway, E_Ethernet_GAT, QStringLiteral("E_Ethernet_GAT"),
        ParameterText::EthernetGatewayOctet1Hint, CB_Ethernet_En_GAT,
        ParameterText::EthernetGatewayEnableHint);
    // The Ethernet addresses form a second dot sequence of twelve fields. The BACnet/IP octets
    // join no sequence, so there "." is swallowed and focus does not move.
    m_dotSequences.push_back({ E_Ethernet_IP[0], E_Ethernet_IP[1], E_Ethernet_IP[2], E_Ethernet_IP[3],
        E_Ethernet_SM[0], E_Ethernet_SM[1], E_Ethernet_SM[2], E_Ethernet_SM[3], E_Ethernet_GAT[0],
        E_Ethernet_GAT[1], E_Ethernet_GAT[2], E_Ethernet_GAT[3] });

    // This panel order is the one Set_Lang uses to number the headings through groupHeading.
    for (CollapsiblePanel* panel : { CP_Ethernet_Connection, CP_LoRa, CP_BACnet_Slave, CP_Ethernet })
        panels->addWidget(panel);
    // The stretch keeps the panels at the top when the stack is shorter than the viewport, for
    // example with panels folded.
    panels->addStretch(1);
    CPG->setWidget(stack);

    Btn_OK = makeButton("Btn_OK", this, 0);
    Btn_Cancel = makeButton("Btn_Cancel", this, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 8, 12, 10);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    // Only the scroll area takes extra height, so the header and the buttons keep their own
    // height.
    layout->addWidget(CPG, 1);
    layout->addLayout(buttons);

    connect(Btn_OK, &QPushButton::clicked, this, &TFParGen::Btn_OKClick);
    // Cancel reaches the reject override below, since a pointer to a virtual member function
    // dispatches virtually.
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Must come after every control it names has been created.
    bindControls();

    // Creation: the client area, the panels in order, the layout, the texts.
    // The width is fixed; only the height follows the user.
    setFixedWidth(FormWidth);
    setMinimumHeight(300);
    resize(FormWidth, FormHeight);
    // Hidden here, then shown again by Order_TAB_Panels, which keeps the Ethernet panel hidden for
    // BACnet/IP.
    CP_Ethernet_Connection->hide();
    CP_LoRa->hide();
    CP_BACnet_Slave->hide();
    CP_Ethernet->hide();
    Order_TAB_Panels();
    Move_GroupBoxs();
    Set_Lang();
    // Baseline for reject until FormShow takes it again after loading.
    m_opened = values();
}

// Each caption label is recorded with its text number so Set_Lang can set its text again after a
// language switch; word wrap lets a long caption take two lines within the fixed width.
QLabel* TFParGen::caption(int text)
{
    auto* label = new QLabel;
    label->setFixedWidth(CaptionWidth);
    label->setWordWrap(true);
    m_captions.emplace_back(label, text);
    return label;
}

// A field gets a validator only when there is a limit or a case to force; m_validators lets
// setFieldText find it. With maxLength 0 and AsTyped the field has none, and setFieldText sets its
// text directly.
QLineEdit* TFParGen::lineEdit(const QString& name, int maxLength, Case letterCase)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    if (maxLength > 0 || letterCase != Case::AsTyped) {
        m_validators.insert(field, new FieldValidator(field, maxLength, letterCase));
        field->setValidator(m_validators.value(field));
    }
    return field;
}

QComboBox* TFParGen::comboBox(const QString& name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItems(items);
    // The size hint rests on 8 characters rather than the longest item, so long items such as data
    // rates do not widen the row.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    // The wheel scrolls the panel group, not the list under the pointer.
    box->setFocusPolicy(Qt::StrongFocus);
    // The filter turns a wheel event over any combo box into panel scrolling (eventFilter).
    box->installEventFilter(this);
    // Every index change, including the program's own, reaches On_Change, which ignores it while
    // m_filling is set.
    connect(box, &QComboBox::currentIndexChanged, this, [this, box] { On_Change(box); });
    return box;
}

// Every toggle goes to On_Change; the box's caption is set later by checkRow or octetRow.
QCheckBox* TFParGen::checkBox(const QString& name)
{
    auto* box = new WrappingCheckBox;
    box->setObjectName(name);
    connect(box, &QCheckBox::toggled, this, [this, box] { On_Change(box); });
    return box;
}

// The row widget is parented to the panel body, the label is the field's buddy, and the hint
// number is stored for Set_Lang's tooltips. The row is returned so callers can show or hide it as
// a whole.
QWidget* TFParGen::captionRow(CollapsiblePanel* panel, int captionText, QWidget* field, int hintText)
{
    auto* row = new QWidget(panel->body());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* label = caption(captionText);
    label->setBuddy(field);
    layout->addWidget(label);
    // Short numbers get a short field, left-aligned with the wide ones.
    const bool narrow = field->maximumWidth() < QWIDGETSIZE_MAX;
    layout->addWidget(field, narrow ? 0 : 1);
    if (narrow)
        layout->addStretch(1);
    m_hints.emplace_back(field, hintText);
    panel->addRow(row);
    return row;
}

QWidget* TFParGen::checkRow(CollapsiblePanel* panel, QCheckBox* box, int captionText, int hintText)
{
    // The caption is the box's own text, so clicking it ticks the box.
    auto* row = new QWidget(panel->body());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 lets a long caption wrap within the row.
    layout->addWidget(box, 1);
    m_captions.emplace_back(box, captionText);
    m_hints.emplace_back(box, hintText);
    panel->addRow(row);
    return row;
}

// Creates four line edits named name plus 1 to 4 and stores them through octets. Each octet's hint
// is firstHint + i, so the four hint texts must be consecutive numbers. Example: "E_Ethernet_IP"
// gives E_Ethernet_IP1 to E_Ethernet_IP4.
QWidget* TFParGen::octetRow(CollapsiblePanel* panel, int captionText, QLineEdit* (&octets)[4],
    const QString& name, int firstHint, QCheckBox* gate, int gateHint)
{
    auto* row = new QWidget(panel->body());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // A gateway row's caption is its check box, so the octets of every row line up.
    QLabel* label = nullptr;
    if (gate) {
        gate->setFixedWidth(CaptionWidth);
        // The gate box is captioned and hinted like a label; gateHint is its own tooltip, while
        // firstHint and the following numbers belong to the octets.
        m_captions.emplace_back(gate, captionText);
        m_hints.emplace_back(gate, gateHint);
        layout->addWidget(gate);
    } else {
        label = caption(captionText);
        layout->addWidget(label);
    }
    auto* address = new QHBoxLayout;
    address->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        octets[i] = lineEdit(name + QString::number(i + 1));
        octets[i]->setFixedWidth(OctetWidth);
        octets[i]->setAlignment(Qt::AlignRight);
        // Each octet is filtered so that "." can be handled, and it is listed in m_octets for
        // eventFilter.
        octets[i]->installEventFilter(this);
        m_octets.append(octets[i]);
        m_hints.emplace_back(octets[i], firstHint + i);
        // The dots are plain labels between the octets; a typed "." is handled by KeyPress.
        if (i > 0)
            address->addWidget(new QLabel(QStringLiteral(".")));
        address->addWidget(octets[i]);
    }
    address->addStretch(1);
    layout->addLayout(address, 1);
    // A gated row has no label, so only label rows get a buddy.
    if (label)
        label->setBuddy(octets[0]);
    panel->addRow(row);
    return row;
}

// Sets every text from the current language, so it can run again after a language switch: window,
// header, buttons, each recorded caption and tooltip, and the panel headings.
void TFParGen::Set_Lang()
{
    setWindowTitle(m_state.text(ParameterText::WindowTitle));
    m_header->L_SW_Desc->setText(m_state.text(ParameterText::Heading));
    Btn_OK->setText(m_state.text(ParameterText::Ok));
    Btn_OK->setToolTip(m_state.text(ParameterText::OkHint));
    Btn_Cancel->setText(m_state.text(ParameterText::Cancel));
    Btn_Cancel->setToolTip(m_state.text(ParameterText::CancelHint));
    // A caption widget is either a QLabel or a check box; WrappingCheckBox is a QCheckBox, so the
    // second cast covers the check rows and the gate boxes.
    for (const auto& [widget, text] : m_captions) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(m_state.text(text));
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            box->setText(m_state.text(text));
    }
    for (const auto& [widget, text] : m_hints)
        widget->setToolTip(m_state.text(text));
    // The headings follow the language too, so a language switch leaves no
    // panel in the old language. The panels stand in the order of the
    // parameter groups, which give their headings.
    int position = 0;
    // Positions 0 to 3 give the headings "1." to "4." from the group table.
    for (CollapsiblePanel* panel : { CP_Ethernet_Connection, CP_LoRa, CP_BACnet_Slave, CP_Ethernet })
        panel->setHeading(ParGen::groupHeading(position++, m_state.Lang_Table));
}

// Shows the three panels that are always in use, and the Ethernet panel only for MS/TP; a type
// index of -1 counts as MS/TP.
void TFParGen::Order_TAB_Panels()
{
    CP_Ethernet_Connection->show();
    CP_LoRa->show();
    CP_BACnet_Slave->show();
    CP_Ethernet->setVisible(!ParGen::isBACnetIP(CB_BACnet_Slave_Type->currentIndex()));
}

// Applies every visibility and enabling that depends on the controls' current state; each step
// reads only current states, so calling it again changes nothing.
void TFParGen::Move_GroupBoxs()
{
    RePosition_Object_Ethernet_Connection();
    RePosition_Object_LoRa();
    RePosition_Object_BACnet_Slave();
    RePosition_Object_Ethernet();
    CP_Ethernet->setVisible(!ParGen::isBACnetIP(CB_BACnet_Slave_Type->currentIndex()));
}

// fill also clears this tick, so a stored "1" is never shown and values writes it back as "0".
void TFParGen::RePosition_Object_Ethernet_Connection()
{
    // This model has no Wi-Fi.
    CB_EthConn_En_DHCP_WiFi->setEnabled(false);
}

// The sub-band row follows the band's position; the ABP rows (device address and both session
// keys) and the application key row follow the activation method's position, each as LoRaBands
// decides.
void TFParGen::RePosition_Object_LoRa()
{
    m_rowSubBand->setVisible(LoRaBands::subBandShown(CB_LoRa_RF_Band->currentIndex()));
    const int activation = CB_LoRa_Activation_Method->currentIndex();
    const bool abp = LoRaBands::abpFieldsShown(activation);
    m_rowDeviceAddress->setVisible(abp);
    m_rowNetworkSessionKey->setVisible(abp);
    m_rowApplicationSessionKey->setVisible(abp);
    m_rowApplicationKey->setVisible(LoRaBands::applicationKeyShown(activation));
}

// Either the BACnet/IP rows or the MS/TP rows are visible, never both.
void TFParGen::RePosition_Object_BACnet_Slave()
{
    const bool ip = ParGen::isBACnetIP(CB_BACnet_Slave_Type->currentIndex());
    for (QWidget* row : std::as_const(m_bacnetIPRows))
        row->setVisible(ip);
    for (QWidget* row : std::as_const(m_msTpRows))
        row->setVisible(!ip);
    // With DHCP the address comes from the server; the values stay and are saved.
    const bool dhcp = CB_EthConn_En_DHCP_Cable->isChecked();
    for (int i = 0; i < 4; ++i) {
        E_BACnet_IP_Slave_IP[i]->setEnabled(!dhcp);
        E_BACnet_IP_Slave_SM[i]->setEnabled(!dhcp);
        E_BACnet_IP_Slave_GAT[i]->setEnabled(!dhcp);
    }
}

// With cable DHCP on, the Ethernet octets and the gateway tick are disabled; values still reads
// them and they are saved.
void TFParGen::RePosition_Object_Ethernet()
{
    const bool dhcp = CB_EthConn_En_DHCP_Cable->isChecked();
    for (int i = 0; i < 4; ++i) {
        E_Ethernet_IP[i]->setEnabled(!dhcp);
        E_Ethernet_SM[i]->setEnabled(!dhcp);
        E_Ethernet_GAT[i]->setEnabled(!dhcp);
    }
    CB_Ethernet_En_GAT->setEnabled(!dhcp);
}

// Acts only on the user's changes. Band: a new data-rate list, a new payload and a new layout.
// Data rate: a new payload. Activation method, BACnet type or either DHCP tick: a new layout.
// Other controls need nothing.
void TFParGen::On_Change(QObject* sender)
{
    // Filling the fields from the document is not the user's doing.
    if (m_filling)
        return;
    // The payload depends on the data rate the new list selects, so the list must be rebuilt
    // first.
    if (sender == CB_LoRa_RF_Band) {
        Change_LoRa_DataRate();
        Set_Max_Payload_Size();
        Move_GroupBoxs();
    } else if (sender == CB_LoRa_DataRate) {
        Set_Max_Payload_Size();
    } else if (sender == CB_LoRa_Activation_Method || sender == CB_BACnet_Slave_Type
        || sender == CB_EthConn_En_DHCP_Cable || sender == CB_EthConn_En_DHCP_WiFi) {
        Move_GroupBoxs();
    }
}

// Saves and restores m_filling instead of clearing it, so a call from fill keeps fill's guard on.
// Clearing and refilling the list emits index changes that must not reach On_Change. The band's
// first rate is selected; an empty list leaves none.
void TFParGen::Change_LoRa_DataRate()
{
    const bool filling = m_filling;
    m_filling = true;
    CB_LoRa_DataRate->clear();
    CB_LoRa_DataRate->addItems(LoRaBands::dataRateItems(CB_LoRa_RF_Band->currentText()));
    CB_LoRa_DataRate->setCurrentIndex(CB_LoRa_DataRate->count() > 0 ? 0 : -1);
    m_filling = filling;
}

int TFParGen::Find_Max_PayLoad() const
{
    return LoRaBands::Find_Max_PayLoad(CB_LoRa_RF_Band->currentText(), CB_LoRa_DataRate->currentText());
}

void TFParGen::Set_Max_Payload_Size()
{
    // Goes through setFieldText like a stored text, so the validator's bookkeeping and letter case
    // apply.
    setFieldText(E_LoRa_Payload_Size, QString::number(Find_Max_PayLoad()));
}

// The program's way of putting text into a line edit. The validator is told first, so a stored
// text longer than the limit stays editable, and the text gets the field's case. Example: a stored
// key "ab12" shows as "AB12".
void TFParGen::setFieldText(QLineEdit* field, const QString& text)
{
    FieldValidator* validator = m_validators.value(field);
    if (!validator) {
        field->setText(text);
        return;
    }
    validator->allowStoredText(text);
    field->setText(validator->withCase(text));
}

// Three cases; everything else passes on. A wheel over any combo box scrolls the panels and is
// consumed. "." in an octet field goes to KeyPress, which consumes it. A key whose text is not hex
// in a hex field is consumed, so the field never sees it.
bool TFParGen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched)) {
        FormMouseWheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (field && typed == QLatin1String(".") && m_octets.contains(field))
            return KeyPress(field);
        if (field && m_hexFields.contains(field) && !passesHexFilter(typed))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFParGen::FormMouseWheel(QWheelEvent* event)
{
    // The scroll bar moves by the system's wheel lines per notch, down for a
    // turn towards the user. Other fields pass the wheel on by themselves.
    QCoreApplication::sendEvent(CPG->verticalScrollBar(), event);
}

// Looks for the field in each dot sequence and focuses the next field if it is enabled and visible
// within the dialog. The last field of a sequence keeps focus, as does a field whose next one is
// disabled or hidden. Example: with cable DHCP on, "." in the first Ethernet IP octet stays put
// because the second octet is disabled.
bool TFParGen::KeyPress(QLineEdit* field)
{
    // "." never reaches an octet field: it moves on to the next octet where
    // there is one to go to.
    for (const std::vector<QLineEdit*>& sequence : m_dotSequences) {
        for (size_t i = 0; i + 1 < sequence.size(); ++i) {
            QLineEdit* next = sequence[i + 1];
            if (sequence[i] == field && next->isEnabled() && next->isVisibleTo(this))
                next->setFocus(Qt::TabFocusReason);
        }
    }
    return true;
}

// Loads before showing: on a load error the dialog is never shown and the caller gets Rejected, as
// for a cancel.
int TFParGen::exec()
{
    if (!FormShow())
        return QDialog::Rejected;
    return QDialog::exec();
}

// Fills the controls, scrolls to the top and takes the baseline after fill, so the recomputed
// payload and the cleared Wi-Fi tick do not count as user changes.
bool TFParGen::FormShow()
{
    // A missing file is no error here: load gives the defaults, and the editor shows them.
    const ParGenLoad load = ParGen::load(m_state.parGenPath());
    if (!load.ok()) {
        // A damaged document is never replaced by defaults behind the user's back.
        m_services.dialogs->error(parentWidget(), load.error);
        return false;
    }
    fill(load.document);
    CPG->verticalScrollBar()->setValue(0);
    m_opened = values();
    return true;
}

// Pairs each element name with its control. m_bindings keeps this table's order, which fill relies
// on because LoRa_RF_Band comes before LoRa_DataRate. Each binding carries the element's encoding,
// which decides how a combo box stores its value.
void TFParGen::bindControls()
{
    const std::pair<const char*, QWidget*> controls[] = {
        { "Eth_Conn_Device_Name", E_EthConn_Device_Name },
        { "Eth_Conn_DHCP_Cable", CB_EthConn_En_DHCP_Cable },
        { "Eth_Conn_DHCP_WiFi", CB_EthConn_En_DHCP_WiFi },
        { "Eth_Conn_Enable_DNS", CB_EthConn_Enable_DNS },
        { "Eth_Conn_Primary_DNS1", E_EthConn_Pri_DNS_IP[0] },
        { "Eth_Conn_Primary_DNS2", E_EthConn_Pri_DNS_IP[1] },
        { "Eth_Conn_Primary_DNS3", E_EthConn_Pri_DNS_IP[2] },
        { "Eth_Conn_Primary_DNS4", E_EthConn_Pri_DNS_IP[3] },
        { "Eth_Conn_Secondary_DNS1", E_EthConn_Sec_DNS_IP[0] },
        { "Eth_Conn_Secondary_DNS2", E_EthConn_Sec_DNS_IP[1] },
        { "Eth_Conn_Secondary_DNS3", E_EthConn_Sec_DNS_IP[2] },
        { "Eth_Conn_Secondary_DNS4", E_EthConn_Sec_DNS_IP[3] },
        { "LoRa_RF_Band", CB_LoRa_RF_Band },
        { "LoRa_Network_Type", CB_LoRa_Network_Type },
        { "LoRa_Adaptive_DataRate", CB_LoRa_Adaptive_DataRate },
        { "LoRa_DataRate", CB_LoRa_DataRate },
        { "LoRa_Transmission_Type", CB_LoRa_Transmission_Type },
        { "LoRa_Payload_Size", E_LoRa_Payload_Size },
        { "LoRa_Activation_Method", CB_LoRa_Activation_Method },
        { "LoRa_Device_Address", E_LoRa_Device_Address },
        { "LoRa_JoinEUI", E_LoRa_JoinEUI },
        { "LoRa_Network_Session_Key", E_LoRa_Network_Session_Key },
        { "LoRa_Application_Session_Key", E_LoRa_Application_Session_Key },
        { "LoRa_Application_Key", E_LoRa_Application_Key },
        { "LoRa_FPort", CB_LoRa_FPort },
        { "LoRa_Frequency_SubBand", CB_LoRa_FrequencySubBand },
        { "LoRa_LNCHECK", E_LoRa_LNCHECK },
        { "Ethernet_IP1", E_Ethernet_IP[0] },
        { "Ethernet_IP2", E_Ethernet_IP[1] },
        { "Ethernet_IP3", E_Ethernet_IP[2] },
        { "Ethernet_IP4", E_Ethernet_IP[3] },
        { "Ethernet_SM1", E_Ethernet_SM[0] },
        { "Ethernet_SM2", E_Ethernet_SM[1] },
        { "Ethernet_SM3", E_Ethernet_SM[2] },
        { "Ethernet_SM4", E_Ethernet_SM[3] },
        { "Ethernet_GAT1", E_Ethernet_GAT[0] },
        { "Ethernet_GAT2", E_Ethernet_GAT[1] },
        { "Ethernet_GAT3", E_Ethernet_GAT[2] },
        { "Ethernet_GAT4", E_Ethernet_GAT[3] },
        { "Ethernet_EN_GAT", CB_Ethernet_En_GAT },
        { "BACnet_Type", CB_BACnet_Slave_Type },
        { "BACnet_IP1", E_BACnet_IP_Slave_IP[0] },
        { "BACnet_IP2", E_BACnet_IP_Slave_IP[1] },
        { "BACnet_IP3", E_BACnet_IP_Slave_IP[2] },
        { "BACnet_IP4", E_BACnet_IP_Slave_IP[3] },
        { "BACnet_SM1", E_BACnet_IP_Slave_SM[0] },
        { "BACnet_SM2", E_BACnet_IP_Slave_SM[1] },
        { "BACnet_SM3", E_BACnet_IP_Slave_SM[2] },
        { "BACnet_SM4", E_BACnet_IP_Slave_SM[3] },
        { "BACnet_GAT1", E_BACnet_IP_Slave_GAT[0] },
        { "BACnet_GAT2", E_BACnet_IP_Slave_GAT[1] },
        { "BACnet_GAT3", E_BACnet_IP_Slave_GAT[2] },
        { "BACnet_GAT4", E_BACnet_IP_Slave_GAT[3] },
        { "BACnet_EN_GAT", CB_BACnet_IP_Slave_GAT },
        { "BACnet_PORT", E_BACnet_IP_Slave_Port },
        { "BACnet_NAME_STA", E_BACnet_IP_Slave_Device_Name },
        { "BACnet_DEV_IDE", E_BACnet_IP_Slave_Device_Identifier },
        { "BACnet_Ser_Baudrate", CB_BACnet_MSTP_Slave_Baudrate },
        { "BACnet_Ser_Parity", CB_BACnet_MSTP_Slave_Parity },
        { "BACnet_Ser_ID", E_BACnet_MSTP_Slave_MAC_Address },
        { "BACnet_Ser_NAME_STA", E_BACnet_MSTP_Slave_Device_Name },
        { "BACnet_Ser_Max_Master", E_BACnet_MSTP_Slave_Max_Master },
        { "BACnet_Ser_Max_Info_Frames", E_BACnet_MSTP_Slave_Max_Info_Frame },
        { "BACnet_Ser_DEV_IDE", E_BACnet_MSTP_Slave_Device_Instance },
        { "BACnet_Ser_Network", E_BACnet_MSTP_Slave_Network },
        { "BACnet_Desc_Chars_Limit", CB_BACnet_Slave_Desc_32_Chars },
    };
    for (const auto& [name, control] : controls) {
        // A name that is no element's binds nothing; the wiring test holds this table against the document's.
        if (const ParGen::Element* element = ParGen::element(name))
            m_bindings.push_back({ name, element->encoding, control });
    }
}

// A line edit gets the text through setFieldText; a check box is ticked only by exactly "1"; an
// item-index list is set by position (text that is no number gives -1, no selection); any other
// list is set by matching text.
void TFParGen::showStored(const Binding& b, const QString& text)
{
    if (auto* field = qobject_cast<QLineEdit*>(b.control)) {
        setFieldText(field, text);
    } else if (auto* box = qobject_cast<QCheckBox*>(b.control)) {
        box->setChecked(text == QLatin1String("1"));
    } else if (auto* list = qobject_cast<QComboBox*>(b.control)) {
        if (b.encoding == ParGen::Encoding::ItemIndex)
            list->setCurrentIndex(ParGen::toInt(text, -1));
        else
            selectText(list, text);
    }
}

// The reverse of showStored: the field's text as it is, "1" or "0", a list's position as a number
// (-1 for none), or the list's current text. The last branch takes the control to be a combo box,
// as every bound control is a line edit, check box or combo box.
QString TFParGen::storedText(const Binding& b) const
{
    if (const auto* field = qobject_cast<const QLineEdit*>(b.control))
        return field->text();
    if (const auto* box = qobject_cast<const QCheckBox*>(b.control))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const auto* list = qobject_cast<const QComboBox*>(b.control);
    return b.encoding == ParGen::Encoding::ItemIndex ? QString::number(list->currentIndex())
                                                     : list->currentText();
}

// Shows a whole document with m_filling set, so none of the program's own changes run On_Change;
// layout and payload are brought up to date once at the end.
void TFParGen::fill(const ParGenDocument& d)
{
    m_filling = true;
    for (const Binding& b : m_bindings) {
        showStored(b, ParGen::elementText(d, b.element));
        // The data-rate list belongs to the band, which the document names first.
        if (b.control == CB_LoRa_RF_Band)
            Change_LoRa_DataRate();
    }
    // A stored data rate missing from the band's list leaves no selection, so the first rate is
    // taken instead.
    if (CB_LoRa_DataRate->currentIndex() < 0 && CB_LoRa_DataRate->count() > 0)
        CB_LoRa_DataRate->setCurrentIndex(0);
    // Whatever the document holds, this model has no Wi-Fi DHCP.
    CB_EthConn_En_DHCP_WiFi->setChecked(false);
    m_filling = false;

    Move_GroupBoxs();
    // The stored payload is never shown: it always follows band and data rate.
    Set_Max_Payload_Size();
}

// Starts from the defaults and overwrites every bound element with its control's text. reject
// compares the result with m_opened, Controllo_Dati checks it, and Btn_OKClick saves it.
ParGenDocument TFParGen::values() const
{
    ParGenDocument d;
    for (const Binding& b : m_bindings)
        ParGen::setElementText(d, b.element, storedText(b));
    return d;
}

// Checks the values as they would be saved; on a failure the matching field, if any, is unfolded,
// scrolled into view and focused before the message appears. True means nothing to report.
bool TFParGen::Controllo_Dati()
{
    const std::optional<Failure> failure = ParGen::check(values());
    if (!failure)
        return true;
    // The field is shown before the message, so the user sees what it is about.
    if (QWidget* field = failingField(failure->text))
        showField(field);
    m_services.dialogs->error(this, failure->message(m_state.Lang_Table));
    return false;
}

// Maps a check's text number to the control to show, or null when none matches.
QWidget* TFParGen::failingField(int checkText) const
{
    // ParGen::check words a fault of an address by its first octet's text
    // plus the octet's place.
    const std::pair<int, QLineEdit* const*> addresses[] = {
        { ParameterText::PrimaryDnsOctet1Range, E_EthConn_Pri_DNS_IP },
        { ParameterText::SecondaryDnsOctet1Range, E_EthConn_Sec_DNS_IP },
        { ParameterText::EthernetIpOctet1Range, E_Ethernet_IP },
        { ParameterText::EthernetSubnetMaskOctet1Range, E_Ethernet_SM },
        { ParameterText::EthernetGatewayOctet1Range, E_Ethernet_GAT },
        { ParameterText::BACnetIpOctet1Range, E_BACnet_IP_Slave_IP },
        { ParameterText::BACnetSubnetMaskOctet1Range, E_BACnet_IP_Slave_SM },
        { ParameterText::BACnetGatewayOctet1Range, E_BACnet_IP_Slave_GAT },
    };
    for (const auto& [first, octets] : addresses) {
        // Example: PrimaryDnsOctet1Range + 2 gives the third primary DNS octet,
        // E_EthConn_Pri_DNS_IP[2]; the four texts of each address must be consecutive numbers.
        if (checkText >= first && checkText < first + 4)
            return octets[checkText - first];
    }
    const std::pair<int, QWidget*> fields[] = {
        { ParameterText::RfBandEmpty, CB_LoRa_RF_Band },
        { ParameterText::NetworkTypeEmpty, CB_LoRa_Network_Type },
        { ParameterText::DataRateEmpty, CB_LoRa_DataRate },
        { ParameterText::TransmissionTypeEmpty, CB_LoRa_Transmission_Type },
        // The size follows from band and data rate; the data rate is what to change.
        { ParameterText::PayloadSizeRange, CB_LoRa_DataRate },
        { ParameterText::ActivationMethodEmpty, CB_LoRa_Activation_Method },
        { ParameterText::LnCheckRange, E_LoRa_LNCHECK },
        { ParameterText::BACnetPortRange, E_BACnet_IP_Slave_Port },
        { ParameterText::BACnetIpDeviceNameError, E_BACnet_IP_Slave_Device_Name },
        { ParameterText::BACnetDeviceIdentifierRange, E_BACnet_IP_Slave_Device_Identifier },
        { ParameterText::MstpDeviceNameError, E_BACnet_MSTP_Slave_Device_Name },
        { ParameterText::MstpMacAddressRange, E_BACnet_MSTP_Slave_MAC_Address },
        { ParameterText::MstpMaxMasterRange, E_BACnet_MSTP_Slave_Max_Master },
        { ParameterText::MstpMaxInfoFrameRange, E_BACnet_MSTP_Slave_Max_Info_Frame },
        { ParameterText::MstpDeviceInstanceRange, E_BACnet_MSTP_Slave_Device_Instance },
        { ParameterText::MstpNetworkRange, E_BACnet_MSTP_Slave_Network },
    };
    for (const auto& [text, field] : fields) {
        if (text == checkText)
            return field;
    }
    return nullptr;
}

// Unfolds any folded panel that contains the field, lays out the stack so its new height is known,
// scrolls the field into view and focuses it; a line edit's text is selected so it can be retyped
// at once.
void TFParGen::showField(QWidget* field)
{
    for (CollapsiblePanel* panel : { CP_Ethernet_Connection, CP_LoRa, CP_BACnet_Slave, CP_Ethernet }) {
        if (panel->isAncestorOf(field) && !panel->isExpanded())
            panel->setExpanded(true);
    }
    // The unfolded panel takes its room only once the layout has run.
    CPG->widget()->adjustSize();
    CPG->ensureWidgetVisible(field);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
}

// Runs for Cancel and for Escape. A visible dialog whose values differ from m_opened asks first,
// and answering no keeps it open; a dialog that was never shown closes without asking.
void TFParGen::reject()
{
    // Only a window on screen holds work to lose.
    if (isVisible() && values() != m_opened
        && !m_services.dialogs->questionYesNo(this, m_state.text(EditorText::DiscardChangesQuestion)))
        return;
    QDialog::reject();
}

// Check, then save, then close as accepted; a failed check or save leaves the dialog open with the
// user's values.
void TFParGen::Btn_OKClick()
{
    if (!Controllo_Dati())
        return;
    if (const QString error = ParGen::save(m_state.parGenPath(), values()); !error.isEmpty()) {
        // Nothing was replaced; the user keeps the values and may try again.
        m_services.dialogs->error(this, error);
        return;
    }
    accept();
}
