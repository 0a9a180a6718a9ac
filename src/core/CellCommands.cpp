#include "core/CellCommands.h"

#include "core/SpreadsheetText.h"
#include "core/TableHistory.h"

#include <algorithm>

namespace {

const QString Checked = QStringLiteral("Y");
const QString Unchecked = QStringLiteral("N");

std::optional<QString> checkBoxText(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == u"y" || t == u"1" || t == u"true" || t == u"x")
        return Checked;
    if (t == u"n" || t == u"0" || t == u"false" || t.isEmpty())
        return Unchecked;
    return std::nullopt;
}

std::optional<QString> listItem(const QStringList& items, const QString& text)
{
    for (const QString& item : items) {
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return item;
    }
    return std::nullopt;
}

} // namespace

bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

QString controlsAsBlanks(QString text)
{
    std::replace_if(text.begin(), text.end(), isControlCharacter, QChar(u' '));
    return text;
}

std::optional<QString> acceptedCellText(const CellRule& rule, const QString& text)
{
    if (rule.readOnly)
        return std::nullopt;
    switch (rule.kind) {
    case CellRule::Kind::CheckBox:
        return checkBoxText(text);
    case CellRule::Kind::List:
        // An empty text clears the cell, as Clear does.
        return text.isEmpty() ? std::optional<QString>(text) : listItem(rule.items, text);
    case CellRule::Kind::EditableList:
        if (const auto item = listItem(rule.items, text))
            return item;
        break;
    case CellRule::Kind::Text:
        break;
    }
    if (holdsControlCharacter(text))
        return std::nullopt;
    if (rule.maxLength > 0 && text.size() > rule.maxLength)
        return std::nullopt;
    if (!rule.allowedCharacters.isEmpty() && !std::all_of(text.begin(), text.end(), [&](QChar c) {
            return rule.allowedCharacters.contains(c);
        }))
        return std::nullopt;
    return text;
}

QString Grid_Copy_Cells(const TableData& table, const QList<int>& rows, const QList<int>& columns)
{
    QList<QStringList> block;
    block.reserve(rows.size());
    for (int r : rows) {
        QStringList cells;
        cells.reserve(columns.size());
        for (int c : columns) {
            const QString& text = table.cell(r, c);
            cells.append(table.isCheckBoxColumn(c) ? (text == Checked ? Checked : Unchecked) : text);
        }
        block.append(cells);
    }
    return toSpreadsheetText(block);
}

CellPasteResult Grid_Paste_Cells(TableData& table, GridCell at, const QList<int>& columns,
    const QString& text, const std::function<CellRule(int column)>& rule,
    const std::function<bool(int questionText)>& confirmOverwrite)
{
    using Outcome = CellPasteResult::Outcome;
    const QList<QStringList> block = fromSpreadsheetText(text);
    const qsizetype first = columns.indexOf(at.column);
    if (block.isEmpty() || first < 0 || !table.contains(at.row, at.column))
        return {};
    qsizetype width = 0;
    for (const QStringList& cells : block)
        width = std::max(width, cells.size());

    // Every cell is checked before any is written.
    QList<CellChange> writes;
    writes.reserve(block.size() * width);
    for (qsizetype i = 0; i < block.size(); ++i) {
        const int row = at.row + int(i);
        for (qsizetype j = 0; j < width; ++j) {
            const QString value = j < block[i].size() ? block[i][j] : QString();
            const qsizetype k = first + j;
            const int column = k < columns.size() ? columns[k] : 0;
            if (row > table.rowCount() || column == 0)
                return { Outcome::Outside, { row, column }, value, {} };
            const auto accepted = acceptedCellText(rule(column), value);
            if (!accepted)
                return { Outcome::NotAccepted, { row, column }, value, {} };
            writes.append({ row, column, {}, *accepted });
        }
    }
    const int lastRow = at.row + int(block.size()) - 1;
    for (int r = at.row; r <= lastRow; ++r) {
        if (Grid_Row_In_Use(table, r)) {
            if (!confirmOverwrite(CellPasteOverwriteQuestion))
                return {};
            break;
        }
    }
    CellPasteResult pasted { Outcome::Pasted, at, {}, {} };
    pasted.written.reserve(writes.size());
    for (const CellChange& w : writes) {
        table.setCell(w.row, w.column, w.after);
        pasted.written.append({ w.row, w.column });
    }
    return pasted;
}

void Grid_Clear_Cells(TableData& table, const QList<GridCell>& cells)
{
    for (const GridCell& cell : cells)
        table.setCell(cell.row, cell.column, table.isCheckBoxColumn(cell.column) ? Unchecked : QString());
}
