/*
 * Checks that Settings::read fills an AppState from the XML file at Settings::filePath and keeps
 * defaults for anything missing, unreadable or misnamed, and that Settings::Save_Setting writes a
 * fixed element structure. Each test first points its state at a fresh QTemporaryDir with
 * setProgramDir, so the file of one case never reaches another. Read cases plant raw bytes, read
 * them, compare every field, and then confirm that the file is byte for byte unchanged. Write
 * cases compare the saved text with tabs and newlines stripped, round-trip the EDE layout, and
 * force a failed save by putting a folder where the file belongs.
 */
#include "state/Settings.h"
#include "state/AppState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One read scenario: the bytes to plant, and the value each AppState field must hold afterwards;
// name is attached to every failed expectation.
struct SettingsCase {
    const char* name;
    const char* content; // nullptr: no file at all
    const char* project;
    const char* ip;
    const char* language;
    // Expected Enable_Internet, Enable_Update, Enable_Jump_Field_Tables and
    // Double_Click_Auto_Size, in that order.
    bool internet, update, jump, autosize;
};

// An empty fixture whose only role is to let INSTANTIATE_TEST_SUITE_P feed SettingsCase values
// into TEST_P.
class SettingsRead : public ::testing::TestWithParam<SettingsCase> { };

} // namespace

TEST_P(SettingsRead, TakesStoredValuesOrDefaults)
{
    const SettingsCase c = GetParam();
    QTemporaryDir dir;
    AppState state;
    // The file path is derived from the state's program dir, so this must come before any filePath
    // call.
    state.setProgramDir(dir.path());
    if (c.content) {
        // The QFile closes when this block ends, which flushes the bytes before read opens the
        // same file.
        QFile f(Settings::filePath(state));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
    }
    // Copied now so that the bytes on disk can be compared after read.
    const QByteArray before = c.content ? QByteArray(c.content) : QByteArray();
    Settings::read(state);
    EXPECT_EQ(state.Project_Name, QString::fromUtf8(c.project)) << c.name;
    EXPECT_EQ(state.Device_IP, QString::fromUtf8(c.ip)) << c.name;
    EXPECT_EQ(state.Language_Name, QString::fromUtf8(c.language)) << c.name;
    EXPECT_EQ(state.Enable_Internet, c.internet) << c.name;
    EXPECT_EQ(state.Enable_Update, c.update) << c.name;
    EXPECT_EQ(state.Enable_Jump_Field_Tables, c.jump) << c.name;
    EXPECT_EQ(state.Double_Click_Auto_Size, c.autosize) << c.name;
    // Reading never changes the file.
    if (c.content) {
        QFile f(Settings::filePath(state));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsRead,
    ::testing::Values(
        SettingsCase { "missing", nullptr, "", "192.168.2.205", "English", false, false, false, false },
        SettingsCase { "all set",
            "<Conf_Settings><lastproj><projectname>Alpha</projectname></lastproj>"
            "<lastipadd><ipaddress>10.0.0.7</ipaddress></lastipadd>"
            "<lastlang><language>Deutsch</language></lastlang>"
            "<lastinternet><enable_internet>1</enable_internet><enable_update>1</enable_update>"
            "<enable_jump_field_tables>1</enable_jump_field_tables>"
            "<Double_Click_Auto_Size>1</Double_Click_Auto_Size></lastinternet></Conf_Settings>",
            "Alpha", "10.0.0.7", "Deutsch", true, true, true, true },
        SettingsCase { "root name not compared, enable_update missing, true is not 1",
            "<Other><lastinternet><enable_internet>1</enable_internet>"
            "<enable_jump_field_tables>true</enable_jump_field_tables>"
            "<Double_Click_Auto_Size>1</Double_Click_Auto_Size></lastinternet></Other>",
            "", "192.168.2.205", "English", true, false, false, true },
        SettingsCase { "empty ipaddress stays empty",
            "<Conf_Settings><lastipadd><ipaddress></ipaddress></lastipadd></Conf_Settings>", "", "",
            "English", false, false, false, false },
        SettingsCase { "names are case-sensitive",
            "<Conf_Settings><LastLang><language>Deutsch</language></LastLang></Conf_Settings>", "",
            "192.168.2.205", "English", false, false, false, false },
        SettingsCase { "not XML", "this is \x01\x02 not xml <<<", "", "192.168.2.205", "English", false,
            false, false, false },
        SettingsCase { "empty file", "", "", "192.168.2.205", "English", false, false, false, false },
        SettingsCase { "declaration before the root is skipped",
            "<?xml version=\"1.0\"?><Conf_Settings><lastlang><language>Deutsch</language></lastlang>"
            "</Conf_Settings>",
            "", "192.168.2.205", "Deutsch", false, false, false, false },
        SettingsCase { "comment before the root is skipped",
            "<!-- c --><Conf_Settings><lastlang><language>Deutsch</language></lastlang></Conf_Settings>", "",
            "192.168.2.205", "Deutsch", false, false, false, false },
        SettingsCase { "only a comment", "<?xml version=\"1.0\"?><!-- c -->", "", "192.168.2.205", "English",
            false, false, false, false }));

TEST(SettingsWrite, ExactStructureAndOrder)
{
    QTemporaryDir dir;
    AppState state;
    state.setProgramDir(dir.path());
    state.Project_Name = QStringLiteral("Alpha");
    state.Enable_Update = true;
    state.Double_Click_Auto_Size = true;
    // Only three fields differ from their defaults, so the expected text also shows the defaults
    // written out, including the lastede and lastreport groups.
    ASSERT_TRUE(Settings::Save_Setting(state));
    QFile f(Settings::filePath(state));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    // Indentation and line breaks are stripped, so only element names, their order and their
    // values are compared.
    text.remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
    EXPECT_EQ(text,
        QStringLiteral("<Conf_Settings><lastproj><projectname>Alpha</projectname></lastproj>"
                       "<lastipadd><ipaddress>192.168.2.205</ipaddress></lastipadd>"
                       "<lastlang><language>English</language></lastlang>"
                       "<lastinternet><enable_internet>0</enable_internet><enable_update>1</enable_update>"
                       "<enable_jump_field_tables>0</enable_jump_field_tables>"
                       "<Double_Click_Auto_Size>1</Double_Click_Auto_Size></lastinternet>"
                       "<lastede><layout>device</layout></lastede>"
                       "<lastreport><folder></folder><format>pdf</format></lastreport></Conf_Settings>"));
}

// The layout of the EDE export: files written before it was stored lack the
// element and give the device layout.
TEST(SettingsEdeLayout, StoredWordOrDefault)
{
    // Any word other than 2.3 reads as Device, and so do 2.2, an empty lastede and no lastede at
    // all.
    const struct {
        const char* content;
        EdeLayout layout;
    } cases[] = {
        { "<Conf_Settings><lastlang><language>Deutsch</language></lastlang></Conf_Settings>",
            EdeLayout::Device },
        { "<Conf_Settings><lastede><layout>2.3</layout></lastede></Conf_Settings>", EdeLayout::Ede23 },
        { "<Conf_Settings><lastede><layout>device</layout></lastede></Conf_Settings>", EdeLayout::Device },
        { "<Conf_Settings><lastede><layout>2.2</layout></lastede></Conf_Settings>", EdeLayout::Device },
        { "<Conf_Settings><lastede/></Conf_Settings>", EdeLayout::Device },
    };
    // Each case gets its own directory and state; close flushes the bytes before read opens the
    // file.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        AppState state;
        state.setProgramDir(dir.path());
        QFile f(Settings::filePath(state));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        Settings::read(state);
        EXPECT_EQ(state.Ede_Layout, c.layout) << c.content;
    }

    // Round trip: a second AppState reading the same directory gets back the layout that the first
    // one saved.
    QTemporaryDir dir;
    AppState written;
    written.setProgramDir(dir.path());
    written.Ede_Layout = EdeLayout::Ede23;
    ASSERT_TRUE(Settings::Save_Setting(written));
    AppState read;
    read.setProgramDir(dir.path());
    Settings::read(read);
    EXPECT_EQ(read.Ede_Layout, EdeLayout::Ede23);
}

TEST(SettingsWrite, UnwritableFileKeepsOldContent)
{
    QTemporaryDir dir;
    AppState state;
    state.setProgramDir(dir.path());
    // A folder where the file should be: the write fails, nothing is lost.
    QDir(dir.path()).mkdir(QStringLiteral("Cadrix.xml"));
    // Opening a folder for writing fails, so Save_Setting returns false, and the folder is left in
    // place rather than replaced.
    EXPECT_FALSE(Settings::Save_Setting(state));
    EXPECT_TRUE(QFileInfo(Settings::filePath(state)).isDir());
}
