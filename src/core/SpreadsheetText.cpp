#include "core/SpreadsheetText.h"

#include <optional>
#include <utility>

namespace {

const QChar Tab = u'\t';
const QChar Quote = u'"';

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }
bool endsCell(QChar c) { return c == Tab || isLineBreak(c); }

QString quotedIfNeeded(const QString& cell)
{
    const bool needsQuotes
        = cell.contains(Tab) || cell.contains(u'\r') || cell.contains(u'\n') || cell.startsWith(Quote);
    if (!needsQuotes)
        return cell;
    QString doubled = cell;
    doubled.replace(Quote, QStringLiteral("\"\""));
    return Quote + doubled + Quote;
}

// The cell in quotes that starts at text[start], a quote, and the index just
// after its closing quote; no value when its quotes were not needed to write
// it, or it is not closed where a cell ends.
std::optional<std::pair<QString, qsizetype>> quotedCell(const QString& text, qsizetype start)
{
    const qsizetype n = text.size();
    QString cell;
    bool needed = false;
    qsizetype i = start + 1;
    while (i < n) {
        const QChar c = text[i];
        if (c == Quote) {
            if (i + 1 < n && text[i + 1] == Quote) {
                cell += Quote;
                needed = true;
                i += 2;
                continue;
            }
            ++i;
            if (!needed || (i < n && !endsCell(text[i])))
                return std::nullopt;
            return std::pair { cell, i };
        }
        needed = needed || endsCell(c);
        cell += c;
        ++i;
    }
    return std::nullopt; // never closed
}

} // namespace

QString toSpreadsheetText(const QList<QStringList>& rows)
{
    QString out;
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += Tab;
            out += quotedIfNeeded(row[c]);
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

QList<QStringList> fromSpreadsheetText(const QString& text)
{
    QList<QStringList> rows;
    if (text.isEmpty())
        return rows;
    QStringList row;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (true) {
        std::optional<std::pair<QString, qsizetype>> quoted;
        if (i < n && text[i] == Quote)
            quoted = quotedCell(text, i);
        if (quoted) {
            row.append(quoted->first);
            i = quoted->second;
        } else {
            const qsizetype start = i;
            while (i < n && !endsCell(text[i]))
                ++i;
            row.append(text.mid(start, i - start));
        }
        if (i >= n) {
            rows.append(row);
            break;
        }
        if (text[i] == Tab) {
            ++i;
            continue;
        }
        // A line break: CRLF counts once.
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        ++i;
        rows.append(row);
        row.clear();
        if (i >= n)
            break; // the trailing line break ends the last row, it starts none
    }
    return rows;
}

QString toHtmlTable(const QList<QStringList>& rows)
{
    // The charset is named so that the receiver does not guess it.
    QString out = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const QStringList& row : rows) {
        out += QStringLiteral("<tr>");
        for (const QString& cell : row) {
            QString escaped = cell.toHtmlEscaped();
            escaped.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
            escaped.replace(u'\r', QStringLiteral("<br>"));
            escaped.replace(u'\n', QStringLiteral("<br>"));
            out += QStringLiteral("<td>") + escaped + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table></body></html>\n");
    return out;
}
