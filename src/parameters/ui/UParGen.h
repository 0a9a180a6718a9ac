#pragma once
#include "parameters/ParGenDocument.h"
#include "widgets/LangWindow.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <utility>
#include <vector>

class CollapsiblePanel;
class HeaderStrip;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWheelEvent;
struct AppState;
struct Services;

// Communication parameters editor: the device's network connection, the
// LoRaWAN radio and activation settings and the BACnet slave side, in four
// folding panels. Every opening reads "ParGen.xml" afresh; OK checks the
// values and rewrites the whole document, Cancel writes nothing.
class TFParGen : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFParGen(AppState& state, Services& services, QWidget* parent = nullptr);
    void Set_Lang() override;

    // Opens the editor unless the document exists but cannot be read; then
    // the reason is shown and the dialog stays closed (Rejected).
    int exec() override;

    // Fills every field from the document (or the defaults). False, after an
    // error box, when the document exists but is damaged.
    bool FormShow();
    void Btn_OKClick();
    // Shows the first failing check, with its field unfolded, scrolled into
    // view and focused; true when the values may be saved.
    bool Controllo_Dati();
    // Esc, Cancel and the close box: with changes since the opening, asks first.
    void reject() override;

    void Move_GroupBoxs();
    void Change_LoRa_DataRate();
    int Find_Max_PayLoad() const;
    void Set_Max_Payload_Size();

    // The values as the fields hold them, as they would be written.
    ParGenDocument values() const;

    // One element of the document and the control that shows it and writes
    // it back.
    struct Binding {
        const char* element;
        ParGen::Encoding encoding;
        QWidget* control;
    };
    // Every element with its control, in document order: what fill shows and
    // values reads.
    const std::vector<Binding>& bindings() const { return m_bindings; }

    QScrollArea* CPG;
    CollapsiblePanel* CP_Ethernet_Connection;
    CollapsiblePanel* CP_LoRa;
    CollapsiblePanel* CP_BACnet_Slave;
    CollapsiblePanel* CP_Ethernet;

    QLineEdit* E_EthConn_Device_Name;
    QCheckBox* CB_EthConn_En_DHCP_Cable;
    QCheckBox* CB_EthConn_En_DHCP_WiFi;
    QCheckBox* CB_EthConn_Enable_DNS;
    QLineEdit* E_EthConn_Pri_DNS_IP[4];
    QLineEdit* E_EthConn_Sec_DNS_IP[4];

    QComboBox* CB_LoRa_RF_Band;
    QComboBox* CB_LoRa_FrequencySubBand;
    QComboBox* CB_LoRa_Network_Type;
    QCheckBox* CB_LoRa_Adaptive_DataRate;
    QComboBox* CB_LoRa_DataRate;
    QComboBox* CB_LoRa_Transmission_Type;
    QLineEdit* E_LoRa_Payload_Size;
    QLineEdit* E_LoRa_JoinEUI;
    QComboBox* CB_LoRa_Activation_Method;
    QLineEdit* E_LoRa_Device_Address;
    QLineEdit* E_LoRa_Network_Session_Key;
    QLineEdit* E_LoRa_Application_Session_Key;
    QLineEdit* E_LoRa_Application_Key;
    QComboBox* CB_LoRa_FPort;
    QLineEdit* E_LoRa_LNCHECK;

    QComboBox* CB_BACnet_Slave_Type;
    QLineEdit* E_BACnet_IP_Slave_IP[4];
    QLineEdit* E_BACnet_IP_Slave_SM[4];
    QCheckBox* CB_BACnet_IP_Slave_GAT;
    QLineEdit* E_BACnet_IP_Slave_GAT[4];
    QLineEdit* E_BACnet_IP_Slave_Port;
    QLineEdit* E_BACnet_IP_Slave_Device_Name;
    QLineEdit* E_BACnet_IP_Slave_Device_Identifier;
    QComboBox* CB_BACnet_MSTP_Slave_Baudrate;
    QComboBox* CB_BACnet_MSTP_Slave_Parity;
    QLineEdit* E_BACnet_MSTP_Slave_Device_Name;
    QLineEdit* E_BACnet_MSTP_Slave_MAC_Address;
    QLineEdit* E_BACnet_MSTP_Slave_Max_Master;
    QLineEdit* E_BACnet_MSTP_Slave_Max_Info_Frame;
    QLineEdit* E_BACnet_MSTP_Slave_Device_Instance;
    QLineEdit* E_BACnet_MSTP_Slave_Network;
    QCheckBox* CB_BACnet_Slave_Desc_32_Chars;

    QLineEdit* E_Ethernet_IP[4];
    QLineEdit* E_Ethernet_SM[4];
    QCheckBox* CB_Ethernet_En_GAT;
    QLineEdit* E_Ethernet_GAT[4];

    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

    // Letter case a text field forces on what it shows.
    enum class Case { AsTyped, Upper, Lower };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class FieldValidator;

    // Row builders; each returns the row widget so it can be shown or hidden.
    QWidget* captionRow(CollapsiblePanel* panel, int captionText, QWidget* field, int hintText);
    QWidget* checkRow(CollapsiblePanel* panel, QCheckBox* box, int captionText, int hintText);
    QWidget* octetRow(CollapsiblePanel* panel, int captionText, QLineEdit* (&octets)[4], const QString& name,
        int firstHint, QCheckBox* gate = nullptr, int gateHint = 0);
    QLineEdit* lineEdit(const QString& name, int maxLength = 0, Case letterCase = Case::AsTyped);
    QComboBox* comboBox(const QString& name, const QStringList& items);
    QCheckBox* checkBox(const QString& name);
    QLabel* caption(int text);

    void Order_TAB_Panels();
    void RePosition_Object_Ethernet_Connection();
    void RePosition_Object_LoRa();
    void RePosition_Object_BACnet_Slave();
    void RePosition_Object_Ethernet();
    void On_Change(QObject* sender);
    bool KeyPress(QLineEdit* field);
    // A wheel turn over a list scrolls the panel group instead of changing the list.
    void FormMouseWheel(QWheelEvent* event);
    void bindControls();
    void fill(const ParGenDocument& doc);
    // A control shows, and gives back, its element's text as elementText words it.
    void showStored(const Binding& binding, const QString& text);
    QString storedText(const Binding& binding) const;
    void setFieldText(QLineEdit* field, const QString& text);
    // The field a check refuses, by the check's text number; null when none.
    QWidget* failingField(int checkText) const;
    void showField(QWidget* field);

    AppState& m_state;
    Services& m_services;
    HeaderStrip* m_header;
    bool m_filling = false;

    QWidget* m_rowSubBand;
    QWidget* m_rowDeviceAddress;
    QWidget* m_rowNetworkSessionKey;
    QWidget* m_rowApplicationSessionKey;
    QWidget* m_rowApplicationKey;
    QList<QWidget*> m_bacnetIPRows;
    QList<QWidget*> m_msTpRows;

    // Text numbers applied by Set_Lang.
    std::vector<std::pair<QWidget*, int>> m_captions;
    std::vector<std::pair<QWidget*, int>> m_hints;
    // The fields a "." moves through, in order; the last of each run keeps the focus.
    std::vector<std::vector<QLineEdit*>> m_dotSequences;
    QList<QLineEdit*> m_octets;
    QList<QLineEdit*> m_hexFields;
    QHash<QLineEdit*, FieldValidator*> m_validators;
    std::vector<Binding> m_bindings;
    ParGenDocument m_opened; // the values as the opening showed them
};
