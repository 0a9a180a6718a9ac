/*
 * Lays out and paints the data map: a header with title, configuration and colour key, then one
 * grid per area with 100 bytes per row, and under each row lanes for the rules, then optionally
 * the findings. Area 0 shows the read objects with the downlink rules, area 1 the write objects
 * with the uplink rules. setReview must come before any painting or hit test, since it computes
 * the rule lanes, the lane counts and the folded free rows that every row height and row top
 * derive from. Painting, tool tips and highlight bounds all place things through the same rowTop,
 * areaTop and spans, so what is hovered matches what is drawn.
 */
#include "image/gui/DataMapDrawing.h"

#include "image/DataMapTexts.h"
#include "texts/LangTable.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <array>
#include <climits>

namespace {

using namespace DataReview;

constexpr int AreaSize = BACnetSlave::AreaSize;
constexpr int BytesPerRow = 100;
// Rounds up, so a last partial row still gets its own grid row: 1501 bytes would give 16 rows.
constexpr int GridRows = (AreaSize + BytesPerRow - 1) / BytesPerRow;
constexpr int ByteWidth = 9;
constexpr int AxisWidth = 40;
constexpr int GridLeft = DataMapDrawing::Margin + AxisWidth;
// Margins on both sides, the axis labels, then 100 byte columns of 9 pixels.
constexpr int PictureWidth = GridLeft + BytesPerRow * ByteWidth + DataMapDrawing::Margin;
constexpr int HeaderHeight = 104;
constexpr int AreaTitleHeight = 28;
constexpr int BandHeight = 24;
constexpr int LaneHeight = 14;
constexpr int RowGap = 7;
constexpr int FoldedHeight = 22;
// Rules that find no free lane among these 4 share the last one.
constexpr int MaxLanes = 4;
constexpr int LineHeight = 17;
// Findings past this many become one "+N" line.
constexpr int FindingsShown = 40;

// Colours that stay apart on paper and on screen.
const QColor FamilyColours[] = { QColor(0x3f, 0x7c, 0xc0), QColor(0xe8, 0x8a, 0x1a), QColor(0x3c, 0x9a, 0x4e),
    QColor(0x8e, 0x5a, 0xb5), QColor(0x2a, 0xa0, 0x9c), QColor(0xc9, 0xa2, 0x00) };
const QColor UplinkColour(0x1f, 0x4e, 0x79);
const QColor DownlinkColour(0x5b, 0x6b, 0x2e);
const QColor OverlapColour(0xd0, 0x1f, 0x2a);
const QColor HighlightColour(0xe6, 0x00, 0x7e);
const QColor GridLine(0xe2, 0xe6, 0xea);
const QColor TenLine(0xbf, 0xc6, 0xce);
const QColor Ink(0x1b, 0x1f, 0x23);

// Downlinks fill the read area and uplinks send the write area, so area 0 pairs read objects with
// downlinks and area 1 pairs write objects with uplinks.
Table objectTable(int area) { return area == 0 ? Table::Read : Table::Write; }
Table ruleTable(int area) { return area == 0 ? Table::Downlink : Table::Uplink; }

// Moves each channel towards white by amount: a channel of 0.2 tinted by 0.45 becomes 0.2 + 0.8 ×
// 0.45 = 0.56.
QColor tint(const QColor& c, double amount)
{
    return QColor::fromRgbF(float(c.redF() + (1 - c.redF()) * amount),
        float(c.greenF() + (1 - c.greenF()) * amount), float(c.blueF() + (1 - c.blueF()) * amount));
}

// Takes the font by value, so the base font of the drawing stays unchanged.
QFont sized(QFont f, double points, bool bold = false)
{
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

DataMapDrawing::DataMapDrawing(const LangTable& texts)
    : m_texts(texts)
    , m_font(QGuiApplication::font())
{
}

// laneOfRule must run before laneCount, which reads m_lanes, and the lane counts before anything
// asks for a row height.
void DataMapDrawing::setReview(const DataReview::Result& review, const QString& configurationName)
{
    m_review = review;
    m_configuration = configurationName;
    m_lanes = laneOfRule();
    // Every row's height depends on them: counted once, not for every rectangle drawn.
    for (int area = 0; area < 2; ++area)
        m_laneCounts[area] = laneCount(area);
    foldFreeRows();
}

// Row heights are fixed numbers of pixels, so a new font needs no new layout.
void DataMapDrawing::setFont(const QFont& base) { m_font = base; }

// Each rule takes the first lane of its area where it follows the rules
// already there; beyond the last lane rules share it.
QList<int> DataMapDrawing::laneOfRule() const
{
    QList<int> lanes;
    std::array<std::array<int, MaxLanes>, 2> laneEnd {};
    for (auto& ends : laneEnd)
        ends.fill(INT_MIN);
    for (const AreaRule& r : m_review.rules) {
        auto& ends = laneEnd[r.place.table == Table::Downlink ? 0 : 1];
        int lane = MaxLanes - 1;
        for (int l = 0; l < MaxLanes; ++l) {
            if (ends[size_t(l)] <= r.startByte) {
                lane = l;
                break;
            }
        }
        ends[size_t(lane)] = std::max(ends[size_t(lane)], r.startByte + r.numBytes);
        lanes.append(lane);
    }
    return lanes;
}

// The highest lane used plus one; 0 when the area has no rules, and then its rows have no lane
// space.
int DataMapDrawing::laneCount(int area) const
{
    int count = 0;
    for (int i = 0; i < m_review.rules.size(); ++i) {
        if (m_review.rules.at(i).place.table == ruleTable(area))
            count = std::max(count, m_lanes.value(i) + 1);
    }
    return count;
}

// A row is used when a placed object or a rule of the area touches it. A free row folds only when
// a neighbouring row is free too, so a lone free row between used rows keeps its full height.
void DataMapDrawing::foldFreeRows()
{
    for (int area = 0; area < 2; ++area) {
        QList<bool> used(GridRows, false);
        const auto mark = [&used](int from, int to) {
            for (int row = std::max(from, 0) / BytesPerRow; row < GridRows && row * BytesPerRow < to; ++row)
                used[row] = true;
        };
        for (const AreaObject& o : m_review.objects) {
            if (o.place.table == objectTable(area) && o.placed)
                mark(o.position, o.position + o.length);
        }
        for (const AreaRule& r : m_review.rules) {
            if (r.place.table == ruleTable(area))
                mark(r.startByte, r.startByte + r.numBytes);
        }
        m_folded[area] = QList<bool>(GridRows, false);
        for (int row = 0; row < GridRows; ++row) {
            const bool before = row > 0 && !used[row - 1];
            const bool after = row + 1 < GridRows && !used[row + 1];
            m_folded[area][row] = !used[row] && (before || after);
        }
    }
}

// value() gives false past the last row, so rowTop can look one row ahead at the end.
bool DataMapDrawing::folded(int area, int row) const { return m_folded[area].value(row); }

// A folded run adds FoldedHeight once, at its last row: with rows 3 to 5 folded, rows 3, 4 and 5
// share one top and row 6 starts 22 pixels lower.
int DataMapDrawing::rowTop(int area, int row) const
{
    int top = 0;
    for (int r = 0; r < row; ++r) {
        if (!folded(area, r))
            top += rowHeight(area);
        else if (!folded(area, r + 1))
            top += FoldedHeight; // the last row of a folded run closes its band
    }
    return top;
}

// Scans upwards from the last row. Rows of a folded run share one top, so a point in its band
// resolves to the run's last row; -1 above row 0.
int DataMapDrawing::gridRowAt(int area, int y) const
{
    for (int row = GridRows - 1; row >= 0; --row) {
        if (y >= rowTop(area, row))
            return row;
    }
    return -1;
}

// With 2 lanes a row takes 24 + 2 × 14 + 7 = 59 pixels.
int DataMapDrawing::rowHeight(int area) const
{
    return BandHeight + m_laneCounts[area] * LaneHeight + RowGap;
}
// The 12 pixels leave space below the last row.
int DataMapDrawing::areaHeight(int area) const { return AreaTitleHeight + rowTop(area, GridRows) + 12; }
int DataMapDrawing::areaTop(int area) const { return HeaderHeight + (area == 0 ? 0 : areaHeight(0)); }
int DataMapDrawing::footerTop() const { return areaTop(1) + areaHeight(1); }

// The line count matches paint: at least one line for "no findings", at most 40 findings plus the
// "+N" line.
QSize DataMapDrawing::size() const
{
    if (!m_findingsShown)
        return { PictureWidth, footerTop() + Margin / 2 };
    const int lines = std::max<int>(1, std::min<int>(int(m_review.findings.size()), FindingsShown + 1));
    return { PictureWidth, footerTop() + 30 + lines * LineHeight + Margin };
}

// Splits the bytes [from, to) into one rectangle per grid row they touch: 95 to 105 gives bytes
// 95-99 on row 0 and 100-104 on row 1. A negative lane means the byte band, any other lane its
// strip below the band. Bytes outside the area are clipped away.
QList<QRect> DataMapDrawing::spans(int area, int from, int to, int lane) const
{
    QList<QRect> rects;
    from = std::max(from, 0);
    to = std::min(to, AreaSize);
    for (int row = from / BytesPerRow; from < to; ++row) {
        const int end = std::min(to, (row + 1) * BytesPerRow);
        const int top = areaTop(area) + AreaTitleHeight + rowTop(area, row)
            + (lane < 0 ? 0 : BandHeight + 2 + lane * LaneHeight);
        rects.append(QRect(GridLeft + (from - row * BytesPerRow) * ByteWidth, top, (end - from) * ByteWidth,
            lane < 0 ? BandHeight : LaneHeight - 3));
        from = end;
    }
    return rects;
}

// The image is sized in pixels and given the ratio, so paint can keep working in logical
// coordinates.
QImage DataMapDrawing::picture(qreal pixelRatio) const
{
    QImage image(size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    QPainter p(&image);
    paint(p, {}); // the selection belongs to the window, not to the picture
    return image;
}

void DataMapDrawing::paint(QPainter& p, const QList<DataReview::Place>& highlight) const
{
    // A QImage starts with undefined pixels, so the whole picture is filled before anything is
    // drawn.
    p.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont& base = m_font;

    // Title, configuration and legend.
    p.setPen(Ink);
    p.setFont(sized(base, 15, true));
    p.drawText(QRect(Margin, Margin - 6, PictureWidth - 2 * Margin, 26), Qt::AlignLeft | Qt::AlignVCenter,
        m_texts.text(DataMapText::Title));
    p.setFont(sized(base, 9.5));
    p.drawText(QRect(Margin, Margin + 20, PictureWidth - 2 * Margin, 18), Qt::AlignLeft | Qt::AlignVCenter,
        m_texts.text(DataMapText::Configuration) + m_configuration + QStringLiteral("    ")
            + m_texts.text(DataMapText::NameLimit) + QString::number(m_review.nameLimit));

    struct Key {
        QBrush brush;
        QColor border;
        QString text;
    };
    QList<Key> keys;
    for (size_t f = 0; f < std::size(DataMapText::Families); ++f)
        keys.append(
            { tint(FamilyColours[f], 0.45), FamilyColours[f], m_texts.text(DataMapText::Families[f]) });
    keys.append({ Qt::white, TenLine, m_texts.text(DataMapText::FreeBytes) });
    keys.append(
        { QBrush(OverlapColour, Qt::BDiagPattern), OverlapColour, m_texts.text(DataMapText::Overlap) });
    keys.append({ UplinkColour, UplinkColour, m_texts.text(DataMapText::UplinkRule) });
    keys.append({ DownlinkColour, DownlinkColour, m_texts.text(DataMapText::DownlinkRule) });
    p.setFont(sized(base, 8.5));
    int x = Margin;
    int y = Margin + 46;
    for (const Key& k : keys) {
        const int w = 18 + p.fontMetrics().horizontalAdvance(k.text) + 16;
        if (x + w > PictureWidth - Margin) {
            x = Margin;
            y += 18;
        }
        const QRect swatch(x, y + 2, 12, 12);
        // White first, so the hatched overlap brush shows on white instead of the background.
        p.fillRect(swatch, Qt::white);
        p.fillRect(swatch, k.brush);
        p.setPen(k.border);
        p.drawRect(swatch.adjusted(0, 0, -1, -1));
        p.setPen(Ink);
        p.drawText(QRect(x + 18, y, w, 16), Qt::AlignLeft | Qt::AlignVCenter, k.text);
        x += w;
    }

    paintArea(p, 0, highlight);
    paintArea(p, 1, highlight);

    // The findings, as the list beside the map words them.
    if (!m_findingsShown)
        return;
    const int top = footerTop();
    p.setPen(Ink);
    p.setFont(sized(base, 11, true));
    p.drawText(QRect(Margin, top, PictureWidth - 2 * Margin, 24), Qt::AlignLeft | Qt::AlignVCenter,
        m_texts.text(DataMapText::Findings));
    p.setFont(sized(base, 9));
    QStringList lines;
    // With 45 findings, 40 are worded and a line "+5" follows.
    for (qsizetype i = 0; i < std::min<qsizetype>(m_review.findings.size(), FindingsShown); ++i)
        lines.append(m_review.findings.at(i).wording(m_texts));
    if (m_review.findings.size() > FindingsShown)
        lines.append(QStringLiteral("+%1").arg(m_review.findings.size() - FindingsShown));
    if (lines.isEmpty())
        lines.append(m_texts.text(DataMapText::NoFindings));
    for (int i = 0; i < lines.size(); ++i) {
        const QRect line(Margin, top + 30 + i * LineHeight, PictureWidth - 2 * Margin, LineHeight);
        // Every dot takes OverlapColour unless there are no findings.
        p.setPen(m_review.findings.isEmpty() ? QColor(0x2f, 0x85, 0x5a) : OverlapColour);
        p.setBrush(p.pen().color());
        p.drawEllipse(QRect(line.left(), line.center().y() - 3, 7, 7));
        p.setBrush(Qt::NoBrush);
        p.setPen(Ink);
        // Elided to the width left after the dot, so long findings stay on one line.
        p.drawText(line.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            p.fontMetrics().elidedText(lines.at(i), Qt::ElideRight, line.width() - 14));
    }
}

// Draws in layers: grid, object blocks, overlap hatching over the blocks, rules in their lanes,
// then the highlight outlines on top.
void DataMapDrawing::paintArea(QPainter& p, int area, const QList<DataReview::Place>& highlight) const
{
    const QFont& base = m_font;
    const int top = areaTop(area);
    p.setPen(Ink);
    p.setFont(sized(base, 11, true));
    p.drawText(QRect(Margin, top, PictureWidth - 2 * Margin, AreaTitleHeight - 4),
        Qt::AlignLeft | Qt::AlignVCenter, m_texts.text(DataMapText::AreaTitles[area]));

    // The empty grid: a hairline per byte, a darker one every ten bytes.
    p.setFont(sized(base, 7.5));
    for (int row = 0; row < GridRows; ++row) {
        // spans clips to the area, so a last partial row gets a narrower band.
        const QRect band = spans(area, row * BytesPerRow, (row + 1) * BytesPerRow).first();
        if (folded(area, row)) {
            // A run of free rows: one short band from its first byte to its last.
            if (row > 0 && folded(area, row - 1))
                continue;
            int last = row;
            while (last + 1 < GridRows && folded(area, last + 1))
                ++last;
            const QRect free(band.left(), band.top(), band.width(), FoldedHeight - 6);
            p.fillRect(free, QColor(0xf6, 0xf8, 0xfa));
            p.setPen(QPen(TenLine, 1, Qt::DashLine));
            p.drawRect(free.adjusted(0, 0, -1, -1));
            p.setPen(QColor(0x6a, 0x73, 0x7d));
            p.drawText(QRect(Margin, free.top(), AxisWidth - 6, free.height()),
                Qt::AlignRight | Qt::AlignVCenter, QString::number(row * BytesPerRow));
            // Rows 3 to 5 folded give "Free bytes: 300-599"; the last row is clipped to the area's
            // last byte.
            p.drawText(free, Qt::AlignCenter,
                QStringLiteral("%1: %2-%3")
                    .arg(m_texts.text(DataMapText::FreeBytes))
                    .arg(row * BytesPerRow)
                    .arg(std::min((last + 1) * BytesPerRow, AreaSize) - 1));
            continue;
        }
        p.setPen(QColor(0x6a, 0x73, 0x7d));
        p.drawText(QRect(Margin, band.top(), AxisWidth - 6, BandHeight), Qt::AlignRight | Qt::AlignVCenter,
            QString::number(row * BytesPerRow));
        for (int b = 1; b < BytesPerRow; ++b) {
            p.setPen(b % 10 == 0 ? TenLine : GridLine);
            p.drawLine(band.left() + b * ByteWidth, band.top(), band.left() + b * ByteWidth, band.bottom());
        }
        p.setPen(QColor(0x9a, 0xa3, 0xad));
        p.drawRect(band.adjusted(0, 0, -1, -1));
    }

    // Objects: blocks over their bytes, a stripe per bit for binary ones.
    for (const AreaObject& o : m_review.objects) {
        if (o.place.table != objectTable(area) || !o.placed)
            continue;
        const QColor colour = FamilyColours[int(o.family)];
        // Each bit gets an eighth of the band: with 24 pixels, h is 3 and bit 5 starts 15 pixels
        // below the band's top.
        if (o.binary) {
            if (o.position < 0 || o.position >= AreaSize || o.bit < 0 || o.bit > 7)
                continue;
            const QRect cell = spans(area, o.position, o.position + 1).first();
            const int h = BandHeight / 8;
            const int stripeTop = cell.top() + (BandHeight - 8 * h) / 2 + o.bit * h;
            p.fillRect(QRect(cell.left() + 1, stripeTop, cell.width() - 1, h - 1), colour);
            continue;
        }
        // An object across rows gets one block per row; its name goes only on the widest, and only
        // when at least 28 pixels wide and more than a lone ellipsis remains.
        const QList<QRect> rects = spans(area, o.position, o.position + o.length);
        QRect widest;
        for (const QRect& r : rects) {
            p.fillRect(r, tint(colour, 0.45));
            p.setPen(colour.darker(115));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            if (r.width() > widest.width())
                widest = r;
        }
        const QString label = p.fontMetrics().elidedText(o.name, Qt::ElideRight, widest.width() - 4);
        if (!widest.isNull() && widest.width() >= 28 && label != QStringLiteral("…")) {
            p.setPen(Ink);
            p.drawText(widest.adjusted(2, 0, -2, 0), Qt::AlignCenter, label);
        }
    }

    // Overlaps: the bytes claimed twice, or a bit claimed twice, hatched in red.
    const std::vector<bool> overlapped = overlappedBytes(m_review.objects, objectTable(area));
    for (int b = 0; b < AreaSize; ++b) {
        if (overlapped[size_t(b)]) {
            const QRect cell = spans(area, b, b + 1).first();
            p.fillRect(cell, QBrush(OverlapColour, Qt::BDiagPattern));
            p.setPen(QPen(OverlapColour, 2));
            p.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }

    // Rules in their lanes below the bytes they carry.
    p.setFont(sized(base, 7));
    for (int i = 0; i < m_review.rules.size(); ++i) {
        const AreaRule& r = m_review.rules.at(i);
        // A rule without bytes has nothing to show in a lane.
        if (r.place.table != ruleTable(area) || r.numBytes <= 0)
            continue;
        const QColor colour = area == 0 ? DownlinkColour : UplinkColour;
        // Downlink row 4 named Valve reads "D4 Valve".
        const QString label = QStringLiteral("%1%2 %3")
                                  .arg(area == 0 ? QStringLiteral("D") : QStringLiteral("U"))
                                  .arg(r.place.row)
                                  .arg(r.name);
        // Only the part inside the area can be drawn, so a red outline marks a rule that goes on
        // past it.
        const bool past = qint64(r.startByte) + r.numBytes > AreaSize;
        for (const QRect& span : spans(area, r.startByte, r.startByte + r.numBytes, m_lanes.value(i))) {
            p.fillRect(span, colour);
            if (past) {
                p.setPen(QPen(OverlapColour, 2));
                p.drawRect(span.adjusted(1, 1, -1, -1));
            }
            p.setPen(Qt::white);
            p.drawText(span.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                p.fontMetrics().elidedText(label, Qt::ElideRight, span.width() - 5));
        }
    }

    // The blocks of the selected finding.
    if (highlight.isEmpty())
        return;
    p.setPen(QPen(HighlightColour, 3));
    p.setBrush(Qt::NoBrush);
    for (const AreaObject& o : m_review.objects) {
        if (o.place.table == objectTable(area) && highlight.contains(o.place)) {
            for (const QRect& r : spans(area, o.position, o.position + o.length))
                p.drawRect(r.adjusted(-1, -1, 1, 1));
        }
    }
    for (int i = 0; i < m_review.rules.size(); ++i) {
        const AreaRule& r = m_review.rules.at(i);
        // At least one byte, so a selected rule without bytes still gets an outline at its start
        // byte.
        if (r.place.table == ruleTable(area) && highlight.contains(r.place)) {
            for (const QRect& span :
                spans(area, r.startByte, r.startByte + std::max(r.numBytes, 1), m_lanes.value(i)))
                p.drawRect(span.adjusted(-1, -1, 1, 1));
        }
    }
}

// Uniting a null QRect with another gives the other, so the bounds start empty and grow over every
// block and lane of the places.
QRect DataMapDrawing::highlightRect(const QList<DataReview::Place>& places) const
{
    QRect bounds;
    const auto consider = [&bounds](const QList<QRect>& rects) {
        for (const QRect& r : rects)
            bounds |= r;
    };
    for (const AreaObject& o : m_review.objects) {
        if (places.contains(o.place))
            consider(spans(o.place.table == Table::Read ? 0 : 1, o.position, o.position + o.length));
    }
    for (int i = 0; i < m_review.rules.size(); ++i) {
        const AreaRule& r = m_review.rules.at(i);
        if (places.contains(r.place))
            consider(spans(r.place.table == Table::Downlink ? 0 : 1, r.startByte,
                r.startByte + std::max(r.numBytes, 1), m_lanes.value(i)));
    }
    return bounds;
}

// -1 when none of the places is drawn.
int DataMapDrawing::highlightTop(const QList<DataReview::Place>& places) const
{
    const QRect bounds = highlightRect(places);
    return bounds.isNull() ? -1 : bounds.top();
}

// Turns the point into an area, a grid row and a byte column. Within the byte band it lists the
// objects on that byte, or on that bit for binary ones; below the band it lists the rules in the
// lane under the point.
QString DataMapDrawing::toolTipAt(QPoint point) const
{
    for (int area = 0; area < 2; ++area) {
        const int rowTop0 = areaTop(area) + AreaTitleHeight;
        const int row = gridRowAt(area, point.y() - rowTop0);
        const int column = (point.x() - GridLeft) / ByteWidth;
        if (point.y() < rowTop0 || row < 0 || point.x() < GridLeft || column >= BytesPerRow
            || point.y() >= areaTop(area) + areaHeight(area))
            continue;
        const int byte = row * BytesPerRow + column;
        const int inRow = point.y() - rowTop0 - rowTop(area, row);
        // The last grid row can reach past the area's last byte.
        if (byte >= AreaSize)
            return {};
        QStringList lines;
        if (inRow < BandHeight) {
            // Reverses the stripe layout of paintArea: inRow 16 with 3-pixel stripes gives bit 5.
            const int bit
                = std::clamp((inRow - (BandHeight - 8 * (BandHeight / 8)) / 2) / (BandHeight / 8), 0, 7);
            for (const AreaObject& o : m_review.objects) {
                if (o.place.table != objectTable(area) || !o.placed)
                    continue;
                // A binary object only counts when the point lies on its own stripe.
                const bool covers = o.binary ? o.position == byte && o.bit == bit
                                             : byte >= o.position && byte < o.position + o.length;
                if (!covers)
                    continue;
                QString line = QStringLiteral("%1%2: %3 (%4)\n%5: %6")
                                   .arg(m_texts.text(DataMapText::Places[int(o.place.table)]))
                                   .arg(o.place.row)
                                   .arg(o.name, o.type, m_texts.text(DataMapText::Position))
                                   .arg(o.position);
                line += o.binary
                    ? QStringLiteral("  %1: %2").arg(m_texts.text(DataMapText::Bit)).arg(o.bit)
                    : QStringLiteral("  %1: %2").arg(m_texts.text(DataMapText::Length)).arg(o.length);
                lines.append(line);
            }
            if (lines.isEmpty())
                return freeRunAround(area, byte);
        } else {
            // A point in the gap below the last lane gives a lane that no rule has, and so no
            // text.
            const int lane = (inRow - BandHeight - 2) / LaneHeight;
            for (int i = 0; i < m_review.rules.size(); ++i) {
                const AreaRule& r = m_review.rules.at(i);
                if (r.place.table != ruleTable(area) || m_lanes.value(i) != lane || byte < r.startByte
                    || byte >= r.startByte + r.numBytes)
                    continue;
                lines.append(QStringLiteral("%1%2: %3\n%4: %5  %6: %7")
                                 .arg(m_texts.text(DataMapText::Places[int(r.place.table)]))
                                 .arg(r.place.row)
                                 .arg(r.name, m_texts.text(DataMapText::StartByte))
                                 .arg(r.startByte)
                                 .arg(m_texts.text(DataMapText::NumByte))
                                 .arg(r.numBytes));
            }
        }
        return lines.join(QStringLiteral("\n\n"));
    }
    return {};
}

// Grows from the byte to both sides while the neighbours are held by no placed object of the area;
// rules are not counted. Objects on 0-9 and 20-29 with byte 15 give "Free bytes: 10-19".
QString DataMapDrawing::freeRunAround(int area, int byte) const
{
    std::vector<bool> used(AreaSize, false);
    for (const AreaObject& o : m_review.objects) {
        if (o.place.table != objectTable(area) || !o.placed)
            continue;
        for (int b = std::max(o.position, 0); b < std::min(o.position + o.length, AreaSize); ++b)
            used[size_t(b)] = true;
    }
    int from = byte;
    int to = byte;
    while (from > 0 && !used[size_t(from - 1)])
        --from;
    while (to + 1 < AreaSize && !used[size_t(to + 1)])
        ++to;
    return QStringLiteral("%1: %2-%3").arg(m_texts.text(DataMapText::FreeBytes)).arg(from).arg(to);
}
