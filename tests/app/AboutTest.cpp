/*
 * Checks that the about box keeps its fixed English labels even when the chosen language replaces
 * every numbered text, that the logo image loaded, and that clicks on the logo and the web label
 * both open the home page. The test writes a language file and a settings file that selects it,
 * starts the app, then reads the labels and the URLs the test app recorded.
 */
#include "app/UAbout.h"
#include "state/Identity.h"
#include "support/TestApp.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

TEST(About, ShowsFixedEnglishWordingInEveryLanguageAndOpensTheHomePage)
{
    TestApp app;
    // A language that rewrites every text the table has must leave the about box alone.
    QByteArray everything;
    // Entries STR0 to STR6399, each with the text Fremd.
    for (int n = 0; n < 6400; ++n)
        everything += "STR" + QByteArray::number(n) + " = Fremd\n";
    app.writeFile(QStringLiteral("LANGUAGE/Fremd.lng"), everything);
    // The settings' last language points at the file just written, so start loads it.
    app.writeFile(QStringLiteral("Cadrix.xml"),
        "<Conf_Settings><lastlang><language>Fremd</language></lastlang></Conf_Settings>");
    app.start();
    TFAbout* about = app.windows->about();
    about->show();

    const struct {
        QLabel* label;
        const char* text;
    } fixed[] = {
        { about->L_Software, "Software Cadrix " },
        { about->L_SW_Desc, "BACnet Slave / LoRaWAN - Converter" },
        { about->L_Version_Caption, "Version :" },
        { about->L_Version, "1.001" },
        { about->L_SW_Code_Caption, "Software Code : " },
        { about->L_SW_Code, "CFGQ488" },
        { about->L_Doc_Code_Caption, "Document Code :" },
        { about->L_Doc_Code, "DOCQ488" },
        { about->L_Web, Identity::Maker_Host },
    };
    for (const auto& f : fixed)
        EXPECT_EQ(f.label->text(), QString::fromLatin1(f.text)) << f.text;
    // Proves the language really loaded, so the English labels above are not the result of a
    // failed load.
    EXPECT_EQ(app.state.text(12), QStringLiteral("Fremd")); // the language did load
    EXPECT_FALSE(about->I_Logo->pixmap().isNull());

    QTest::mouseClick(about->I_Logo, Qt::LeftButton);
    QTest::mouseClick(about->L_Web, Qt::LeftButton);
    const QUrl home(QStringLiteral("http://%1/HOME/default.asp?frompg=CFGQ488").arg(Identity::Maker_Host));
    // One URL is recorded per click, in click order.
    EXPECT_EQ(app.urls.opened, QList<QUrl>({ home, home }));
    about->hide();
}
