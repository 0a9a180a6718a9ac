// The data map window: opened from the main window, its findings and their
// highlight, its tool tips, the picture it saves and nothing else it writes.
#include "app/UCadrixeFirmWare.h"
#include "image/gui/DataMapDrawing.h"
#include "image/ui/UDataMap.h"
#include "support/TestApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString Example = QStringLiteral(CADRIX_EXAMPLES_DIR "/Riverside_Office");

// The example as the open configuration, with its second read object moved
// onto the bytes of the first. With farRight, two write objects also share
// bytes near the right end of the grid's first row.
void openExampleWithOverlap(TestApp& app, bool farRight = false)
{
    app.start();
    const QString folder = QDir(app.state.Projects_Dir).filePath(QStringLiteral("Riverside_Office"));
    QDir().mkpath(folder);
    for (const QString& name : QDir(Example).entryList(QDir::Files)) {
        QFile source(QDir(Example).filePath(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        bytes.replace("Position=\"4\" Bit=\"0\" Length=\"4\" Swap=\"N\" Mnemonic=\"Outdoor_Humidity\"",
            "Position=\"2\" Bit=\"0\" Length=\"4\" Swap=\"N\" Mnemonic=\"Outdoor_Humidity\"");
        if (farRight) {
            bytes.replace("Position=\"21\" Bit=\"0\" Length=\"8\"", "Position=\"90\" Bit=\"0\" Length=\"8\"");
            bytes.replace("Position=\"19\" Bit=\"0\" Length=\"2\"", "Position=\"96\" Bit=\"0\" Length=\"2\"");
        }
        QFile target(QDir(folder).filePath(name));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(bytes);
    }
    app.state.Project_Name = QStringLiteral("Riverside_Office");
    app.state.openConfiguration(folder);
}

// Every file below the program folder with its size and time of change.
QStringList filesBelow(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files.append(QStringLiteral("%1 %2 %3")
                         .arg(info.filePath())
                         .arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    files.sort();
    return files;
}

// How many pixels of an image have exactly this colour.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    }
    return count;
}

} // namespace

TEST(DataMapWindow, OpensBesideStepFourListsFindingsAndHighlightsThem)
{
    TestApp app;
    openExampleWithOverlap(app);
    TFDataMap* map = app.windows->dataMap();
    QString listed;
    QString tip;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(map->LB_Findings->count(), 1);
        listed = map->LB_Findings->item(0)->text();
        EXPECT_EQ(map->Map->highlightTop(), -1);
        map->LB_Findings->setCurrentRow(0);
        EXPECT_GT(map->Map->highlightTop(), 0);
        tip = map->Map->toolTipAt(QPoint(map->Map->width() - 24 - 4 * 9, map->Map->highlightTop() + 5));
        map->reject();
    });
    app.windows->main()->Btn_Data_Map->click();
    EXPECT_TRUE(app.dialogs.shown.isEmpty());
    EXPECT_EQ(listed, "Objects share bytes: read row 1, read row 2 (0-5)");
    // The example's read objects end at byte 58.
    EXPECT_EQ(tip, "Free bytes: 59-1499");
}

// A document that cannot be read (here a link that leads nowhere) is named
// with its reason, and the map of half a configuration is not shown.
TEST(DataMapWindow, ADocumentThatCannotBeReadIsNamedAndTheMapStaysClosed)
{
    TestApp app;
    openExampleWithOverlap(app);
    const QString objects = app.state.bacnetSlavePath();
    ASSERT_TRUE(QFile::remove(objects));
    ASSERT_TRUE(QFile::link(objects + QStringLiteral(".gone"), objects));
    TFDataMap* map = app.windows->dataMap();
    bool opened = false;
    QTimer::singleShot(0, map, [&] {
        opened = map->isVisible();
        map->reject();
    });
    app.windows->main()->Btn_Data_Map->click();
    EXPECT_FALSE(opened);
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    EXPECT_TRUE(app.dialogs.errors().first().contains(objects));
#ifndef Q_OS_WIN // Windows words the reason its own way
    EXPECT_TRUE(app.dialogs.errors().first().contains(QStringLiteral("No such file or directory")));
#endif
}

TEST(DataMapWindow, ToolTipsNameTheObjectAndTheRule)
{
    TestApp app;
    openExampleWithOverlap(app);
    TFDataMap* map = app.windows->dataMap();
    map->FormShow();
    DataMapView* view = map->Map;
    // Highlighting read row 1 gives the top of its block: byte 0 of the read area.
    view->setHighlight({ { DataReview::Table::Read, 1 } });
    const int top = view->highlightTop();
    const int left = view->width() - 900 - 24; // the grid's left edge
    EXPECT_EQ(view->toolTipAt(QPoint(left + 3 * 9 + 4, top + 5)),
        "read row 1: Outdoor_Temp (Analog Input)\nPosition: 0  Length: 4\n\n"
        "read row 2: Outdoor_Humidity (Analog Input)\nPosition: 2  Length: 4");
    // Below the block: the first downlink's lane.
    EXPECT_EQ(view->toolTipAt(QPoint(left + 4, top + 24 + 6)),
        "downlink row 1: Outdoor, air and heating readings\nStart Byte: 0  Num Byte: 32");
}

// The window shows and saves what a drawing without widgets draws, in the
// font the window hands down to the map.
TEST(DataMapWindow, ShowsAndSavesWhatTheDrawingDraws)
{
    TestApp app;
    openExampleWithOverlap(app);
    TFDataMap* map = app.windows->dataMap();
    QFont italic = map->font();
    italic.setItalic(true);
    map->setFont(italic);
    map->FormShow();

    DataMapDrawing drawing(app.state.Lang_Table);
    drawing.setReview(DataReview::review(BankImage::Documents { app.state.parGenPath(),
                          app.state.loRaWANAccessPath(), app.state.bacnetSlavePath() }),
        app.state.Project_Name);
    EXPECT_FALSE(drawing.picture() == map->Map->picture()); // the application's upright font
    drawing.setFont(italic);
    const QImage picture = drawing.picture();
    EXPECT_EQ(picture.size(), map->Map->size());
    EXPECT_TRUE(map->Map->picture() == picture);
    EXPECT_TRUE(map->Map->grab().toImage().convertToFormat(picture.format()) == picture);
}

TEST(DataMapWindow, SavesThePictureAndWritesNothingElse)
{
    TestApp app;
    openExampleWithOverlap(app);
    TFDataMap* map = app.windows->dataMap();
    map->FormShow();
    const QStringList before = filesBelow(app.state.Project_Path);
    const QString picture = QDir(app.dir.path()).filePath(QStringLiteral("map"));
    app.dialogs.fileNames = { picture };
    map->Btn_Save_Picture->click();
    EXPECT_TRUE(app.dialogs.errors().isEmpty());
    const QImage saved(picture + QStringLiteral(".png"));
    EXPECT_EQ(saved.size(), map->Map->sizeHint());
    EXPECT_EQ(filesBelow(app.state.Project_Path), before);

    // A folder that does not exist: the reason, and no file.
    const QString nowhere = QDir(app.dir.path()).filePath(QStringLiteral("missing/map.png"));
    app.dialogs.fileNames = { nowhere };
    map->Btn_Save_Picture->click();
    ASSERT_EQ(app.dialogs.errors().size(), 1);
    EXPECT_TRUE(app.dialogs.errors().first().startsWith("The picture could not be saved: "));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST(DataMapWindow, FollowsTheLanguage)
{
    TestApp app;
    openExampleWithOverlap(app);
    TFDataMap* map = app.windows->dataMap();
    map->FormShow();
    app.state.Lang_Table.set(2532, QStringLiteral("Datenkarte"));
    app.state.Lang_Table.set(2540, QStringLiteral("Objekte teilen Bytes: "));
    app.state.Lang_Table.set(2546, QStringLiteral("Lesetabelle Zeile "));
    app.windows->main()->Change_Language();
    EXPECT_EQ(map->windowTitle(), "Datenkarte");
    EXPECT_EQ(map->LB_Findings->item(0)->text(),
        "Objekte teilen Bytes: Lesetabelle Zeile 1, Lesetabelle Zeile 2 (0-5)");
}

// On a narrow screen the map scrolls both ways to the blocks of the finding
// chosen: to the right end of a row and back to its start.
TEST(DataMapWindow, SelectedFindingIsScrolledIntoViewBothWays)
{
    TestApp app;
    openExampleWithOverlap(app, true);
    TFDataMap* map = app.windows->dataMap();
    map->show();
    map->resize(760, 420);
    QCoreApplication::processEvents();
    QWidget* view = map->Map_Scroll->viewport();
    ASSERT_LT(view->width(), map->Map->width());
    ASSERT_LT(view->height(), map->Map->height());
    const struct {
        const char* finding;
        bool right;
    } steps[] = {
        { "Objects share bytes: write row 12, write row 13 (90-97)", true },
        { "Objects share bytes: read row 1, read row 2 (0-5)", false },
        { "Objects share bytes: write row 12, write row 13 (90-97)", true },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.finding);
        const QList<QListWidgetItem*> items = map->LB_Findings->findItems(step.finding, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        map->LB_Findings->setCurrentItem(items.first());
        const QRect block = map->Map->highlightRect();
        ASSERT_FALSE(block.isNull());
        EXPECT_EQ(block.left() > view->width(), step.right);
        const QRect shown(map->Map->mapTo(view, block.topLeft()), block.size());
        EXPECT_TRUE(view->rect().contains(shown)) << shown.x() << "," << shown.y();
    }
    map->hide();
}

TEST(DataMapWindow, SavedPictureLeavesOutTheSelection)
{
    TestApp app;
    openExampleWithOverlap(app);
    TFDataMap* map = app.windows->dataMap();
    map->show();
    map->LB_Findings->setCurrentRow(0);
    const QColor outline(0xe6, 0x00, 0x7e);
    EXPECT_GT(pixelsOf(map->Map->grab().toImage(), outline), 0); // the window shows it
    const QString picture = QDir(app.dir.path()).filePath(QStringLiteral("map.png"));
    app.dialogs.fileNames = { picture };
    map->Btn_Save_Picture->click();
    const QImage saved(picture);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(pixelsOf(saved, outline), 0);
    map->hide();
}
