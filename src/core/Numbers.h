#pragma once
#include <QStringView>

#include <optional>
#include <string_view>

// The one reader of whole numbers from a document, a table cell or a field.
// A number is an optional sign and decimal digits 0 to 9 (no hex, no other
// scripts' digits); callers decide range and fallback. The rules are written
// once for any kind of character, so a text read as UTF-8 straight from a
// document (bytes of 0x80 and above are never blanks or digits) reads as its
// QString does.
namespace Numbers {

namespace Rules {

template <class Char> bool isDigits(std::basic_string_view<Char> text)
{
    if (text.empty())
        return false;
    for (Char c : text) {
        if (c < Char('0') || c > Char('9'))
            return false;
    }
    return true;
}

template <class Char> bool isSignedDecimal(std::basic_string_view<Char> text)
{
    if (!text.empty() && (text[0] == Char('-') || text[0] == Char('+')))
        text.remove_prefix(1);
    return isDigits(text);
}

template <class Char> std::optional<qint64> readStrict(std::basic_string_view<Char> text)
{
    if (!isSignedDecimal(text))
        return std::nullopt;
    const bool negative = text[0] == Char('-');
    if (text[0] == Char('-') || text[0] == Char('+'))
        text.remove_prefix(1);
    // The largest magnitude of each sign; one more digit that passes it does not fit.
    const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    quint64 magnitude = 0;
    for (Char c : text) {
        const quint64 digit = quint64(c - Char('0'));
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

template <class Char> std::basic_string_view<Char> withoutBlanks(std::basic_string_view<Char> text)
{
    const auto isBlank = [](Char c) { return c == Char(' ') || (c >= Char('\t') && c <= Char('\r')); };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

inline std::u16string_view utf16(QStringView text) { return { text.utf16(), size_t(text.size()) }; }

} // namespace Rules

// One or more decimal digits and nothing else.
inline bool isDigits(QStringView text) { return Rules::isDigits(Rules::utf16(text)); }

// An optional "+" or "-" followed by decimal digits, of any length.
inline bool isSignedDecimal(QStringView text) { return Rules::isSignedDecimal(Rules::utf16(text)); }

// Strict: the text is exactly a signed decimal, without blanks. Nothing when
// it is not one or does not fit in 64 bits.
inline std::optional<qint64> readStrict(QStringView text) { return Rules::readStrict(Rules::utf16(text)); }

// The text without blanks, tabs and line breaks (the ASCII white space) at
// either end.
inline QStringView withoutBlanks(QStringView text)
{
    const std::u16string_view kept = Rules::withoutBlanks(Rules::utf16(text));
    return QStringView(kept.data(), qsizetype(kept.size()));
}

// Lenient: as strict, after dropping the blanks at either end.
inline std::optional<qint64> readLenient(QStringView text) { return readStrict(withoutBlanks(text)); }
// The same for UTF-8 text as a parsed document holds it.
inline std::optional<qint64> readLenient(std::string_view utf8)
{
    return Rules::readStrict(Rules::withoutBlanks(utf8));
}

} // namespace Numbers
