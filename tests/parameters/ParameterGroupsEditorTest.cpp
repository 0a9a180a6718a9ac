// The table of parameter groups against the editor it describes: the same
// panels in the same order with the same headings, and in each panel the same
// rows, in layout order, with the same captions, the same elements and the
// same rows shown for documents that switch rows on and off.

#include "parameters/LoRaBands.h"
#include "parameters/ParGenDocument.h"
#include "parameters/ParameterGroups.h"
#include "parameters/ui/CollapsiblePanel.h"
#include "parameters/ui/UParGen.h"
#include "support/TestApp.h"
#include "texts/LangTable.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A row's caption: its label, or the check box that leads it.
QString captionOf(QWidget* row)
{
    QWidget* first = row->layout()->itemAt(0)->widget();
    if (const auto* label = qobject_cast<QLabel*>(first))
        return label->text();
    if (const auto* box = qobject_cast<QAbstractButton*>(first))
        return box->text();
    return QStringLiteral("(no caption)");
}

struct ParameterGroupsEditor : ::testing::Test {
    TestApp app;
    TFParGen* w = nullptr;

    void SetUp() override
    {
        app.start();
        ASSERT_TRUE(app.openNewConfiguration(QStringLiteral("Grouped")));
        w = app.windows->parGen();
        // Every text names its own number, so two captions that happen to
        // read alike in English cannot stand in for each other.
        for (int n = 0; n < LangTable::Count; ++n)
            app.state.Lang_Table.set(n, QStringLiteral("T%1").arg(n));
        w->Set_Lang();
    }

    QWidget* control(const char* element) const
    {
        for (const TFParGen::Binding& b : w->bindings()) {
            if (std::strcmp(b.element, element) == 0)
                return b.control;
        }
        return nullptr;
    }

    void expectEditorMatches(const ParGenDocument& doc)
    {
        ASSERT_EQ(ParGen::save(app.state.parGenPath(), doc), QString());
        ASSERT_TRUE(w->FormShow());
        const CollapsiblePanel* panels[]
            = { w->CP_Ethernet_Connection, w->CP_LoRa, w->CP_BACnet_Slave, w->CP_Ethernet };
        const std::span<const ParGen::EditorGroup> groups = ParGen::editorGroups();
        ASSERT_EQ(groups.size(), std::size(panels));
        for (size_t g = 0; g < groups.size(); ++g) {
            const ParGen::EditorGroup& group = groups[g];
            const CollapsiblePanel* panel = panels[g];
            SCOPED_TRACE(panel->objectName().toStdString());
            EXPECT_EQ(panel->heading(), QStringLiteral("%1. T%2").arg(g + 1).arg(group.caption));
            EXPECT_EQ(panel->isVisibleTo(w), ParGen::isShown(group.shown, doc));

            const QLayout* rows = panel->body()->layout();
            ASSERT_EQ(size_t(rows->count()), group.rows.size());
            for (size_t r = 0; r < group.rows.size(); ++r) {
                const ParGen::EditorRow& row = group.rows[r];
                QWidget* rowWidget = rows->itemAt(int(r))->widget();
                SCOPED_TRACE("row " + std::to_string(r));
                EXPECT_EQ(captionOf(rowWidget), QStringLiteral("T%1").arg(row.caption));
                for (const char* element :
                    { row.elements[0], row.elements[1], row.elements[2], row.elements[3], row.gate }) {
                    EXPECT_TRUE(!element || rowWidget->isAncestorOf(control(element))) << element;
                }
                if (row.shown == ParGen::ShownWhen::Never) {
                    // Shown greyed, so it never counts as a setting.
                    EXPECT_TRUE(rowWidget->isVisibleTo(panel->body()));
                    EXPECT_FALSE(control(row.elements[0])->isEnabled());
                } else {
                    EXPECT_EQ(rowWidget->isVisibleTo(panel->body()), ParGen::isShown(row.shown, doc));
                }
            }
        }
    }
};

} // namespace

TEST_F(ParameterGroupsEditor, PanelsAndRowsMatchTheTable)
{
    {
        SCOPED_TRACE("defaults: AS923 without sub-band, ABP, BACnet/IP");
        expectEditorMatches(ParGenDocument {});
    }
    {
        SCOPED_TRACE("US915 with sub-band, OTAA, MS/TP");
        ParGenDocument doc;
        doc.LoRa_RF_Band = QStringLiteral("US915");
        doc.LoRa_DataRate = LoRaBands::dataRateItems(doc.LoRa_RF_Band).first();
        doc.LoRa_Activation_Method = LoRaBands::activationMethods()[LoRaBands::ActivationOTAA];
        doc.BACnet_Type = 1;
        doc.BACnet_EN_GAT = true;
        expectEditorMatches(doc);
    }
    {
        SCOPED_TRACE("AU915 with sub-band, ABP, BACnet/IP");
        ParGenDocument doc;
        doc.LoRa_RF_Band = QStringLiteral("AU915");
        doc.LoRa_DataRate = LoRaBands::dataRateItems(doc.LoRa_RF_Band).first();
        expectEditorMatches(doc);
    }
}
