/*
 * Drives the communication editor through the whole program started by TestApp, with a fresh
 * configuration open. A test writes a document with ParGen::save, loads it into the controls with
 * FormShow, edits controls or sends keys, and then presses OK, which checks the fields and saves,
 * or Cancel. The file is read back with ParGen::load or as raw bytes. Refusals are collected in
 * app.dialogs, which the tests clear before each further OK so that only that press's messages are
 * compared. FormShow rereads the file each time, which is how the tests see what was really saved.
 */
#include "parameters/ui/UParGen.h"
#include "app/UCadrixeFirmWare.h"
#include "parameters/ParGenDocument.h"
#include "parameters/ui/CollapsiblePanel.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The program with the configuration "Alpha" open and its editor at hand.
struct Editor : ::testing::Test {
    // Runs the program for this test; its state, windows and collected dialogs are read
    // throughout.
    TestApp app;
    TFParGen* w = nullptr;

    void SetUp() override
    {
        app.start();
        // Until this succeeds there is no document path or editor to use, so the test stops here
        // on failure.
        ASSERT_TRUE(app.openNewConfiguration(QStringLiteral("Alpha")));
        w = app.windows->parGen();
    }
    // Hides the window that showEditor may have put on screen.
    void TearDown() override { w->hide(); }

    // The parameter document of the open configuration: the file every test writes, the editor
    // loads and OK overwrites.
    QString path() const { return app.state.parGenPath(); }
    // ParGen::save returns an empty string on success and the error text otherwise.
    void store(const ParGenDocument& d) const { ASSERT_EQ(ParGen::save(path(), d), QString()); }
    QByteArray bytes() const
    {
        QFile f(path());
        // Empty when the file cannot be opened, for example after a refused OK has written
        // nothing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    ParGenDocument saved() const
    {
        const ParGenLoad load = ParGen::load(path());
        // A missing or unreadable file fails the test, but the document is still returned so later
        // comparisons report too.
        EXPECT_TRUE(load.ok() && !load.missing);
        return load.document;
    }
    // Judged relative to the editor, so it works while the dialog itself is not on screen. A field
    // in a hidden row or a folded panel counts as not shown.
    bool shown(QWidget* field) const { return field->isVisibleTo(w); }
    // Shows the editor as the user sees it, so focus and key presses work.
    void showEditor()
    {
        ASSERT_TRUE(w->FormShow());
        w->show();
        w->activateWindow();
        // Waits until the window is really active; before that, setFocus and simulated keys do not
        // reach the fields.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

} // namespace

TEST_F(Editor, NewConfigurationShowsAndSavesTheDefaults)
{
    ASSERT_TRUE(w->FormShow());
    // With no file yet, FormShow shows the default document. The data rate item keeps its tab
    // exactly as the list holds it.
    EXPECT_EQ(w->CB_LoRa_RF_Band->currentText(), "AS923");
    EXPECT_EQ(w->CB_LoRa_DataRate->currentText(), "6\t- LoRa: SF7/250kHz 11000 [bit/s]");
    EXPECT_EQ(w->E_LoRa_Payload_Size->text(), "230");
    EXPECT_EQ(w->CB_BACnet_MSTP_Slave_Baudrate->currentText(), "57600");
    // AS923 has no sub-band row, and the default activation is ABP, so the ABP session key is
    // shown and the OTAA application key is not.
    EXPECT_FALSE(shown(w->CB_LoRa_FrequencySubBand));
    EXPECT_FALSE(shown(w->E_LoRa_Application_Key));
    EXPECT_TRUE(shown(w->E_LoRa_Network_Session_Key));
    // Panel 4 stays hidden while the BACnet type is BACnet/IP.
    EXPECT_FALSE(shown(w->CP_Ethernet));
    EXPECT_FALSE(w->CB_EthConn_En_DHCP_WiFi->isEnabled());

    // Captions, hints and headings come from the text table.
    EXPECT_EQ(w->windowTitle(), "Set Communication");
    EXPECT_EQ(w->CB_EthConn_En_DHCP_Cable->text(), app.state.text(2909));
    EXPECT_EQ(w->E_LoRa_JoinEUI->toolTip(), app.state.text(416));
    EXPECT_EQ(w->E_BACnet_IP_Slave_GAT[3]->toolTip(), app.state.text(564));
    EXPECT_EQ(w->CB_Ethernet_En_GAT->toolTip(), app.state.text(448));
    // A heading is the panel's position, a dot and a blank, then the group's text.
    EXPECT_EQ(w->CP_LoRa->heading(), "2. LoRaWAN");
    EXPECT_EQ(w->CP_Ethernet->heading(), "4. Ethernet");
    EXPECT_EQ(w->Btn_Cancel->toolTip(), app.state.text(405));
    app.state.Lang_Table.set(2906, QStringLiteral("Connessione Ethernet"));
    app.state.Lang_Table.set(407, QStringLiteral("Banda RF"));
    // Set_Lang rereads the text table, so texts changed after the form was built appear without
    // reopening it.
    w->Set_Lang();
    EXPECT_EQ(w->CP_Ethernet_Connection->heading(), "1. Connessione Ethernet");
    // The band caption has no name here, so it is found as the label whose buddy is the band list.
    bool captionFound = false;
    for (QLabel* label : w->findChildren<QLabel*>())
        captionFound = captionFound || (label->buddy() == w->CB_LoRa_RF_Band && label->text() == "Banda RF");
    EXPECT_TRUE(captionFound);

    w->Btn_OKClick();
    EXPECT_TRUE(app.dialogs.errors().isEmpty()) << app.dialogs.errors().join('\n').toStdString();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // OK on untouched defaults must save exactly a default-constructed document.
    EXPECT_EQ(saved(), ParGenDocument {});
}

TEST_F(Editor, OkRefusesWithOneMessageAndWritesNothing)
{
    ASSERT_TRUE(w->FormShow());
    // Two wrong fields at once: the refusal still shows exactly one message.
    w->E_LoRa_LNCHECK->setText(QStringLiteral("4"));
    w->E_BACnet_IP_Slave_Port->setText(QStringLiteral("10000"));
    w->Btn_OKClick();
    EXPECT_EQ(app.dialogs.errors(), QStringList { app.state.text(2935) });
    EXPECT_FALSE(QFile::exists(path()));
    // A refused OK leaves the typed text in place for correcting.
    EXPECT_EQ(w->E_LoRa_LNCHECK->text(), "4");

    app.dialogs.clear();
    w->E_LoRa_LNCHECK->setText(QStringLiteral("60"));
    w->Btn_OKClick();
    EXPECT_EQ(app.dialogs.errors(), QStringList { app.state.text(622) });

    // The payload limit is computed afresh and named in the message.
    app.dialogs.clear();
    // The port is set back to a value that passes, so the next refusal can only come from the
    // payload. 231 is one above the default band and data rate's limit of 230.
    w->E_BACnet_IP_Slave_Port->setText(QStringLiteral("47808"));
    w->E_LoRa_Payload_Size->setText(QStringLiteral("231"));
    w->Btn_OKClick();
    EXPECT_EQ(app.dialogs.errors(), QStringList { "Error LoRa!! Payload Size must be between 1 and 230" });
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(Editor, ARefusedOkUnfoldsScrollsToAndFocusesTheFailingField)
{
    showEditor();
    // Each case makes one field fail, names the panel holding it and the number of the text its
    // refusal must show.
    const struct {
        const char* name;
        std::function<void()> edit;
        QLineEdit* field;
        CollapsiblePanel* panel;
        int text;
    } cases[] = {
        { "an octet in a folded panel",
            [this] {
                w->CB_EthConn_Enable_DNS->setChecked(true);
                w->E_EthConn_Sec_DNS_IP[2]->setText(QStringLiteral("300"));
                // The panel is folded after the edit, so the refusal itself has to unfold it.
                w->CP_Ethernet_Connection->setExpanded(false);
            },
            w->E_EthConn_Sec_DNS_IP[2], w->CP_Ethernet_Connection, 2931 },
        { "a field far down",
            [this] {
                // Item 1 is MS/TP, which shows the MS/TP network row; 0 there is refused.
                w->CB_BACnet_Slave_Type->setCurrentIndex(1);
                w->E_BACnet_MSTP_Slave_Network->setText(QStringLiteral("0"));
            },
            w->E_BACnet_MSTP_Slave_Network, w->CP_BACnet_Slave, 630 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading from the file undoes the previous case's edits before the next one is applied.
        ASSERT_TRUE(w->FormShow());
        c.edit();
        app.dialogs.clear();
        // Clicked like a user, through the button's signal rather than by calling Btn_OKClick.
        w->Btn_OK->click();
        EXPECT_EQ(app.dialogs.errors(), QStringList { app.state.text(c.text) });
        EXPECT_TRUE(c.panel->isExpanded());
        EXPECT_EQ(QApplication::focusWidget(), c.field);
        // The field's rectangle in viewport coordinates; containment means it was scrolled fully
        // into view.
        const QRect shown(c.field->mapTo(w->CPG->viewport(), QPoint(0, 0)), c.field->size());
        EXPECT_TRUE(w->CPG->viewport()->rect().contains(shown));
    }
}

TEST_F(Editor, CancelKeepsTheDocumentAndReopeningShowsIt)
{
    ParGenDocument d;
    d.Eth_Conn_Device_Name = QStringLiteral("north");
    d.LoRa_RF_Band = QStringLiteral("EU868");
    d.LoRa_DataRate = QStringLiteral("6 - LoRa: SF7/250kHz 11000 [bit/s]");
    d.BACnet_Type = 1;
    store(d);
    const QByteArray before = bytes();

    ASSERT_TRUE(w->FormShow());
    // 222 is the payload the editor computes for EU868 with this data rate; it is not taken from
    // the document.
    EXPECT_EQ(w->E_LoRa_Payload_Size->text(), "222");
    EXPECT_TRUE(shown(w->CP_Ethernet));
    w->E_EthConn_Device_Name->setText(QStringLiteral("south"));
    // The band change would reset the data rate, so a rereading that showed it would betray that
    // Cancel kept edits.
    w->CB_LoRa_RF_Band->setCurrentText(QStringLiteral("KR920"));
    w->Btn_Cancel->click();
    EXPECT_EQ(w->result(), QDialog::Rejected);
    // Cancel leaves the file byte for byte as stored.
    EXPECT_EQ(bytes(), before);

    ASSERT_TRUE(w->FormShow());
    EXPECT_EQ(w->E_EthConn_Device_Name->text(), "north");
    EXPECT_EQ(w->CB_LoRa_RF_Band->currentText(), "EU868");
    EXPECT_EQ(w->CB_LoRa_DataRate->currentText(), "6 - LoRa: SF7/250kHz 11000 [bit/s]");
}

TEST_F(Editor, SetCommunicationStepOpensTheEditorOnTheDocument)
{
    ParGenDocument d;
    d.BACnet_NAME_STA = QStringLiteral("fromdisk");
    store(d);
    bool opened = false;
    // Runs once the editor's own event loop is going. It checks the loaded name and cancels, so
    // the blocking button handler below can return.
    QTimer::singleShot(0, w, [&] {
        opened = w->isVisible();
        EXPECT_EQ(w->E_BACnet_IP_Slave_Device_Name->text(), "fromdisk");
        w->Btn_Cancel->click();
    });
    app.windows->main()->Btn_Click(app.windows->main()->Btn_Prm_Gen);
    // Proves the dialog was on screen while the timer ran, that is, the button really opened it.
    EXPECT_TRUE(opened);
}

TEST_F(Editor, DamagedDocumentIsReportedAndTheEditorStaysClosed)
{
    // The closing tag is missing, so the document cannot be parsed.
    const QByteArray damaged = "<Par_Gen><BACnet_Type>1</BACnet_Type>";
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(damaged);
    f.close();

    // Should the editor open after all, close it instead of hanging the test.
    QTimer::singleShot(0, w, [this] { w->reject(); });
    // exec must return Rejected; the pending timer only matters if the editor opened after all.
    EXPECT_EQ(w->exec(), QDialog::Rejected);
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    // The one message must name the file, and the file is left as it was.
    EXPECT_TRUE(app.dialogs.errors().first().contains(path())) << app.dialogs.errors().first().toStdString();
    EXPECT_EQ(bytes(), damaged);
    // Delivers the single-shot timer if exec returned before its loop ran, so it does not fire
    // during a later test.
    QCoreApplication::processEvents();
}

TEST_F(Editor, BandChangeResetsDataRateAndPayload)
{
    ASSERT_TRUE(w->FormShow());
    w->CB_LoRa_RF_Band->setCurrentText(QStringLiteral("US915"));
    // A band change selects the band's first data rate and sets the payload to that rate's limit:
    // 11 for US915. The item texts are compared exactly, blanks and tabs included, as each band's
    // list holds them.
    EXPECT_EQ(w->CB_LoRa_DataRate->currentText(), "0  -\tLoRa: SF10/125kHz 980 [bit/s]");
    EXPECT_EQ(w->E_LoRa_Payload_Size->text(), "11");
    EXPECT_TRUE(shown(w->CB_LoRa_FrequencySubBand));

    w->CB_LoRa_DataRate->setCurrentIndex(5);
    // Item 5 of US915 allows 33.
    EXPECT_EQ(w->E_LoRa_Payload_Size->text(), "33");
    w->CB_LoRa_RF_Band->setCurrentText(QStringLiteral("US915-Hybrid"));
    EXPECT_EQ(w->CB_LoRa_DataRate->currentText(), "0  - LoRa: SF10/125kHz 980 [bit/s]");
    EXPECT_EQ(w->E_LoRa_Payload_Size->text(), "11");

    // Adaptive data rate leaves the list alone.
    w->CB_LoRa_Adaptive_DataRate->setChecked(true);
    // Turning adaptive data rate on keeps the current item, here item 0.
    EXPECT_EQ(w->CB_LoRa_DataRate->currentIndex(), 0);

    w->CB_LoRa_RF_Band->setCurrentText(QStringLiteral("IN865"));
    EXPECT_FALSE(shown(w->CB_LoRa_FrequencySubBand));
    // IN865 offers 7 data rates and no sub-band row.
    EXPECT_EQ(w->CB_LoRa_DataRate->count(), 7);
    w->Btn_OKClick();
    EXPECT_EQ(saved().LoRa_Payload_Size, "51");
    // The sub-band is saved with the value it holds even though its row is hidden.
    EXPECT_EQ(saved().LoRa_Frequency_SubBand, "1");
}

TEST_F(Editor, HiddenAndGreyedFieldsKeepTheirValuesAndAreSaved)
{
    ParGenDocument d;
    // The ticked Wi-Fi value is never shown or saved, so it reads clear below.
    d.Eth_Conn_DHCP_WiFi = true; // never read: this model has no Wi-Fi
    store(d);
    ASSERT_TRUE(w->FormShow());
    EXPECT_FALSE(w->CB_EthConn_En_DHCP_WiFi->isChecked());

    // Keys typed for ABP survive a switch to OTAA and back.
    w->E_LoRa_Network_Session_Key->setText(QStringLiteral("00112233445566778899AABBCCDDEEFF"));
    // Item 1 is OTAA: the ABP address and session key rows go, and the join EUI and application
    // key rows come.
    w->CB_LoRa_Activation_Method->setCurrentIndex(1);
    EXPECT_FALSE(shown(w->E_LoRa_Network_Session_Key));
    EXPECT_FALSE(shown(w->E_LoRa_Device_Address));
    EXPECT_TRUE(shown(w->E_LoRa_Application_Key));
    EXPECT_TRUE(shown(w->E_LoRa_JoinEUI));
    w->E_LoRa_Application_Key->setText(QStringLiteral("FFEEDDCCBBAA99887766554433221100"));
    w->CB_LoRa_Activation_Method->setCurrentIndex(0);
    EXPECT_EQ(w->E_LoRa_Application_Key->text(), "FFEEDDCCBBAA99887766554433221100");
    // The application key typed under OTAA outlived the trip back to ABP, and the session key
    // typed under ABP is still saved below.
    w->CB_LoRa_Activation_Method->setCurrentIndex(1);

    // MS/TP: the BACnet/IP rows go, panel 4 comes; wrong BACnet/IP values are
    // neither checked nor lost.
    w->CB_BACnet_Slave_Type->setCurrentIndex(1);
    EXPECT_FALSE(shown(w->E_BACnet_IP_Slave_IP[0]));
    EXPECT_TRUE(shown(w->E_BACnet_MSTP_Slave_Network));
    EXPECT_TRUE(shown(w->CB_BACnet_Slave_Desc_32_Chars));
    EXPECT_TRUE(shown(w->CP_Ethernet));
    // 999 cannot be an octet, but the row is hidden under MS/TP, so OK does not check it and saves
    // it as typed.
    w->E_BACnet_IP_Slave_IP[0]->setText(QStringLiteral("999"));

    // DHCP greys the addresses (not the BACnet/IP gateway box); values still count.
    w->CB_EthConn_En_DHCP_Cable->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w->E_BACnet_IP_Slave_SM[i]->isEnabled());
        EXPECT_FALSE(w->E_Ethernet_GAT[i]->isEnabled());
    }
    EXPECT_TRUE(w->CB_BACnet_IP_Slave_GAT->isEnabled());
    // The Ethernet gateway tick greys with the addresses, while the BACnet/IP gateway tick stays
    // usable.
    EXPECT_FALSE(w->CB_Ethernet_En_GAT->isEnabled());
    w->Btn_OKClick();
    ASSERT_TRUE(app.dialogs.errors().isEmpty()) << app.dialogs.errors().join('\n').toStdString();

    const ParGenDocument s = saved();
    EXPECT_EQ(s.LoRa_Network_Session_Key, "00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(s.LoRa_Application_Key, "FFEEDDCCBBAA99887766554433221100");
    EXPECT_EQ(s.LoRa_Activation_Method, "Over-the-Air Activation [OTAA]");
    EXPECT_EQ(s.BACnet_IP1, "999");
    // Greyed fields are still saved, with their default values.
    EXPECT_EQ(s.Ethernet_GAT4, "1");
    EXPECT_TRUE(s.Eth_Conn_DHCP_Cable);
    EXPECT_FALSE(s.Eth_Conn_DHCP_WiFi);

    // Unticking gives the fields back.
    app.dialogs.clear();
    // FormShow reloads the document just saved, which has DHCP ticked, so the fields start greyed.
    ASSERT_TRUE(w->FormShow());
    w->CB_EthConn_En_DHCP_Cable->setChecked(false);
    EXPECT_TRUE(w->E_Ethernet_IP[0]->isEnabled());
    EXPECT_TRUE(w->CB_Ethernet_En_GAT->isEnabled());
}

TEST_F(Editor, DotMovesBetweenOctetsAndIsNeverTyped)
{
    ParGenDocument d;
    d.BACnet_Type = 1;
    // MS/TP shows panel 4, whose octets are among the cases.
    store(d);
    showEditor();

    struct Case {
        QLineEdit* from;
        QLineEdit* to;
    };
    // After the last DNS octet the dot moves to the first secondary octet, and after the last
    // octet of a group it moves to the next group's first. The last secondary DNS octet and the
    // last gateway octet keep the focus.
    const Case cases[] = {
        { w->E_EthConn_Pri_DNS_IP[0], w->E_EthConn_Pri_DNS_IP[1] },
        { w->E_EthConn_Pri_DNS_IP[3], w->E_EthConn_Sec_DNS_IP[0] },
        { w->E_EthConn_Sec_DNS_IP[3], w->E_EthConn_Sec_DNS_IP[3] },
        { w->E_Ethernet_IP[3], w->E_Ethernet_SM[0] },
        { w->E_Ethernet_SM[3], w->E_Ethernet_GAT[0] },
        { w->E_Ethernet_GAT[3], w->E_Ethernet_GAT[3] },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString());
        const QString before = c.from->text();
        c.from->setFocus();
        QTest::keyClick(c.from, '.');
        // The dot is never inserted into the octet.
        EXPECT_EQ(c.from->text(), before);
        EXPECT_EQ(w->focusWidget(), c.to);
    }

    // A next field that cannot take the focus leaves it where it is.
    w->E_EthConn_Pri_DNS_IP[1]->setEnabled(false);
    w->E_EthConn_Pri_DNS_IP[0]->setFocus();
    QTest::keyClick(w->E_EthConn_Pri_DNS_IP[0], '.');
    EXPECT_EQ(w->focusWidget(), w->E_EthConn_Pri_DNS_IP[0]);
    // Re-enabled so the following steps start from a usable chain.
    w->E_EthConn_Pri_DNS_IP[1]->setEnabled(true);

    // BACnet/IP octets swallow the dot and keep the focus.
    w->CB_BACnet_Slave_Type->setCurrentIndex(0);
    w->E_BACnet_IP_Slave_IP[0]->clear();
    w->E_BACnet_IP_Slave_IP[0]->setFocus();
    QTest::keyClicks(w->E_BACnet_IP_Slave_IP[0], QStringLiteral("1.0"));
    // "1.0" becomes "10": the dot is dropped and the focus stays put.
    EXPECT_EQ(w->E_BACnet_IP_Slave_IP[0]->text(), "10");
    EXPECT_EQ(w->focusWidget(), w->E_BACnet_IP_Slave_IP[0]);
}

TEST_F(Editor, KeyFieldsTakeHexInCapitalsWithinTheirLimits)
{
    ParGenDocument d;
    // 18 hex characters, more than the field accepts by typing.
    d.LoRa_JoinEUI = QStringLiteral("70b3d57ed0000001aa"); // longer than its field allows
    d.BACnet_NAME_STA = QStringLiteral("AHU");
    store(d);
    showEditor();

    // The stored text is shown whole, in the field's letter case.
    EXPECT_EQ(w->E_LoRa_JoinEUI->text(), "70B3D57ED0000001AA");
    // The device name field shows letters in lower case, the key fields in capitals.
    EXPECT_EQ(w->E_BACnet_IP_Slave_Device_Name->text(), "ahu");

    struct Case {
        QLineEdit* field;
        const char* typed;
        const char* shown;
    };
    // The address drops g, Z and the hyphen, raises a and f and keeps the blank, then stops at 8
    // characters. The application key drops x, y and z and stops at 32. The number field drops the
    // dot and m. The device name stops at 31 characters, and the BACnet name stops at 15 in lower
    // case.
    const Case cases[] = {
        { w->E_LoRa_Device_Address, "g1a Z-f", "1A F" },
        { w->E_LoRa_Device_Address, "0123456789", "01234567" },
        { w->E_LoRa_Application_Key, "xyz00112233445566778899aabbccddeeff12",
            "00112233445566778899AABBCCDDEEFF" },
        { w->E_LoRa_LNCHECK, "1.5m", "15" },
        { w->E_EthConn_Device_Name, "Gateway-North_Building-2nd-Floor", "Gateway-North_Building-2nd-Floo" },
        { w->E_BACnet_IP_Slave_Device_Name, "North-AHU 12 Main", "north-ahu 12 ma" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        c.field->clear();
        c.field->setFocus();
        QTest::keyClicks(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.shown));
    }
    // Backspace and Delete still edit a filtered field.
    w->E_LoRa_Device_Address->setFocus();
    QTest::keyClick(w->E_LoRa_Device_Address, Qt::Key_Home);
    QTest::keyClick(w->E_LoRa_Device_Address, Qt::Key_Delete);
    QTest::keyClick(w->E_LoRa_Device_Address, Qt::Key_End);
    QTest::keyClick(w->E_LoRa_Device_Address, Qt::Key_Backspace);
    // From "01234567", Home and Delete remove the 0, and End and Backspace remove the 7, leaving
    // "123456".
    EXPECT_EQ(w->E_LoRa_Device_Address->text(), "123456");

    // The long stored text may shrink but not grow.
    w->E_LoRa_JoinEUI->setFocus();
    QTest::keyClick(w->E_LoRa_JoinEUI, Qt::Key_End);
    QTest::keyClicks(w->E_LoRa_JoinEUI, QStringLiteral("B"));
    // The stored text already exceeds the limit, so typing adds nothing.
    EXPECT_EQ(w->E_LoRa_JoinEUI->text(), "70B3D57ED0000001AA");
    QTest::keyClick(w->E_LoRa_JoinEUI, Qt::Key_Backspace);
    EXPECT_EQ(w->E_LoRa_JoinEUI->text(), "70B3D57ED0000001A");
}

TEST_F(Editor, FixedWidthAndWheelScrollsThePanelGroup)
{
    showEditor();
    w->resize(800, 400);
    // The width stays fixed at 460 whatever is asked; the height follows the request.
    EXPECT_EQ(w->width(), 460);
    EXPECT_EQ(w->height(), 400);
    QCoreApplication::processEvents();

    QScrollBar* bar = w->CPG->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0);
    QComboBox* band = w->CB_LoRa_RF_Band;
    const QPoint inside(band->width() / 2, band->height() / 2);
    // One notch downward, sent straight to the band list.
    QWheelEvent turn(inside, band->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(band, &turn);
    EXPECT_GT(bar->value(), 0);
    // The wheel scrolls the panel group instead of changing the list's item.
    EXPECT_EQ(band->currentText(), "AS923");

    // Folding a panel takes its rows away.
    w->CP_LoRa->headingButton()->click();
    EXPECT_FALSE(shown(w->CB_LoRa_RF_Band));
    w->CP_LoRa->headingButton()->click();
    EXPECT_TRUE(shown(w->CB_LoRa_RF_Band));
}

TEST_F(Editor, LongTextsWrapWithinTheFixedWidth)
{
    app.state.Lang_Table.Load_Lang_File(testDataDir() + QStringLiteral("/languages/LongTexts.lng"));
    w->Set_Lang();
    showEditor();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->width(), 460);
    EXPECT_EQ(w->CPG->horizontalScrollBar()->maximum(), 0);

    // Every caption, box and button shows its whole text inside the window:
    // a wrapping one is tall enough for its lines, any other wide enough.
    QList<QWidget*> texts;
    for (QLabel* label : w->findChildren<QLabel*>())
        texts << label;
    for (QAbstractButton* button : w->findChildren<QAbstractButton*>())
        texts << button;
    for (QWidget* t : texts) {
        // Hidden widgets, such as rows of hidden panels, are not checked.
        if (!t->isVisible() || t == w->CPG->horizontalScrollBar())
            continue;
        const std::string name
            = t->objectName().toStdString() + " " + t->property("text").toString().toStdString();
        // The widget's right edge must lie inside the window.
        EXPECT_LE(t->mapTo(w, QPoint(t->width(), 0)).x(), w->width()) << name;
        // Wrapping labels report a height for their width and must be at least that tall; others
        // must be at least as wide as their minimum hint.
        if (t->hasHeightForWidth())
            EXPECT_GE(t->height(), t->heightForWidth(t->width())) << name;
        else
            EXPECT_GE(t->width(), t->minimumSizeHint().width()) << name;
    }
}

TEST_F(Editor, TabGoesThroughTheRowsInDisplayOrder)
{
    ParGenDocument d;
    d.BACnet_Type = 1;
    store(d);
    showEditor();
    QStringList stops;
    QWidget* f = w->CP_Ethernet_Connection->headingButton();
    // One pass round the focus chain from the first heading, keeping only the widgets Tab can stop
    // at right now.
    do {
        if ((f->focusPolicy() & Qt::TabFocus) && f->isVisibleTo(w) && f->isEnabled())
            stops << f->objectName();
        f = f->nextInFocusChain();
    } while (f != w->CP_Ethernet_Connection->headingButton());

    const QStringList order = { "CP_Ethernet_Connection_Heading", "E_EthConn_Device_Name",
        "E_EthConn_Sec_DNS_IP4", "CP_LoRa_Heading", "CB_LoRa_RF_Band", "E_LoRa_JoinEUI", "E_LoRa_LNCHECK",
        "CP_BACnet_Slave_Heading", "CB_BACnet_Slave_Type", "E_BACnet_MSTP_Slave_Network",
        "CB_BACnet_Slave_Desc_32_Chars", "CP_Ethernet_Heading", "E_Ethernet_GAT4", "Btn_OK", "Btn_Cancel" };
    // Each name must appear after the one before it. A missing name gives -1, which is not above
    // any previous index, so it fails too.
    qsizetype previous = -1;
    for (const QString& name : order) {
        const qsizetype at = stops.indexOf(name);
        EXPECT_GT(at, previous) << name.toStdString() << " in " << stops.join(' ').toStdString();
        previous = at;
    }
    // The computed payload is not a stop.
    EXPECT_FALSE(stops.contains("E_LoRa_Payload_Size"));
}
