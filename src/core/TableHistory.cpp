/*
 * Keeps undo and redo stacks whose steps are lists of CellChange; record pushes onto the undo
 * stack, and undo and redo replay a step on the table, then move it to the other stack.
 */
#include "core/TableHistory.h"

QList<CellChange> TableHistory::difference(const TableData& before, const TableData& after)
{
    QList<CellChange> out;
    if (before.rowCount() != after.rowCount() || before.columnCount() != after.columnCount())
        return out;
    for (int r = 1; r <= before.rowCount(); ++r) {
        for (int c = 1; c <= before.columnCount(); ++c) {
            const QString& was = before.cell(r, c);
            const QString& now = after.cell(r, c);
            if (was != now)
                out.append({ r, c, was, now });
        }
    }
    return out;
}

void TableHistory::record(const QList<CellChange>& changes)
{
    if (changes.isEmpty())
        return;
    m_redo.clear();
    // Inside an open group the first step is pushed and later ones join it, because m_groupHasStep
    // becomes true only after that push.
    if (m_groupOpen && m_groupHasStep) {
        m_undo.last().append(changes);
        return;
    }
    m_undo.append(changes);
    m_groupHasStep = m_groupOpen;
}

void TableHistory::beginGroup()
{
    m_groupOpen = true;
    m_groupHasStep = false;
}

void TableHistory::endGroup()
{
    m_groupOpen = false;
    m_groupHasStep = false;
}

QList<CellChange> TableHistory::undo(TableData& table)
{
    if (m_undo.isEmpty())
        return {};
    QList<CellChange> step = m_undo.takeLast();
    // Backwards, so a cell changed twice in one step ends with its first text.
    for (auto change = step.crbegin(); change != step.crend(); ++change)
        table.setCell(change->row, change->column, change->before);
    m_redo.append(step);
    return step;
}

QList<CellChange> TableHistory::redo(TableData& table)
{
    if (m_redo.isEmpty())
        return {};
    QList<CellChange> step = m_redo.takeLast();
    // Forwards, so a cell changed twice in one step ends with its last text.
    for (const CellChange& change : step)
        table.setCell(change.row, change.column, change.after);
    m_undo.append(step);
    return step;
}

void TableHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}
