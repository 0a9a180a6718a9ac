#pragma once
#include <QString>

class LangTable;

// The first fault a document check finds, as data. The windows and cadrix-cli
// word it through message(), so they always show the same text.
struct Failure {
    int rowText = 0; // text in front of the row number; 0 when the fault is in no row
    int row = 0; // table row, counted from 1
    int text = 0; // the failing check
    QString appended; // follows the check's text: a limit, the largest number of bytes...
    QString argument; // takes the place of "%d" in the check's text, when given

    // The row text and row number (when in a row), the check's text and the
    // appended text, with nothing between them.
    QString message(const LangTable& texts) const;

    static Failure inRow(int rowText, int row, int text, const QString& appended = {})
    {
        return { rowText, row, text, appended, {} };
    }
    static Failure of(int text, const QString& appended = {}) { return { 0, 0, text, appended, {} }; }
    static Failure withArgument(int text, const QString& argument) { return { 0, 0, text, {}, argument }; }
    bool operator==(const Failure&) const = default;
};
