// What only Windows does: drive letters and backslashes, the ANSI code page,
// files and folders that cannot be renamed over, and the update tool as an
// .exe beside the program. Built and run only in the Windows build.
#include "bacnet/EdeImport.h"
#include "core/FileWrite.h"
#include "core/XmlFile.h"
#include "image/BankLayout.h"
#include "image/ProjectCompile.h"
#include "platform/Clock.h"
#include "platform/ProcessLauncher.h"
#include "platform/StartProgram.h"
#include "projects/ProjectFolders.h"
#include "state/AppState.h"
#include "support/TestApp.h"
#include "texts/LangTable.h"
#include "update/UpdateScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The folder as Windows users and the shell write it: drive letter and backslashes.
QString windowsSpelling(const QString& path)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    EXPECT_TRUE(native.size() > 2 && native[1] == u':' && native.contains(u'\\')) << native.toStdString();
    return native;
}

} // namespace

TEST(WindowsPaths, ConfigurationWithDriveLetterAndBackslashesIsMadeOpenedAndCompiled)
{
    QTemporaryDir dir;
    const QString projects = windowsSpelling(dir.path());
    ASSERT_EQ(ProjectFolders::createConfiguration(projects, "Plant"), 0);
    EXPECT_EQ(ProjectFolders::listConfigurations(projects), QStringList { "Plant" });

    AppState state;
    state.openConfiguration(projects + "\\Plant");
    EXPECT_EQ(state.Project_Name, "Plant");
    for (const QString& document : { state.parGenPath(), state.loRaWANAccessPath(), state.bacnetSlavePath() })
        EXPECT_TRUE(QDir::toNativeSeparators(document).startsWith(projects, Qt::CaseInsensitive))
            << document.toStdString();

    QString error;
    ASSERT_TRUE(compileProjectBanks(state.Project_Path, &error)) << error.toStdString();
    EXPECT_EQ(readAll(dir.filePath("Plant/bin/bank1.bin")).size(), BankLayout::Bank1Size);
    EXPECT_EQ(readAll(dir.filePath("Plant/bin/bank2.bin")).size(), BankLayout::Bank2Size);
}

TEST(WindowsCodePage, TextFilesWithoutByteOrderMarkAreReadInTheAnsiCodePage)
{
    if (GetACP() != 1252)
        GTEST_SKIP() << "the cases are written in code page 1252; this system uses " << GetACP();
    QTemporaryDir dir;

    // "Configurazione non valida – è" with the dash and the accent as 1252 bytes.
    const QString language = dir.filePath("Italiano.lng");
    writeAll(language, "STR18 = Configurazione non valida \x96 \xE8\r\n");
    LangTable texts;
    texts.Load_Default_Texts();
    ASSERT_TRUE(texts.Load_Lang_File(language));
    EXPECT_EQ(texts.text(18), QString::fromUtf8("Configurazione non valida – è"));

    // An EDE file as a Windows tool saves it: a name with "ü" and "°".
    const QString ede = dir.filePath("points.csv");
    writeAll(ede,
        "PROJECT_NAME;Plant\r\nVERSION_OF_LAYOUT;2.0\r\n"
        "#mandatory;mandatory;mandatory;mandatory;mandatory\r\n"
        "#keyname;device obj.-instance;object-name;object-type;object-instance;description\r\n"
        "K1;1;Vorlauf \xFC\xB0;0;1;\r\n");
    QString error;
    const QList<TBACnet_Var> vars = EdeImport::Load_EDE_File(ede, &error);
    ASSERT_EQ(vars.size(), 1) << error.toStdString();
    EXPECT_EQ(vars[0].object_name, QString::fromUtf8("Vorlauf ü°"));
}

TEST(WindowsFiles, ExistingFilesAndTheBankFolderAreReplaced)
{
    QTemporaryDir dir;
    // A file that exists is replaced whole; Windows cannot rename over it the POSIX way.
    const QString file = dir.filePath("notes.txt");
    writeAll(file, "old content that is longer than the new one");
    QString error;
    ASSERT_TRUE(FileWrite::replaceWhole(file, "new", &error)) << error.toStdString();
    EXPECT_EQ(readAll(file), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "notes.txt" });

    // The bank folder exists and holds a file of the user's: Windows cannot
    // rename a folder over another, yet the second compile replaces the pair.
    const QString project = windowsSpelling(dir.path());
    ASSERT_TRUE(compileProjectBanks(project, &error)) << error.toStdString();
    writeAll(dir.filePath("bin/notes.txt"), "kept");
    writeAll(dir.filePath("bin/bank1.bin"), "stale");
    ASSERT_TRUE(compileProjectBanks(project, &error)) << error.toStdString();
    EXPECT_EQ(readAll(dir.filePath("bin/bank1.bin")).size(), BankLayout::Bank1Size);
    EXPECT_EQ(readAll(dir.filePath("bin/notes.txt")), "kept");
    QStringList folders = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(folders, QStringList { "bin" });
}

TEST(WindowsUpdateTool, NetFlasherExeBesideTheProgramIsStartedAndItsExitStatusRead)
{
    // The program folder with the stand-in tool under the update tool's name.
    QTemporaryDir programDir;
    const QString tool = UpdateScript::toolPath(programDir.path());
    EXPECT_EQ(QFileInfo(tool).fileName(), "Net_Flasher.exe");
    ASSERT_TRUE(QFile::copy(QStringLiteral(SUBSTITUTE_UPDATE_TOOL), tool));

    SystemProcessLauncher launcher;
    SystemClock clock;
    // Without its script the stand-in ends with status 3.
    ProgramRun run = Start_Program(launcher, clock, tool, QString(), true, 60000);
    ASSERT_EQ(run.outcome, ProgramRun::Outcome::Ended);
    EXPECT_EQ(run.exitStatus, 3);

    // With the script beside it, it reads it, records its command line and ends with 0.
    writeAll(QDir(programDir.path()).filePath("Net_Flasher.xml"), "<Net_Flasher></Net_Flasher>");
    run = Start_Program(launcher, clock, tool, "-s \"two words\"", true, 60000);
    ASSERT_EQ(run.outcome, ProgramRun::Outcome::Ended);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(readAll(QDir(programDir.path()).filePath("received/arguments.txt")), "-s\ntwo words");
}
