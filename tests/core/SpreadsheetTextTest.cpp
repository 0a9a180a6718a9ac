// Clipboard text as spreadsheets write and read it, and what each kind of
// column takes from a paste.
#include "core/SpreadsheetText.h"
#include "core/CellCommands.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Rows = QList<QStringList>;

std::string shown(const Rows& rows)
{
    std::string out;
    for (const QStringList& row : rows)
        out += "[" + row.join(QStringLiteral("|")).toStdString() + "]";
    return out;
}

} // namespace

TEST(SpreadsheetText, ReadsWhatSpreadsheetsWrite)
{
    struct Case {
        const char16_t* text;
        Rows rows;
    };
    const Case cases[] = {
        { u"", {} },
        { u"a", { { "a" } } },
        { u"\r\n", { { "" } } },
        // CRLF, LF and CR line ends; a trailing line break starts no row.
        { u"a\tb\r\nc\td\r\n", { { "a", "b" }, { "c", "d" } } },
        { u"a\tb\nc\td\n", { { "a", "b" }, { "c", "d" } } },
        { u"a\tb\rc\td", { { "a", "b" }, { "c", "d" } } },
        { u"a\tb\r\nc\td", { { "a", "b" }, { "c", "d" } } },
        // Empty cells, also at the ends of a row, and an empty row between two.
        { u"\ta\t\r\n\r\nb\r\n", { { "", "a", "" }, { "" }, { "b" } } },
        // Quotes that were needed come off: around a tab, a line break, a doubled quote.
        { u"\"x\ty\"\tz\r\n", { { "x\ty", "z" } } },
        { u"\"two\r\nlines\"\tz\r\n", { { "two\r\nlines", "z" } } },
        { u"\"say \"\"hi\"\"\"\r\n", { { "say \"hi\"" } } },
        { u"\"a\"\"b\"\tc", { { "a\"b", "c" } } },
        { u"\"\"\"\"\r\n", { { "\"" } } },
        // A quote inside a cell is an ordinary character.
        { u"5\" pipe\t2\r\n", { { "5\" pipe", "2" } } },
        // Calc copies a cell that starts with a quote as it stands: without a
        // tab, a line break or a doubled quote between them, quotes stay.
        { u"\"abc\tx\r\n", { { "\"abc", "x" } } },
        { u"\"abc\"\tx\r\n", { { "\"abc\"", "x" } } },
        { u"\"\"\t1\r\n", { { "\"\"", "1" } } },
        { u"\"6\" pipe\"\r\n", { { "\"6\" pipe\"" } } },
        // Quotes that do not close where the cell ends are text, and so is
        // a quote never closed: it does not swallow the cells after it.
        { u"\"ab\"c\td\r\n", { { "\"ab\"c", "d" } } },
        { u"\"a\"\"b\"c\td", { { "\"a\"\"b\"c", "d" } } },
        { u"\"open\tend\r\nnext", { { "\"open", "end" }, { "next" } } },
        // Ragged rows keep their own lengths.
        { u"a\r\nb\tc\td\r\ne\tf\r\n", { { "a" }, { "b", "c", "d" }, { "e", "f" } } },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(shown(fromSpreadsheetText(text)), shown(c.rows)) << text.toStdString();
    }
}

TEST(SpreadsheetText, QuotesExactlyTheCellsThatNeedItAndReadsThemBack)
{
    // Quoted: a tab, a line break, a quote in front. Not quoted: a quote
    // further in, which every spreadsheet reads as it stands.
    const Rows rows = { { "plain", "tab\there", "line\r\nbreak" }, { "say \"hi\"", "", "lf\nonly" },
        { "\"abc", "\"a\"\"b\"", "\"" }, { "\"\"", "5\" pipe", "\"abc\"" } };
    const QString text = toSpreadsheetText(rows);
    EXPECT_EQ(text,
        QStringLiteral("plain\t\"tab\there\"\t\"line\r\nbreak\"\r\n"
                       "say \"hi\"\t\t\"lf\nonly\"\r\n"
                       "\"\"\"abc\"\t\"\"\"a\"\"\"\"b\"\"\"\t\"\"\"\"\r\n"
                       "\"\"\"\"\"\"\t5\" pipe\t\"\"\"abc\"\"\"\r\n"));
    EXPECT_EQ(shown(fromSpreadsheetText(text)), shown(rows));
}

TEST(SpreadsheetText, EachColumnTakesWhatItTakesFromTheKeyboard)
{
    using Kind = CellRule::Kind;
    const QStringList types = { QStringLiteral("Analog Input"), QStringLiteral("Binary Value") };
    CellRule text;
    const auto rule = [](Kind kind, const QStringList& items = {}) {
        CellRule r;
        r.kind = kind;
        r.items = items;
        return r;
    };
    const CellRule list = rule(Kind::List, types);
    const CellRule editable = rule(Kind::EditableList, types);
    const CellRule box = rule(Kind::CheckBox);
    CellRule hex;
    hex.allowedCharacters = QStringLiteral("0123456789ABCDEFabcdef");
    CellRule short3;
    short3.maxLength = 3;
    CellRule readOnly;
    readOnly.readOnly = true;
    struct Case {
        const CellRule* rule;
        const char16_t* pasted;
        std::optional<QString> stored;
    };
    const std::optional<QString> refused;
    const Case cases[] = {
        { &text, u"anything at all", QStringLiteral("anything at all") },
        // A list takes its items only, ignoring case, in the list's spelling; empty clears.
        { &list, u"analog input", QStringLiteral("Analog Input") },
        { &list, u"BINARY VALUE", QStringLiteral("Binary Value") },
        { &list, u"Analog", refused },
        { &list, u"", QString() },
        // An editable list takes any text, and an item in the list's spelling.
        { &editable, u"binary value", QStringLiteral("Binary Value") },
        { &editable, u"Door", QStringLiteral("Door") },
        { &box, u"Y", QStringLiteral("Y") },
        { &box, u"y", QStringLiteral("Y") },
        { &box, u"1", QStringLiteral("Y") },
        { &box, u"TRUE", QStringLiteral("Y") },
        { &box, u"x", QStringLiteral("Y") },
        { &box, u"N", QStringLiteral("N") },
        { &box, u"0", QStringLiteral("N") },
        { &box, u"false", QStringLiteral("N") },
        { &box, u"", QStringLiteral("N") },
        { &box, u"yes", refused },
        { &box, u"2", refused },
        { &hex, u"00fF1a", QStringLiteral("00fF1a") },
        { &hex, u"0x1A", refused },
        { &short3, u"abc", QStringLiteral("abc") },
        { &short3, u"abcd", refused },
        { &readOnly, u"", refused },
        // No column takes a control character; a check box reads past blanks.
        { &text, u"two\nlines", refused },
        { &text, u"cr\r", refused },
        { &text, u"tab\there", refused },
        { &text, u"bell\x07", refused },
        { &text, u"\x1f", refused },
        { &text, u"\x7f and \u00a0 are not control characters",
            QString::fromUtf16(u"\x7f and \u00a0 are not control characters") },
        { &editable, u"Door\t", refused },
        { &list, u"Analog Input\n", refused },
        { &box, u"Y\x01", refused },
    };
    for (const Case& c : cases)
        EXPECT_EQ(acceptedCellText(*c.rule, QString::fromUtf16(c.pasted)), c.stored)
            << QString::fromUtf16(c.pasted).toStdString();
}
