#pragma once
#include <QStringView>

#include <optional>

// The one reader of whole numbers from a document, a table cell or a field.
// A number is an optional sign and decimal digits 0 to 9 (no hex, no other
// scripts' digits); callers decide range and fallback.
namespace Numbers {

// One or more decimal digits and nothing else.
inline bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// An optional "+" or "-" followed by decimal digits, of any length.
inline bool isSignedDecimal(QStringView text)
{
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        text = text.sliced(1);
    return isDigits(text);
}

// Strict: the text is exactly a signed decimal, without blanks. Nothing when
// it is not one or does not fit in 64 bits.
inline std::optional<qint64> readStrict(QStringView text)
{
    if (!isSignedDecimal(text))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The text without blanks, tabs and line breaks (the ASCII white space) at
// either end.
inline QStringView withoutBlanks(QStringView text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Lenient: as strict, after dropping the blanks at either end.
inline std::optional<qint64> readLenient(QStringView text) { return readStrict(withoutBlanks(text)); }

} // namespace Numbers
