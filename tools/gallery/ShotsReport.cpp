// The commissioning report of the shipped example: its first two pages as
// pictures, made from the PDF by pdftoppm (poppler-utils) where it is installed.
#include "Gallery.h"
#include "GalleryContext.h"

#include "report/gui/ReportPages.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

std::optional<QStringList> writePages(GalleryContext& ctx, const QDir& out)
{
    // Returns nullopt when the example cannot be opened, when ReportPages::write returns a
    // non-empty result, or when pdftoppm runs past 60 s or exits with a nonzero code. It returns
    // an empty list when pdftoppm is not installed. Pages 1 to 2 are written at 80 dpi under the
    // prefix report_page.
    if (!ctx.openExample())
        return std::nullopt;
    const QString pdf = QDir(ctx.dir.path()).filePath(QStringLiteral("report.pdf"));
    if (!ReportPages::write(ctx.state.Project_Path, pdf, ctx.state.Lang_Table, ctx.clock, false).isEmpty())
        return std::nullopt;
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return QStringList();
    QProcess p;
    p.start(pdftoppm,
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), pdf,
            out.filePath(QStringLiteral("report_page")) });
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return std::nullopt;
    QStringList written;
    // The list is built by matching names in out, so files already there that match
    // report_page-*.png are listed as well.
    for (const QString& name : out.entryList({ QStringLiteral("report_page-*.png") }))
        written.append(out.filePath(name));
    return written;
}

// No prepare function: this shot is produced only through write.
GalleryRegistrar pages({ QStringLiteral("report_page"), {}, writePages });

} // namespace
