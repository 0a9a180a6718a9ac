#include "texts/LangTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString defaultText(int n)
{
    LangTable t;
    t.Load_Default_Texts();
    return t.text(n);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(LangTable, DefaultsHaveFixedSizeFillersAndTheOneEmptyEntry)
{
    LangTable t;
    t.Load_Default_Texts();
    EXPECT_EQ(t.size(), 6400);
    EXPECT_EQ(t.text(2592), QString());
    EXPECT_EQ(t.text(86), QStringLiteral(" "));
    EXPECT_EQ(t.text(6399), QStringLiteral(" "));
    EXPECT_EQ(t.text(9), QStringLiteral("None Configuration Opened "));
    EXPECT_EQ(t.text(306), QStringLiteral(" / "));
    EXPECT_EQ(t.text(18), QStringLiteral("Error! Project not Valid"));
    // Outside the table: empty, never a crash.
    EXPECT_EQ(t.text(-1), QString());
    EXPECT_EQ(t.text(6400), QString());
}

struct LineCase {
    const char *line;
    int number;       // entry to look at
    const char *want; // nullptr: stays at its default
};

class LangFileLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LangFileLine, SetsOrSkips)
{
    const LineCase c = GetParam();
    LangTable t;
    t.Load_Default_Texts();
    t.applyLangFileText(QString::fromUtf8(c.line));
    const QString want = c.want ? QString::fromUtf8(c.want) : defaultText(c.number);
    EXPECT_EQ(t.text(c.number), want) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, LangFileLine,
    ::testing::Values(LineCase{"STR18 = Project invalid", 18, "Project invalid"},
                      LineCase{"STR185=x", 18, "x"}, // the character before "=" is never a digit
                      LineCase{"STR 18  = x", 18, "x"}, LineCase{"STR6400 = x", 18, nullptr},
                      LineCase{"STR-1 = x", 0, nullptr}, LineCase{"STR0 = x", 0, "x"},
                      LineCase{"str18 = x", 18, nullptr}, LineCase{"# STR18 = x", 18, nullptr},
                      LineCase{"STR18 = Hello /#/ shown on error", 18, "Hello"},
                      LineCase{"STR18 = /#/ note", 18, nullptr}, LineCase{"STR18 =", 18, nullptr},
                      LineCase{"STR9 = \xC2\xB6None open \xC2\xB6", 9, "None open "},
                      LineCase{"STR9 = \xC2\xB6\xC2\xB6", 9, ""}, LineCase{"STR18 = a = b", 18, "a = b"},
                      LineCase{"   \tSTR18 = padded\t  ", 18, "padded"}, LineCase{"STR18 x", 18, nullptr},
                      LineCase{"STRx8 = x", 18, nullptr}, LineCase{"STR = x", 18, nullptr},
                      LineCase{"STR18 = \xC2\xB6  Hello \xC2\xB6 tail", 18, "  Hello "}));

TEST(LangTable, LineEndsAndLastLineWins)
{
    LangTable t;
    t.Load_Default_Texts();
    t.applyLangFileText(QStringLiteral("STR1 = a\r\nSTR2 = b\nSTR3 = c\rSTR4 = d\r\nSTR1 = again"));
    EXPECT_EQ(t.text(1), QStringLiteral("again"));
    EXPECT_EQ(t.text(2), QStringLiteral("b"));
    EXPECT_EQ(t.text(3), QStringLiteral("c"));
    EXPECT_EQ(t.text(4), QStringLiteral("d"));
}

TEST(LangTable, EncodingsByByteOrderMark)
{
    const QString text = QStringLiteral("STR18 = Gr\u00FC\u00DFe \u00B6x\r\n");
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (QChar ch : text) {
        const ushort u = ch.unicode();
        le.append(char(u & 0xFF)).append(char(u >> 8));
        be.append(char(u >> 8)).append(char(u & 0xFF));
    }
    const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    for (const QByteArray &bytes : {utf8, le, be}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Deutsch.lng"));
        writeBytes(path, bytes);
        LangTable t;
        t.Load_Default_Texts();
        ASSERT_TRUE(t.Load_Lang_File(path));
        // The text stops at the pilcrow.
        EXPECT_EQ(t.text(18), QStringLiteral("Gr\u00FC\u00DFe "));
    }
}

TEST(LangTable, BadFilesNeverCrashAndKeepDefaults)
{
    QTemporaryDir dir;
    // Binary junk.
    QByteArray junk;
    for (int i = 0; i < 100000; ++i)
        junk.append(char((i * 7919) & 0xFF));
    writeBytes(dir.filePath(QStringLiteral("junk.lng")), junk);
    LangTable t;
    t.Load_Default_Texts();
    EXPECT_TRUE(t.Load_Lang_File(dir.filePath(QStringLiteral("junk.lng"))));
    EXPECT_EQ(t.size(), 6400);

    // 100000 lines, most of them not entry lines.
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += (i % 2 ? "STR" + QByteArray::number(i % 7000) + " = t" + QByteArray::number(i) : "comment")
            + "\r\n";
    writeBytes(dir.filePath(QStringLiteral("many.lng")), many);
    t.Load_Default_Texts();
    EXPECT_TRUE(t.Load_Lang_File(dir.filePath(QStringLiteral("many.lng"))));
    EXPECT_EQ(t.size(), 6400);
    EXPECT_EQ(t.text(1), QStringLiteral("t98001")); // the last line for an entry wins
    // A folder named like a language file cannot be read.
    QDir(dir.path()).mkdir(QStringLiteral("Folder.lng"));
    t.Load_Default_Texts();
    EXPECT_FALSE(t.Load_Lang_File(dir.filePath(QStringLiteral("Folder.lng"))));
    EXPECT_EQ(t.text(18), defaultText(18));
}

TEST(SelectLanguage, FallsBackToEnglishAndRebuildsEveryTime)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("A.lng")), "STR1 = one A\nSTR2 = two A\n");
    writeBytes(dir.filePath(QStringLiteral("B.lng")), "STR1 = one B\n");
    LangTable t;
    QString name = QStringLiteral("A");
    Select_Language(t, dir.path(), name);
    EXPECT_EQ(t.text(2), QStringLiteral("two A"));
    name = QStringLiteral("B");
    Select_Language(t, dir.path(), name);
    EXPECT_EQ(t.text(1), QStringLiteral("one B"));
    EXPECT_EQ(t.text(2), defaultText(2));

    name = QStringLiteral("Gone");
    Select_Language(t, dir.path(), name);
    EXPECT_EQ(name, QStringLiteral("English"));
    EXPECT_EQ(t.text(1), defaultText(1));

    writeBytes(dir.filePath(QStringLiteral("English.lng")), "STR1 = English file\n");
    name = QStringLiteral("Gone");
    Select_Language(t, dir.path(), name);
    EXPECT_EQ(t.text(1), QStringLiteral("English file"));
}
