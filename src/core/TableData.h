#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The cell texts of one editor table, without any window.
//
// Coordinates are those the user sees: data rows 1..rowCount() and data
// columns 1..columnCount(). Row 0 (the header) and column 0 (the row numbers)
// belong to the grid that shows the table and are not stored here. Hidden
// columns are ordinary columns of the table.
//
// Access outside the table is harmless: reads give an empty text and writes
// are ignored, so a hand-edited document can never make an editor crash.
class TableData {
public:
    TableData() = default;
    TableData(int rows, int columns);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    bool contains(int row, int column) const
    {
        return row >= 1 && row <= m_rows && column >= 1 && column <= m_columns;
    }

    const QString& cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    // The data cells of one row, columns 1..columnCount() in order.
    QStringList row(int row) const;
    // Sets columns 1.. of the row from texts; missing texts leave cells as they are.
    void setRow(int row, const QStringList& texts);
    void clearRow(int row);
    // Copies every data cell of row from into row to.
    void copyRow(int from, int to);

    // Keeps the cells of the rows that remain; added rows are empty.
    void setRowCount(int rows);
    // Every cell becomes empty; the size stays.
    void clear();

    // Columns shown as check boxes ("Y" ticked, "N" not). They matter to the
    // row commands: a ticked box alone does not make a row "in use".
    bool isCheckBoxColumn(int column) const;
    void setCheckBoxColumn(int column, bool checkBox);

    friend bool operator==(const TableData&, const TableData&) = default;

private:
    qsizetype index(int row, int column) const { return qsizetype(row - 1) * m_columns + (column - 1); }

    int m_rows = 0;
    int m_columns = 0;
    std::vector<QString> m_cells; // row after row
    std::vector<bool> m_checkBox; // one per data column
};

// Copies rows 1.. of from into the same rows of to, as many as to holds;
// returns how many rows of from did not fit.
int copyFittingRows(const TableData& from, TableData& to);

// A table ends at its first row without a key: the rows from there on are
// neither checked nor saved. What would be lost there without a word, and
// what the check of every table editor therefore refuses: a row with a key
// after the end (the row that ends the table is a gap), or a row without a
// key that holds something an empty row does not hold (a row filled in part).
struct TableEndFault {
    enum class Kind { None, Gap, PartlyFilled };
    Kind kind = Kind::None;
    int row = 0; // the gap row, or the row filled in part

    friend bool operator==(const TableEndFault&, const TableEndFault&) = default;
};
// A gap first, named at the row that ends the table even when that row also
// holds values; else the first row filled in part. isBlank is asked only of
// rows without a key.
TableEndFault tableEndFault(
    int rowCount, const std::function<bool(int row)>& hasKey, const std::function<bool(int row)>& isBlank);

// What each cell of an empty row may hold, trimmed. Every cell may be empty;
// a check box may also hold "N", what Clear leaves in it. A column whose
// text never makes a row worth keeping is not looked at: an Enable box, since
// a new row starts as "Y" and a cleared one is "N", and a column the user
// cannot see.
struct BlankCells {
    enum class Kind { Empty, UncheckedBox, NotLookedAt };
    std::vector<Kind> columns; // one per data column, column 1 first; missing ones are Empty
    bool isBlank(const TableData& table, int row) const;
};
// The same on the cells of a table, with the key in keyColumn, trimmed.
TableEndFault tableEndFault(const TableData& table, int keyColumn, const BlankCells& blank);
