/*
 * Tests the language table: its English defaults and bounds, how single language-file lines set or
 * skip an entry, line ends, encoding detection, refusal of unusable files, and language selection
 * with its English fallback. Most tests load the defaults first, because file lines only overwrite
 * entries. The expected default of an entry always comes from a fresh table built by defaultText.
 */
#include "texts/LangTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// A fresh table on each call, so the expected value never depends on what a test applied to its
// own table.
QString defaultText(int n)
{
    LangTable t;
    t.Load_Default_Texts();
    return t.text(n);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE inside a helper returns only from this function. The calling test goes on, and
    // its later checks then fail.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(LangTable, DefaultsHaveFixedSizeFillersAndTheOneEmptyEntry)
{
    LangTable t;
    t.Load_Default_Texts();
    // Unused numbers such as 86 and the last one, 6399, hold a single blank, while 2592 is empty.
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

// One language-file line and the entry to inspect after applying it. A null want means the entry
// must equal a fresh default.
struct LineCase {
    const char* line;
    int number; // entry to look at
    const char* want; // nullptr: stays at its default
};

class LangFileLine : public ::testing::TestWithParam<LineCase> { };

TEST_P(LangFileLine, SetsOrSkips)
{
    const LineCase c = GetParam();
    LangTable t;
    t.Load_Default_Texts();
    // Only this one line is applied over the defaults.
    t.applyLangFileText(QString::fromUtf8(c.line));
    const QString want = c.want ? QString::fromUtf8(c.want) : defaultText(c.number);
    EXPECT_EQ(t.text(c.number), want) << c.line;
}

// Out-of-range numbers, lowercase str, a leading #, a missing = or number, and a value left empty
// before its /#/ note all leave the entry alone. Only the first = splits, the pilcrow pair keeps
// the blanks between them and drops what follows, and surrounding tabs and spaces are trimmed.
INSTANTIATE_TEST_SUITE_P(EdgeCases, LangFileLine,
    ::testing::Values(LineCase { "STR18 = Project invalid", 18, "Project invalid" },
        LineCase { "STR185=x", 18, "x" }, // the character before "=" is never a digit
        LineCase { "STR 18  = x", 18, "x" }, LineCase { "STR6400 = x", 18, nullptr },
        LineCase { "STR-1 = x", 0, nullptr }, LineCase { "STR0 = x", 0, "x" },
        LineCase { "str18 = x", 18, nullptr }, LineCase { "# STR18 = x", 18, nullptr },
        LineCase { "STR18 = Hello /#/ shown on error", 18, "Hello" },
        LineCase { "STR18 = /#/ note", 18, nullptr }, LineCase { "STR18 =", 18, nullptr },
        LineCase { "STR9 = \xC2\xB6None open \xC2\xB6", 9, "None open " },
        LineCase { "STR9 = \xC2\xB6\xC2\xB6", 9, "" }, LineCase { "STR18 = a = b", 18, "a = b" },
        LineCase { "   \tSTR18 = padded\t  ", 18, "padded" }, LineCase { "STR18 x", 18, nullptr },
        LineCase { "STRx8 = x", 18, nullptr }, LineCase { "STR = x", 18, nullptr },
        LineCase { "STR18 = \xC2\xB6  Hello \xC2\xB6 tail", 18, "  Hello " }));

TEST(LangTable, LineEndsAndLastLineWins)
{
    LangTable t;
    t.Load_Default_Texts();
    // CRLF, LF and a lone CR all appear. Entry 1 comes first and last, so the later line must win.
    t.applyLangFileText(QStringLiteral("STR1 = a\r\nSTR2 = b\nSTR3 = c\rSTR4 = d\r\nSTR1 = again"));
    EXPECT_EQ(t.text(1), QStringLiteral("again"));
    EXPECT_EQ(t.text(2), QStringLiteral("b"));
    EXPECT_EQ(t.text(3), QStringLiteral("c"));
    EXPECT_EQ(t.text(4), QStringLiteral("d"));
}

// Language and EDE files share this decoder.
TEST(LangTable, EncodingsByByteOrderMarkThenUtf8ThenWindows1252)
{
    // 0x80 to 0x9F are where Windows-1252 and Latin-1 differ; 0x81 is unassigned.
    const QString text
        = QStringLiteral("STR18 = Gr\u00FC\u00DFe \u20AC\u2026\u0160\u2019\u2122\u0178\u0081 \u00B6x\r\n");
    // Both UTF-16 byte orders are built by hand from the code units, each after its mark, so the
    // decoder must take the order from the mark.
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (QChar ch : text) {
        const ushort u = ch.unicode();
        le.append(char(u & 0xFF)).append(char(u >> 8));
        be.append(char(u >> 8)).append(char(u & 0xFF));
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8() },
        { "UTF-8 without mark", text.toUtf8() },
        { "UTF-16LE with mark", le },
        { "UTF-16BE with mark", be },
        { "Windows-1252",
            QByteArray("STR18 = Gr\xFC\xDF"
                       "e \x80\x85\x8A\x92\x99\x9F\x81 \xB6x\r\n") },
    };
    // Each case is checked twice: by decoding the bytes directly and by loading them from a file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeLanguageFile(c.bytes), text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Deutsch.lng"));
        writeBytes(path, c.bytes);
        LangTable t;
        t.Load_Default_Texts();
        ASSERT_TRUE(t.Load_Lang_File(path));
        // The text stops at the pilcrow.
        EXPECT_EQ(t.text(18), text.mid(8, text.indexOf(QChar(0x00B6)) - 8));
    }
    // Pure ASCII is the same either way; a lone byte 0x80 is not UTF-8.
    EXPECT_EQ(decodeLanguageFile("STR1 = a"), QStringLiteral("STR1 = a"));
    // So the fallback is Windows-1252, which maps that byte to U+20AC.
    EXPECT_EQ(decodeLanguageFile("\x80"), QStringLiteral("\u20AC"));
}

TEST(LangTable, BadFilesNeverCrashAndKeepDefaults)
{
    QTemporaryDir dir;
    // Binary junk.
    QByteArray junk;
    // The junk is a fixed pattern, so a failure repeats from run to run.
    for (int i = 0; i < 100000; ++i)
        junk.append(char((i * 7919) & 0xFF));
    writeBytes(dir.filePath(QStringLiteral("junk.lng")), junk);
    LangTable t;
    t.Load_Default_Texts();
    // Junk still loads: the result is true and the table keeps its 6400 entries.
    EXPECT_TRUE(t.Load_Lang_File(dir.filePath(QStringLiteral("junk.lng"))));
    EXPECT_EQ(t.size(), 6400);

    // 100000 lines, most of them not entry lines.
    QByteArray many;
    // Odd i give entry lines numbered i % 7000. The last such i below 100000 with i % 7000 == 1 is
    // 98001 (14 × 7000 + 1), so text 1 must read t98001.
    for (int i = 0; i < 100000; ++i)
        many += (i % 2 ? "STR" + QByteArray::number(i % 7000) + " = t" + QByteArray::number(i) : "comment")
            + "\r\n";
    writeBytes(dir.filePath(QStringLiteral("many.lng")), many);
    // The defaults are reloaded before each file so earlier loads leave nothing behind.
    t.Load_Default_Texts();
    EXPECT_TRUE(t.Load_Lang_File(dir.filePath(QStringLiteral("many.lng"))));
    EXPECT_EQ(t.size(), 6400);
    EXPECT_EQ(t.text(1), QStringLiteral("t98001")); // the last line for an entry wins
    // 20 MB without a line break is one line, read without trouble.
    writeBytes(dir.filePath(QStringLiteral("long.lng")), "STR18 = " + QByteArray(20 * 1000 * 1000, 'x'));
    t.Load_Default_Texts();
    EXPECT_TRUE(t.Load_Lang_File(dir.filePath(QStringLiteral("long.lng"))));
    EXPECT_EQ(t.text(18).size(), 20 * 1000 * 1000);

    // What is not a regular file of sane size is refused with the reason,
    // before anything is read: a folder, a file over 64 MiB, and where the
    // system has them a device and a named pipe (which would hang a reader).
    QDir(dir.path()).mkdir(QStringLiteral("Folder.lng"));
    QFile big(dir.filePath(QStringLiteral("big.lng")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte past the 64 MiB limit.
    ASSERT_TRUE(big.resize(64 * 1024 * 1024 + 1)); // sparse: no disk space taken
    big.close();
    QStringList refused = { dir.filePath(QStringLiteral("Folder.lng")), big.fileName() };
#ifdef Q_OS_UNIX
    refused.append(QStringLiteral("/dev/zero"));
    const QString pipe = dir.filePath(QStringLiteral("pipe.lng"));
    // mkfifo returns 0 on success. A reader of a named pipe with no writer would block.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    refused.append(pipe);
#endif
    // Each refused path must give false and an error naming the path, and text 18 must stay at its
    // default.
    for (const QString& path : refused) {
        SCOPED_TRACE(path.toStdString());
        t.Load_Default_Texts();
        QString error;
        EXPECT_FALSE(t.Load_Lang_File(path, &error));
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_EQ(t.text(18), defaultText(18));
    }
}

TEST(SelectLanguage, FallsBackToEnglishAndRebuildsEveryTime)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("A.lng")), "STR1 = one A\nSTR2 = two A\n");
    writeBytes(dir.filePath(QStringLiteral("B.lng")), "STR1 = one B\n");
    LangTable t;
    QString name = QStringLiteral("A");
    // Select_Language takes the name by reference and may rewrite it, so the name is kept in a
    // variable.
    Select_Language(t, dir.path(), name);
    EXPECT_EQ(t.text(2), QStringLiteral("two A"));
    name = QStringLiteral("B");
    Select_Language(t, dir.path(), name);
    EXPECT_EQ(t.text(1), QStringLiteral("one B"));
    // B sets only text 1. Text 2 back at its default shows that the table is rebuilt from the
    // defaults rather than layered over A.
    EXPECT_EQ(t.text(2), defaultText(2));

    name = QStringLiteral("Gone");
    Select_Language(t, dir.path(), name);
    // A missing language rewrites the name to English and leaves the defaults.
    EXPECT_EQ(name, QStringLiteral("English"));
    EXPECT_EQ(t.text(1), defaultText(1));

    // Once English.lng exists, the fallback to English reads that file.
    writeBytes(dir.filePath(QStringLiteral("English.lng")), "STR1 = English file\n");
    name = QStringLiteral("Gone");
    Select_Language(t, dir.path(), name);
    EXPECT_EQ(t.text(1), QStringLiteral("English file"));

    // The extension in any case, also where the file system tells case apart.
    writeBytes(dir.filePath(QStringLiteral("Upper.LNG")), "STR1 = upper\n");
    writeBytes(dir.filePath(QStringLiteral("Mixed.Lng")), "STR1 = mixed\n");
    for (const char* language : { "Upper", "Mixed" }) {
        name = QString::fromLatin1(language);
        Select_Language(t, dir.path(), name);
        EXPECT_EQ(name, QString::fromLatin1(language));
        // Each file's text 1 is its language name in lower case, so one check covers both.
        EXPECT_EQ(t.text(1), name.toLower());
    }
}
