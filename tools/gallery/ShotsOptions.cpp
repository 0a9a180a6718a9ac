// Options dialog (its three pages) and the about box.
#include "Gallery.h"
#include "GalleryContext.h"

#include "app/UAbout.h"
#include "app/USoftOptions.h"
#include "support/LocalHttpServer.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace {

// Flags drawn here as plain stripes, 3:2, saved as the BMP files the dialog reads.
// A flag already there, brought with the language of the gallery's command
// line, is kept.
void saveFlag(const QString& path, const std::function<void(QPainter&, const QRect&)>& draw)
{
    if (QFileInfo::exists(path))
        return;
    // A 60×40 image gives the 3:2 ratio. The white fill lies under whatever draw leaves uncovered.
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    draw(p, image.rect());
    // Painting is ended before the image is written to disk.
    p.end();
    image.save(path, "BMP");
}

void stripes(QPainter& p, const QRect& r, Qt::Orientation o, const QList<QColor>& colours)
{
    // Band i starts at size*i/n in integer arithmetic and is size/n+1 wide, so rounding leaves no
    // uncovered line. For a height of 40 and three colours, the tops are 0, 13 and 26 and each
    // band is 14 tall, so the last one reaches row 39.
    const int n = int(colours.size());
    for (int i = 0; i < n; ++i) {
        const QRect band = o == Qt::Horizontal
            ? QRect(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n + 1)
            : QRect(r.left() + r.width() * i / n, r.top(), r.width() / n + 1, r.height());
        p.fillRect(band, colours[i]);
    }
}

// Eight languages, two pages; all but two have their own flag.
void writeLanguages(GalleryContext& ctx, bool withDefaultFlag)
{
    const QDir dir(ctx.state.Language_Dir);
    // "Fran\xC3\xA7" "ais": split so the hex escape does not swallow the "a".
    const char* names[] = { "English", "Deutsch", "Italiano",
        "Fran\xC3\xA7"
        "ais",
        "Nederlands", "Polski", "Svenska", "Suomi" };
    // Each .lng file is created only when absent, with a single line. Existing files are left as
    // they are, and a file that fails to open is skipped.
    for (const char* name : names) {
        QFile f(dir.filePath(QString::fromUtf8(name) + QStringLiteral(".lng")));
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write("STR0 = Begin\n");
    }
    // The inner lambda uses o and colours by reference, and saveFlag calls it during this call.
    auto flag = [&](const char* name, Qt::Orientation o, const QList<QColor>& colours) {
        saveFlag(dir.filePath(QString::fromUtf8(name) + QStringLiteral(".bmp")),
            [&](QPainter& p, const QRect& r) { stripes(p, r, o, colours); });
    };
    // A red cross 9 px wide on white. The 60×40 rect's centre is (29, 19), so the vertical bar
    // spans x 25–33 and the horizontal bar spans y 15–23.
    saveFlag(dir.filePath(QStringLiteral("English.bmp")), [](QPainter& p, const QRect& r) {
        p.fillRect(r, Qt::white);
        p.fillRect(QRect(r.center().x() - 4, r.top(), 9, r.height()), QColor(0xc8, 0x10, 0x2e));
        p.fillRect(QRect(r.left(), r.center().y() - 4, r.width(), 9), QColor(0xc8, 0x10, 0x2e));
    });
    flag("Deutsch", Qt::Horizontal, { Qt::black, QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00) });
    flag("Italiano", Qt::Vertical, { QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xce, 0x2b, 0x37) });
    flag("Fran\xC3\xA7"
         "ais",
        Qt::Vertical, { QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xed, 0x29, 0x39) });
    flag("Nederlands", Qt::Horizontal, { QColor(0xae, 0x1c, 0x28), Qt::white, QColor(0x21, 0x46, 0x8b) });
    // Six of the eight languages get a flag. Svenska and Suomi get none.
    flag("Polski", Qt::Horizontal, { Qt::white, QColor(0xdc, 0x14, 0x3c) });
    // The grey flag with a centred "?" is written only when asked for. The last-page shot leaves
    // it out.
    if (withDefaultFlag) {
        saveFlag(dir.filePath(QStringLiteral("DefaultFlag.bmp")), [](QPainter& p, const QRect& r) {
            p.fillRect(r, QColor(0x8a, 0x99, 0xa8));
            p.setPen(Qt::white);
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(26);
            p.setFont(f);
            p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        });
    }
}

GalleryRegistrar languagePage({ QStringLiteral("options_language.png"), [](GalleryContext& ctx) -> QWidget* {
                                   writeLanguages(ctx, true);
                                   ctx.windows->options()->show();
                                   return ctx.windows->options();
                               } });

// The second page: Previous instead of Next, and two languages shown only by
// their names because there is no default flag either.
GalleryRegistrar languageLastPage(
    { QStringLiteral("options_language_last_page.png"), [](GalleryContext& ctx) -> QWidget* {
         writeLanguages(ctx, false);
         ctx.windows->options()->show();
         // The click moves the dialog on to its second page.
         ctx.windows->options()->Btn_Next->click();
         return ctx.windows->options();
     } });

// After a manual check that found a newer version.
GalleryRegistrar connectionPage(
    { QStringLiteral("options_connection.png"), [](GalleryContext& ctx) -> QWidget* {
         // The server lives only until this lambda returns, so the update check that the click
         // starts runs while it is listening on its port. The check is told to expect the body
         // "VER. 1.002".
         LocalHttpServer server;
         server.setBody("VER. 1.002");
         // Points the context's HTTP client at the local server instead of any outside host.
         ctx.http.host = QStringLiteral("127.0.0.1");
         ctx.http.port = server.port();
         ctx.state.Enable_Internet = true;
         ctx.state.Enable_Update = true;
         TFSoftOptions* options = ctx.windows->options();
         options->show();
         options->PC_Options->setCurrentWidget(options->TS_Con_Options);
         options->Btn_Check_Update->click();
         return options;
     } });

GalleryRegistrar connectionGreyed(
    { QStringLiteral("options_connection_offline.png"), [](GalleryContext& ctx) -> QWidget* {
         // Unlike the shot before it, Enable_Internet is not set here.
         ctx.state.Enable_Update = true;
         TFSoftOptions* options = ctx.windows->options();
         options->show();
         options->PC_Options->setCurrentWidget(options->TS_Con_Options);
         return options;
     } });

GalleryRegistrar softwarePage({ QStringLiteral("options_software.png"), [](GalleryContext& ctx) -> QWidget* {
                                   // Turns on one software setting so the page shows it checked.
                                   ctx.state.Enable_Jump_Field_Tables = true;
                                   TFSoftOptions* options = ctx.windows->options();
                                   options->show();
                                   options->PC_Options->setCurrentWidget(options->TS_Soft_Settings);
                                   return options;
                               } });

// The about box exactly as Windows creates it, with no configuration opened.
GalleryRegistrar about(
    { QStringLiteral("about.png"), [](GalleryContext& ctx) -> QWidget* { return ctx.windows->about(); } });

} // namespace
