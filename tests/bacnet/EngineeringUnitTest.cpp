/*
 * Checks that Desc_Unit maps BACnet engineering unit codes 0 to 236 to their names and returns
 * "unknown" for any other int. It also checks that categories() groups those 237 codes into 23
 * named categories, in a fixed order, with each code in exactly one category. A last test checks
 * the names against a separately written "code;name" CSV from the test data directory, ignoring
 * letter case.
 */
#include "bacnet/EngineeringUnits.h"

#include "support/TestApp.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <climits>

using EngineeringUnits::Desc_Unit;

TEST(EngineeringUnits, NamesOfCodes)
{
    // The interior samples span the table, while -1, 237, 300 and the two int extremes check that
    // every code outside 0..236 comes back as "unknown".
    const struct {
        int code;
        const char* name;
    } cases[] = {
        { 0, "square-meters" },
        { 51, "horsepower" },
        { 62, "degrees-Celsius" },
        { 63, "degrees-Kelvin" },
        { 77, "feet-per-minute" },
        { 95, "no-units" },
        { 98, "percent" },
        { 103, "radians" },
        { 105, "currency1" },
        { 114, "currency10" },
        { 128, "joules-per-kilogram-degree-kelvin" },
        { 139, "megajoules-per-square-meter" },
        { 141, "watts-per-square-meter-degree-kelvin" },
        { 153, "newton" },
        { 172, "ohm-meters" },
        { 185, "square-meters-per-Newton" },
        { 189, "watts-per-meter-per-degree-Kelvin" },
        { 207, "per-mille" },
        { 234, "pH" },
        { 236, "minutes-per-degree-kelvin" },
        { -1, "unknown" },
        { 237, "unknown" },
        { 300, "unknown" },
        { INT_MIN, "unknown" },
        { INT_MAX, "unknown" },
    };
    // The code is streamed into the failure message so a mismatch names its case.
    for (const auto& c : cases)
        EXPECT_EQ(Desc_Unit(c.code), QLatin1String(c.name)) << c.code;
}

TEST(EngineeringUnits, CategoriesHoldEveryCodeExactlyOnce)
{
    const auto cats = EngineeringUnits::categories();
    ASSERT_EQ(cats.size(), 23u);
    QStringList names;
    // Counts how often each code appears across all categories; operator[] inserts 0 before the
    // first increment.
    QMap<int, int> seen;
    for (const auto& cat : cats) {
        names.append(QLatin1String(cat.name));
        for (int code : cat.codes)
            ++seen[code];
    }
    EXPECT_EQ(names.join(QLatin1Char(',')),
        QStringLiteral("Acceleration,Area,Currency,Electrical,Energy,Enthalpy,Entropy,Force,Frequency,"
                       "Humidity,Length,Light,Mass,Mass Flow,Power,Pressure,Temperature,Time,Torque,"
                       "Velocity,Volume,Volumetric Flow,Other"));
    // Together with the loop below, 237 distinct keys each counted once means no code is missing,
    // duplicated or outside 0..236.
    EXPECT_EQ(seen.size(), 237);
    for (int code = 0; code <= 236; ++code)
        EXPECT_EQ(seen.value(code), 1) << code;

    // Positions the picker relies on.
    EXPECT_EQ(cats[16].codes[0], 62); // Temperature, first unit
    // The indices follow the name order checked above: 3 is Electrical, 16 is Temperature and 22
    // is Other.
    EXPECT_EQ(cats[22].codes[29], 207); // Other
    EXPECT_EQ(cats[3].codes[11], 172); // Electrical
    EXPECT_EQ(cats[3].codes.size(), 35u);
    EXPECT_EQ(cats[22].codes.size(), 59u);
    EXPECT_EQ(cats[22].codes.back(), 236);
}

// A unit table transcribed separately from the names the BACnet standard
// gives, in the "code;name" shape of an EDE unit table. Its letter case is
// not ours everywhere; folded to lower case, ours must match it code by code.
TEST(EngineeringUnits, NamesMatchAUnitTableWrittenSeparately)
{
    QFile f(testDataDir() + QStringLiteral("/bacnet/units/engineering_units.csv"));
    // ASSERT returns from the test if the file cannot be opened, so the count check below is never
    // reported against a missing file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    int compared = 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        // Trimming before the split also drops a trailing carriage return, so files with CRLF line
        // endings parse the same way.
        const QList<QByteArray> cells = line.trimmed().split(';');
        bool ok = false;
        // Header, blank and non-numeric lines fail toInt and are skipped; value(0) yields an empty
        // array rather than reading out of range.
        const int code = cells.value(0).toInt(&ok);
        if (!ok || code < 0 || code > 236 || cells.size() < 2)
            continue;
        const QString theirs = QString::fromLatin1(cells.at(1)).trimmed();
        EXPECT_EQ(Desc_Unit(code).toLower(), theirs.toLower()) << code;
        ++compared;
    }
    // The CSV must supply 237 usable rows, which covers every code once when no code repeats.
    EXPECT_EQ(compared, 237);
}
