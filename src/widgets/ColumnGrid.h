#pragma once
// ColumnGrid: the table of every table editor.
//
// One GridColumn per data column describes the column once: its kind (free
// text, drop-down list with list values only, editable drop-down list, check
// box holding "Y"/"N"), header and hint text numbers, list items, whether it
// starts hidden. Column 0 shows the row numbers and stays fixed when the
// table scrolls sideways; row 0 is the header.
//
// All coordinates are those of the table the user sees: row 0 is the header,
// column 0 the row numbers, data cells are rows 1..rowCount() and columns
// 1..columnCount(), hidden columns counted.
//
//     auto *grid = new ColumnGrid(state, this);
//     grid->setObjectName(QStringLiteral("ACG_LoRa_Uplink"));
//     grid->setRowNumberHeader(LoRaAccessText::UplinkNumberHeader);   // header text of column 0
//     grid->setFirstRowNumber(0);       // row 1 shows "0"
//     using namespace LoRaAccessText;   // header and hint text numbers
//     grid->setColumns({GridColumn::checkBox(UplinkEnableHeader, UplinkEnableHint),
//                       GridColumn::text(UplinkStartByteHeader, UplinkStartByteHint),
//                       GridColumn::list(ObjectEditorText::ReadDataTypeHeader, 0,
//                                        {"Analog Input", "Analog Value"})});
//     grid->setRowCount(256);           // one model reset, however many rows
//     grid->updateTable([](TableData &t) { t.setCell(1, 2, "10"); });  // one repaint for any edit
//     grid->setColumnHidden(8, true);
//
// Row commands act on the current row and show their messages through the
// program's dialogs: deleteRow, insertRow, copyRow (into state.Row_Clipboard),
// pasteRow. The Enter-key jump and the header double-click fit follow the
// options in AppState by themselves; cellClicked/cellDoubleClicked are
// emitted first, so an editor's own handling runs before them. A click on
// column 0 selects that row. The window's Set_Lang calls grid->Set_Lang().
//
// An editor's grid also works like a spreadsheet after
// grid->setEditCommands(dialogs): ranges are selected with Shift and Ctrl,
// Ctrl+C / Ctrl+X / Ctrl+V copy, cut and paste them through the clipboard
// (tab-separated text, and an HTML table for spreadsheets), Delete clears them,
// Ctrl+Z / Ctrl+Y (or Ctrl+Shift+Z) undo and redo, and a context menu offers
// the same. Every change of the cells is recorded for undo, whoever makes it
// (typing, row commands, paste, an editor's setCell); setTable, setRowCount
// and setColumns start a new, empty history.
#include "core/CellCommands.h"
#include "core/RowCommands.h"
#include "core/TableData.h"
#include "core/TableHistory.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QTableView;
class QAbstractButton;
class QAction;
class QMenu;
class QKeyEvent;
class Dialogs;
struct AppState;

struct GridColumn {
    // Free text, drop-down list of list values only, drop-down list where
    // other text may be typed, check box ("Y" ticked, anything else not; a
    // click writes "Y" or "N"). A paste follows the same kinds.
    using Kind = CellRule::Kind;
    Kind kind = Kind::Text;
    int headerText = 0; // text number of the header
    int hintText = 0; // text number of the header's hint; 0: no hint
    QStringList items; // list items shown and stored as they are (never translated)
    QList<int> itemTexts; // list items from the text table; when set, they replace items
    bool hidden = false;
    bool readOnly = false;
    int maxLength = 0; // most characters a free-text cell takes from the keyboard; 0: no limit
    QString allowedCharacters; // the only characters a free-text cell takes; empty: any
    int width = 0; // initial width in pixels; 0: fits the header
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter; // of the cell text

    static GridColumn text(int header, int hint = 0);
    static GridColumn checkBox(int header, int hint = 0);
    static GridColumn list(int header, int hint, const QStringList& items);
    static GridColumn editableList(int header, int hint, const QStringList& items);
};

// The model under the grid: the cell texts in a TableData plus the column
// descriptors. Model column c - 1 is data column c; column 0 is the view's
// vertical header.
class ColumnGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ColumnGridModel(const AppState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const AppState& state() const { return m_state; }
    const QList<GridColumn>& columns() const { return m_columns; }
    const GridColumn& column(int c) const; // data column c, 1-based
    QStringList listItems(int c) const;
    QString headerHint(int c) const;
    // What data column c takes from a paste, as from the keyboard.
    CellRule cellRule(int c) const;

    void setColumns(const QList<GridColumn>& columns);
    void setColumnHeaderText(int c, int textNumber);
    void setColumnItems(int c, const QStringList& items);
    void setColumnHiddenFlag(int c, bool hidden);
    void setFirstRowNumber(int n);
    int firstRowNumber() const { return m_firstRowNumber; }
    void setHeaderHintProvider(std::function<QString(int column)> provider);
    void setCellHintProvider(std::function<QString(int row, int column)> provider);

    const TableData& table() const { return m_table; }
    void setTable(const TableData& table);
    void setRowCount(int rows);
    void updateTable(const std::function<void(TableData&)>& change);
    void setCell(int row, int column, const QString& text);
    void languageChanged();

    TableHistory& history() { return m_history; }
    // The cells of the step undone or redone; empty when there was none.
    QList<CellChange> undo();
    QList<CellChange> redo();

signals:
    // A cell was changed through the view (typing, a list choice, a click on a check box).
    void cellEdited(int row, int column);

private:
    void applyCheckBoxFlags();
    void cellsChanged(const QList<CellChange>& changes);

    const AppState& m_state;
    QList<GridColumn> m_columns;
    TableData m_table;
    TableHistory m_history;
    int m_firstRowNumber = 1;
    std::function<QString(int)> m_headerHint;
    std::function<QString(int, int)> m_cellHint;
};

class ColumnGrid : public QWidget {
    Q_OBJECT
public:
    explicit ColumnGrid(AppState& state, QWidget* parent = nullptr);
    ~ColumnGrid() override;

    // Columns 1..columns.size(); the table keeps its row count and becomes empty.
    void setColumns(const QList<GridColumn>& columns);
    const GridColumn& column(int c) const { return m_model->column(c); }
    void setColumnHeaderText(int c, int textNumber);
    void setColumnItems(int c, const QStringList& items);
    void setRowNumberHeader(int textNumber);
    // The number column 0 shows in row 1; row r shows r - 1 + n.
    void setFirstRowNumber(int n);
    // Hints of header cells by real column index (hidden columns counted).
    // Without a provider the column's hintText is used.
    void setHeaderHintProvider(std::function<QString(int column)> provider);
    // Hints of data cells; none without a provider.
    void setCellHintProvider(std::function<QString(int row, int column)> provider);

    int rowCount() const { return m_model->table().rowCount(); }
    int columnCount() const { return m_model->table().columnCount(); }
    void setRowCount(int rows);
    const TableData& table() const { return m_model->table(); }
    void setTable(const TableData& table);
    // Runs change on the cells, then repaints once. change must not resize the table.
    void updateTable(const std::function<void(TableData&)>& change);
    QString cell(int row, int column) const { return m_model->table().cell(row, column); }
    void setCell(int row, int column, const QString& text);

    void setColumnHidden(int c, bool hidden);
    bool isColumnHidden(int c) const;
    QList<int> visibleColumns() const;
    void setColumnWidth(int c, int width);
    int columnWidth(int c) const;
    // Width that shows the widest text of column c, header included.
    void fitColumn(int c);
    // Every shown column back to its width at setColumns: its set width, or
    // more when its header needs it. Set_Lang does this for the new headers.
    void fitColumnsToHeaders();

    // The current cell, 0 when there is none.
    int currentRow() const;
    int currentColumn() const;
    // Makes the cell current and the only one selected.
    void setCurrentCell(int row, int column);
    // Makes row current and selects all its cells.
    void selectRow(int row);
    bool isRowSelected(int row) const;

    // Row commands on the cells of this table.
    void deleteRow(int row);
    void insertRow(int row, bool markEnabled);
    void copyRow(int row);
    // Shows RowCommandText::PasteNothingCopied or PasteWrongColumns as an
    // error when refused and asks PasteOverwriteQuestion before overwriting a
    // row in use. True when the row was pasted.
    bool pasteRow(int row, bool copied, Dialogs& dialogs);

    // The editors' row-command buttons act on the current data row; with no
    // data row current they do nothing and return false.
    // Delete asks `question` followed by the row number first.
    bool deleteCurrentRow(Dialogs& dialogs, const QString& question);
    bool insertAtCurrentRow(bool markEnabled);
    bool copyCurrentRow();
    bool pasteAtCurrentRow(bool copied, Dialogs& dialogs);

    // Enter with the jump option on: moves to the next visible cell and
    // consumes the key. False when the key was not consumed.
    bool Grid_Enter_Key(int key);
    // A double click on the header (row 0) fits that column when the option is on.
    void Grid_Header_Double_Click(int row, int column);

    // Spreadsheet commands, keys and context menu on; dialogs shows the
    // paste's messages and its question.
    void setEditCommands(Dialogs& dialogs);
    // The selected cells of visible columns, or the current cell when none is selected.
    QList<GridCell> selectedCells() const;
    // Selects the block from one cell to another, both included.
    void selectCells(GridCell from, GridCell to);
    // The selected block as clipboard text; empty when the selection is not one block.
    QString selectionText() const;
    // Puts the selected block on the system clipboard as tab-separated text
    // and as an HTML table. A selection that is not one block is refused
    // with a message. True when copied.
    bool copyCells();
    // Copies, then clears the selection as Delete does: one undo step.
    bool cutCells();
    // Pastes the clipboard's text; see pasteText.
    bool pasteCells();
    // Pastes text onto the selection as a spreadsheet does: one value fills
    // every selected cell; a block is laid from the selection's top-left cell
    // to the right and down, and is selected afterwards. A block that does not
    // fit, holds a cell its column refuses, or goes onto a selection that is
    // not one block changes nothing and is reported, naming the first bad
    // cell. True when it was pasted.
    bool pasteText(const QString& text);
    // Empties the selected cells; check boxes become "N".
    void clearCells();
    bool undo();
    bool redo();
    // The context menu with its entries enabled as they apply now; null
    // without setEditCommands.
    QMenu* contextMenu();

    void Set_Lang();

    QTableView* view() const { return m_view; }
    ColumnGridModel* model() const { return m_model; }

signals:
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    void cellEdited(int row, int column);
    // A list item was chosen in a drop-down cell; the cell already holds it.
    void comboChanged(int row, int column, const QString& text);
    // The cells a paste wrote, while its undo step is still open: what a
    // handler changes because of them is undone with the paste.
    void cellsPasted(const QList<GridCell>& cells);

private:
    friend class ColumnGridView;
    friend class ColumnGridDelegate;
    void restoreCurrentCell(int row, int column);
    void doubleClicked(int row, int column);
    // Width that shows the whole header text of column c.
    int headerFitWidth(int c) const;
    int openingWidth(int c) const;
    // Handles the spreadsheet keys when the edit commands are on.
    bool editCommandKey(const QKeyEvent* event);
    void showUndoneCells(const QList<CellChange>& changes);
    QString pasteRefusal(const CellPasteResult& result) const;
    // The selected cells as one block; none when there is no cell or they are not one block.
    std::optional<CellBlock> selectedBlock() const;

    AppState& m_state;
    ColumnGridModel* m_model;
    QTableView* m_view;
    QAbstractButton* m_corner = nullptr;
    int m_rowNumberHeader = 0;
    Dialogs* m_editDialogs = nullptr; // set by setEditCommands
    QMenu* m_menu = nullptr;
    QAction* m_cutAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_clearAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_selectAllAction = nullptr;
};
