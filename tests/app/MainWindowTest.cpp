/*
 * Drives the configurator's main window through a test harness: each test builds a TestApp,
 * arranges files under its program folder, calls start(), and then checks labels, timers, stored
 * settings and the dialogs that app.dialogs recorded instead of showing. The start-up tests cover
 * an empty folder, a vanished configuration, a first start, a damaged settings file and an
 * unreadable language. Later groups check that the steps refuse without a configuration, that each
 * child window is made once, that the Close button saves, that the step rows fit long texts, and
 * that the report is written where the user chose. Settings are read at start() and written at
 * close(), so most tests place files before start() and read Cadrix.xml only after close().
 */
#include "app/UCadrixeFirmWare.h"
#include "app/USoftOptions.h"
#include "parameters/ParGenDocument.h"
#include "parameters/ui/UParGen.h"
#include "report/ReportTexts.h"
#include "state/Settings.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Writes raw bytes to an absolute path, outside TestApp's own helpers, so a test can place content
// beside Cadrix.xml, such as the .damaged file. WriteOnly truncates any earlier content. A failed
// open is ignored without a report, so callers see the outcome only through their later
// expectations.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace

TEST(MainWindowStartUp, EmptyProgramFolder)
{
    TestApp app;
    app.start();
    EXPECT_TRUE(app.dialogs.shown.isEmpty()); // no settings file is no news
    // Start-up creates the three working folders when they are missing. The folder name is
    // streamed into the expectation so that a failure says which folder is absent.
    for (const char* folder : { "MASTER", "PROJECTS", "LANGUAGE" })
        EXPECT_TRUE(QFileInfo(QDir(app.programDir()).filePath(QString::fromLatin1(folder))).isDir())
            << folder;
    TFCadrixeFirmWare* w = app.windows->main();
    EXPECT_EQ(w->L_Name_Conf->text(), QStringLiteral("None Configuration Opened "));
    EXPECT_EQ(w->L_Name_Conf_L2->text(), QStringLiteral("Use Step1 to open or create new configuration"));
    EXPECT_EQ(w->L_SW_Code->text(), QStringLiteral("CFGQ488"));
    EXPECT_EQ(w->L_SW_Desc->text(), QStringLiteral("BACnet Slave / LoRaWAN - Converter"));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - Configurator CFGQ488 BACnet Slave / LoRaWAN ")));
    // With the internet options off by default, the update timer already holds its one-minute
    // first interval but is not started.
    EXPECT_FALSE(w->Timer_Update->isActive());
    EXPECT_EQ(w->Timer_Update->interval(), 60000);
    // These counts pin the defaults: English with 6400 table entries and 30 known document paths,
    // before any language file could override them.
    EXPECT_EQ(app.state.Lang_Table.size(), 6400);
    EXPECT_EQ(app.state.Language_Name, QStringLiteral("English"));
    EXPECT_EQ(app.state.Doc_Paths.size(), 30);
    // isVisibleTo judges visibility relative to the window, so the result does not depend on
    // whether the window itself is on screen. The rows at index 6 and 7 stay hidden, while the row
    // at index 5 shows.
    EXPECT_FALSE(w->L_Step[6]->isVisibleTo(w));
    EXPECT_FALSE(w->L_Step[7]->isVisibleTo(w));
    EXPECT_TRUE(w->L_Step[5]->isVisibleTo(w));
    EXPECT_EQ(w->Btn_BACnet_EDE_File->text(), QStringLiteral("BACnet EDE File"));

    // Closing writes the settings with every default.
    w->close();
    // The saved XML is searched for fragments rather than compared whole, so element order and
    // formatting may change without breaking the test.
    const QString saved = QString::fromUtf8(app.readFile(QStringLiteral("Cadrix.xml")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<language>English</language>")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<enable_internet>0</enable_internet>")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<ipaddress>192.168.2.205</ipaddress>")));
    EXPECT_TRUE(app.dialogs.errors().isEmpty());

    // A settings file that cannot be written is reported, with its name.
    QFile::remove(QDir(app.programDir()).filePath(QStringLiteral("Cadrix.xml")));
    // Putting a folder where the settings file goes makes the next save fail. That failure must
    // come out as exactly one error that names the file.
    QDir(app.programDir()).mkdir(QStringLiteral("Cadrix.xml"));
    w->show();
    w->close();
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    EXPECT_TRUE(app.dialogs.errors()[0].contains(QStringLiteral("Cadrix.xml")));
}

TEST(MainWindowStartUp, DeletedConfigurationAndLanguageFallBack)
{
    TestApp app;
    // The settings name a configuration folder that does not exist and a language that has no
    // file.
    app.writeFile(QStringLiteral("Cadrix.xml"),
        "<Conf_Settings><lastproj><projectname>Gone</projectname></lastproj>"
        "<lastlang><language>Klingon</language></lastlang></Conf_Settings>");
    app.start();
    TFCadrixeFirmWare* w = app.windows->main();
    // The missing folder leaves no path open. The name is still kept, so that it is written back
    // at close, as checked below.
    EXPECT_TRUE(app.state.Project_Path.isEmpty());
    EXPECT_EQ(app.state.Project_Name, QStringLiteral("Gone"));
    // Label texts come from the language table by number, so the checks compare against
    // app.state.text() rather than against English literals.
    EXPECT_EQ(w->L_Name_Conf->text(), app.state.text(9));
    // Re-labelling after start-up must still pick the no-configuration text for the second line,
    // since no project path is set.
    w->Change_Language();
    EXPECT_EQ(w->L_Name_Conf_L2->text(), app.state.text(10));

    w->close();
    const QString saved = QString::fromUtf8(app.readFile(QStringLiteral("Cadrix.xml")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<projectname>Gone</projectname>")));
    // The unknown language falls back to English, and it is this fallback that gets saved, not the
    // name read from the file.
    EXPECT_TRUE(saved.contains(QStringLiteral("<language>English</language>")));
}

// A first start (no settings file yet) opens the configuration when it is the
// only one, as if it had been used last; with a settings file, or with none
// or several configurations, the start follows the settings as always.
TEST(MainWindowStartUp, FirstStartOpensTheOnlyConfiguration)
{
    const struct {
        const char* name;
        QStringList folders;
        QByteArray settings; // empty: no settings file
        // opened holds the configuration expected to be open after start, and stays empty when
        // none should be.
        QString opened;
    } cases[] = {
        { "first start, one configuration", { "Riverside" }, {}, "Riverside" },
        { "first start, two configurations", { "Alpha", "Beta" }, {}, {} },
        { "first start, none", {}, {}, {} },
        { "settings with no configuration named", { "Riverside" }, "<Conf_Settings></Conf_Settings>", {} },
    };
    for (const auto& c : cases) {
        TestApp app;
        // Each configuration is a folder under PROJECTS that holds a minimal ParGen.xml.
        for (const QString& folder : c.folders)
            app.writeFile("PROJECTS/" + folder + "/ParGen.xml", "<Par_Gen/>");
        if (!c.settings.isEmpty())
            app.writeFile(QStringLiteral("Cadrix.xml"), c.settings);
        app.start();
        // Project_Name and isProjectOpen must agree. The two-folder case, for example, expects an
        // empty name and no open project, because the shortcut applies only when exactly one
        // folder exists and no settings file does.
        EXPECT_EQ(app.state.Project_Name, c.opened) << c.name;
        EXPECT_EQ(app.state.isProjectOpen(), !c.opened.isEmpty()) << c.name;
        if (!c.opened.isEmpty()) {
            EXPECT_EQ(app.windows->main()->L_Name_Conf_L2->text(), c.opened) << c.name;
        }
    }
}

// A settings file that is there but cannot be read is set aside, replacing an
// older one set aside before, and the user hears once where it went; the
// program starts with the defaults and closing writes a new file.
TEST(MainWindowStartUp, DamagedSettingsFileIsKeptAndToldOnce)
{
    // The first 80 bytes of this XML end just after the '<' that opens ipaddress. The cut-short
    // case therefore gives a parse error whose message names an offset, and the IP inside never
    // takes effect.
    const QByteArray settings = "<Conf_Settings><lastproj><projectname>Alpha</projectname></lastproj>"
                                "<lastipadd><ipaddress>10.0.0.7</ipaddress></lastipadd>"
                                "<lastlang><language>Deutsch</language></lastlang></Conf_Settings>";
    const struct {
        const char* what;
        // make turns the settings path into one damaged form, and reason is text that the warning
        // must contain.
        std::function<void(const QString& path)> make;
        const char* reason;
    } cases[] = {
        { "cut short", [&](const QString& path) { writeBytes(path, settings.left(80)); }, "at offset" },
        { "a folder", [](const QString& path) { QDir().mkdir(path); }, "Not a regular file" },
#ifdef Q_OS_UNIX
        { "a link that leads nowhere",
            [](const QString& path) { QFile::link(path + QStringLiteral(".gone"), path); },
            "No such file or directory" },
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app;
        const QString path = QDir(app.programDir()).filePath(QStringLiteral("Cadrix.xml"));
        const QString kept = path + QStringLiteral(".damaged");
        // An older .damaged file is placed first, so that each case proves the old file is
        // replaced rather than kept beside the new one.
        writeBytes(kept, "an older damaged file");
        c.make(path);
        // These are recorded before start, because start-up moves the item away. Afterwards the
        // kept item must be of the same kind, so a folder stays a folder and a dangling link stays
        // a link.
        const bool wasDir = QFileInfo(path).isDir();
        const bool wasLink = QFileInfo(path).isSymLink();
        app.start();
        // Exactly one dialog must appear, the warning. Nothing else may be shown at start-up.
        ASSERT_EQ(app.dialogs.shown.size(), 1);
        const QString message = app.dialogs.shown.first().text;
        EXPECT_EQ(app.dialogs.shown.first().kind, FakeDialogs::Kind::Warning);
        // The message must begin with language text 2640, followed at once by the kept path in
        // native separators.
        EXPECT_TRUE(message.startsWith(app.state.text(2640) + QDir::toNativeSeparators(kept)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.reason))) << message.toStdString();
        EXPECT_EQ(QFileInfo(kept).isDir(), wasDir);
        EXPECT_EQ(QFileInfo(kept).isSymLink(), wasLink);
        // Content can only be compared for the cut-short file; a folder or a dangling link has no
        // bytes to read.
        if (!wasDir && !wasLink) {
            EXPECT_EQ(app.readFile(QStringLiteral("Cadrix.xml.damaged")), settings.left(80));
        }
        // The defaults are in use, so the device IP is the built-in one.
        EXPECT_EQ(app.state.Device_IP, QStringLiteral("192.168.2.205"));

        app.windows->main()->close();
        // Closing writes a fresh settings file without any further dialog, and it leaves the kept
        // link as a link.
        EXPECT_EQ(app.dialogs.shown.size(), 1);
        EXPECT_TRUE(
            app.readFile(QStringLiteral("Cadrix.xml")).contains("<ipaddress>192.168.2.205</ipaddress>"));
        EXPECT_EQ(QFileInfo(kept).isSymLink(), wasLink);
    }

    // Where it cannot be set aside, it is never written over: not at close either.
    TestApp app;
    const QString path = QDir(app.programDir()).filePath(QStringLiteral("Cadrix.xml"));
    writeBytes(path, settings.left(80));
    // Making .damaged a folder that holds a subfolder means the damaged file cannot be renamed
    // onto it.
    QDir().mkpath(path + QStringLiteral(".damaged/full"));
    app.start();
    ASSERT_EQ(app.dialogs.warnings().size(), 1);
    // A different text, 2641, tells the user that the file could not be set aside.
    EXPECT_TRUE(app.dialogs.warnings().first().startsWith(app.state.text(2641)));
    app.windows->main()->close();
    // At close, the save tries to move the file aside again and reports the failure as an error
    // instead of writing over the file.
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    EXPECT_TRUE(app.dialogs.errors().first().startsWith(QStringLiteral("Cannot rename ")));
    // The damaged bytes survive unchanged, so the user can still recover them.
    EXPECT_EQ(app.readFile(QStringLiteral("Cadrix.xml")), settings.left(80));
}

// A language that is there but cannot be read is named with the reason, and
// English is then the language in use, as the options show it.
TEST(MainWindowStartUp, UnreadableLanguageIsNamedAndEnglishIsUsed)
{
    const struct {
        const char* what;
        std::function<void(const QString& path)> make;
        const char* reason;
    } cases[] = {
        { "a folder", [](const QString& path) { QDir().mkpath(path); }, "Not a regular file" },
#ifdef Q_OS_UNIX
        { "a link that leads nowhere",
            [](const QString& path) { QFile::link(path + QStringLiteral(".gone"), path); },
            "No such file or directory" },
        { "a named pipe", [](const QString& path) { mkfifo(QFile::encodeName(path).constData(), 0600); },
            "Not a regular file" },
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app;
        // The settings ask for Deutsch, and every case makes its .lng path into something that is
        // not a readable file.
        app.writeFile(QStringLiteral("Cadrix.xml"),
            "<Conf_Settings><lastlang><language>Deutsch</language></lastlang></Conf_Settings>");
        const QString path = QDir(app.programDir()).filePath(QStringLiteral("LANGUAGE/Deutsch.lng"));
        // start() has not yet run, so the LANGUAGE folder is created here to hold the damaged
        // entry.
        QDir().mkpath(QFileInfo(path).absolutePath());
        c.make(path);
        app.start();
        ASSERT_EQ(app.dialogs.warnings().size(), 1);
        const QString message = app.dialogs.warnings().first();
        // The message starts with text 2642 and names the path as it was passed in, without native
        // separators.
        EXPECT_TRUE(message.startsWith(app.state.text(2642))) << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.reason))) << message.toStdString();
        EXPECT_EQ(app.state.Language_Name, QStringLiteral("English"));
        // The options dialog must report English too, not the language that failed.
        TFSoftOptions* options = app.windows->options();
        options->FormShow();
        EXPECT_EQ(options->L_Sel_Lang->text(), QStringLiteral("Selected Language : English"));
    }
}

TEST(MainWindowStartUp, RestoresConfigurationAndLanguage)
{
    TestApp app;
    // The project folder exists but holds no ParGen.xml, and it still opens.
    QDir(app.programDir()).mkpath(QStringLiteral("PROJECTS/Alpha"));
    // The file overrides only entry 15. Btn_New therefore turns German, while labels without an
    // entry, such as L_Name_Conf below, keep their English text.
    app.writeFile(QStringLiteral("LANGUAGE/Deutsch.lng"), "STR15 = Neue Konfiguration\r\n");
    app.writeFile(QStringLiteral("Cadrix.xml"),
        "<Conf_Settings><lastproj><projectname>Alpha</projectname></lastproj>"
        "<lastlang><language>Deutsch</language></lastlang>"
        "<lastinternet><enable_internet>1</enable_internet><enable_update>1</enable_update>"
        "</lastinternet></Conf_Settings>");
    app.start();
    TFCadrixeFirmWare* w = app.windows->main();
    EXPECT_EQ(app.state.Project_Path, QDir(app.programDir()).filePath(QStringLiteral("PROJECTS/Alpha")));
    EXPECT_EQ(w->L_Name_Conf->text(), QStringLiteral("Opened Configuration of the Converter : "));
    EXPECT_EQ(w->L_Name_Conf_L2->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(w->Btn_New->text(), QStringLiteral("Neue Konfiguration"));
    // The parameter document's path is always derived from the open project's folder.
    EXPECT_EQ(app.state.parGenPath(), QDir(app.state.Project_Path).filePath(QStringLiteral("ParGen.xml")));
    // Both internet options on: the first check is scheduled a minute after start-up.
    EXPECT_TRUE(w->Timer_Update->isActive());
    EXPECT_EQ(w->Timer_Update->interval(), 60000);
}

TEST(MainWindowSteps, EveryConfigurationStepRefusesWithoutConfiguration)
{
    TestApp app;
    app.start();
    TFCadrixeFirmWare* w = app.windows->main();
    // Each of the seven step buttons must produce exactly one error and no other dialog. The
    // dialogs are cleared before each click so the counts stay per button.
    for (QPushButton* b : { w->Btn_Prm_Gen, w->Btn_LoRaWAN_Access, w->Btn_BACnet_SetAccess, w->Btn_Data_Map,
             w->Btn_BACnet_EDE_File, w->Btn_Report, w->Btn_CreateBin }) {
        app.dialogs.clear();
        b->click();
        EXPECT_EQ(app.dialogs.errors(), QStringList { QStringLiteral("Error! Project not Valid") })
            << b->objectName().toStdString();
        EXPECT_EQ(app.dialogs.shown.size(), 1);
    }
    // A refused step must stop before showing its window, so no child dialog may be visible
    // afterwards.
    for (QDialog* d : w->findChildren<QDialog*>())
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
}

TEST(MainWindowSteps, EachWindowIsCreatedWhenFirstOpenedAndOnlyOnce)
{
    TestApp app;
    app.start();
    TFCadrixeFirmWare* w = app.windows->main();
    // At start, only the main window is registered for re-labelling.
    EXPECT_EQ(app.windows->inLanguageOrder(), QList<LangWindow*> { w });
    // No child dialog exists yet, so each window is made the first time it is opened.
    EXPECT_TRUE(w->findChildren<QDialog*>().isEmpty());

    const QString project = QDir(app.state.Projects_Dir).filePath(QStringLiteral("Plant_Room"));
    QDir().mkpath(project);
    // The configuration is opened through the state directly, without dialogs, so that the steps
    // pass their project check.
    app.state.openConfiguration(project);
    // Whatever window opens is closed again at once, from outside the timer
    // so that it still runs while a window opened during the closing waits.
    QTimer closer;
    closer.setInterval(0);
    // Each tick finds the active modal dialog and rejects it on a later turn of the event loop.
    // The dialog is given as context, so the call is dropped if the dialog is deleted first. The
    // isVisible check avoids rejecting it twice.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            QTimer::singleShot(0, d, [d] {
                if (d->isVisible())
                    d->reject();
            });
        }
    });
    closer.start();
    const QList<QPushButton*> steps
        = { w->Btn_New, w->Btn_Open, w->Btn_Prm_Gen, w->Btn_LoRaWAN_Access, w->Btn_BACnet_SetAccess };
    // Info, Options and New are opened once here. New is clicked again in the handler and in the
    // steps list, three times in all, and must still be made only once.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> { w->Btn_Info, w->Btn_Opz, w->Btn_New })
        b->click();
    // While the parameter editor closes, two editors open for the first time
    // and one window opens again.
    bool closing = false;
    // Clicking from inside finished opens windows while the parameter editor is still closing. The
    // closer timer keeps firing in their nested event loops and closes them.
    QObject::connect(app.windows->parGen(), &QDialog::finished, [&] {
        // std::exchange returns the old flag, so only the first finished signal runs the clicks.
        // Otherwise re-opening the editor inside them would recurse.
        if (std::exchange(closing, true))
            return;
        for (QPushButton* b : { w->Btn_LoRaWAN_Access, w->Btn_BACnet_SetAccess, w->Btn_New })
            b->click();
    });
    w->Btn_Prm_Gen->click();
    // This proves that the finished handler ran.
    EXPECT_TRUE(closing);
    // Every step window exists by now, so a second round of openings must reuse the windows
    // instead of making new ones.
    for (QPushButton* b : steps)
        b->click();

    QMap<QString, int> made;
    // Direct children are counted by class name. New, for example, opened three times, must still
    // show a count of 1.
    for (QDialog* d : w->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        ++made[QString::fromLatin1(d->metaObject()->className())];
    // The master editor and its import dialog belong to other converter models: never made here.
    const QMap<QString, int> once
        = { { QStringLiteral("TFAbout"), 1 }, { QStringLiteral("TFSoftOptions"), 1 },
              { QStringLiteral("TFNew_Project"), 1 }, { QStringLiteral("TFOpenConf"), 1 },
              { QStringLiteral("TFParGen"), 1 }, { QStringLiteral("TFLoRa_Set_Access"), 1 },
              { QStringLiteral("TFBACnetSlaveSetAccess"), 1 }, { QStringLiteral("TFBACnet_Eng_Unit"), 1 } };
    EXPECT_EQ(made, once);
    EXPECT_EQ(app.windows->inLanguageOrder().size(), 8); // the main window and the seven it re-labels
}

TEST(MainWindowClose, CloseButtonSavesLikeTheCloseBox)
{
    TestApp app;
    app.start();
    // The change exists only in memory, so it reaches the file only if the Close button runs the
    // same save as the close box.
    app.state.Device_IP = QStringLiteral("10.1.2.3");
    app.windows->main()->Btn_Close->click();
    EXPECT_TRUE(app.readFile(QStringLiteral("Cadrix.xml")).contains("<ipaddress>10.1.2.3</ipaddress>"));
}

TEST(MainWindow, StepRowsDoNotOverlapWithLongTexts)
{
    TestApp app;
    app.start();
    TFCadrixeFirmWare* main = app.windows->main();
    // The window is shown so that its layout runs and the widgets get real geometry.
    main->show();
    // As a language chosen in the options does it: after start-up in English.
    app.state.Lang_Table.Load_Lang_File(testDataDir() + QStringLiteral("/languages/LongTexts.lng"));
    // This check makes sure the long file was loaded before the layout is judged: entry 15 is
    // doubled.
    ASSERT_EQ(app.state.text(15), QStringLiteral("New Configuration New Configuration"));
    main->Change_Language();
    // Pending layout requests are processed so that the geometry reflects the new texts.
    QCoreApplication::processEvents();

    const QList<QWidget*> widgets = { main->L_Begin, main->L_Name_Conf->parentWidget(), main->L_Step[0],
        main->L_Step[1], main->L_Step[2], main->L_Step[3], main->L_Step[4], main->L_Step[5], main->Btn_New,
        main->Btn_Open, main->Btn_Prm_Gen, main->Btn_LoRaWAN_Access, main->Btn_BACnet_SetAccess,
        main->Btn_Data_Map, main->Btn_BACnet_EDE_File, main->Btn_Report, main->Btn_CreateBin,
        main->L_Velmora };
    for (QWidget* w : widgets) {
        // For each of the 18 widgets, the test checks that it lies inside the window and is at
        // least as wide as its minimum size hint. It then checks every pair for overlap, in both
        // orders.
        EXPECT_TRUE(main->rect().contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        for (QWidget* other : widgets) {
            if (w == other)
                continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << w->objectName().toStdString() << " / " << other->objectName().toStdString();
        }
    }
}

// Beside step 5: the report goes where the user says, in the type chosen,
// with the keys only when the box is ticked; the next one starts there.
TEST(MainWindowReport, WritesTheChosenFileAndRemembersFolderAndType)
{
    TestApp app;
    app.start();
    ASSERT_TRUE(app.openNewConfiguration(QStringLiteral("Riverside")));
    // The three example documents are copied into the new configuration so that the report has
    // content to render.
    for (const char* name : { "ParGen.xml", "LoRaWAN_SetAccess.xml", "BACnet_Slave_SetAccess.xml" })
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(CADRIX_EXAMPLES_DIR "/Riverside_Office/") + QLatin1String(name),
                QDir(app.state.Project_Path).filePath(QLatin1String(name))));
    const QString reports = QDir(app.programDir()).filePath(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(reports));
    const QString htmlType = QStringLiteral("HTML page (*.html *.htm)");
    // The fake dialogs answer from queues: a file name without an extension, the HTML type and a
    // ticked option box.
    app.dialogs.fileNames = { QDir(reports).filePath(QStringLiteral("handover")) };
    app.dialogs.chosenTypes = { htmlType };
    app.dialogs.options = { true };
    TFCadrixeFirmWare* w = app.windows->main();
    w->Btn_Report->click();

    ASSERT_EQ(app.dialogs.shown.size(), 1);
    const FakeDialogs::Shown& first = app.dialogs.shown.first();
    // The first dialog proposes the project folder and the configuration's name with .pdf, and PDF
    // comes first among the types.
    EXPECT_EQ(first.dir, QDir(app.state.Project_Path).filePath(QStringLiteral("Riverside.pdf")));
    EXPECT_EQ(first.filter, QStringLiteral("PDF document (*.pdf);;") + htmlType);
    EXPECT_EQ(first.optionCaption, app.state.text(ReportText::WithKeysOption));
    // The box is offered unticked; the queued true is only the user's answer.
    EXPECT_FALSE(first.option) << "the keys are left out unless asked each time";
    // The file is written as handover.html: the extension comes from the chosen type, since the
    // given name had none.
    const QByteArray page = app.readFile(QStringLiteral("reports/handover.html"));
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
    // With the option ticked, this string from the example documents must appear in the page.
    EXPECT_TRUE(page.contains("9C41D27E05B86FA3E1704C2B98D5A61F"));

    // Cancelled the second time: nothing more is written or asked.
    app.dialogs.clear();
    w->Btn_Report->click();
    ASSERT_EQ(app.dialogs.shown.size(), 1);
    // The second dialog proposes the last folder used, with the configuration's name and the
    // extension of the last type, and preselects that type.
    EXPECT_EQ(app.dialogs.shown.first().dir, QDir(reports).filePath(QStringLiteral("Riverside.html")));
    EXPECT_EQ(app.dialogs.shown.first().selectedType, htmlType);
    EXPECT_EQ(QDir(reports).entryList(QDir::Files), QStringList { QStringLiteral("handover.html") });
    // The choice outlives the program.
    ASSERT_TRUE(Settings::Save_Setting(app.state));
    AppState again;
    // A fresh AppState must be pointed at the same program folder before reading, or it would not
    // find this Cadrix.xml.
    again.setProgramDir(app.programDir());
    Settings::read(again);
    EXPECT_EQ(again.Report_Folder, reports);
    EXPECT_TRUE(again.Report_Html);

    // A document that cannot be read: its reader's message, and no file.
    const QString parGen = QDir(app.state.Project_Path).filePath(QStringLiteral("ParGen.xml"));
    QFile broken(parGen);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A truncated ParGen.xml makes the report's document load fail.
    broken.write("<Par_Gen><LoRa_RF_Band>");
    broken.close();
    app.dialogs.clear();
    app.dialogs.fileNames = { QDir(reports).filePath(QStringLiteral("broken.pdf")) };
    w->Btn_Report->click();
    // The error shown must be exactly the one that ParGen::load gives for the same file, and no
    // report file may be left behind.
    EXPECT_EQ(app.dialogs.errors(), QStringList { ParGen::load(parGen).error });
    EXPECT_FALSE(QFile::exists(QDir(reports).filePath(QStringLiteral("broken.pdf"))));
}
