#pragma once
#include "image/DataReview.h"
#include "image/gui/DataMapDrawing.h"
#include "widgets/LangWindow.h"

#include <QDialog>
#include <QWidget>

class LangTable;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
struct AppState;
struct Services;

// The data map drawing as a widget, with tool tips and the outline of the
// selected finding's blocks.
class DataMapView : public QWidget {
    Q_OBJECT
public:
    explicit DataMapView(const LangTable& texts, QWidget* parent = nullptr);

    void setReview(const DataReview::Result& review, const QString& configurationName);
    // The objects and rules of these places are outlined; empty: none.
    void setHighlight(const QList<DataReview::Place>& places);
    // What the highlighted blocks and spans cover together; null: nothing.
    QRect highlightRect() const;
    // The top of the first highlighted block or span, or -1.
    int highlightTop() const;
    // The whole drawing on a white page, at its full size, without the
    // outline of the highlighted blocks.
    QImage picture() const;
    // What the tool tip at a point of the drawing says; empty over nothing.
    QString toolTipAt(QPoint point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    DataMapDrawing m_drawing;
    QList<DataReview::Place> m_highlight;
};

// The data map window: the map of the open configuration beside the list of
// the review's findings. It reads the documents when it opens and writes
// nothing but the picture the user saves.
class TFDataMap : public QDialog, public LangWindow {
    Q_OBJECT
public:
    TFDataMap(AppState& state, Services& services, QWidget* parent = nullptr);

    void Set_Lang() override;
    // Reads the documents; one that cannot be read is named with its reason
    // and the window does not open.
    int exec() override;
    // Reads the documents of the open configuration and draws them.
    void FormShow();
    // Asks for a file name and writes the map there as a PNG.
    void Save_Picture();

    DataMapView* Map;
    QScrollArea* Map_Scroll;
    QLabel* L_Findings;
    QListWidget* LB_Findings;
    QPushButton* Btn_Save_Picture;
    QPushButton* Btn_Close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillFindings();
    void findingSelected();

    AppState& m_state;
    Services& m_services;
    DataReview::Result m_review;
    bool m_readForExec = false; // exec() has read the documents for this opening
};
