#pragma once
#include <QString>

class LangTable;

// The first fault a document check finds, as data. The windows and cadrix-cli
// word it through message(), so they always show the same text.
struct Failure {
    int rowText = 0; // text in front of the row number; 0 when the fault is in no row
    int row = 0; // table row, counted from 1; in the message only with a row text
    int text = 0; // the failing check
    QString appended; // follows the check's text: a limit, the largest number of bytes...
    QString argument; // takes the place of "%d" in the check's text, when given
    // Where an editor shows the fault: the table (counted from 1 in the order
    // the check goes through them) and the data column of the failing cell in
    // that table's row `row`; both 0 when the fault is in no table.
    int table = 0;
    int column = 0;

    // The row text and row number (when in a row), the check's text and the
    // appended text, with nothing between them.
    QString message(const LangTable& texts) const;

    static Failure inRow(int rowText, int row, int text, const QString& appended = {})
    {
        return { rowText, row, text, appended, {}, 0, 0 };
    }
    static Failure of(int text, const QString& appended = {}) { return { 0, 0, text, appended, {}, 0, 0 }; }
    static Failure withArgument(int text, const QString& argument)
    {
        return { 0, 0, text, {}, argument, 0, 0 };
    }
    // The same failure, placed in a table at the column of its row.
    Failure at(int inTable, int inColumn) const
    {
        Failure placed = *this;
        placed.table = inTable;
        placed.column = inColumn;
        return placed;
    }
    bool operator==(const Failure&) const = default;
};
