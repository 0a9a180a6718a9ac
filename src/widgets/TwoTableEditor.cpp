/*
 * Provides the shared frame of dialogs that edit two tables on two tab pages; subclasses supply
 * loading, checking and writing. The constructor creates the header strip and two empty pages. A
 * subclass then builds its grids and buttons and calls layOut, which stores the tables that
 * shownTable, showFailure, markOpened and the row helpers use. exec loads through FormShow first.
 * OK runs Controllo_dati, then saveTables. reject compares the tables with the copies markOpened
 * kept. The row helpers act on the current page and return focus to its table.
 */
#include "widgets/TwoTableEditor.h"

#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "texts/EditorTexts.h"
#include "texts/Failure.h"
#include "widgets/ColumnGrid.h"
#include "widgets/HeaderStrip.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TwoTableEditor::TwoTableEditor(
    AppState& state, Services& services, const Names& names, bool maximizable, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QString::fromLatin1(names.window));
    // Only a maximizable window replaces the default flags; CustomizeWindowHint restricts the
    // title bar to the listed hints: title, close and maximize.
    if (maximizable) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMaximizeButtonHint);
    }
    m_header = new HeaderStrip(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QString::fromLatin1(names.pages));
    for (int i = 0; i < 2; ++i) {
        // Created without a parent; addTab reparents each page to the tab widget, and index 0
        // takes names.firstPage.
        m_page[i] = new QWidget;
        m_page[i]->setObjectName(QString::fromLatin1(i == 0 ? names.firstPage : names.secondPage));
        m_pages->addTab(m_page[i], QString());
    }
}

void TwoTableEditor::layOut(const Spacing& spacing, ColumnGrid* first, ColumnGrid* second,
    std::initializer_list<QPushButton*> rowButtons, QPushButton* ok, QPushButton* cancel, QPushButton* apart)
{
    m_table[0] = first;
    m_table[1] = second;
    for (int i = 0; i < 2; ++i) {
        auto* onPage = new QVBoxLayout(m_page[i]);
        const int m = spacing.aroundTable;
        onPage->setContentsMargins(m, m, m, m);
        onPage->addWidget(m_table[i]);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(spacing.between);
    // Tab order runs from the tab widget through both tables, the row buttons, the set-apart
    // button, OK and Cancel; the loop below chains each pair.
    QList<QWidget*> keyOrder = { m_pages, first, second };
    for (QPushButton* b : rowButtons) {
        buttons->addWidget(b);
        keyOrder.append(b);
    }
    if (apart) {
        // Not a row command: set apart from them.
        buttons->addSpacing(16);
        buttons->addWidget(apart);
        keyOrder.append(apart);
    }
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    keyOrder << ok << cancel;

    auto* body = new QVBoxLayout;
    body->setContentsMargins(spacing.body);
    body->setSpacing(spacing.between);
    body->addWidget(m_pages, 1);
    body->addLayout(buttons);
    stackUnderHeader(this, m_header, body, 1);

    for (qsizetype i = 0; i + 1 < keyOrder.size(); ++i)
        setTabOrder(keyOrder[i], keyOrder[i + 1]);
    connect(ok, &QPushButton::clicked, this, &TwoTableEditor::saveAndClose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TwoTableEditor::exec()
{
    // A failed load returns Rejected without ever showing the dialog, so reject's isVisible check
    // never asks the discard question then.
    if (!FormShow())
        return QDialog::Rejected;
    return QDialog::exec();
}

ColumnGrid* TwoTableEditor::shownTable() const
{
    // Any current page other than the second counts as the first table.
    return m_pages->currentWidget() == m_page[1] ? m_table[1] : m_table[0];
}

void TwoTableEditor::backToTable() { shownTable()->setFocus(); }

bool TwoTableEditor::showFailure(const std::optional<Failure>& failure)
{
    if (!failure)
        return true;
    // A table of 0 ties the failure to no cell, so only the message is shown.
    if (failure->table != 0) {
        // The failing cell is shown before the message, so the user sees what it is about.
        const int index = failure->table == 2 ? 1 : 0;
        // Table 2 selects the second page; any other nonzero value selects the first.
        m_pages->setCurrentWidget(m_page[index]);
        m_table[index]->setCurrentCell(failure->row, failure->column);
        m_table[index]->setFocus();
    }
    m_services.dialogs->error(this, failure->message(m_state.Lang_Table));
    return false;
}

void TwoTableEditor::saveAndClose()
{
    // Controllo_dati reports its own fault, so a refusal just returns with the dialog still open.
    if (!Controllo_dati())
        return;
    if (const QString error = saveTables(); !error.isEmpty()) {
        // The old document is still there; the user keeps the edits and may try again.
        m_services.dialogs->error(this, error);
        return;
    }
    accept();
}

void TwoTableEditor::markOpened()
{
    for (int i = 0; i < 2; ++i)
        m_opened[i] = m_table[i]->table();
}

bool TwoTableEditor::changedSinceOpening() const
{
    // Before markOpened is called, m_opened holds default-constructed tables, so any loaded
    // content counts as changed.
    return m_table[0]->table() != m_opened[0] || m_table[1]->table() != m_opened[1];
}

void TwoTableEditor::reject()
{
    // Only a window on screen holds work to lose.
    if (isVisible() && changedSinceOpening()
        && !m_services.dialogs->questionYesNo(this, m_state.text(EditorText::DiscardChangesQuestion)))
        return;
    QDialog::reject();
}

void TwoTableEditor::deleteShownRow(const QString& question)
{
    shownTable()->deleteCurrentRow(*m_services.dialogs, question);
    backToTable();
}

void TwoTableEditor::insertShownRow(bool markEnabled)
{
    shownTable()->insertAtCurrentRow(markEnabled);
    backToTable();
}

void TwoTableEditor::copyShownRow(bool& firstCopied, bool& secondCopied)
{
    backToTable();
    ColumnGrid* grid = shownTable();
    if (!grid->copyCurrentRow())
        return;
    // One flag becomes true and the other false, so copying from the other table drops the earlier
    // mark; a failed copy leaves both flags as they were.
    firstCopied = grid == m_table[0];
    secondCopied = grid == m_table[1];
}

void TwoTableEditor::pasteShownRow(bool firstCopied, bool secondCopied)
{
    ColumnGrid* grid = shownTable();
    // Only the shown table's flag is passed, so a row copied from the other table reaches
    // pasteAtCurrentRow as not copied.
    grid->pasteAtCurrentRow(grid == m_table[0] ? firstCopied : secondCopied, *m_services.dialogs);
    backToTable();
}
