/*
 * Tests creating, opening and finding configurations through the dialogs, as the main window and
 * the user reach them. Each test starts a TestApp, whose state gives the projects folder, the open
 * configuration and the message texts. Modal dialogs are driven by QTimer::singleShot(0, ...),
 * whose lambda runs inside the dialog's own event loop once exec has started. The tests then check
 * the state, the main window's labels, the error messages shown and every file under the program
 * folder.
 */
#include "app/UCadrixeFirmWare.h"
#include "projects/ProjectFolders.h"
#include "projects/ui/UNew_Project.h"
#include "projects/ui/UOpenConf.h"
#include "support/TestApp.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Lists every entry below dir, hidden ones included, as sorted relative paths, so that two
// listings compare equal whatever order the iterator visits them in.
QStringList everythingBelow(const QString& dir)
{
    QStringList out;
    QDirIterator it(
        dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(dir).relativeFilePath(it.next()));
    out.sort();
    return out;
}

} // namespace

TEST(NewConfiguration, NameRulesAndTheirMessages)
{
    struct Case {
        QString name;
        // A non-zero value is the text id that app.state.text turns into the one error message
        // expected.
        int error; // 0: created
    };
    const QList<Case> cases = {
        { QString(), 107 },
        { QStringLiteral("Existing"), 106 },
        { QStringLiteral("../Outside"), 105 },
        { QStringLiteral("a/b"), 105 },
        { QStringLiteral("a\\b"), 105 },
        { QStringLiteral(".."), 105 },
        { QStringLiteral("."), 105 },
        { QStringLiteral(".site"), 105 }, // hidden: never listed again
        { QStringLiteral("AFile"), 105 }, // a file, not a folder, holds the name
        { QStringLiteral(" Spaced name "), 0 },
    };
    for (const Case& c : cases) {
        // Each case gets a fresh application, so a folder made by one accepted name cannot turn
        // into another case's existing folder.
        TestApp app;
        app.start();
        QDir(app.state.Projects_Dir).mkdir(QStringLiteral("Existing"));
        // A plain file named AFile, so a name can clash with something that is not a folder.
        app.writeFile(QStringLiteral("PROJECTS/AFile"), "a file");
        // The snapshot is taken after the setup, so a rejected name must leave exactly this tree
        // behind.
        const QStringList before = everythingBelow(app.programDir());
        TFNew_Project* dlg = app.windows->newProject();
        dlg->E_New_Proj->setText(c.name);
        dlg->Btn_OKClick();
        if (c.error) {
            EXPECT_EQ(app.dialogs.errors(), QStringList { app.state.text(c.error) }) << c.name.toStdString();
            EXPECT_EQ(everythingBelow(app.programDir()), before) << c.name.toStdString();
            EXPECT_TRUE(app.state.Project_Path.isEmpty());
            EXPECT_EQ(dlg->E_New_Proj->text(), c.name); // the typed name stays for correcting
        } else {
            EXPECT_TRUE(app.dialogs.errors().isEmpty());
            EXPECT_EQ(app.state.Project_Name, c.name);
            QStringList expected = before;
            // The name is kept as typed, with its spaces, and only the folder and its bin
            // subfolder appear; the ParGen.xml path is recorded in Doc_Paths but is not written as
            // a file.
            expected << QStringLiteral("PROJECTS/") + c.name
                     << QStringLiteral("PROJECTS/") + c.name + QStringLiteral("/bin");
            expected.sort();
            EXPECT_EQ(everythingBelow(app.programDir()), expected);
            EXPECT_EQ(app.state.Doc_Paths.first(),
                QDir(app.state.Project_Path).filePath(QStringLiteral("ParGen.xml")));
        }
    }
}

TEST(NewConfiguration, MainWindowShowsTheNewConfiguration)
{
    TestApp app;
    app.start();
    // Create_New_Project blocks in the dialog's exec, so the typing and the OK click are queued to
    // run inside it.
    QTimer::singleShot(0, app.windows->newProject(), [&] {
        app.windows->newProject()->E_New_Proj->setText(QStringLiteral("Beta"));
        app.windows->newProject()->Btn_OKClick();
    });
    app.windows->main()->Create_New_Project();
    EXPECT_EQ(app.windows->main()->L_Name_Conf->text(), app.state.text(11));
    EXPECT_EQ(app.windows->main()->L_Name_Conf_L2->text(), QStringLiteral("Beta"));
}

TEST(OpenConfiguration, ListsSortedAndPreselectsTheOpenOneIgnoringLetterCase)
{
    TestApp app;
    app.start();
    // Mixed letter case, plus a hidden folder and, below, a plain file; neither of these two may
    // be listed.
    for (const char* n : { "Zeta", "mid", "ALPHA", "beta", ".hidden" })
        QDir(app.state.Projects_Dir).mkdir(QString::fromLatin1(n));
    app.writeFile(QStringLiteral("PROJECTS/readme.txt"), "not a configuration");
    // The open path differs in case from the folder ALPHA, so preselection must match it without
    // regard to case.
    app.state.Project_Path = QDir(app.state.Projects_Dir).filePath(QStringLiteral("Alpha"));

    TFOpenConf* dlg = app.windows->openConf();
    QTimer::singleShot(0, dlg, [dlg] { dlg->accept(); });
    app.windows->main()->Open_Project();
    // Sorted as a reader sorts names, capitals or not.
    const QStringList sorted
        = { QStringLiteral("ALPHA"), QStringLiteral("beta"), QStringLiteral("mid"), QStringLiteral("Zeta") };
    EXPECT_EQ(dlg->SL, sorted);
    QStringList shown;
    for (int i = 0; i < dlg->ListBox1->count(); ++i)
        shown.append(dlg->ListBox1->item(i)->text());
    EXPECT_EQ(shown, sorted);
    EXPECT_EQ(dlg->Name_Conf, QStringLiteral("ALPHA"));
    EXPECT_EQ(app.state.Project_Name, QStringLiteral("ALPHA"));
    EXPECT_EQ(app.windows->main()->L_Name_Conf_L2->text(), QStringLiteral("ALPHA"));

    // The open configuration was deleted meanwhile: the first entry is offered.
    app.state.Project_Path = QDir(app.state.Projects_Dir).filePath(QStringLiteral("Deleted"));
    QTimer::singleShot(0, dlg, [dlg] { dlg->reject(); });
    dlg->exec();
    EXPECT_EQ(dlg->Name_Conf, dlg->SL.first());
    EXPECT_EQ(dlg->ListBox1->currentRow(), 0);
}

TEST(OpenConfiguration, EmptyProjectsFolderLeavesNoneOpen)
{
    TestApp app;
    app.start();
    // A path outside an empty projects folder: after accept nothing is open, the labels show texts
    // 9 and 10, and parameter generation refuses with text 18.
    app.state.Project_Path = QStringLiteral("/somewhere/else");
    QTimer::singleShot(0, app.windows->openConf(), [&] { app.windows->openConf()->accept(); });
    app.windows->main()->Open_Project();
    EXPECT_TRUE(app.state.Project_Path.isEmpty());
    EXPECT_EQ(app.windows->main()->L_Name_Conf->text(), app.state.text(9));
    EXPECT_EQ(app.windows->main()->L_Name_Conf_L2->text(), app.state.text(10));
    app.windows->main()->Btn_Prm_Gen->click();
    EXPECT_EQ(app.dialogs.errors(), QStringList { app.state.text(18) });
}

TEST(ProjectFolders, SearchPrefersTheExactSpellingThenIgnoresAsciiCase)
{
    const QStringList list = { QStringLiteral("\u00C4rger"), QStringLiteral("ALPHA"), QStringLiteral("Alpha"),
        QStringLiteral("alpha") };
    // An exact match wins over an earlier case-insensitive one: "Alpha" gives 2, not 1. "aLPHA"
    // has no exact match, so the first case-insensitive one, 1, is returned. Only ASCII letters
    // are folded, so the umlaut spellings do not match, and an empty name finds nothing.
    EXPECT_EQ(ProjectFolders::Search_Open_Conf(list, QStringLiteral("Alpha")), 2);
    EXPECT_EQ(ProjectFolders::Search_Open_Conf(list, QStringLiteral("alpha")), 3);
    EXPECT_EQ(ProjectFolders::Search_Open_Conf(list, QStringLiteral("aLPHA")), 1);
    EXPECT_EQ(ProjectFolders::Search_Open_Conf(list, QStringLiteral("\u00E4rger")), -1);
    EXPECT_EQ(ProjectFolders::Search_Open_Conf(list, QString()), -1);
}

TEST(ConfigurationDialogs, RestoringTheMinimisedDialogKeepsTheUsersInput)
{
    TestApp app;
    app.start();
    for (const char* n : { "Alpha", "Beta", "Gamma" })
        QDir(app.state.Projects_Dir).mkdir(QString::fromLatin1(n));

    TFNew_Project* create = app.windows->newProject();
    // The edit is made and checked from inside exec, because minimising and restoring only apply
    // to a dialog that is showing.
    QTimer::singleShot(0, create, [create] {
        create->E_New_Proj->setText(QStringLiteral("Half typed"));
        minimiseAndRestore(create);
        EXPECT_EQ(create->E_New_Proj->text(), QStringLiteral("Half typed"));
        create->reject();
    });
    create->exec();

    TFOpenConf* open = app.windows->openConf();
    // Row 2 is picked before minimising, and both the row and the chosen name must survive the
    // restore.
    QTimer::singleShot(0, open, [open] {
        open->ListBox1->setCurrentRow(2);
        const QString picked = open->SL.at(2);
        minimiseAndRestore(open);
        EXPECT_EQ(open->ListBox1->currentRow(), 2);
        EXPECT_EQ(open->Name_Conf, picked);
        open->reject();
    });
    open->exec();

    // A new opening starts afresh.
    QTimer::singleShot(0, create, [create] {
        EXPECT_TRUE(create->E_New_Proj->text().isEmpty());
        create->reject();
    });
    create->exec();
}
