#pragma once
#include <QWidget>

class QToolButton;
class QVBoxLayout;

// A panel with a heading that folds its body away when clicked. Rows are
// stacked in the body; a hidden row takes no room, so the panel's height
// always fits its last visible row.
class CollapsiblePanel : public QWidget {
    Q_OBJECT
public:
    explicit CollapsiblePanel(const QString& objectName, QWidget* parent = nullptr);

    void setHeading(const QString& text);
    QString heading() const;
    void addRow(QWidget* row);
    QWidget* body() const { return m_body; }

    bool isExpanded() const;
    void setExpanded(bool expanded);
    QToolButton* headingButton() const { return m_heading; }

private:
    QToolButton* m_heading;
    QWidget* m_body;
    QVBoxLayout* m_rows;
};
