#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Cells as spreadsheets exchange them through the clipboard: one line per
// row, cells separated by tabs. A cell holding a tab, a line break or a
// quote is put in quotes, its own quotes doubled.

// Rows end with CRLF, the last one too.
QString toSpreadsheetText(const QList<QStringList>& rows);

// Reads quoted cells, CRLF, LF or CR line ends, a trailing line break or a
// last line without one. Rows keep the number of cells they were written
// with. An empty text gives no row; a lone line break one empty cell.
QList<QStringList> fromSpreadsheetText(const QString& text);
