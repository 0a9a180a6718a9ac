#pragma once
#include "image/DataReview.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class LangTable;
class QPainter;

// The picture of both data areas: a byte grid of each area with its objects
// as coloured blocks and its rules as spans in lanes below the blocks, a
// legend above and the findings below. The same drawing fills the window, the
// saved PNG and the printed report, so it needs QtGui only.
class DataMapDrawing {
public:
    // The white edge around the drawing.
    static constexpr int Margin = 24;

    explicit DataMapDrawing(const LangTable& texts);

    void setReview(const DataReview::Result& review, const QString& configurationName);
    // The font the texts are sized from; the application's font until set.
    void setFont(const QFont& base);
    // The whole drawing; it does not depend on the font.
    QSize size() const;
    // Draws at the painter's origin; the objects and rules of these places
    // are outlined, none when empty.
    void paint(QPainter& p, const QList<DataReview::Place>& highlight) const;
    // Whether the findings are listed below the areas (they are unless told
    // otherwise); a page that lists them itself leaves them out.
    void setFindingsShown(bool shown) { m_findingsShown = shown; }
    // The whole drawing on a white page, at its full size, without outlines;
    // pixelRatio > 1 gives a sharper picture of the same size for print.
    QImage picture(qreal pixelRatio = 1) const;
    // What the blocks and spans of these places cover together; null: nothing.
    QRect highlightRect(const QList<DataReview::Place>& places) const;
    // The top of the first block or span of these places, or -1.
    int highlightTop(const QList<DataReview::Place>& places) const;
    // What the tool tip at a point of the drawing says; empty over nothing.
    QString toolTipAt(QPoint point) const;

private:
    void paintArea(QPainter& p, int area, const QList<DataReview::Place>& highlight) const;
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
    QFont m_font;
    DataReview::Result m_review;
    QString m_configuration;
    QList<int> m_lanes; // one per rule of m_review.rules
    int m_laneCounts[2] = {}; // lanes of each area's rules, by laneCount
    QList<bool> m_folded[2]; // per grid row of each area
    bool m_findingsShown = true;
};
