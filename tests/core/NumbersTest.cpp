// The two number readers side by side: what each takes as a number, from a
// QString and from UTF-8 alike.
#include "core/Numbers.h"

#include <QString>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>

TEST(Numbers, StrictAndLenientReaders)
{
    struct Case {
        const char16_t* text;
        std::optional<qint64> strict;
        std::optional<qint64> lenient;
    };
    const std::optional<qint64> none;
    const Case cases[] = {
        // Digits and signs.
        { u"0", 0, 0 },
        { u"42", 42, 42 },
        { u"+7", 7, 7 },
        { u"-7", -7, -7 },
        { u"+", none, none },
        { u"-", none, none },
        { u"+-1", none, none },
        { u"- 7", none, none },
        // Leading zeros are still decimal, never octal.
        { u"007", 7, 7 },
        { u"-010", -10, -10 },
        // Blanks: only the lenient reader drops them, and only at the ends.
        { u"", none, none },
        { u"   ", none, none },
        { u" 0", none, 0 },
        { u"5 ", none, 5 },
        { u"\t12\r\n", none, 12 },
        { u"1 2", none, none },
        { u"\u00A05", none, none }, // a no-break space is not a blank
        // 64 bits and beyond.
        { u"9223372036854775807", 9223372036854775807LL, 9223372036854775807LL },
        { u"-9223372036854775808", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min() },
        { u"9223372036854775808", none, none },
        { u"-9223372036854775809", none, none },
        { u"123456789012345678901234567890", none, none },
        // Only the digits 0 to 9: no other scripts, no hex, no exponent.
        { u"\u0665", none, none }, // Arabic-Indic five
        { u"\uFF15", none, none }, // fullwidth five
        { u"1\u0661", none, none },
        { u"0x10", none, none },
        { u"1e3", none, none },
        { u"3.0", none, none },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Numbers::readStrict(text), c.strict) << '"' << text.toStdString() << '"';
        EXPECT_EQ(Numbers::readLenient(text), c.lenient) << '"' << text.toStdString() << '"';
        // Read as UTF-8 straight from a document, the text is the same number.
        const QByteArray utf8 = text.toUtf8();
        EXPECT_EQ(Numbers::readLenient(std::string_view(utf8.constData(), size_t(utf8.size()))), c.lenient)
            << '"' << text.toStdString() << '"';
    }
}
