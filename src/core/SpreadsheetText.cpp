#include "core/SpreadsheetText.h"

namespace {

const QChar Tab = u'\t';
const QChar Quote = u'"';

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

QString quotedIfNeeded(const QString& cell)
{
    const bool needsQuotes
        = cell.contains(Tab) || cell.contains(u'\r') || cell.contains(u'\n') || cell.contains(Quote);
    if (!needsQuotes)
        return cell;
    QString doubled = cell;
    doubled.replace(Quote, QStringLiteral("\"\""));
    return Quote + doubled + Quote;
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
    QString cell;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (true) {
        // One cell: quoted when it starts with a quote, else up to the next tab or line end.
        if (i < n && text[i] == Quote) {
            ++i;
            while (i < n) {
                if (text[i] == Quote) {
                    if (i + 1 < n && text[i + 1] == Quote) {
                        cell += Quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += text[i++];
            }
        }
        // Text after a closing quote, or an unquoted cell, is taken as it stands.
        while (i < n && text[i] != Tab && !isLineBreak(text[i]))
            cell += text[i++];
        row.append(cell);
        cell.clear();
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
