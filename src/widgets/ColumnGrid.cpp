/*
 * Edits a table of text cells through Qt's model/view classes, with rows and columns numbered from
 * 1 and 0 standing for a header. ColumnGridModel holds the cells in a TableData, takes its column
 * kinds and rules from a list of GridColumn descriptors, and records each change in a TableHistory
 * for undo and redo. ColumnGridView passes keys to the grid's edit commands and its Enter jump,
 * and ColumnGridDelegate builds line or list editors with validators and draws check-box cells.
 * ColumnGrid wraps model and view, turning Qt's indexes from 0 into numbers from 1, and adds row
 * commands, clipboard commands on cell blocks and a context menu. Columns must be set before a
 * table, since setTable shapes the table to the columns, and the clipboard keys and menu exist
 * only after setEditCommands.
 */
#include "widgets/ColumnGrid.h"

#include "core/SpreadsheetText.h"
#include "platform/Dialogs.h"
#include "state/AppState.h"
#include "texts/RowCommandTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>

#include <array>

namespace {

// A check-box cell stores "Y" when checked and "N" when not; data() reads any other text, an empty
// cell included, as unchecked.
const QString Checked = QStringLiteral("Y");
const QString Unchecked = QStringLiteral("N");

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A text with its control characters shown as the pictures Unicode has for
// them, so that a refused line break or tab can be seen in a message.
QString withVisibleControls(QString text)
{
    // Each control character is moved into the block at 0x2400 by adding its code, so a tab, code
    // 9, becomes U+2409.
    for (QChar& c : text) {
        if (isControlCharacter(c))
            c = QChar(char16_t(0x2400 + c.unicode()));
    }
    return text;
}

// Lets through only what a column takes, from the keyboard as from a paste:
// never a control character, and only the allowed characters, up to the
// length, when the column sets them.
class CellTextValidator : public QValidator {
public:
    CellTextValidator(const CellRule& rule, QObject* parent)
        : QValidator(parent)
        , m_rule(rule)
    {
    }

    // Only Acceptable or Invalid is returned, never Intermediate, so the editor refuses a
    // keystroke or paste that breaks the rule at once instead of holding it pending. The cursor
    // position is not used.
    State validate(QString& input, int&) const override
    {
        return acceptedCellText(m_rule, input) ? Acceptable : Invalid;
    }

private:
    // The rule is copied when the editor is made, so a column changed later does not reach an
    // editor already open.
    CellRule m_rule;
};

} // namespace

// ---------------------------------------------------------------------------
// Column descriptors

GridColumn GridColumn::text(int header, int hint)
{
    // The other fields keep GridColumn's defaults. Header and hint are text numbers looked up in
    // the current language; headerData shows a header only for a number above 0.
    GridColumn c;
    c.headerText = header;
    c.hintText = hint;
    return c;
}

GridColumn GridColumn::checkBox(int header, int hint)
{
    // Each builder starts from the one before and changes only what sets it apart, so all four
    // share the same defaults.
    GridColumn c = text(header, hint);
    c.kind = Kind::CheckBox;
    return c;
}

GridColumn GridColumn::list(int header, int hint, const QStringList& items)
{
    GridColumn c = text(header, hint);
    c.kind = Kind::List;
    c.items = items;
    return c;
}

GridColumn GridColumn::editableList(int header, int hint, const QStringList& items)
{
    GridColumn c = list(header, hint, items);
    c.kind = Kind::EditableList;
    return c;
}

// ---------------------------------------------------------------------------
// Model

ColumnGridModel::ColumnGridModel(const AppState& state, QObject* parent)
    : QAbstractTableModel(parent)
    , m_state(state)
{
}

// The table is flat: an index with a parent has no rows or columns.
int ColumnGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int ColumnGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

const GridColumn& ColumnGridModel::column(int c) const
{
    // Out of range, column 0 included, a shared default column comes back, so callers can read a
    // column's fields without checking the number first.
    static const GridColumn none;
    return c >= 1 && c <= m_columns.size() ? m_columns[c - 1] : none;
}

QStringList ColumnGridModel::listItems(int c) const
{
    const GridColumn& col = column(c);
    // Text numbers take precedence over fixed items and are looked up on every call, so a list
    // follows a change of language. setColumnItems clears them, so the fixed items count after it.
    if (col.itemTexts.isEmpty())
        return col.items;
    QStringList out;
    out.reserve(col.itemTexts.size());
    for (int n : col.itemTexts)
        out.append(m_state.text(n));
    return out;
}

QString ColumnGridModel::headerHint(int c) const
{
    if (c < 1 || c > m_columns.size())
        return {};
    // A provider set by setHeaderHintProvider replaces the column's own hint for every column,
    // even when it returns an empty text.
    if (m_headerHint)
        return m_headerHint(c);
    const int hint = column(c).hintText;
    return hint > 0 ? m_state.text(hint) : QString();
}

CellRule ColumnGridModel::cellRule(int c) const
{
    const GridColumn& col = column(c);
    CellRule rule;
    rule.kind = col.kind;
    // Items are filled in for list kinds only; other kinds keep an empty list in their rule.
    if (rule.kind == CellRule::Kind::List || rule.kind == CellRule::Kind::EditableList)
        rule.items = listItems(c);
    rule.allowedCharacters = col.allowedCharacters;
    rule.maxLength = col.maxLength;
    rule.readOnly = col.readOnly;
    return rule;
}

QVariant ColumnGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Qt numbers rows and columns from 0, the table from 1: the model's cell (0,0) is table cell
    // (1,1).
    const int row = index.row() + 1;
    const int c = index.column() + 1;
    const bool checkBox = column(c).kind == GridColumn::Kind::CheckBox;
    switch (role) {
    // A check-box column shows no text; its "Y" or "N" reaches the view only as a check state.
    case Qt::DisplayRole:
        if (checkBox)
            return {};
        return m_table.cell(row, c);
    // The stored text, unchanged, is what an editor starts from.
    case Qt::EditRole:
        return m_table.cell(row, c);
    case Qt::CheckStateRole:
        if (!checkBox)
            return {};
        return m_table.cell(row, c) == Checked ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column(c).alignment);
    case Qt::ToolTipRole:
        // Tooltips come only from the cell hint provider; with no provider, or an empty hint, the
        // cell has none.
        if (m_cellHint) {
            const QString hint = m_cellHint(row, c);
            if (!hint.isEmpty())
                return hint;
        }
        return {};
    default:
        return {};
    }
}

// Only CheckStateRole and EditRole are taken. A check state becomes "Y" or "N", so a check-box
// cell never holds other text through this path.
bool ColumnGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int row = index.row() + 1;
    const int c = index.column() + 1;
    QString text;
    if (role == Qt::CheckStateRole)
        text = value.value<Qt::CheckState>() == Qt::Checked ? Checked : Unchecked;
    else if (role == Qt::EditRole)
        text = value.toString();
    else
        return false;
    // What is typed passes the rules a paste passes; no cell takes a control character.
    if (holdsControlCharacter(text))
        return false;
    // An unchanged text is neither stored nor recorded, so committing an editor that changed
    // nothing adds no undo step. Each real change is one undo step of one cell.
    if (const QString before = m_table.cell(row, c); before != text) {
        m_table.setCell(row, c, text);
        m_history.record({ { row, c, before, text } });
        emit dataChanged(index, index);
    }
    // cellEdited goes out on every accepted commit, also when the text stayed the same, so the
    // grid's users hear of each finished edit.
    emit cellEdited(row, c);
    return true;
}

// Row headers show the section shifted by the first row number: with 1, section 0 reads "1"; with
// 0, it reads "0".
QVariant ColumnGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return QString::number(section + m_firstRowNumber);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    const int c = section + 1;
    switch (role) {
    case Qt::DisplayRole:
        // Header texts are looked up on every call, so languageChanged only has to signal the
        // headers.
        return column(c).headerText > 0 ? m_state.text(column(c).headerText) : QString();
    case Qt::ToolTipRole: {
        const QString hint = headerHint(c);
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    default:
        return {};
    }
}

// A read-only column can be selected but not edited or checked. A check-box column is checkable
// and never editable, so no editor opens on it and the delegate toggles it instead.
Qt::ItemFlags ColumnGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const GridColumn& col = column(index.column() + 1);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (col.readOnly)
        return f;
    return f | (col.kind == GridColumn::Kind::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

// The check-box columns are marked in TableData again after each replacement or resize of m_table,
// since a new TableData is built without those marks.
void ColumnGridModel::applyCheckBoxFlags()
{
    for (int c = 1; c <= m_table.columnCount(); ++c)
        m_table.setCheckBoxColumn(c, column(c).kind == GridColumn::Kind::CheckBox);
}

// The row count is kept but every cell is emptied. The history is cleared because its changes name
// cells of the old columns.
void ColumnGridModel::setColumns(const QList<GridColumn>& columns)
{
    beginResetModel();
    m_columns = columns;
    m_table = TableData(m_table.rowCount(), int(columns.size()));
    applyCheckBoxFlags();
    m_history.clear();
    endResetModel();
}

// headerDataChanged also reaches ColumnGrid's handler, which widens the column when the new header
// needs more room.
void ColumnGridModel::setColumnHeaderText(int c, int textNumber)
{
    if (c < 1 || c > m_columns.size())
        return;
    m_columns[c - 1].headerText = textNumber;
    emit headerDataChanged(Qt::Horizontal, c - 1, c - 1);
}

// No signal is sent: an open list editor keeps its old items, and the next editor gets the new
// ones.
void ColumnGridModel::setColumnItems(int c, const QStringList& items)
{
    if (c < 1 || c > m_columns.size())
        return;
    m_columns[c - 1].items = items;
    m_columns[c - 1].itemTexts.clear();
}

// Only the descriptor's flag changes here; ColumnGrid::setColumnHidden also hides the view's
// section.
void ColumnGridModel::setColumnHiddenFlag(int c, bool hidden)
{
    if (c >= 1 && c <= m_columns.size())
        m_columns[c - 1].hidden = hidden;
}

// Every row header is signalled, since each one's number depends on the first row number.
void ColumnGridModel::setFirstRowNumber(int n)
{
    m_firstRowNumber = n;
    if (m_table.rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, m_table.rowCount() - 1);
}

void ColumnGridModel::setHeaderHintProvider(std::function<QString(int)> provider)
{
    m_headerHint = std::move(provider);
}

void ColumnGridModel::setCellHintProvider(std::function<QString(int, int)> provider)
{
    m_cellHint = std::move(provider);
}

// Loading a table clears the history, so undo never reaches back into the table that was there
// before.
void ColumnGridModel::setTable(const TableData& table)
{
    beginResetModel();
    if (table.columnCount() == int(m_columns.size())) {
        m_table = table;
    } else {
        // A table of other columns keeps what fits.
        m_table = TableData(table.rowCount(), int(m_columns.size()));
        for (int r = 1; r <= table.rowCount(); ++r)
            m_table.setRow(r, table.row(r));
    }
    applyCheckBoxFlags();
    m_history.clear();
    endResetModel();
}

// An unchanged row count returns before the reset, so open editors and the undo history survive.
void ColumnGridModel::setRowCount(int rows)
{
    if (rows == m_table.rowCount())
        return;
    beginResetModel();
    m_table.setRowCount(rows);
    m_history.clear();
    endResetModel();
}

// Callers change the table through one function; the model then works out what changed and how to
// tell the view. The copy taken before the change is what the history compares against.
void ColumnGridModel::updateTable(const std::function<void(TableData&)>& change)
{
    const int rows = m_table.rowCount();
    const int columns = m_table.columnCount();
    // The cells share their texts with the copy, so keeping it costs little.
    const TableData before = m_table;
    change(m_table);
    if (m_table.rowCount() != rows || m_table.columnCount() != columns) {
        // The size changed under the view: only a reset tells it everything.
        beginResetModel();
        if (m_table.columnCount() != int(m_columns.size()))
            m_table = TableData(m_table.rowCount(), int(m_columns.size()));
        applyCheckBoxFlags();
        // Any change of size clears the history: inserting, deleting or pasting rows this way
        // leaves nothing to undo.
        m_history.clear();
        endResetModel();
        return;
    }
    // With the size kept, every changed cell goes into one undo step; a paste inside beginGroup
    // and endGroup joins it with what its handlers change.
    m_history.record(TableHistory::difference(before, m_table));
    // The whole table is signalled, since the change function may have touched any cell.
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}

// Unlike setData, no check for control characters is made and no cellEdited is sent, so a handler
// can fill in cells without being called back for them.
void ColumnGridModel::setCell(int row, int column, const QString& text)
{
    if (!m_table.contains(row, column) || m_table.cell(row, column) == text)
        return;
    m_history.record({ { row, column, m_table.cell(row, column), text } });
    m_table.setCell(row, column, text);
    const QModelIndex i = index(row - 1, column - 1);
    emit dataChanged(i, i);
}

// The history writes the old texts back into m_table and returns the cells it changed, so the view
// can be told which ones.
QList<CellChange> ColumnGridModel::undo()
{
    const QList<CellChange> changes = m_history.undo(m_table);
    cellsChanged(changes);
    return changes;
}

QList<CellChange> ColumnGridModel::redo()
{
    const QList<CellChange> changes = m_history.redo(m_table);
    cellsChanged(changes);
    return changes;
}

// One signal covers the bounding block: changes at (2,3) and (5,1) give rows 2 to 5 and columns 1
// to 3, the model's indexes (1,0) to (4,2).
void ColumnGridModel::cellsChanged(const QList<CellChange>& changes)
{
    if (changes.isEmpty())
        return;
    const CellBlock b = boundingBlock(changes);
    emit dataChanged(index(b.top - 1, b.left - 1), index(b.bottom - 1, b.right - 1));
}

// Only the column headers depend on the language here; ColumnGrid's handler then widens columns
// whose new header is longer.
void ColumnGridModel::languageChanged()
{
    if (!m_columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

// ---------------------------------------------------------------------------
// View and delegate

class ColumnGridView : public QTableView {
public:
    explicit ColumnGridView(ColumnGrid* grid)
        : QTableView(grid)
        , m_grid(grid)
    {
    }

protected:
    // The grid's clipboard and undo keys are tried first, then the Enter jump; a key neither takes
    // goes on to the table view's own movement and editing. Keys in an open editor go to the
    // delegate's filter instead.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_grid->editCommandKey(event) || m_grid->Grid_Enter_Key(event->key())) {
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    ColumnGrid* m_grid;
};

class ColumnGridDelegate : public QStyledItemDelegate {
public:
    explicit ColumnGridDelegate(ColumnGrid* grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    // List kinds get a combo box; only the editable kind gets a validator, since a plain list lets
    // the user pick listed items only.
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int c = index.column() + 1;
        const GridColumn& col = m_grid->column(c);
        if (col.kind == GridColumn::Kind::List || col.kind == GridColumn::Kind::EditableList) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(col.kind == GridColumn::Kind::EditableList);
            if (combo->isEditable())
                combo->setValidator(new CellTextValidator(m_grid->model()->cellRule(c), combo));
            combo->addItems(m_grid->model()->listItems(c));
            combo->setMaxVisibleItems(16);
            const int row = index.row() + 1;
            // activated comes only from the user's choice, not from setCurrentIndex in
            // setEditorData, so opening the editor writes nothing.
            connect(combo, &QComboBox::activated, this, [this, combo, row, c]() {
                // The choice lands in the cell at once, so the editor's handler sees it.
                // What the handler fills in follows from the choice: one undo step for both.
                TableHistory& history = m_grid->model()->history();
                // commitData stores the choice through setModelData and setData, and the
                // comboChanged handlers may then call setCell; inside the group both go into one
                // undo step.
                history.beginGroup();
                // createEditor is const, so the lambda holds a const pointer; the signal is sent
                // through a const_cast of it.
                emit const_cast<ColumnGridDelegate*>(this)->commitData(combo);
                emit m_grid->comboChanged(row, c, m_grid->cell(row, c));
                history.endGroup();
            });
            return combo;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // For a text cell the default editor is a line edit; it gets the column's length cap and
        // the same rule a paste passes.
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            if (col.maxLength > 0)
                line->setMaxLength(col.maxLength);
            line->setValidator(new CellTextValidator(m_grid->model()->cellRule(c), line));
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // A control character can only come from a document edited by hand.
        // The editor shows it as a blank, and a blank is what it stores, so
        // that the rest of the text can still be edited.
        const QString text = controlsAsBlanks(index.data(Qt::EditRole).toString());
        // findText gives -1 for a text not in the list, which leaves the combo with no current
        // item; for a plain list setModelData then writes nothing back.
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentIndex(combo->findText(text));
            if (combo->isEditable())
                combo->setEditText(text);
            return;
        }
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(text);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Leaving a list cell whose text is not in the list must not empty it.
            if (!combo->isEditable() && combo->currentIndex() < 0)
                return;
            // An editable list stores whatever is in its edit field, the validator having passed
            // it.
            model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (m_grid->column(index.column() + 1).kind != GridColumn::Kind::CheckBox) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // A centred box reads better than Qt's box at the left of an empty cell.
        QStyleOptionViewItem opt = option;
        // The cell's background and selection are drawn without Qt's indicator and text, then the
        // box is drawn on its own over the centre.
        initStyleOption(&opt, index);
        const Qt::CheckState state = opt.checkState;
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        QStyleOptionViewItem box = opt;
        const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, widget),
            style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, widget));
        // The box is centred in the cell: an indicator 13 wide and high in a cell 100 by 24 has
        // its corner at 43 across and 5 down.
        box.rect = QStyle::alignedRect(opt.direction, Qt::AlignCenter, size, opt.rect);
        // The box's look comes only from the stored check state, and it draws no focus frame of
        // its own.
        box.state &= ~(QStyle::State_HasFocus | QStyle::State_On | QStyle::State_Off);
        box.state |= state == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
    }

    // Only enabled, checkable check-box cells are handled here; every other cell goes on to the
    // default handling.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override
    {
        const bool checkable
            = (index.flags() & Qt::ItemIsUserCheckable) && (index.flags() & Qt::ItemIsEnabled);
        if (!checkable || m_grid->column(index.column() + 1).kind != GridColumn::Kind::CheckBox)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        bool toggle = false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A release is a toggle only for the left button within the cell, so a press dragged
            // out of the cell changes nothing.
            toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
            break;
        }
        // A double click is taken here and never toggles the box.
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            toggle = key == Qt::Key_Space || key == Qt::Key_Select;
            break;
        }
        default:
            return false;
        }
        if (!toggle)
            return false;
        const bool on = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        // The toggle goes through setData, so it is recorded for undo and sends cellEdited like
        // any other edit.
        return model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

protected:
    // The delegate filters its editors' events. Without the jump option Enter stays with the
    // editor's default handling.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // With the jump option, Enter in an open editor stores the text and
        // moves on, as it does on a cell that is not being edited.
        if (event->type() == QEvent::KeyPress && m_grid->m_state.Enable_Jump_Field_Tables) {
            auto* key = static_cast<QKeyEvent*>(event);
            auto* editor = qobject_cast<QWidget*>(object);
            if (editor && isEnterKey(key->key())) {
                auto* combo = qobject_cast<QComboBox*>(editor);
                // While a combo box's list is open, Enter picks the item there and is left to it.
                if (!combo || !combo->view()->isVisible()) {
                    emit commitData(editor);
                    // NoHint keeps the view from moving on its own; Grid_Enter_Key alone picks the
                    // next cell.
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                    m_grid->Grid_Enter_Key(key->key());
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ColumnGrid* m_grid;
};

namespace {

// Draws the header text of column 0 on the table's corner button, which Qt
// leaves blank.
class CornerHeader : public QObject {
public:
    // Parented to the button, it goes when the button does. The text function is called at each
    // paint, so a new language shows at the next update.
    CornerHeader(QAbstractButton* button, std::function<QString()> text)
        : QObject(button)
        , m_text(std::move(text))
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Only painting is replaced; clicks and other events reach the button as usual.
        if (event->type() != QEvent::Paint)
            return false;
        auto* button = static_cast<QAbstractButton*>(object);
        QStylePainter painter(button);
        QStyleOptionHeader opt;
        opt.initFrom(button);
        opt.rect = button->rect();
        opt.text = m_text();
        opt.textAlignment = Qt::AlignCenter;
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.orientation = Qt::Horizontal;
        opt.state |= QStyle::State_Raised;
        painter.drawControl(QStyle::CE_Header, opt);
        return true;
    }

private:
    std::function<QString()> m_text;
};

} // namespace

// ---------------------------------------------------------------------------
// Grid

ColumnGrid::ColumnGrid(AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_model(new ColumnGridModel(state, this))
    , m_view(new ColumnGridView(this))
{
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ColumnGridDelegate(this));
    // Single selection until setEditCommands turns on extended selection for the block commands.
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    // With AnyKeyPressed, typing on a cell opens its editor with the key typed in.
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_view->setWordWrap(false);
    m_view->setAlternatingRowColors(true);

    // Every row has the same height, so 2000 rows cost no measuring.
    QHeaderView* vertical = m_view->verticalHeader();
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font's height plus 8 pixels.
    vertical->setDefaultSectionSize(m_view->fontMetrics().height() + 8);
    vertical->setDefaultAlignment(Qt::AlignCenter);
    vertical->setSectionsClickable(true);
    // Row headers have room for five digits plus 8 pixels.
    vertical->setMinimumWidth(m_view->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);

    QHeaderView* horizontal = m_view->horizontalHeader();
    horizontal->setStretchLastSection(true);
    horizontal->setHighlightSections(false);
    horizontal->setDefaultAlignment(Qt::AlignCenter);
    // Fitting a column measures every row, not a sample.
    horizontal->setResizeContentsPrecision(-1);
    // Fitting on a header double click follows the option, also on the
    // section border where Qt would fit the column on its own.
    disconnect(horizontal, &QHeaderView::sectionHandleDoubleClicked, m_view, nullptr);

    // A column header click is reported as row 0 of that column, a row header click as column 0 of
    // that row, and the corner button as (0,0).
    connect(horizontal, &QHeaderView::sectionClicked, this, [this](int s) { emit cellClicked(0, s + 1); });
    connect(horizontal, &QHeaderView::sectionDoubleClicked, this, [this](int s) { doubleClicked(0, s + 1); });
    connect(horizontal, &QHeaderView::sectionHandleDoubleClicked, this,
        [this](int s) { doubleClicked(0, s + 1); });
    connect(vertical, &QHeaderView::sectionClicked, this, [this](int s) {
        // With Shift or Ctrl the view has already extended the selection by whole rows.
        const bool extending = m_editDialogs
            && (QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
        if (!extending)
            selectRow(s + 1);
        emit cellClicked(s + 1, 0);
    });
    connect(vertical, &QHeaderView::sectionDoubleClicked, this, [this](int s) { doubleClicked(s + 1, 0); });
    connect(m_view, &QAbstractItemView::clicked, this,
        [this](const QModelIndex& i) { emit cellClicked(i.row() + 1, i.column() + 1); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex& i) { doubleClicked(i.row() + 1, i.column() + 1); });
    connect(m_model, &ColumnGridModel::cellEdited, this, &ColumnGrid::cellEdited);
    // A header in another language may need more room than the width the
    // column was given; the column grows so the header is never cut.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this,
        [this](Qt::Orientation orientation, int first, int last) {
            if (orientation != Qt::Horizontal)
                return;
            for (int c = first + 1; c <= last + 1; ++c) {
                // Columns only grow here; a hidden column is left as it is and is fitted when
                // shown again.
                if (!isColumnHidden(c) && m_view->columnWidth(c - 1) < headerFitWidth(c))
                    m_view->setColumnWidth(c - 1, headerFitWidth(c));
            }
        });

    // The corner button is looked up as the view's first QAbstractButton child; without one no
    // corner header is drawn and no corner click is reported.
    m_corner = m_view->findChild<QAbstractButton*>();
    if (m_corner) {
        new CornerHeader(m_corner,
            [this]() { return m_rowNumberHeader > 0 ? m_state.text(m_rowNumberHeader) : QString(); });
        connect(m_corner, &QAbstractButton::clicked, this, [this]() { emit cellClicked(0, 0); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Focus given to the grid goes to the view, so keys reach its keyPressEvent.
    setFocusProxy(m_view);
}

ColumnGrid::~ColumnGrid()
{
    // The view goes first: closing an editor that is still open writes its
    // text into the model, which signals this grid while it is still whole.
    delete m_view;
}

void ColumnGrid::setColumns(const QList<GridColumn>& columns)
{
    // The model reset comes first, since hiding and widths apply to the view's new sections.
    m_model->setColumns(columns);
    for (int c = 1; c <= columns.size(); ++c) {
        const GridColumn& col = columns[c - 1];
        m_view->setColumnHidden(c - 1, col.hidden);
        m_view->setColumnWidth(c - 1, openingWidth(c));
    }
    // The first visible cell of row 1 becomes current after new columns.
    restoreCurrentCell(1, 1);
}

int ColumnGrid::headerFitWidth(int c) const { return m_view->horizontalHeader()->sectionSizeHint(c - 1); }

// A column's set width, or 48 pixels without one, raised to what its header needs: set 0 with a
// header needing 60 gives 60; set 120 gives 120.
int ColumnGrid::openingWidth(int c) const
{
    const int set = column(c).width;
    return std::max(set > 0 ? set : 48, headerFitWidth(c));
}

void ColumnGrid::fitColumnsToHeaders()
{
    for (int c : visibleColumns())
        m_view->setColumnWidth(c - 1, openingWidth(c));
}

void ColumnGrid::setColumnHeaderText(int c, int textNumber) { m_model->setColumnHeaderText(c, textNumber); }

void ColumnGrid::setColumnItems(int c, const QStringList& items) { m_model->setColumnItems(c, items); }

void ColumnGrid::setRowNumberHeader(int textNumber)
{
    // The corner text is read at paint time, so an update is all a new number needs.
    m_rowNumberHeader = textNumber;
    if (m_corner)
        m_corner->update();
}

void ColumnGrid::setFirstRowNumber(int n) { m_model->setFirstRowNumber(n); }

void ColumnGrid::setHeaderHintProvider(std::function<QString(int)> provider)
{
    m_model->setHeaderHintProvider(std::move(provider));
}

void ColumnGrid::setCellHintProvider(std::function<QString(int, int)> provider)
{
    m_model->setCellHintProvider(std::move(provider));
}

// Out-of-range numbers fall back: row 7 of a five-row table becomes row 1, and a hidden or 0
// column becomes the first visible one. With no rows or no visible columns nothing is set.
void ColumnGrid::restoreCurrentCell(int row, int column)
{
    if (rowCount() < 1)
        return;
    const QList<int> visible = visibleColumns();
    if (visible.isEmpty())
        return;
    if (row < 1 || row > rowCount())
        row = 1;
    if (!visible.contains(column))
        column = visible.front();
    setCurrentCell(row, column);
}

void ColumnGrid::setRowCount(int rows)
{
    // The current cell is taken before the model reset, which clears the view's current index.
    const int row = currentRow();
    const int column = currentColumn();
    m_model->setRowCount(rows);
    restoreCurrentCell(row, column);
}

void ColumnGrid::setTable(const TableData& table)
{
    const int row = currentRow();
    const int column = currentColumn();
    m_model->setTable(table);
    restoreCurrentCell(row, column);
}

void ColumnGrid::updateTable(const std::function<void(TableData&)>& change)
{
    const int rows = rowCount();
    const int row = currentRow();
    const int column = currentColumn();
    m_model->updateTable(change);
    // The current cell is restored only when the row count changed, since only then was the model
    // reset.
    if (rowCount() != rows)
        restoreCurrentCell(row, column);
}

void ColumnGrid::setCell(int row, int column, const QString& text) { m_model->setCell(row, column, text); }

void ColumnGrid::setColumnHidden(int c, bool hidden)
{
    if (c < 1 || c > columnCount())
        return;
    m_model->setColumnHiddenFlag(c, hidden);
    m_view->setColumnHidden(c - 1, hidden);
    // A hidden section's width reads 0 here, so the descriptor's width stands in for it, raised to
    // the header's width in the current language.
    if (!hidden) {
        // The header may have changed language while the column was hidden.
        const int shown = m_view->columnWidth(c - 1);
        m_view->setColumnWidth(c - 1, std::max(shown > 0 ? shown : column(c).width, headerFitWidth(c)));
    }
    // Hiding the current column moves the current cell to the first visible column of the same
    // row; passing 0 chooses that.
    if (hidden && currentColumn() == c)
        restoreCurrentCell(currentRow(), 0);
}

bool ColumnGrid::isColumnHidden(int c) const { return m_view->isColumnHidden(c - 1); }

// Sections are walked in the order they are shown but returned as column numbers from 1 in
// ascending order, so a moved column keeps its number in the list.
QList<int> ColumnGrid::visibleColumns() const
{
    QList<int> out;
    const QHeaderView* horizontal = m_view->horizontalHeader();
    for (int visual = 0; visual < columnCount(); ++visual) {
        const int logical = horizontal->logicalIndex(visual);
        if (!horizontal->isSectionHidden(logical))
            out.append(logical + 1);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void ColumnGrid::setColumnWidth(int c, int width) { m_view->setColumnWidth(c - 1, width); }

int ColumnGrid::columnWidth(int c) const { return m_view->columnWidth(c - 1); }

// resizeColumnToContents measures every row, as set in the constructor.
void ColumnGrid::fitColumn(int c)
{
    if (c >= 1 && c <= columnCount())
        m_view->resizeColumnToContents(c - 1);
}

int ColumnGrid::currentRow() const
{
    const QModelIndex i = m_view->currentIndex();
    // 0 when there is no current cell; callers read a row below 1 as no row.
    return i.isValid() ? i.row() + 1 : 0;
}

int ColumnGrid::currentColumn() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void ColumnGrid::setCurrentCell(int row, int column)
{
    const QModelIndex i = m_model->index(row - 1, column - 1);
    if (!i.isValid())
        return;
    m_view->setCurrentIndex(i);
    // The cell alone is selected, whatever keys are held, since a paste
    // starts at the selection.
    m_view->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
    m_view->scrollTo(i);
}

// The current index moves without touching the selection, then only the visible cells of the row
// are selected, so row and copy commands see no hidden cells.
void ColumnGrid::selectRow(int row)
{
    if (row < 1 || row > rowCount() || columnCount() < 1)
        return;
    int column = currentColumn();
    const QList<int> visible = visibleColumns();
    if (!visible.contains(column))
        column = visible.isEmpty() ? 1 : visible.front();
    m_view->selectionModel()->setCurrentIndex(
        m_model->index(row - 1, column - 1), QItemSelectionModel::NoUpdate);
    QItemSelection cells;
    for (int c : visible)
        cells.select(m_model->index(row - 1, c - 1), m_model->index(row - 1, c - 1));
    m_view->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
}

bool ColumnGrid::isRowSelected(int row) const
{
    const QList<int> visible = visibleColumns();
    // A row counts as selected only when all its visible cells are; with no visible column it
    // never does.
    return !visible.isEmpty() && std::all_of(visible.begin(), visible.end(), [&](int c) {
        return m_view->selectionModel()->isSelected(m_model->index(row - 1, c - 1));
    });
}

void ColumnGrid::deleteRow(int row)
{
    // Deleting or inserting changes the row count, so updateTable resets the model and clears the
    // undo history.
    m_model->updateTable([row](TableData& t) { Grid_Delete_Row(t, row); });
}

void ColumnGrid::insertRow(int row, bool markEnabled)
{
    m_model->updateTable([row, markEnabled](TableData& t) { Grid_Insert_Row(t, row, markEnabled); });
}

// The row is copied into AppState's row clipboard, so any grid on the same state can paste it.
void ColumnGrid::copyRow(int row) { Grid_Copy_Row(table(), row, m_state.Row_Clipboard); }

bool ColumnGrid::pasteRow(int row, bool copied, Dialogs& dialogs)
{
    PasteResult result = PasteResult::Declined;
    m_model->updateTable([&](TableData& t) {
        // The questions are asked from within the change, so the table is signalled only once the
        // user has answered.
        result = Grid_Paste_Row(t, row, copied, m_state.Row_Clipboard,
            [&](int question) { return dialogs.questionYesNo(this, m_state.text(question)); });
    });
    // pasteErrorText gives 0 when the result needs no message.
    if (const int error = pasteErrorText(result))
        dialogs.error(this, m_state.text(error));
    return result == PasteResult::Pasted;
}

bool ColumnGrid::deleteCurrentRow(Dialogs& dialogs, const QString& question)
{
    const int row = currentRow();
    // The question is followed by the row's number as counted from 1.
    if (row < 1 || !dialogs.questionYesNo(this, question + QString::number(row)))
        return false;
    deleteRow(row);
    return true;
}

bool ColumnGrid::insertAtCurrentRow(bool markEnabled)
{
    const int row = currentRow();
    if (row < 1)
        return false;
    insertRow(row, markEnabled);
    return true;
}

bool ColumnGrid::copyCurrentRow()
{
    const int row = currentRow();
    if (row < 1)
        return false;
    copyRow(row);
    return true;
}

bool ColumnGrid::pasteAtCurrentRow(bool copied, Dialogs& dialogs)
{
    const int row = currentRow();
    return row >= 1 && pasteRow(row, copied, dialogs);
}

// Every Enter is taken while the option is on, even when there is no cell to move to, so the view
// never handles Enter itself.
bool ColumnGrid::Grid_Enter_Key(int key)
{
    if (!m_state.Enable_Jump_Field_Tables || !isEnterKey(key))
        return false;
    const auto target
        = Grid_Enter_Key_Target({ currentRow(), currentColumn() }, rowCount(), visibleColumns());
    if (target)
        setCurrentCell(target->row, target->column);
    return true;
}

void ColumnGrid::Grid_Header_Double_Click(int row, int column)
{
    if (m_state.Double_Click_Auto_Size && row == 0)
        fitColumn(column);
}

void ColumnGrid::doubleClicked(int row, int column)
{
    // The signal goes out before any auto-sizing, for any cell as well as a header.
    emit cellDoubleClicked(row, column);
    Grid_Header_Double_Click(row, column);
}

void ColumnGrid::setEditCommands(Dialogs& dialogs)
{
    m_editDialogs = &dialogs;
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("contextMenu"));
    const auto addAction = [this](const char* name, const QList<QKeySequence>& keys, auto slot) {
        auto* action = m_menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        // The view handles the keys itself; the menu only shows them.
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        // Each action runs its grid command; the key sequences only label the menu entries.
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_undoAction = addAction("undoAction", { QKeySequence(Qt::CTRL | Qt::Key_Z) }, [this] { undo(); });
    m_redoAction = addAction("redoAction",
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) },
        [this] { redo(); });
    m_menu->addSeparator();
    m_cutAction = addAction("cutAction", { QKeySequence(Qt::CTRL | Qt::Key_X) }, [this] { cutCells(); });
    m_copyAction = addAction("copyAction", { QKeySequence(Qt::CTRL | Qt::Key_C) }, [this] { copyCells(); });
    m_pasteAction
        = addAction("pasteAction", { QKeySequence(Qt::CTRL | Qt::Key_V) }, [this] { pasteCells(); });
    m_clearAction = addAction("clearAction", { QKeySequence(Qt::Key_Delete) }, [this] { clearCells(); });
    m_menu->addSeparator();
    // Ctrl+A is the view's own key.
    m_selectAllAction = addAction(
        "selectAllAction", { QKeySequence(Qt::CTRL | Qt::Key_A) }, [this] { m_view->selectAll(); });
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { contextMenu()->popup(m_view->viewport()->mapToGlobal(at)); });
    Set_Lang();
}

bool ColumnGrid::editCommandKey(const QKeyEvent* event)
{
    if (!m_editDialogs)
        return false;
    const QKeyCombination key = event->keyCombination();
    // The keypad flag is dropped, so the keypad's Delete clears too; other modifiers must match
    // exactly, so Ctrl+Shift+C is not copy.
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::KeypadModifier;
    const auto is = [&](Qt::KeyboardModifiers m, Qt::Key k) { return modifiers == m && key.key() == k; };
    if (is(Qt::ControlModifier, Qt::Key_C))
        copyCells();
    else if (is(Qt::ControlModifier, Qt::Key_X))
        cutCells();
    else if (is(Qt::ControlModifier, Qt::Key_V))
        pasteCells();
    else if (is(Qt::NoModifier, Qt::Key_Delete))
        clearCells();
    else if (is(Qt::ControlModifier, Qt::Key_Z))
        undo();
    else if (is(Qt::ControlModifier, Qt::Key_Y) || is(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z))
        redo();
    else
        return false;
    return true;
}

// Cells in hidden columns are left out. With nothing selected the current cell stands alone, so a
// command still has one cell to act on.
QList<GridCell> ColumnGrid::selectedCells() const
{
    QList<GridCell> out;
    for (const QModelIndex& i : m_view->selectionModel()->selectedIndexes()) {
        if (!isColumnHidden(i.column() + 1))
            out.append({ i.row() + 1, i.column() + 1 });
    }
    if (out.isEmpty() && currentRow() >= 1)
        out.append({ currentRow(), currentColumn() });
    return inReadingOrder(out);
}

// The anchor becomes current, then the block spanned by both cells is selected, only in its
// visible columns.
void ColumnGrid::selectCells(GridCell from, GridCell to)
{
    const QModelIndex first = m_model->index(from.row - 1, from.column - 1);
    if (!first.isValid())
        return;
    m_view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    const CellBlock block = boundingBlock(std::array { from, to });
    QItemSelection cells;
    for (int c : blockColumns(block, visibleColumns()))
        cells.select(m_model->index(block.top - 1, c - 1), m_model->index(block.bottom - 1, c - 1));
    m_view->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
}

std::optional<CellBlock> ColumnGrid::selectedBlock() const
{
    return Grid_Cells_Block(selectedCells(), visibleColumns());
}

namespace {

// Every row of the block is taken; only its visible columns are.
QList<QStringList> blockTexts(const TableData& table, const CellBlock& b, const QList<int>& visible)
{
    QList<int> rows;
    for (int r = b.top; r <= b.bottom; ++r)
        rows.append(r);
    return Grid_Copy_Cells(table, rows, blockColumns(b, visible));
}

} // namespace

QString ColumnGrid::selectionText() const
{
    const auto block = selectedBlock();
    return block ? toSpreadsheetText(blockTexts(table(), *block, visibleColumns())) : QString();
}

// A selection that is not one block is refused with a message when edit commands are on, and
// silently otherwise.
bool ColumnGrid::copyCells()
{
    const QList<GridCell> cells = selectedCells();
    if (cells.isEmpty())
        return false;
    const QList<int> visible = visibleColumns();
    const auto block = Grid_Cells_Block(cells, visible);
    if (!block) {
        if (m_editDialogs)
            m_editDialogs->error(this, m_state.text(RowCommandText::NotOneBlock));
        return false;
    }
    const QList<QStringList> texts = blockTexts(table(), *block, visible);
    // Spreadsheets take the HTML table as cells; every other program the text.
    auto* data = new QMimeData;
    data->setText(toSpreadsheetText(texts));
    data->setHtml(toHtmlTable(texts));
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool ColumnGrid::cutCells()
{
    if (!copyCells())
        return false;
    // Cells are cleared only after the copy worked, so a refused copy never loses text; read-only
    // cells are skipped by clearCells.
    clearCells();
    return true;
}

bool ColumnGrid::pasteCells() { return pasteText(QGuiApplication::clipboard()->text()); }

bool ColumnGrid::pasteText(const QString& text)
{
    // Pasting needs edit commands and a current cell; without them nothing happens and false is
    // returned.
    if (!m_editDialogs || currentRow() < 1)
        return false;
    CellPasteResult result;
    // What the editor fills in because of the pasted cells is part of the paste's undo step.
    TableHistory& history = m_model->history();
    history.beginGroup();
    m_model->updateTable([&](TableData& t) {
        result = Grid_Paste_Cells(
            t, selectedCells(), visibleColumns(), text, [this](int c) { return m_model->cellRule(c); },
            [this](int question) { return m_editDialogs->questionYesNo(this, m_state.text(question)); });
    });
    if (result.outcome == CellPasteResult::Outcome::Pasted)
        emit cellsPasted(result.written);
    // The group is closed before any message, whatever the outcome.
    history.endGroup();
    if (const QString refusal = pasteRefusal(result); !refusal.isEmpty())
        m_editDialogs->error(this, refusal);
    if (result.outcome != CellPasteResult::Outcome::Pasted)
        return false;
    // The user sees what was pasted; a filled selection stays as it was.
    if (!result.filled)
        selectCells({ result.block.top, result.block.left }, { result.block.bottom, result.block.right });
    return true;
}

QString ColumnGrid::pasteRefusal(const CellPasteResult& result) const
{
    using Outcome = CellPasteResult::Outcome;
    if (result.outcome == Outcome::NotOneBlock)
        return m_state.text(RowCommandText::NotOneBlock);
    if (result.outcome != Outcome::Outside && result.outcome != Outcome::NotAccepted)
        return {};
    // The row is given in the user's numbering: cell row 3 with first row number 0 reads as row 2.
    const int row = result.cell.row - 1 + m_model->firstRowNumber();
    // Column 0 means a paste that ran past the last column; otherwise the header text names the
    // column.
    const QString column = result.cell.column == 0
        ? m_state.text(RowCommandText::PastLastColumn)
        : m_model->headerData(result.cell.column - 1, Qt::Horizontal, Qt::DisplayRole).toString();
    return m_state.text(result.outcome == Outcome::Outside ? RowCommandText::PasteOutside
                                                           : RowCommandText::PasteNotAccepted)
        + QStringLiteral("\n") + m_state.text(RowCommandText::BadCellRow) + QString::number(row)
        + QStringLiteral("\n") + m_state.text(RowCommandText::BadCellColumn) + column + QStringLiteral("\n")
        + m_state.text(RowCommandText::BadCellValue) + QStringLiteral("\"")
        + withVisibleControls(result.value) + QStringLiteral("\"");
}

void ColumnGrid::clearCells()
{
    QList<GridCell> cells = selectedCells();
    // Read-only cells are removed from the list first, so clearing never changes them.
    cells.removeIf([this](const GridCell& cell) { return column(cell.column).readOnly; });
    m_model->updateTable([&](TableData& t) { Grid_Clear_Cells(t, cells); });
}

bool ColumnGrid::undo()
{
    const QList<CellChange> changes = m_model->undo();
    // The cells that came back are shown whether or not there was anything to undo; the return
    // tells the caller.
    showUndoneCells(changes);
    return !changes.isEmpty();
}

bool ColumnGrid::redo()
{
    const QList<CellChange> changes = m_model->redo();
    showUndoneCells(changes);
    return !changes.isEmpty();
}

void ColumnGrid::showUndoneCells(const QList<CellChange>& changes)
{
    // The user sees what came back: the first changed cell becomes current.
    if (changes.isEmpty())
        return;
    // The first cell goes by row, then column: of (4,1) and (2,5) it is (2,5). A cell in a hidden
    // column does not become current.
    const auto first
        = std::min_element(changes.begin(), changes.end(), [](const CellChange& a, const CellChange& b) {
              return std::tie(a.row, a.column) < std::tie(b.row, b.column);
          });
    if (!isColumnHidden(first->column))
        setCurrentCell(first->row, first->column);
}

// The entries' states are set at each opening from the history and the clipboard; without edit
// commands there is no menu.
QMenu* ColumnGrid::contextMenu()
{
    if (!m_menu)
        return nullptr;
    m_undoAction->setEnabled(m_model->history().canUndo());
    m_redoAction->setEnabled(m_model->history().canRedo());
    m_pasteAction->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    return m_menu;
}

void ColumnGrid::Set_Lang()
{
    // Headers are signalled first, so the columns grow to the new wording, then each visible
    // column is fitted to its set width or header.
    m_model->languageChanged();
    fitColumnsToHeaders();
    if (m_corner)
        m_corner->update();
    if (m_menu) {
        m_cutAction->setText(m_state.text(RowCommandText::Cut));
        m_copyAction->setText(m_state.text(RowCommandText::Copy));
        m_pasteAction->setText(m_state.text(RowCommandText::Paste));
        m_clearAction->setText(m_state.text(RowCommandText::Clear));
        m_undoAction->setText(m_state.text(RowCommandText::Undo));
        m_redoAction->setText(m_state.text(RowCommandText::Redo));
        m_selectAllAction->setText(m_state.text(RowCommandText::SelectAll));
    }
}
