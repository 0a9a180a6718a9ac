// Every language file shipped with the program (and any file named in
// CADRIX_EXTRA_LANGUAGE_FILES, separated like PATH) must translate the whole
// table and keep the blanks and markers that joined messages rely on.
#include "texts/LangTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Shipped .lng files come first, sorted by name. Any paths in the environment variable follow,
// split on the platform's path-list separator with empty parts dropped.
QStringList languageFilesToCheck()
{
    QStringList files;
    const QDir shipped(QStringLiteral(CADRIX_LANGUAGES_DIR));
    for (const QString& name : shipped.entryList({ QStringLiteral("*.lng") }, QDir::Files, QDir::Name))
        files << shipped.filePath(name);
    const QString extra = qEnvironmentVariable("CADRIX_EXTRA_LANGUAGE_FILES");
    files << extra.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return files;
}

// Blank means nothing but whitespace, which covers the single blank that unused entries hold.
bool isBlank(const QString& s) { return s.trimmed().isEmpty(); }

// Only spaces are counted, not tabs. A string of nothing but spaces gives its full length from
// either end.
int leadingBlanks(const QString& s)
{
    int k = 0;
    while (k < s.size() && s.at(k) == QLatin1Char(' '))
        ++k;
    return k;
}

int trailingBlanks(const QString& s)
{
    int k = 0;
    while (k < s.size() && s.at(s.size() - 1 - k) == QLatin1Char(' '))
        ++k;
    return k;
}

// Trimmed lines that start like an entry: each must be read as one, or a
// typing slip (a bad number, a missing "=") would silently drop a text.
int entryLikeLines(const QString& content)
{
    int count = 0;
    // CRLF is listed before CR and LF so that a Windows line end counts as one break.
    for (const QString& line : content.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        if (line.trimmed().startsWith(QLatin1String("STR")))
            ++count;
    return count;
}

} // namespace

TEST(ShippedLanguages, TheFourLanguagesAndTheirFlagsAreShipped)
{
    const QDir dir(QStringLiteral(CADRIX_LANGUAGES_DIR));
    // Each language needs both its .lng file and a .bmp flag of the same name.
    for (const char* name : { "Italiano", "Deutsch", "Français", "Español" }) {
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromUtf8(name) + QStringLiteral(".lng")))) << name;
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromUtf8(name) + QStringLiteral(".bmp")))) << name;
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("DefaultFlag.bmp"))));
}

TEST(ShippedLanguages, EachFileTranslatesEveryTextAndKeepsItsShape)
{
    LangTable english;
    english.Load_Default_Texts();

    const QStringList files = languageFilesToCheck();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The mark is required for shipped files, even though the decoder also accepts UTF-8
        // without it.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";
        const QString content = decodeLanguageFile(bytes);

        LangTable table;
        table.Load_Default_Texts();
        // The file goes through the real loader for the translated texts. Separately,
        // forEachLangFileEntry runs over the decoded text to report each parsed number.
        ASSERT_TRUE(table.Load_Lang_File(path));

        QSet<int> seen;
        int entries = 0;
        forEachLangFileEntry(content, [&](int number, QStringView) {
            ++entries;
            EXPECT_FALSE(seen.contains(number)) << "text " << number << " is set twice";
            seen.insert(number);
            // A number whose English default is blank is unused, so a file that sets it fails.
            EXPECT_FALSE(isBlank(english.text(number))) << "text " << number << " is not in use";
        });
        // Equal counts mean every line whose trimmed start is STR parsed as an entry.
        EXPECT_EQ(entries, entryLikeLines(content)) << "a line starting with STR is not a valid entry";

        // For each text in use: the translation must be present and not blank, with the same
        // number of leading and trailing spaces and the same counts of the "!!" and "%d" markers
        // that joined messages depend on.
        for (int n = 0; n < LangTable::Count; ++n) {
            const QString& en = english.text(n);
            if (isBlank(en))
                continue;
            const QString& tr = table.text(n);
            EXPECT_TRUE(seen.contains(n) && !isBlank(tr)) << "text " << n << " has no translation";
            EXPECT_EQ(leadingBlanks(tr), leadingBlanks(en)) << "leading blanks of text " << n;
            EXPECT_EQ(trailingBlanks(tr), trailingBlanks(en)) << "trailing blanks of text " << n;
            EXPECT_EQ(tr.count(QLatin1String("!!")), en.count(QLatin1String("!!"))) << "\"!!\" of text " << n;
            EXPECT_EQ(tr.count(QLatin1String("%d")), en.count(QLatin1String("%d"))) << "%d of text " << n;
        }
    }
}
