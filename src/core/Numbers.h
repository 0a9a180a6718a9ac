#pragma once
#include <QStringView>

// The one shape of a whole number the program accepts from a document, a
// table cell or a field: an optional sign and decimal digits, nothing else
// (no blanks, no hex). Callers decide range and fallback.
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

inline bool isSignedDecimal(QStringView text, bool allowPlus = true)
{
    if (!text.isEmpty() && (text[0] == u'-' || (allowPlus && text[0] == u'+')))
        text = text.sliced(1);
    return isDigits(text);
}

} // namespace Numbers
