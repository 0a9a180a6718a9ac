/*
 * Drives the engineering-unit picker window through its combo boxes and button, and checks which
 * BACnet unit code and name end up in the code field and in Label5. Each test starts a TestApp and
 * takes the picker from its windows. A shared helper picks a category, refills the unit list for
 * it and selects a unit by index. The tests cover selecting with the button, presetting any code
 * text, what the picker keeps between openings, and where it opens for a preset code.
 */
#include "bacnet/ui/UBACnet_Eng_Unit.h"

#include "support/TestApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Calls the category handler directly after changing the category, so the unit list holds that
// category's units before the unit index is set. With the steps swapped, the index would land in
// the previous category's list.
void choose(TFBACnet_Eng_Unit* p, const QString& category, int unit)
{
    p->CB_Select_Type->setCurrentIndex(p->CB_Select_Type->findText(category));
    p->CB_Select_TypeSelect();
    p->CB_Select_Unit->setCurrentIndex(unit);
}

} // namespace

TEST(UnitPicker, SelectTakesTheChosenUnit)
{
    TestApp app;
    app.start();
    TFBACnet_Eng_Unit* p = app.windows->engUnit();
    const struct {
        const char* category;
        int unit;
        const char* code;
        const char* name;
    } cases[] = {
        { "Temperature", 0, "62", "degrees-Celsius" },
        { "Other", 29, "207", "per-mille" },
        { "Electrical", 11, "172", "ohm-meters" },
        { "Power", 6, "51", "horsepower" },
        { "Velocity", 7, "77", "feet-per-minute" },
        { "Other", 23, "103", "radians" },
        { "Other", 9, "139", "megajoules-per-square-meter" },
    };
    for (const auto& c : cases) {
        // Resets the field to code 5, shown as volts, before each case, so the checks after
        // choosing can tell that nothing has moved until the button is pressed.
        p->presetCode(QStringLiteral("5"));
        choose(p, QLatin1String(c.category), c.unit);
        // Choosing alone changes nothing.
        EXPECT_EQ(p->E_Selected_EU->text(), QStringLiteral("5"));
        EXPECT_EQ(p->Label5->text(), QStringLiteral("-> volts"));
        EXPECT_EQ(p->CB_Select_Unit->currentText(), QLatin1String(c.name)) << c.category << c.unit;
        // Only the button copies the chosen unit into the field and the label. For example, Other
        // at index 29 gives 207 and "-> per-mille".
        p->Btn_Select_Eng_Unit->click();
        EXPECT_EQ(p->E_Selected_EU->text(), QLatin1String(c.code));
        EXPECT_EQ(p->Label5->text(), QStringLiteral("-> ") + QLatin1String(c.name));
    }
}

TEST(UnitPicker, PresetNamesAnyText)
{
    TestApp app;
    app.start();
    TFBACnet_Eng_Unit* p = app.windows->engUnit();
    const struct {
        const char* text;
        const char* label;
    } cases[] = {
        { "", "-> unknown" },
        { "300", "-> unknown" },
        { "abc", "-> unknown" },
        { "-1", "-> unknown" },
        { "99999999999", "-> unknown" },
        { "62", "-> degrees-Celsius" },
        { "0", "-> square-meters" },
    };
    for (const auto& c : cases) {
        // presetCode keeps the text exactly as given, and only the label depends on whether that
        // text names a unit. Empty, non-numeric, negative, overlong or unused codes all read "->
        // unknown", while 0 and 62 give names.
        p->presetCode(QLatin1String(c.text));
        EXPECT_EQ(p->E_Selected_EU->text(), QLatin1String(c.text));
        EXPECT_EQ(p->Label5->text(), QLatin1String(c.label)) << c.text;
    }
}

TEST(UnitPicker, CategoryIsKeptBetweenOpeningsAndTheFirstUnitSelected)
{
    TestApp app;
    app.start();
    TFBACnet_Eng_Unit* p = app.windows->engUnit();
    EXPECT_EQ(p->CB_Select_Type->currentText(), QStringLiteral("Acceleration"));
    EXPECT_EQ(p->CB_Select_Type->count(), 23);
    // Pressure with unit index 5 is chosen before showing; after a hide and a second show, the
    // category stays Pressure but the unit index is back at 0.
    choose(p, QStringLiteral("Pressure"), 5);
    p->show();
    p->hide();
    p->show();
    EXPECT_EQ(p->CB_Select_Type->currentText(), QStringLiteral("Pressure"));
    EXPECT_EQ(p->CB_Select_Unit->count(), 12);
    EXPECT_EQ(p->CB_Select_Unit->currentIndex(), 0);
    p->hide();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Select the BACnet Engineering Unit"));
    EXPECT_EQ(p->Btn_Select_Eng_Unit->text(), QStringLiteral("Select Engineering Unit"));
}

TEST(UnitPicker, OpensAtTheCategoryAndUnitOfTheCode)
{
    TestApp app;
    app.start();
    TFBACnet_Eng_Unit* p = app.windows->engUnit();
    const struct {
        const char* code;
        const char* category;
        const char* unit;
    } cases[] = {
        { "62", "Temperature", "degrees-Celsius" },
        { "207", "Other", "per-mille" },
        { "172", "Electrical", "ohm-meters" },
        { "166", "Acceleration", "meters-per-second-per-second" },
        // No unit: the category chosen last, with its first unit.
        { "300", "Pressure", "pascals" },
        { "", "Pressure", "pascals" },
    };
    for (const auto& c : cases) {
        // Puts the picker on Pressure before each preset, so a code that names no unit has a known
        // category to fall back to; the unit index 5 is not kept, and pascals is shown.
        choose(p, QStringLiteral("Pressure"), 5);
        p->presetCode(QLatin1String(c.code));
        p->show();
        EXPECT_EQ(p->CB_Select_Type->currentText(), QLatin1String(c.category)) << c.code;
        EXPECT_EQ(p->CB_Select_Unit->currentText(), QLatin1String(c.unit)) << c.code;
        EXPECT_EQ(p->E_Selected_EU->text(), QLatin1String(c.code));
        p->hide();
    }
}
