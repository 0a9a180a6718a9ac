/*
 * Turns a built report document into an HTML page or a PDF and writes it to a file. write() picks
 * the format from the file suffix and has Report::build lay out the document. It then draws the
 * data-map picture once, at a pixel ratio chosen by the format, and hands the document and the
 * picture to html() or pdf(). html() concatenates escaped blocks after an embedded stylesheet and
 * inlines the map as a base64 PNG. pdf() drives PdfPages, which first places every block at a page
 * and height and only afterwards paints them, so each footer can state the total page count.
 * Failures come back as text, and an empty string means the file was written.
 */
#include "report/gui/ReportPages.h"

#include "core/FileWrite.h"
#include "image/gui/DataMapDrawing.h"
#include "platform/Clock.h"
#include "report/ReportTexts.h"
#include "texts/LangTable.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace ReportPages {

namespace {

using Report::Block;
using Kind = Block::Kind;

// --- HTML ------------------------------------------------------------------

const char* const Style = R"(
body { font-family: "Segoe UI", "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #1b1f23;
       max-width: 62em; margin: 2em auto; padding: 0 1em; }
h1 { font-size: 19pt; margin: 0 0 .2em; }
h2 { font-size: 13pt; margin: 1.6em 0 .5em; padding-bottom: .15em; border-bottom: 1px solid #bfc6ce; }
h3 { font-size: 10.5pt; margin: 1.1em 0 .3em; }
p { margin: .3em 0 .6em; }
table { border-collapse: collapse; width: 100%; margin: .3em 0 .8em; font-size: 9pt; }
th, td { border: 1px solid #d5dae0; padding: 2px 6px; text-align: left; vertical-align: top;
         overflow-wrap: anywhere; }
h3 { overflow-wrap: anywhere; }
th { background: #eef1f4; }
.n { text-align: right; font-variant-numeric: tabular-nums; }
table.fields td:first-child { width: 38%; color: #4a535c; }
img.map { width: 100%; height: auto; border: 1px solid #d5dae0; }
@media print {
  @page { size: A4; margin: 14mm 16mm 12mm; }
  body { max-width: none; margin: 0; padding: 0; font-size: 9pt; }
  thead { display: table-header-group; }
  tr, img.map, table.fields { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
}
)";

// Every document text passes through here, so a name holding <, > or & cannot break the markup.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Appended piece by piece: a table of the largest project has tens of thousands of cells.
void htmlCell(QString& out, QLatin1StringView tag, bool numeric, const QString& text)
{
    // A numeric cell gets class "n", which the stylesheet aligns right with tabular digits, e.g.
    // <td class="n">512</td>.
    out += u'<';
    out += tag;
    if (numeric)
        out += u" class=\"n\"";
    out += u'>';
    out += escaped(text);
    out += u"</";
    out += tag;
    out += u'>';
}

void htmlTable(QString& out, const Report::Table& t)
{
    // A table without a header gets class "fields": the stylesheet narrows its first column to 38%
    // and greys it, giving the caption-and-value look. numeric.value(c) yields false past the end
    // of that list, so unlisted columns stay left-aligned.
    out += t.header.isEmpty() ? QStringLiteral("<table class=\"fields\">\n") : QStringLiteral("<table>\n");
    if (!t.header.isEmpty()) {
        out += QStringLiteral("<thead><tr>");
        for (qsizetype c = 0; c < t.header.size(); ++c)
            htmlCell(out, QLatin1StringView("th"), t.numeric.value(c), t.header.at(c));
        out += QStringLiteral("</tr></thead>\n");
    }
    out += QStringLiteral("<tbody>\n");
    for (const QStringList& row : t.rows) {
        out += QStringLiteral("<tr>");
        // Each row writes as many cells as it holds, so a row shorter than the header simply has
        // fewer cells.
        for (qsizetype c = 0; c < row.size(); ++c)
            htmlCell(out, QLatin1StringView("td"), t.numeric.value(c), row.at(c));
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</tbody></table>\n");
}

// Encodes the picture in memory, for the data: URI that html() builds.
QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// --- PDF -------------------------------------------------------------------

// One sans-serif face wherever it can be had, whatever the system's own font.
QFont reportFont()
{
    // Starting from the application font keeps its other attributes. The families are tried in
    // order, and the style hint picks some sans-serif face when none of them exists.
    QFont f = QGuiApplication::font();
    f.setFamilies({ QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial") });
    f.setStyleHint(QFont::SansSerif);
    // No ligatures: a name copied out of the PDF must hold the letters typed ("ff", not one glyph).
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Sizes in points; the painter works in device pixels.
constexpr qreal TitlePt = 19;
constexpr qreal SubtitlePt = 12;
constexpr qreal HeadingPt = 13;
constexpr qreal SubheadingPt = 10;
constexpr qreal TextPt = 8.5;
constexpr qreal TablePt = 7.5;
constexpr qreal FooterPt = 7.5;
// Dots per inch of the PDF, so points(pt) = pt × 300 / 72. One point is about 4.17 pixels, and the
// cell padding of 2.2 pt comes to about 9.17 pixels.
constexpr int Resolution = 300;

// These colours are the same values the HTML stylesheet uses for text, captions, heading rule,
// grid and header fill, so both outputs look alike.
const QColor Ink(0x1b, 0x1f, 0x23);
const QColor Muted(0x4a, 0x53, 0x5c);
const QColor Rule(0xbf, 0xc6, 0xce);
const QColor Grid(0xd5, 0xda, 0xe0);
const QColor HeaderFill(0xee, 0xf1, 0xf4);

// Lays the blocks out on pages, then paints them: the first pass only
// measures, so the footer can say how many pages there are.
class PdfPages {
public:
    // style() reads m_writer, which is declared before the Style members, so it is already bound
    // when they are initialized. Every metric is then measured against the writer's resolution.
    PdfPages(QPdfWriter& writer, const Report::Document& document, const QImage& map)
        : m_writer(writer)
        , m_document(document)
        , m_map(map)
        , m_title(style(TitlePt, true))
        , m_subtitle(style(SubtitlePt, false))
        , m_heading(style(HeadingPt, true))
        , m_subheading(style(SubheadingPt, true))
        , m_text(style(TextPt, false))
        , m_cell(style(TablePt, false))
        , m_headerCell(style(TablePt, true))
        , m_footer(style(FooterPt, false))
    {
        // The paint rectangle is the page minus its margins. A4 with 16/14/16/12 mm comes to about
        // 2102 × 3201 pixels. Two footer line heights are taken off the bottom, and m_bottom is
        // the lowest y any placed item should reach.
        const QRect paint = writer.pageLayout().paintRectPixels(Resolution);
        m_width = paint.width();
        m_footerHeight = m_footer.metrics.height() * 2;
        m_bottom = paint.height() - m_footerHeight;
        m_pad = points(2.2);
    }

    // Painting only starts after the layout pass, because the footer needs m_pages. The writer
    // opens on page 1, so newPage() is called only from the second page on. The while loop paints
    // a footer for every page number it steps through.
    void run()
    {
        layOut();
        QPainter p(&m_writer);
        m_painter = &p;
        int page = 0;
        for (const Placed& item : m_placed) {
            while (page < item.page) {
                if (page > 0)
                    m_writer.newPage();
                ++page;
                paintFooter(page);
            }
            paintItem(item);
        }
        m_painter = nullptr;
    }

private:
    // Title and Subtitle come from Document fields rather than blocks. Each table row is placed on
    // its own so that a table can break between rows.
    enum class What { Title, Subtitle, Heading, Subheading, Paragraph, TableHeader, TableRow, Map };
    // top is the y in pixels from the top of the paint area. block is null for the title and
    // subtitle. row indexes Table::rows, with -1 marking the header.
    struct Placed {
        int page; // from 1
        qreal top;
        qreal height;
        What what;
        const Block* block;
        qsizetype row;
    };

    // A font with its measures on the page, made once: tens of thousands of
    // cells are measured with it.
    struct Style {
        QFont font;
        QFontMetricsF metrics;
    };
    Style style(qreal pt, bool bold) const
    {
        QFont f = reportFont();
        f.setPointSizeF(pt);
        f.setBold(bold);
        return { f, QFontMetricsF(f, &m_writer) };
    }
    qreal points(qreal pt) const { return pt * Resolution / 72.0; }

    // The height of a text broken to width; one line when it fits.
    qreal textHeight(const Style& s, const QString& text, qreal width) const
    {
        if (s.metrics.horizontalAdvance(text) <= width)
            return s.metrics.height();
        return s.metrics.boundingRect(QRectF(0, 0, width, 1e9), wrapFlags(s.metrics, text, width), text)
            .height();
    }

    // Draws text from the top of box in the painter's font, which is s's.
    void drawText(const Style& s, const QRectF& box, Qt::Alignment alignment, const QString& text)
    {
        const qreal advance = s.metrics.horizontalAdvance(text);
        if (advance > box.width()) {
            // Uses the same width test as textHeight, so every item is painted in the number of
            // lines it was measured with.
            m_painter->drawText(box, int(alignment) | wrapFlags(s.metrics, text, box.width()), text);
            return;
        }
        // One line, as nearly every cell is: no text layout needed.
        const qreal x = alignment & Qt::AlignRight ? box.right() - advance : box.left();
        // The baseline is set one ascent below the top, which matches where a top-aligned
        // rectangle draw would put the line.
        m_painter->drawText(QPointF(x, box.top() + s.metrics.ascent()), text);
    }

    // The column count comes from the header, else from the first row, else it is 1. A missing
    // width counts as 1. For example, widths {1, 3} on 2102 px give 525.5 and 1576.5.
    QList<qreal> columnWidths(const Report::Table& t) const
    {
        const qsizetype columns
            = t.header.isEmpty() ? (t.rows.isEmpty() ? 1 : t.rows.first().size()) : t.header.size();
        qreal total = 0;
        for (qsizetype c = 0; c < columns; ++c)
            total += t.widths.value(c, 1);
        QList<qreal> widths;
        for (qsizetype c = 0; c < columns; ++c)
            widths.append(m_width * t.widths.value(c, 1) / total);
        return widths;
    }

    // Takes the tallest cell, each measured at its column width minus padding on both sides, then
    // adds padding above and below. It is never less than one line, so an all-empty row keeps its
    // height. Cells beyond the known columns are not measured.
    qreal rowHeight(const QStringList& cells, const QList<qreal>& widths, const Style& s) const
    {
        qreal height = s.metrics.height();
        for (qsizetype c = 0; c < cells.size() && c < widths.size(); ++c)
            height = std::max(height, textHeight(s, cells.at(c), widths.at(c) - 2 * m_pad));
        return height + 2 * m_pad;
    }

    // Places an item at the current position, on a new page when it does not fit.
    void place(What what, const Block* block, qsizetype row, qreal height, qreal spaceBefore = 0)
    {
        if (m_y > 0)
            m_y += spaceBefore;
        if (m_y + height > m_bottom && m_y > 0)
            newPage();
        m_placed.push_back({ m_page, m_y, height, what, block, row });
        m_y += height;
    }
    void newPage()
    {
        ++m_page;
        m_y = 0;
    }
    // Starts a new page unless height fits on this one.
    void keepRoom(qreal height)
    {
        if (m_y > 0 && m_y + height > m_bottom)
            newPage();
    }

    // Resets the page, y and placed list, so a layout always starts from the title. m_pages is
    // taken from the last page reached.
    void layOut()
    {
        m_placed.clear();
        m_page = 1;
        m_y = 0;
        place(What::Title, nullptr, 0, textHeight(m_title, m_document.title, m_width));
        place(
            What::Subtitle, nullptr, 0, textHeight(m_subtitle, m_document.configuration, m_width), points(2));
        const QList<Block>& blocks = m_document.blocks;
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            const Block& b = blocks.at(i);
            switch (b.kind) {
            case Kind::Heading:
            case Kind::Subheading:
                // A heading never ends a page: what follows it up to the
                // first rows of a table goes to the same page.
                keepRoom(headingRoom(i));
                place(b.kind == Kind::Heading ? What::Heading : What::Subheading, &b, 0, blockHeight(b),
                    spaceBefore(b));
                break;
            case Kind::Paragraph:
                place(What::Paragraph, &b, 0, blockHeight(b), spaceBefore(b));
                break;
            case Kind::Table:
                layOutTable(b);
                break;
            case Kind::Map:
                // A null picture leaves no gap at all, and html() skips it the same way.
                if (!m_map.isNull())
                    place(What::Map, &b, 0, mapSize().height(), points(6));
                break;
            }
        }
        m_pages = m_page;
    }

    qreal spaceBefore(const Block& b) const
    {
        switch (b.kind) {
        case Kind::Heading:
            // At 300 dpi this is about 58 px before a heading, 33 px before a subheading and 17 px
            // before anything else.
            return points(14);
        case Kind::Subheading:
            return points(8);
        default:
            return points(4);
        }
    }

    // The height of a heading or a paragraph.
    qreal blockHeight(const Block& b) const
    {
        // The extra 4 pt leaves room for the rule that paintItem draws 1 pt above the heading's
        // bottom.
        if (b.kind == Kind::Heading)
            return textHeight(m_heading, b.text, m_width) + points(4);
        return textHeight(b.kind == Kind::Subheading ? m_subheading : m_text, b.text, m_width);
    }

    // The room the heading at index needs with what must stay beside it.
    qreal headingRoom(qsizetype index) const
    {
        const QList<Block>& blocks = m_document.blocks;
        qreal room = 0;
        for (qsizetype i = index; i < blocks.size(); ++i) {
            const Block& b = blocks.at(i);
            if (b.kind == Kind::Map)
                break;
            if (b.kind == Kind::Table) {
                const QList<qreal> widths = columnWidths(b.table);
                room += points(4);
                if (!b.table.header.isEmpty())
                    room += rowHeight(b.table.header, widths, m_headerCell);
                for (qsizetype r = 0; r < std::min<qsizetype>(3, b.table.rows.size()); ++r)
                    room += rowHeight(b.table.rows.at(r), widths, m_cell);
                break;
            }
            room += spaceBefore(b) + blockHeight(b);
        }
        // What cannot fit one page anyway starts where it is.
        return std::min(room, m_bottom);
    }

    void layOutTable(const Block& b)
    {
        const Report::Table& t = b.table;
        const QList<qreal> widths = columnWidths(t);
        const bool header = !t.header.isEmpty();
        const qreal headerHeight = header ? rowHeight(t.header, widths, m_headerCell) : 0;
        // The 4 pt gap is added directly rather than through place(), and only when the table does
        // not open a page.
        m_y += m_y > 0 ? points(4) : 0;
        int headerPage = 0;
        // headerPage records the page that last got this table's header. While the current page
        // has none yet, a row must leave room for one above it. When a row does not fit, a new
        // page starts, the header is placed at its top, and then the row follows.
        for (qsizetype r = 0; r < t.rows.size(); ++r) {
            const qreal h = rowHeight(t.rows.at(r), widths, m_cell);
            if (m_y + h + (headerPage == m_page ? 0 : headerHeight) > m_bottom && m_y > 0)
                newPage();
            // The header opens the table and every page it continues on.
            if (header && headerPage != m_page) {
                place(What::TableHeader, &b, -1, headerHeight);
                headerPage = m_page;
            }
            place(What::TableRow, &b, r, h);
        }
    }

    // Scales the picture to the full width. If that makes it taller than m_bottom, it scales to
    // m_bottom instead, keeping the aspect ratio. A 2000 × 4000 image would be about 4204 px tall
    // at full width, so it is shrunk to fit the page height.
    QSizeF mapSize() const
    {
        const QSizeF image = m_map.size();
        qreal scale = m_width / image.width();
        // A map taller than a page is made smaller to fit it whole.
        if (image.height() * scale > m_bottom)
            scale = m_bottom / image.height();
        return image * scale;
    }

    void paintFooter(int page)
    {
        QPainter& p = *m_painter;
        p.setFont(m_footer.font);
        p.setPen(Muted);
        // Uses the lower half of the footer band below m_bottom: the title and configuration on
        // the left, and e.g. "3 / 7" on the right.
        const QRectF line(0, m_bottom + m_footerHeight / 2, m_width, m_footerHeight / 2);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
            m_document.title + QStringLiteral(" \u2013 ") + m_document.configuration);
        p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(page).arg(m_pages));
    }

    void paintItem(const Placed& item)
    {
        QPainter& p = *m_painter;
        // Each box spans the full width at the placed top. The pen is set back to Ink for every
        // item, because heading rules and grid lines change it.
        const QRectF box(0, item.top, m_width, item.height);
        p.setPen(Ink);
        switch (item.what) {
        case What::Title:
            p.setFont(m_title.font);
            drawText(m_title, box, Qt::AlignLeft, m_document.title);
            break;
        case What::Subtitle:
            p.setFont(m_subtitle.font);
            drawText(m_subtitle, box, Qt::AlignLeft, m_document.configuration);
            break;
        case What::Heading:
            p.setFont(m_heading.font);
            drawText(m_heading, box, Qt::AlignLeft, item.block->text);
            p.setPen(QPen(Rule, points(0.6)));
            p.drawLine(box.bottomLeft() - QPointF(0, points(1)), box.bottomRight() - QPointF(0, points(1)));
            break;
        case What::Subheading:
            p.setFont(m_subheading.font);
            drawText(m_subheading, box, Qt::AlignLeft, item.block->text);
            break;
        case What::Paragraph:
            p.setFont(m_text.font);
            drawText(m_text, box, Qt::AlignLeft, item.block->text);
            break;
        case What::TableHeader:
        case What::TableRow:
            paintRow(item, box);
            break;
        case What::Map: {
            const QSizeF size = mapSize();
            p.drawImage(QRectF(box.topLeft(), size), m_map);
            p.setPen(QPen(Grid, points(0.5)));
            p.drawRect(QRectF(box.topLeft(), size));
            break;
        }
        }
    }

    void paintRow(const Placed& item, const QRectF& box)
    {
        QPainter& p = *m_painter;
        const Report::Table& t = item.block->table;
        const bool header = item.what == What::TableHeader;
        const QStringList& cells = header ? t.header : t.rows.at(item.row);
        // Widths are recomputed from the same table as in the layout, so cells line up with the
        // heights that were measured. The header fill is painted before the borders so it does not
        // cover them.
        const QList<qreal> widths = columnWidths(t);
        if (header)
            p.fillRect(box, HeaderFill);
        const Style& style = header ? m_headerCell : m_cell;
        p.setFont(style.font);
        // Borders first, then texts: the PDF engine writes every change of pen into the page.
        QList<QRectF> cellBoxes;
        qreal x = 0;
        for (const qreal width : widths) {
            cellBoxes.append(QRectF(x, box.top(), width, box.height()));
            x += width;
        }
        p.setPen(QPen(Grid, points(0.5)));
        p.drawRects(cellBoxes.constData(), int(cellBoxes.size()));
        for (qsizetype c = 0; c < cellBoxes.size(); ++c) {
            // A table of captions and values shows its captions quieter.
            p.setPen(t.header.isEmpty() && c == 0 && widths.size() > 1 ? Muted : Ink);
            const Qt::Alignment align = t.numeric.value(c) ? Qt::AlignRight : Qt::AlignLeft;
            // cells.value(c) yields an empty string past a short row's end, so the remaining
            // columns are drawn as empty boxes.
            drawText(style, cellBoxes.at(c).adjusted(m_pad, m_pad, -m_pad, -m_pad), align | Qt::AlignTop,
                cells.value(c));
        }
    }

    QPdfWriter& m_writer;
    const Report::Document& m_document;
    const QImage& m_map;
    QPainter* m_painter = nullptr;
    const Style m_title, m_subtitle, m_heading, m_subheading, m_text, m_cell, m_headerCell, m_footer;
    qreal m_width = 0;
    qreal m_bottom = 0;
    qreal m_footerHeight = 0;
    qreal m_pad = 0;
    std::vector<Placed> m_placed;
    int m_page = 1;
    qreal m_y = 0;
    int m_pages = 1;
};

} // namespace

// Word wrapping is the default. If any single space-separated word is wider than width, wrapping
// anywhere is used instead, so a long unbroken name or key breaks inside the cell rather than
// running past its border.
int wrapFlags(const QFontMetricsF& metrics, const QString& text, qreal width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return Qt::TextWordWrap;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width)
            return Qt::TextWrapAnywhere;
    }
    return Qt::TextWordWrap;
}

std::optional<Format> formatOf(const QString& fileName)
{
    // Compares the suffix in lower case, so "Site.PDF" gives Pdf and "Site.htm" gives Html. A name
    // with no suffix gives nullopt.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return Format::Html;
    return std::nullopt;
}

QImage mapPicture(const Report::Document& document, const LangTable& texts, qreal pixelRatio)
{
    DataMapDrawing drawing(texts);
    drawing.setFont(reportFont());
    drawing.setReview(document.review, document.configuration);
    // The report lists the findings as text right below the picture.
    drawing.setFindingsShown(false);
    return drawing.picture(pixelRatio);
}

QByteArray html(const Report::Document& document, const QImage& map)
{
    QString out;
    // Reserving room up front spares repeated reallocation while large tables are appended.
    out.reserve(200000);
    // The page title joins title and configuration with an en dash, as the PDF footer and metadata
    // do. The bytes are returned as UTF-8, matching the meta charset.
    out += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>")
        + escaped(document.title + QStringLiteral(" \u2013 ") + document.configuration)
        + QStringLiteral("</title>\n<style>") + QLatin1String(Style)
        + QStringLiteral("</style>\n</head>\n<body>\n");
    out += QStringLiteral("<h1>") + escaped(document.title) + QStringLiteral("</h1>\n<p><strong>")
        + escaped(document.configuration) + QStringLiteral("</strong></p>\n");
    for (const Block& b : document.blocks) {
        switch (b.kind) {
        case Kind::Heading:
            out += QStringLiteral("<h2>") + escaped(b.text) + QStringLiteral("</h2>\n");
            break;
        case Kind::Subheading:
            out += QStringLiteral("<h3>") + escaped(b.text) + QStringLiteral("</h3>\n");
            break;
        case Kind::Paragraph:
            out += QStringLiteral("<p>") + escaped(b.text) + QStringLiteral("</p>\n");
            break;
        case Kind::Table:
            htmlTable(out, b.table);
            break;
        case Kind::Map:
            if (!map.isNull())
                out += QStringLiteral("<p><img class=\"map\" alt=\"\" src=\"data:image/png;base64,")
                    + QString::fromLatin1(pngOf(map).toBase64()) + QStringLiteral("\"></p>\n");
            break;
        }
    }
    out += QStringLiteral("</body>\n</html>\n");
    return out.toUtf8();
}

QByteArray pdf(const Report::Document& document, const QImage& map)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only inside this inner block, so it is gone before the bytes are
        // returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        // The margins are left 16, top 14, right 16 and bottom 12 mm, the same as the stylesheet's
        // print @page rule.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(16, 14, 16, 12), QPageLayout::Millimeter));
        writer.setTitle(document.title + QStringLiteral(" \u2013 ") + document.configuration);
        writer.setCreator(QStringLiteral("Cadrix"));
        PdfPages(writer, document, map).run();
    }
    return bytes;
}

QString write(const QString& projectPath, const QString& fileName, const LangTable& texts, const Clock& clock,
    bool withKeys)
{
    // The format is checked before anything is built, so a wrong suffix costs no work. The message
    // names only the file, not its folder.
    const std::optional<Format> format = formatOf(fileName);
    if (!format)
        return texts.text(ReportText::UnknownFileType) + QFileInfo(fileName).fileName();
    const Report::Built built = Report::build(projectPath, texts, clock.now(), withKeys);
    // When build() reports an error, the document is empty and nothing is drawn or written.
    if (!built.error.isEmpty())
        return built.error;
    // Paper wants the sharper picture; a browser scales the page's to its window.
    const QImage map = mapPicture(built.document, texts, *format == Format::Pdf ? 2 : 1);
    const QByteArray bytes = *format == Format::Pdf ? pdf(built.document, map) : html(built.document, map);
    QString error;
    // The whole file is produced in memory first, so any failure before this point never calls
    // replaceWhole on the target file. An empty return means success.
    if (!FileWrite::replaceWhole(fileName, bytes, &error))
        return error;
    return {};
}

} // namespace ReportPages
