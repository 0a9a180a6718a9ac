#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Cells as spreadsheets exchange them through the clipboard: one line per
// row, cells separated by tabs. A cell is put in quotes, its own quotes
// doubled, only when it could not be read back otherwise: when it holds a
// tab or a line break, or starts with a quote.

// Rows end with CRLF, the last one too.
QString toSpreadsheetText(const QList<QStringList>& rows);

// Reads CRLF, LF or CR line ends, a trailing line break or a last line
// without one. Rows keep the number of cells they were written with. An
// empty text gives no row; a lone line break one empty cell.
//
// A cell in quotes loses its quotes only when they were needed: the text
// between them holds a tab, a line break or a doubled quote, and the closing
// quote ends the cell. Any other cell is taken as it stands, up to the next
// tab or line break, so a cell that merely starts with a quote (which Calc
// copies without quoting it) keeps its quotes.
QList<QStringList> fromSpreadsheetText(const QString& text);

// The rows as a small HTML document holding one table, which spreadsheets
// paste into cells without asking how to split the text. Cell texts are
// escaped, so they arrive as they stand; a line break becomes <br>.
QString toHtmlTable(const QList<QStringList>& rows);
