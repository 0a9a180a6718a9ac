/*
 * Exercises the options dialog: the paged language list built from the LANGUAGE folder, the flag
 * pictures, choosing a language after a yes/no question, the internet and update check boxes, the
 * update timer, the manual update check against a local HTTP server, and keeping edits across a
 * minimise. Most tests open the dialog through the main window with withOptionsOpen, which queues
 * the test body so it runs inside the dialog while it is open. A language choice re-labels the
 * windows at once, while app.state and Cadrix.xml change only on OK.
 */
#include "app/UCadrixeFirmWare.h"
#include "app/USoftOptions.h"
#include "projects/ui/UNew_Project.h"
#include "projects/ui/UOpenConf.h"
#include "state/Identity.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"
#include "texts/QtTranslations.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Builds a 30x20 BMP filled with one colour, entirely in memory, so a test can tell which flag was
// shown by its colour.
QByteArray bitmap(const QColor& colour)
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QColor flagColour(const QLabel* picture)
{
    // The centre pixel is sampled, at (15, 10) for a 30x20 flag, so that any border or scaling at
    // the edges does not matter.
    const QImage image = picture->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

int shownSlots(const TFSoftOptions* options)
{
    int n = 0;
    // isHidden is used instead of isVisible, so the count works whether or not the dialog is on
    // screen.
    for (const QLabel* label : options->L_L)
        n += label->isHidden() ? 0 : 1;
    return n;
}

// Opens the options dialog through the main window's button and runs `inside`
// while it is open; `inside` closes it with OK or Cancel.
void withOptionsOpen(TestApp& app, const std::function<void(TFSoftOptions*)>& inside)
{
    TFSoftOptions* options = app.windows->options();
    // The single shot is queued before the dialog's own event loop starts and runs inside it.
    // options is the context, so the call is dropped if the dialog is destroyed.
    QTimer::singleShot(0, options, [options, &inside] {
        inside(options);
        if (options->isVisible())
            options->reject(); // a failed expectation must not leave the test waiting
    });
    // Btn_Click returns only after the dialog has closed, which keeps inside, captured by
    // reference, alive for as long as the queued call may use it.
    app.windows->main()->Btn_Click(app.windows->main()->Btn_Opz);
}

} // namespace

TEST(Options, LanguagePagesHoldSixSlotsEach)
{
    // English is listed besides the files, first in the sorted list.
    const struct {
        int files;
        QString firstPage;
        QString lastPage;
        int slotsOnLastPage;
    } cases[] = {
        { 12, QStringLiteral("Page 1 / 3"), QStringLiteral("Page 3 / 3"), 1 },
        { 299, QStringLiteral("Page 1 / 50"), QStringLiteral("Page 50 / 50"), 6 },
        { 0, QStringLiteral("Page 1 / 1"), QStringLiteral("Page 1 / 1"), 1 },
    };
    for (const auto& c : cases) {
        TestApp app;
        app.start();
        // The names are zero-padded to three digits so that sorted order matches numeric order,
        // for example Lang099 before Lang100.
        for (int i = 1; i <= c.files; ++i)
            app.writeFile(
                QStringLiteral("LANGUAGE/Lang%1.lng").arg(i, 3, 10, QLatin1Char('0')), "STR0 = x\n");
        TFSoftOptions* options = app.windows->options();
        options->FormShow();
        const int languages = c.files + 1;

        EXPECT_EQ(options->L_Page_Lang->text(), c.firstPage) << c.files;
        EXPECT_EQ(shownSlots(options), qMin(6, languages)) << c.files;
        EXPECT_TRUE(options->Btn_Prev->isHidden()) << c.files;
        // Next is shown only when there is more than one page.
        EXPECT_EQ(options->Btn_Next->isHidden(), languages <= 6) << c.files;

        for (int i = 0; i < 60; ++i)
            options->Btn_NextClick(options->Btn_Next); // runs past the end on purpose
        EXPECT_EQ(options->L_Page_Lang->text(), c.lastPage) << c.files;
        EXPECT_EQ(shownSlots(options), c.slotsOnLastPage) << c.files;
        EXPECT_TRUE(options->Btn_Next->isHidden()) << c.files;
        EXPECT_EQ(options->Btn_Prev->isHidden(), languages <= 6) << c.files;
        const int firstOnLastPage = (languages - 1) / 6 * 6; // English is entry 0, LangN entry N
        // For 13 languages, (13 - 1) / 6 * 6 = 12, so the last page starts with Lang012. For 300
        // it starts with Lang294, and for 1 with English.
        EXPECT_EQ(options->L_L[0]->text(),
            firstOnLastPage == 0 ? QStringLiteral("English")
                                 : QStringLiteral("Lang%1").arg(firstOnLastPage, 3, 10, QLatin1Char('0')))
            << c.files;
    }
}

TEST(Options, LanguageListSkipsFoldersReadOnlyFilesAndOtherNamesAndSortsIgnoringCase)
{
    TestApp app;
    app.start();
    app.writeFile(QStringLiteral("LANGUAGE/deutsch.lng"), "");
    app.writeFile(QStringLiteral("LANGUAGE/English.lng"), "");
    app.writeFile(QStringLiteral("LANGUAGE/Castellano.lng"), "");
    app.writeFile(QStringLiteral("LANGUAGE/Francais.LNG"), ""); // saved by a Windows tool
    // Locked.lng is made read-only below and must be left out of the list.
    app.writeFile(QStringLiteral("LANGUAGE/Locked.lng"), "");
    app.writeFile(QStringLiteral("LANGUAGE/readme.txt"), "");
    app.writeFile(QStringLiteral("LANGUAGE/Notes.lng.bak"), "");
    QDir(app.state.Language_Dir).mkdir(QStringLiteral("Folder.lng"));
    QFile::setPermissions(QDir(app.state.Language_Dir).filePath(QStringLiteral("Locked.lng")),
        QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);

    TFSoftOptions* options = app.windows->options();
    options->FormShow();
    // The list keeps only writable regular files whose extension is .lng in any case, sorted
    // without regard to case: deutsch falls between Castellano and English. English.lng appears
    // once, at its sorted place. readme.txt, Notes.lng.bak, the folder and the read-only file are
    // all dropped.
    EXPECT_EQ(options->SL_Languages,
        QStringList({ QStringLiteral("Castellano.lng"), QStringLiteral("deutsch.lng"),
            QStringLiteral("English.lng"), QStringLiteral("Francais.LNG") }));
    // The slot labels show the file names without their extension.
    EXPECT_EQ(options->L_L[1]->text(), QStringLiteral("deutsch"));
    EXPECT_EQ(options->L_L[3]->text(), QStringLiteral("Francais"));
    EXPECT_EQ(shownSlots(options), 4);
}

TEST(Options, FlagPictureFallsBackToTheDefaultFlagThenToTheNameAlone)
{
    const QColor own(200, 0, 0);
    const QColor fallback(0, 0, 200);
    const struct {
        const char* what;
        QByteArray ownFlag; // empty: no file
        QByteArray defaultFlag; // empty: no file
        QColor shown; // invalid: picture hidden
    } cases[] = {
        { "own flag", bitmap(own), bitmap(fallback), own },
        { "no own flag", {}, bitmap(fallback), fallback },
        { "broken own flag", "BM this is not a bitmap", bitmap(fallback), fallback },
        { "no flags at all", {}, {}, QColor() },
        { "broken default flag", {}, "garbage", QColor() },
    };
    for (const auto& c : cases) {
        TestApp app;
        app.start();
        app.writeFile(QStringLiteral("LANGUAGE/Deutsch.lng"), "");
        if (!c.ownFlag.isEmpty())
            app.writeFile(QStringLiteral("LANGUAGE/Deutsch.bmp"), c.ownFlag);
        if (!c.defaultFlag.isEmpty())
            app.writeFile(QStringLiteral("LANGUAGE/DefaultFlag.bmp"), c.defaultFlag);
        TFSoftOptions* options = app.windows->options();
        options->FormShow();

        EXPECT_FALSE(options->L_L[0]->isHidden()) << c.what;
        EXPECT_EQ(options->L_L[0]->text(), QStringLiteral("Deutsch")) << c.what;
        if (c.shown.isValid()) {
            // ASSERT stops this case before the pixmap of a hidden picture is read.
            ASSERT_FALSE(options->I_L[0]->isHidden()) << c.what;
            EXPECT_EQ(flagColour(options->I_L[0]), c.shown) << c.what;
        } else {
            EXPECT_TRUE(options->I_L[0]->isHidden()) << c.what;
        }
    }
}

TEST(Options, ChosenLanguageSpeaksAtOnceButIsStoredOnlyOnOk)
{
    // The test runs twice, closing first with Cancel and then with OK, to separate what changes at
    // once from what is stored.
    for (const bool confirm : { false, true }) {
        TestApp app;
        // The file starts with a UTF-8 byte order mark and holds non-ASCII text; both must survive
        // loading for the expected German texts to match.
        app.writeFile(QStringLiteral("LANGUAGE/Deutsch.lng"),
            "\xEF\xBB\xBF"
            "STR13 = Optionen\nSTR100 = Neue Konfiguration\nSTR200 = Konfiguration \xC3\xB6"
            "ffnen\n"
            "STR302 = Sprache\n"
            "STR304 = \xC2\xB6Gew\xC3\xA4hlte Sprache : \xC2\xB6\n");
        app.writeFile(QStringLiteral("LANGUAGE/Italiano.lng"), "STR13 = Opzioni\n");
        app.start();
        // The first language click is answered No and the second Yes.
        app.dialogs.yesNoAnswers = { false, true };
        // One window exists before the change; the next one is first opened after it.
        TFOpenConf* openedBefore = app.windows->openConf();
        // Only the main window and the open-configuration window exist at this point.
        ASSERT_EQ(app.windows->inLanguageOrder().size(), 2);

        withOptionsOpen(app, [&](TFSoftOptions* options) {
            QTest::mouseClick(options->L_L[0], Qt::LeftButton); // answered No: nothing changes
            EXPECT_EQ(app.windows->main()->Btn_Opz->toolTip(), QStringLiteral("Options"));
            QTest::mouseClick(options->I_L[0], Qt::LeftButton); // answered Yes
            EXPECT_EQ(options->L_Sel_Lang->text(), QStringLiteral("Gewählte Sprache : Deutsch"));
            EXPECT_EQ(options->PC_Options->tabText(0), QStringLiteral("Sprache"));
            EXPECT_EQ(options->L_Page_Lang->text(), QStringLiteral("Page 1 / 1"));
            (confirm ? options->Btn_OK : options->Btn_Cancel)->click();
        });

        const QString question
            = QStringLiteral("Do you want to change the Language from English to Deutsch?");
        // The same question is asked twice; the first time it is declined.
        EXPECT_EQ(app.dialogs.questions(), QStringList({ question, question }));
        // Every window speaks the new language, whichever way the dialog closed:
        // those that existed are re-labelled, one opened later starts in it.
        EXPECT_EQ(app.windows->main()->Btn_Opz->toolTip(), QStringLiteral("Optionen")) << confirm;
        EXPECT_EQ(openedBefore->windowTitle(), QStringLiteral("Konfiguration öffnen")) << confirm;
        EXPECT_EQ(app.windows->newProject()->windowTitle(), QStringLiteral("Neue Konfiguration")) << confirm;
        // The language in use is stored in the state only on OK; Cancel keeps English.
        EXPECT_EQ(app.state.Language_Name, confirm ? QStringLiteral("Deutsch") : QStringLiteral("English"));
        // Qt's own buttons and menus change with them.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nein")) << confirm;
        const QByteArray stored = app.readFile(QStringLiteral("Cadrix.xml"));
        // The file is written at OK, not at the click: after Cancel it lacks Deutsch.
        EXPECT_EQ(stored.contains("<language>Deutsch</language>"), confirm);

        app.windows->main()->close(); // the next start-up reads this file
        EXPECT_TRUE(app.readFile(QStringLiteral("Cadrix.xml"))
                        .contains(confirm ? "<language>Deutsch</language>" : "<language>English</language>"));
        // Qt's translations are set on the whole application, not on this TestApp, so they are put
        // back to English before the next round.
        useQtTranslations(QStringLiteral("English"));
    }
}

// A language listed when the dialog opened that cannot be read when chosen
// (its file has become a folder) is named with the reason; the language in
// use stays, in the windows and in the dialog.
TEST(Options, ChosenLanguageThatCannotBeReadIsNamedAndTheLanguageStays)
{
    TestApp app;
    app.writeFile(QStringLiteral("LANGUAGE/Deutsch.lng"), "STR13 = Optionen\n");
    app.writeFile(QStringLiteral("LANGUAGE/Italiano.lng"), "STR13 = Opzioni\n");
    app.start();
    // Both language clicks are answered Yes.
    app.dialogs.yesNoAnswers = { true, true };
    const QString path = QDir(app.state.Language_Dir).filePath(QStringLiteral("Deutsch.lng"));
    withOptionsOpen(app, [&](TFSoftOptions* options) {
        // In sorted order the languages are Deutsch, English and Italiano, so slot 2 is Italiano.
        QTest::mouseClick(options->L_L[2], Qt::LeftButton); // Italiano
        QFile::remove(path);
        // The file turns into a folder after the list was built, so the entry is still listed but
        // can no longer be read.
        QDir().mkdir(path);
        QTest::mouseClick(options->L_L[0], Qt::LeftButton); // Deutsch
        EXPECT_EQ(options->L_Sel_Lang->text(), QStringLiteral("Selected Language : Italiano"));
        options->Btn_OK->click();
    });
    ASSERT_EQ(app.dialogs.warnings().size(), 1);
    const QString message = app.dialogs.warnings().first();
    // Text 2643 opens the message, which then names the reason and the path.
    EXPECT_TRUE(message.startsWith(app.state.text(2643))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Not a regular file: ") + path)) << message.toStdString();
    EXPECT_EQ(app.windows->main()->Btn_Opz->toolTip(), QStringLiteral("Opzioni"));
    // OK stores the last language that loaded, Italiano, not the failed choice.
    EXPECT_EQ(app.state.Language_Name, QStringLiteral("Italiano"));
}

TEST(Options, CheckBoxesGreyTheUpdateChoicesWithoutChangingTheirTicks)
{
    TestApp app;
    app.start();
    TFSoftOptions* options = app.windows->options();
    options->FormShow();
    const struct {
        const char* step;
        QCheckBox* box;
        bool tick;
        bool updateEnabled;
        bool updateTicked;
        bool checkButtonEnabled;
    } steps[] = {
        { "start", nullptr, false, false, false, false },
        { "internet on", options->CB_En_Con, true, true, false, false },
        { "update on", options->CB_Update, true, true, true, true },
        { "internet off", options->CB_En_Con, false, false, true, false },
        { "internet on again", options->CB_En_Con, true, true, true, true },
        { "update off", options->CB_Update, false, true, false, false },
    };
    for (const auto& s : steps) {
        if (s.box)
            s.box->setChecked(s.tick);
        EXPECT_EQ(options->CB_Update->isEnabled(), s.updateEnabled) << s.step;
        EXPECT_EQ(options->CB_Update->isChecked(), s.updateTicked) << s.step;
        EXPECT_EQ(options->Btn_Check_Update->isEnabled(), s.checkButtonEnabled) << s.step;
    }

    // A greyed update box still gives its tick.
    options->CB_Update->setChecked(true);
    options->CB_En_Con->setChecked(false);
    options->CB_Soft_Set_Jump_Table->setChecked(true);
    // OK is invoked directly, without the dialog being open; it takes the boxes as they stand.
    options->Btn_OKClick();
    EXPECT_FALSE(app.state.Enable_Internet);
    EXPECT_TRUE(app.state.Enable_Update);
    EXPECT_TRUE(app.state.Enable_Jump_Field_Tables);
    // The double-click option was never ticked, so it stays off.
    EXPECT_FALSE(app.state.Double_Click_Auto_Size);
}

TEST(Options, OkStartsTheTimerAndOnlyTheFirstCheckComesAfterAMinute)
{
    TestApp app;
    app.start();
    TFCadrixeFirmWare* main = app.windows->main();
    QTimer* timer = main->Timer_Update;
    // Each call opens the dialog, sets both boxes and confirms with OK.
    auto confirm = [&](bool internet, bool update) {
        withOptionsOpen(app, [&](TFSoftOptions* options) {
            options->CB_En_Con->setChecked(internet);
            options->CB_Update->setChecked(update);
            options->Btn_OK->click();
        });
    };
    EXPECT_FALSE(timer->isActive());

    confirm(true, true);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60000);
    const QByteArray stored = app.readFile(QStringLiteral("Cadrix.xml"));
    EXPECT_TRUE(stored.contains("<enable_internet>1</enable_internet>"));
    EXPECT_TRUE(stored.contains("<enable_update>1</enable_update>"));

    // Confirming again does not push the pending first check further away.
    app.clock.ms += 300;
    confirm(true, true);
    EXPECT_TRUE(timer->isActive());
    // The remaining time is kept: 60000 - 300 = 59700 ms, not a fresh minute.
    EXPECT_EQ(timer->interval(), 60000 - 300);

    main->Timer_UpdateTimer(); // no server: counts as no newer version
    // After a check has run, the next one is two hours away, at 7200000 ms.
    EXPECT_EQ(timer->interval(), 7200000);

    confirm(false, true);
    // Internet off stops the timer, even with update still ticked.
    EXPECT_FALSE(timer->isActive());
    confirm(true, true);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 7200000); // a check has run already

    // Cancel changes nothing.
    withOptionsOpen(app, [](TFSoftOptions* options) {
        options->CB_En_Con->setChecked(false);
        options->Btn_Cancel->click();
    });
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(app.state.Enable_Internet);
}

TEST(Options, ManualCheckShowsTheDownloadLinkOrNoUpdate)
{
    const struct {
        QByteArray body;
        bool newer;
    } cases[] = { { "VER. 1.002", true }, { "VER. 1.001", false }, { "", false } };
    LocalHttpServer server;
    TestApp app;
    // The program's HTTP client is pointed at the local server, which answers with the body of
    // each case.
    app.http.host = QStringLiteral("127.0.0.1");
    app.http.port = server.port();
    app.start();
    TFSoftOptions* options = app.windows->options();
    for (const auto& c : cases) {
        // Showing the form again hides the result label from the previous round.
        options->FormShow();
        EXPECT_TRUE(options->LL_Check_Update->isHidden());
        server.setBody(c.body);
        app.urls.opened.clear();
        options->Btn_Check_UpdateClick();
        EXPECT_FALSE(options->LL_Check_Update->isHidden()) << c.body.constData();
        const QString shown = options->LL_Check_Update->text();
        if (c.newer) {
            EXPECT_TRUE(shown.contains(QStringLiteral("New Version Available. Click Here for more Details")));
            const QString href
                = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(shown).captured(1);
            emit options->LL_Check_Update->linkActivated(href);
            ASSERT_EQ(app.urls.opened.size(), 1);
            // The URL is opened through the fake opener and is built from Identity::Maker_Host.
            EXPECT_EQ(app.urls.opened[0],
                QUrl(QStringLiteral("http://%1/Home/download/download.asp#DEVQ488")
                         .arg(Identity::Maker_Host)));
        } else {
            EXPECT_EQ(shown, QStringLiteral("No Update Available")) << c.body.constData();
            // Plain text format ensures the no-update answer carries no link.
            EXPECT_EQ(options->LL_Check_Update->textFormat(), Qt::PlainText);
        }
    }
    // A manual check reports only in the label; no dialog appears for any case.
    EXPECT_TRUE(app.dialogs.shown.isEmpty());
}

TEST(Options, EnglishIsAlwaysAChoiceAndLeadsBackToItsWording)
{
    const struct {
        const char* what;
        QByteArray englishFile; // empty: no English.lng
        QString englishHint; // the Options button's hint once English is chosen again
    } cases[] = {
        { "built-in English", {}, QStringLiteral("Options") },
        { "English.lng overrides", "STR13 = Settings\n", QStringLiteral("Settings") },
    };
    for (const auto& c : cases) {
        TestApp app;
        app.writeFile(QStringLiteral("LANGUAGE/Deutsch.lng"), "STR13 = Optionen\n");
        if (!c.englishFile.isEmpty())
            app.writeFile(QStringLiteral("LANGUAGE/English.lng"), c.englishFile);
        app.start();
        app.dialogs.yesNoAnswers = { true, true };

        withOptionsOpen(app, [&](TFSoftOptions* options) {
            // English.lng is listed even when no such file exists, in its sorted place after
            // Deutsch.
            EXPECT_EQ(options->SL_Languages,
                QStringList({ QStringLiteral("Deutsch.lng"), QStringLiteral("English.lng") }))
                << c.what;
            EXPECT_EQ(options->L_L[1]->text(), QStringLiteral("English")) << c.what;
            QTest::mouseClick(options->L_L[0], Qt::LeftButton);
            // Choosing Deutsch re-labels the main window at once, before OK.
            EXPECT_EQ(app.windows->main()->Btn_Opz->toolTip(), QStringLiteral("Optionen")) << c.what;
            QTest::mouseClick(options->L_L[1], Qt::LeftButton);
            options->Btn_OK->click();
        });

        // Returning to English gives the built-in wording, unless an English.lng overrides it.
        EXPECT_EQ(app.windows->main()->Btn_Opz->toolTip(), c.englishHint) << c.what;
        EXPECT_EQ(app.state.Language_Name, QStringLiteral("English")) << c.what;
    }
}

TEST(Options, RestoringTheMinimisedDialogKeepsTheEdits)
{
    TestApp app;
    // The names are Lang1 to Lang7 without padding. With English that makes 8 languages on two
    // pages: 6 on the first and 2 on the second.
    for (int i = 1; i <= 7; ++i)
        app.writeFile(QStringLiteral("LANGUAGE/Lang%1.lng").arg(i), "STR13 = x\n");
    app.start();
    app.dialogs.yesNoAnswers = { true };

    withOptionsOpen(app, [&](TFSoftOptions* options) {
        options->CB_En_Con->setChecked(true);
        options->CB_DoubleClick_Auto_Size->setChecked(true);
        options->Btn_Next->click();
        QTest::mouseClick(options->L_L[1], Qt::LeftButton); // page 1: English, Lang1..5; page 2: Lang6, Lang7
        options->PC_Options->setCurrentWidget(options->TS_Soft_Settings);

        // The checks after the restore expect every edit kept, so restoring must not reload the
        // stored values the way opening the dialog does.
        minimiseAndRestore(options);

        EXPECT_TRUE(options->CB_En_Con->isChecked());
        EXPECT_TRUE(options->CB_DoubleClick_Auto_Size->isChecked());
        EXPECT_TRUE(options->CB_Update->isEnabled());
        EXPECT_EQ(options->PC_Options->currentWidget(), options->TS_Soft_Settings);
        // Lang7 is slot 1 on page 2, so the chosen page and the choice both persist.
        EXPECT_EQ(options->Current_Lang_Page, 2);
        EXPECT_EQ(options->L_Page_Lang->text(), QStringLiteral("Page 2 / 2"));
        EXPECT_EQ(options->Language_In_Use, QStringLiteral("Lang7"));
        EXPECT_EQ(options->L_Sel_Lang->text(), QStringLiteral("Selected Language : Lang7"));
        options->Btn_Cancel->click();
    });

    // The next opening starts again from the stored values.
    withOptionsOpen(app, [&](TFSoftOptions* options) {
        EXPECT_FALSE(options->CB_En_Con->isChecked());
        EXPECT_FALSE(options->CB_DoubleClick_Auto_Size->isChecked());
        EXPECT_EQ(options->PC_Options->currentWidget(), options->TS_Language);
        // Cancel discarded the choice of page, so the list starts on page 1 with English again.
        EXPECT_EQ(options->Current_Lang_Page, 1);
        EXPECT_EQ(options->Language_In_Use, QStringLiteral("English"));
        options->Btn_Cancel->click();
    });
}
