#pragma once
#include "report/Report.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class Clock;
class QFontMetricsF;
class LangTable;

// The report as a file: a PDF of A4 pages or one self-contained HTML page,
// both drawn from the same document model. Needs a QGuiApplication (fonts).
namespace ReportPages {

enum class Format { Pdf, Html };

// The format a file name asks for by its extension (".pdf", ".html", ".htm",
// in any letter case); nothing for any other.
std::optional<Format> formatOf(const QString& fileName);

// How a text is broken to fit width on a page (Qt::TextFlag): at blanks, and
// inside a word too where one word alone is wider, so that a long name is
// never cut off at its cell's edge.
int wrapFlags(const QFontMetricsF& metrics, const QString& text, qreal width);

// The picture of both data areas, as the data map window draws it, without
// the findings, which the report lists; pixelRatio 2 for a sharper print.
QImage mapPicture(const Report::Document& document, const LangTable& texts, qreal pixelRatio);

// The page in HTML, UTF-8, the map embedded as a PNG data URI.
QByteArray html(const Report::Document& document, const QImage& map);
// The PDF: A4 pages with margins, each table's header repeated on every page
// it spans, the map scaled to the page width, and page numbers.
QByteArray pdf(const Report::Document& document, const QImage& map);

// Reads the configuration in projectPath and writes its report to fileName,
// whole-then-replace, in the format its extension names. Returns why it could
// not (a document that cannot be read, a file name of no known format, the
// system's reason for a failed write), or an empty text once written.
QString write(const QString& projectPath, const QString& fileName, const LangTable& texts, const Clock& clock,
    bool withKeys);

} // namespace ReportPages
