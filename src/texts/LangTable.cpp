#include "texts/LangTable.h"

#include "core/ReadFile.h"
#include "texts/DefaultTexts.h"

#include <QDir>
#include <QStringDecoder>

namespace {

const QChar Pilcrow(0x00B6);

// The one entry whose default is the empty text; every other number that no
// list registers holds a single blank.
constexpr int EmptyEntry = 2592;

// Removes leading and trailing characters with code 32 or less.
QStringView trimControl(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 32)
        --end;
    return s.sliced(begin, end - begin);
}

// Works on views of the file's text, so only the texts that are kept get copied.
void readEntryLine(QStringView rawLine, const std::function<void(int, QStringView)>& onEntry)
{
    const QStringView line = trimControl(rawLine);
    if (!line.startsWith(QLatin1String("STR")))
        return;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return;
    // The character just before "=" is the separator and never part of the number.
    const qsizetype numberLength = eq - 1 - 3;
    if (numberLength <= 0)
        return;
    bool ok = false;
    const int number = line.sliced(3, numberLength).trimmed().toInt(&ok, 10);
    if (!ok || number < 0 || number >= LangTable::Count)
        return;
    QStringView text = trimControl(line.sliced(eq + 1));
    if (text.isEmpty())
        return;
    const qsizetype comment = text.indexOf(QLatin1String("/#/"));
    if (comment >= 0) {
        text = trimControl(text.first(comment));
        if (text.isEmpty())
            return;
    }
    if (text.startsWith(Pilcrow))
        text = text.sliced(1);
    const qsizetype end = text.indexOf(Pilcrow);
    if (end >= 0)
        text = text.first(end);
    onEntry(number, text);
}

} // namespace

const QString& LangTable::text(int n) const
{
    static const QString empty;
    if (n < 0 || n >= m_texts.size())
        return empty;
    return m_texts.at(n);
}

void LangTable::set(int n, const QString& text)
{
    if (n >= 0 && n < m_texts.size())
        m_texts[n] = text;
}

namespace DefaultTexts {

// Filled by the static registrations before main, read afterwards only.
static std::vector<List>& lists()
{
    static std::vector<List> all;
    return all;
}

Registration::Registration(List list) { lists().push_back(list); }

const std::vector<List>& registered() { return lists(); }

} // namespace DefaultTexts

void LangTable::Load_Default_Texts()
{
    m_texts.clear();
    m_texts.reserve(Count);
    const QString filler(QLatin1Char(' '));
    for (int i = 0; i < Count; ++i)
        m_texts.append(filler);
    m_texts[EmptyEntry] = QString();

    for (const DefaultTexts::List list : DefaultTexts::registered()) {
        for (const DefaultTexts::Entry& e : list) {
            // A number outside the table is a slip in a list: a debug build
            // stops here, a release build says so and leaves the entry out
            // (the registry test keeps the shipped lists free of it).
            const bool inTable = e.number >= 0 && e.number < Count;
            Q_ASSERT_X(inTable, "LangTable::Load_Default_Texts", "text number outside the table");
            if (inTable)
                m_texts[e.number] = QString::fromUtf8(e.utf8);
            else
                qWarning("Text %d lies outside the table of %d texts and is left out", e.number, Count);
        }
    }
}

namespace {

#ifndef Q_OS_WIN
// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five codes it
// leaves unassigned stay the control characters of the same number.
QString fromWindows1252(const QByteArray& bytes)
{
    static const char16_t high[32] = {
        0x20AC,
        0x0081,
        0x201A,
        0x0192,
        0x201E,
        0x2026,
        0x2020,
        0x2021,
        0x02C6,
        0x2030,
        0x0160,
        0x2039,
        0x0152,
        0x008D,
        0x017D,
        0x008F,
        0x0090,
        0x2018,
        0x2019,
        0x201C,
        0x201D,
        0x2022,
        0x2013,
        0x2014,
        0x02DC,
        0x2122,
        0x0161,
        0x203A,
        0x0153,
        0x009D,
        0x017E,
        0x0178,
    };
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const uchar b = uchar(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b));
    }
    return text;
}
#endif

} // namespace

QString decodeLanguageFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d(bytes.mid(2));
    }
    // Without a mark: UTF-8 when the bytes are valid UTF-8, otherwise the
    // code page such files are saved in on Windows: the system's own there,
    // elsewhere the Western one most of them use.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
#ifdef Q_OS_WIN
    QStringDecoder ansi(QStringDecoder::System);
    return ansi(bytes);
#else
    return fromWindows1252(bytes);
#endif
}

void forEachLangFileEntry(const QString& content, const std::function<void(int, QStringView)>& onEntry)
{
    // A line ends at CR LF, LF or CR.
    qsizetype start = 0;
    const qsizetype n = content.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i == n || content.at(i) == QLatin1Char('\n') || content.at(i) == QLatin1Char('\r')) {
            if (i > start)
                readEntryLine(QStringView(content).sliced(start, i - start), onEntry);
            if (i + 1 < n && content.at(i) == QLatin1Char('\r') && content.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
}

void LangTable::applyLangFileText(const QString& content)
{
    if (m_texts.size() != Count)
        Load_Default_Texts();
    forEachLangFileEntry(
        content, [this](int number, QStringView text) { m_texts[number] = text.toString(); });
}

bool LangTable::Load_Lang_File(const QString& path, QString* error)
{
    const ReadFile::Result file = ReadFile::whole(path);
    if (!file.ok) {
        if (error)
            *error = file.error;
        return false;
    }
    applyLangFileText(decodeLanguageFile(file.bytes));
    return true;
}

QString languageFilePath(const QString& languageDir, const QString& languageName)
{
    const QDir dir(languageDir);
    const QString usual = languageName + QLatin1String(".lng");
    // Whatever stands under the name counts, so one that cannot be read is
    // named with its reason rather than passed over as missing.
    if (ReadFile::exists(dir.filePath(usual)))
        return dir.filePath(usual);
    // A file saved as "Name.LNG" on a file system that tells case apart.
    const QStringList names
        = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (name.startsWith(languageName) && name.compare(usual, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return {};
}

QString Select_Language(LangTable& table, const QString& languageDir, QString& languageName)
{
    table.Load_Default_Texts();
    QString error;
    const QString path = languageFilePath(languageDir, languageName);
    if (!path.isEmpty() && table.Load_Lang_File(path, &error))
        return {};
    languageName = QStringLiteral("English");
    const QString english = languageFilePath(languageDir, languageName);
    // An English file that cannot be read either leaves the built-in wording.
    if (!english.isEmpty() && english != path) {
        QString englishError;
        if (!table.Load_Lang_File(english, &englishError) && error.isEmpty())
            error = englishError;
    }
    return error;
}
