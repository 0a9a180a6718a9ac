/*
 * Holds a table's cells in one flat vector, row after row, with 1-based coordinates; reads outside
 * the table give a shared empty text and writes there are dropped. tableEndFault finds the first
 * row without a key and what would be lost from there on, the TableData overload building its key
 * and blank tests from a key column and a BlankCells.
 */
#include "core/TableData.h"

#include <algorithm>

TableData::TableData(int rows, int columns)
    : m_rows(std::max(rows, 0))
    , m_columns(std::max(columns, 0))
    , m_cells(size_t(m_rows) * size_t(m_columns))
    , m_checkBox(size_t(m_columns), false)
{
}

const QString& TableData::cell(int row, int column) const
{
    // Static, so the returned reference stays valid after the call returns.
    static const QString empty;
    return contains(row, column) ? m_cells[size_t(index(row, column))] : empty;
}

void TableData::setCell(int row, int column, const QString& text)
{
    if (contains(row, column))
        m_cells[size_t(index(row, column))] = text;
}

QStringList TableData::row(int row) const
{
    QStringList out;
    if (row < 1 || row > m_rows)
        return out;
    out.reserve(m_columns);
    for (int c = 1; c <= m_columns; ++c)
        out.append(m_cells[size_t(index(row, c))]);
    return out;
}

void TableData::setRow(int row, const QStringList& texts)
{
    // Texts beyond the last column are dropped, and setCell ignores a row outside the table.
    const int n = std::min(int(texts.size()), m_columns);
    for (int c = 1; c <= n; ++c)
        setCell(row, c, texts[c - 1]);
}

void TableData::clearRow(int row)
{
    if (row < 1 || row > m_rows)
        return;
    for (int c = 1; c <= m_columns; ++c)
        m_cells[size_t(index(row, c))].clear();
}

void TableData::copyRow(int from, int to)
{
    if (from < 1 || from > m_rows || to < 1 || to > m_rows || from == to)
        return;
    // A row is a contiguous run of m_columns cells, so one copy_n moves it whole; from == to is
    // excluded above.
    std::copy_n(m_cells.begin() + index(from, 1), m_columns, m_cells.begin() + index(to, 1));
}

void TableData::setRowCount(int rows)
{
    m_rows = std::max(rows, 0);
    // The column count is unchanged, so resizing the row-major vector keeps the leading rows
    // intact and appends or removes whole rows.
    m_cells.resize(size_t(m_rows) * size_t(m_columns));
}

void TableData::clear()
{
    for (QString& s : m_cells)
        s.clear();
}

bool TableData::isCheckBoxColumn(int column) const
{
    return column >= 1 && column <= m_columns && m_checkBox[size_t(column - 1)];
}

void TableData::setCheckBoxColumn(int column, bool checkBox)
{
    if (column >= 1 && column <= m_columns)
        m_checkBox[size_t(column - 1)] = checkBox;
}

TableEndFault tableEndFault(
    int rowCount, const std::function<bool(int row)>& hasKey, const std::function<bool(int row)>& isBlank)
{
    using Kind = TableEndFault::Kind;
    // end becomes the first row without a key, or rowCount + 1 when every row has one. Example: 5
    // rows with keys in rows 1, 2 and 4 give end 3, and row 4 then reports a Gap at row 3.
    int end = 1;
    while (end <= rowCount && hasKey(end))
        ++end;
    for (int r = end + 1; r <= rowCount; ++r) {
        if (hasKey(r))
            return { Kind::Gap, end };
    }
    // No row from end on has a key once the gap loop passes, so isBlank is only asked of keyless
    // rows.
    for (int r = end; r <= rowCount; ++r) {
        if (!isBlank(r))
            return { Kind::PartlyFilled, r };
    }
    return {};
}

bool BlankCells::isBlank(const TableData& table, int row) const
{
    for (int c = 1; c <= table.columnCount(); ++c) {
        // Columns past the end of columns count as Empty.
        const Kind kind = size_t(c - 1) < columns.size() ? columns[size_t(c - 1)] : Kind::Empty;
        if (kind == Kind::NotLookedAt)
            continue;
        const QString text = table.cell(row, c).trimmed();
        if (text.isEmpty() || (kind == Kind::UncheckedBox && text == QLatin1String("N")))
            continue;
        return false;
    }
    return true;
}

TableEndFault tableEndFault(const TableData& table, int keyColumn, const BlankCells& blank)
{
    return tableEndFault(
        table.rowCount(), [&](int row) { return !table.cell(row, keyColumn).trimmed().isEmpty(); },
        [&](int row) { return blank.isBlank(table, row); });
}

int copyFittingRows(const TableData& from, TableData& to)
{
    const int fitting = std::min(from.rowCount(), to.rowCount());
    for (int r = 1; r <= fitting; ++r)
        to.setRow(r, from.row(r));
    // Example: a 10-row source into an 8-row target returns 2; a smaller source returns 0.
    return from.rowCount() - fitting;
}
