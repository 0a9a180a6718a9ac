#pragma once
#include "core/TableData.h"

#include <QList>
#include <QString>

// One cell's text before and after a change.
struct CellChange {
    int row = 0;
    int column = 0;
    QString before;
    QString after;
    friend bool operator==(const CellChange&, const CellChange&) = default;
};

// The undo and redo history of one table while its editor is open. A step
// holds only the cells it changed, so a one-cell edit costs one cell however
// large the table, and undoing a row insert brings back the row that fell off
// the end.
class TableHistory {
public:
    // The cells whose text differs; tables of other sizes give none.
    static QList<CellChange> difference(const TableData& before, const TableData& after);

    // Adds a step (nothing when changes is empty) and forgets what could be
    // redone. While a group is open, the steps of the group make one.
    void record(const QList<CellChange>& changes);
    void beginGroup();
    void endGroup();

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    // Puts the cells of the last step back and returns that step; empty when
    // there is nothing to undo.
    QList<CellChange> undo(TableData& table);
    QList<CellChange> redo(TableData& table);
    void clear();

private:
    QList<QList<CellChange>> m_undo;
    QList<QList<CellChange>> m_redo;
    bool m_groupOpen = false;
    bool m_groupHasStep = false;
};
