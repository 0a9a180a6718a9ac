#pragma once
#include "image/DataReview.h"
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

// The picture of both data areas: a byte grid of each area with its objects
// as coloured blocks and its rules as spans in lanes below the blocks, a
// legend above and the findings below. The same drawing fills the window and
// the saved PNG.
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
    void paint(QPainter& p, bool withHighlight) const;
    void paintArea(QPainter& p, int area, bool withHighlight) const;
    int areaTop(int area) const;
    int rowHeight(int area) const;
    int areaHeight(int area) const;
    int footerTop() const;
    QList<int> laneOfRule() const;
    // Which grid rows of each area hold nothing: runs of two or more are
    // drawn as one short free band.
    void foldFreeRows();
    // The top of a grid row, from the top of its area's first row.
    int rowTop(int area, int row) const;
    bool folded(int area, int row) const;
    int gridRowAt(int area, int y) const;
    // The free bytes around a free byte, for its tool tip.
    QString freeRunAround(int area, int byte) const;
    int laneCount(int area) const;
    // Rectangles of bytes [from, to) of an area, one per grid row they cross;
    // top and height are those of the object band unless lane >= 0.
    QList<QRect> spans(int area, int from, int to, int lane = -1) const;

    const LangTable& m_texts;
    DataReview::Result m_review;
    QString m_configuration;
    QList<DataReview::Place> m_highlight;
    QList<int> m_lanes; // one per rule of m_review.rules
    QList<bool> m_folded[2]; // per grid row of each area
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
