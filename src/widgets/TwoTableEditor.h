#pragma once
#include "core/TableData.h"
#include "widgets/LangWindow.h"

#include <QDialog>
#include <QMargins>

#include <initializer_list>
#include <optional>

class ColumnGrid;
class HeaderStrip;
class QPushButton;
class QTabWidget;
struct AppState;
struct Failure;
struct Services;

// What every editor of two tables on two pages does around its tables: the
// header strip, the pages, the buttons under them; a refused check shows its
// table's page and cell before the message; Esc, Cancel and the close box ask
// before edits are thrown away; after a row button the keys go back to the
// table. Each editor builds its own tables and buttons, hands them to
// layOut, and says how to load, check and write its document.
class TwoTableEditor : public QDialog, public LangWindow {
    Q_OBJECT
public:
    // Loads the tables first (FormShow); a document that cannot be read has
    // been reported then, and the editor does not open.
    int exec() override;
    // Empties both tables and loads them from the open configuration. False,
    // after the message, when the editor cannot open.
    virtual bool FormShow() = 0;
    // Checks both tables; shows the first fault, with its table's page shown
    // and the failing cell selected, and returns false.
    virtual bool Controllo_dati() = 0;
    // Esc, Cancel and the close box: with changes since the opening, asks first.
    void reject() override;

    // The table of the page shown.
    ColumnGrid* shownTable() const;

protected:
    // The object names of the window and of its parts.
    struct Names {
        const char* window;
        const char* pages;
        const char* firstPage;
        const char* secondPage;
    };
    // How the frame is spaced; each editor keeps its own look.
    struct Spacing {
        int aroundTable; // between a page's edge and its table
        QMargins body; // around the pages and the buttons under them
        int between; // between the pages and the buttons, and between two buttons
    };

    // Creates the header strip and the two empty pages. A maximizable
    // window has a title bar with a close and a maximize button.
    TwoTableEditor(
        AppState& state, Services& services, const Names& names, bool maximizable, QWidget* parent);

    // Puts each table on its page and lays out the window: the header strip,
    // the pages, and under them the row buttons on the left, `apart` after a
    // gap, OK and Cancel on the right. The keys go through the pages, both
    // tables, the buttons in that order. OK checks, writes and closes; Cancel
    // rejects.
    void layOut(const Spacing& spacing, ColumnGrid* first, ColumnGrid* second,
        std::initializer_list<QPushButton*> rowButtons, QPushButton* ok, QPushButton* cancel,
        QPushButton* apart = nullptr);

    QTabWidget* pageControl() const { return m_pages; }
    QWidget* page(int index) const { return m_page[index]; }

    // Writes the tables' document; the reason it could not, or an empty text.
    virtual QString saveTables() = 0;
    // OK: checks, writes and closes. A refusal keeps the window and the edits.
    void saveAndClose();
    // True without a failure; otherwise shows the failing table's page with
    // the cell selected and the table focused, then the message, and returns
    // false. Failure::table counts the first page's table as 1.
    bool showFailure(const std::optional<Failure>& failure);

    // Remembers what the tables hold now as what the opening loaded.
    void markOpened();
    bool changedSinceOpening() const;

    // The row buttons act on the shown table, then give it the keys again.
    // Delete asks `question` followed by the row number first.
    void deleteShownRow(const QString& question);
    void insertShownRow(bool markEnabled);
    // Copying marks which table the row came from; a row is pasted only
    // into the table it was copied from.
    void copyShownRow(bool& firstCopied, bool& secondCopied);
    void pasteShownRow(bool firstCopied, bool secondCopied);
    // After a button: the keys go to the shown table again.
    void backToTable();

    AppState& m_state;
    Services& m_services;
    HeaderStrip* m_header;

private:
    QTabWidget* m_pages;
    QWidget* m_page[2];
    ColumnGrid* m_table[2] = { nullptr, nullptr };
    TableData m_opened[2]; // the tables as the opening loaded them
};
