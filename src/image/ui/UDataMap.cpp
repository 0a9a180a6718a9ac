/*
 * DataMapView wraps a DataMapDrawing as a widget: it holds the outlined places, fixes its size to
 * the drawing's, paints through the drawing and asks it for tool tips. TFDataMap reviews the three
 * documents in FormShow, hands the result to the view and, through Set_Lang, rewords the findings
 * list. Choosing a finding outlines its places on the map and scrolls them into view. exec reads
 * before the window shows and refuses to open on read errors; m_readForExec keeps showEvent from
 * reading a second time for that opening. Save_Picture encodes the picture in memory and writes
 * the file in one step.
 */
#include "image/ui/UDataMap.h"

#include "core/FileWrite.h"
#include "image/DataMapTexts.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "state/AppState.h"
#include "texts/LangTable.h"

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>

DataMapView::DataMapView(const LangTable& texts, QWidget* parent)
    : QWidget(parent)
    , m_drawing(texts)
{
    setObjectName(QStringLiteral("Map"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The font known at construction; event() passes on the font the widget gets later from its
    // window.
    m_drawing.setFont(font());
}

void DataMapView::setReview(const DataReview::Result& review, const QString& configurationName)
{
    m_drawing.setReview(review, configurationName);
    // The outlined places belong to the previous review's findings, so they are dropped with it.
    m_highlight.clear();
    // A fixed size equal to the whole drawing makes the scroll area scroll over the map instead of
    // shrinking it; the size does not depend on the font.
    setFixedSize(sizeHint());
    update();
}

void DataMapView::setHighlight(const QList<DataReview::Place>& places)
{
    m_highlight = places;
    update();
}

QRect DataMapView::highlightRect() const { return m_drawing.highlightRect(m_highlight); }
int DataMapView::highlightTop() const { return m_drawing.highlightTop(m_highlight); }
QImage DataMapView::picture() const { return m_drawing.picture(); }
QString DataMapView::toolTipAt(QPoint point) const { return m_drawing.toolTipAt(point); }
QSize DataMapView::sizeHint() const { return m_drawing.size(); }

void DataMapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_drawing.paint(p, m_highlight);
}

bool DataMapView::event(QEvent* event)
{
    // The widget's font reaches it late, from the window it is put in.
    if (event->type() == QEvent::FontChange)
        m_drawing.setFont(font());
    // The tip text follows the point under the mouse. An empty text hides a tip still shown from
    // another point, and returning true keeps QWidget's own tool tip handling out.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

TFDataMap::TFDataMap(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFDataMap"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMaximizeButtonHint);

    Map = new DataMapView(m_state.Lang_Table, this);
    Map_Scroll = new QScrollArea(this);
    Map_Scroll->setObjectName(QStringLiteral("Map_Scroll"));
    // The view's fixed size sets the scroll range.
    Map_Scroll->setWidget(Map);
    Map_Scroll->setBackgroundRole(QPalette::Base);

    L_Findings = new QLabel(this);
    L_Findings->setObjectName(QStringLiteral("L_Findings"));
    QFont bold = L_Findings->font();
    bold.setBold(true);
    L_Findings->setFont(bold);
    LB_Findings = new QListWidget(this);
    LB_Findings->setObjectName(QStringLiteral("LB_Findings"));
    LB_Findings->setWordWrap(true);
    LB_Findings->setMinimumWidth(340);
    LB_Findings->setAlternatingRowColors(true);
    // Each change of the current row, by mouse or keyboard, outlines that finding on the map.
    connect(LB_Findings, &QListWidget::currentRowChanged, this, &TFDataMap::findingSelected);

    Btn_Save_Picture = new QPushButton(this);
    Btn_Save_Picture->setObjectName(QStringLiteral("Btn_Save_Picture"));
    connect(Btn_Save_Picture, &QPushButton::clicked, this, &TFDataMap::Save_Picture);
    Btn_Close = new QPushButton(this);
    Btn_Close->setObjectName(QStringLiteral("Btn_Close"));
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(L_Findings);
    side->addWidget(LB_Findings, 1);
    side->addWidget(Btn_Save_Picture);
    side->addWidget(Btn_Close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Map_Scroll, 1);
    layout->addLayout(side);
    resize(1400, 860);
}

void TFDataMap::Set_Lang()
{
    setWindowTitle(m_state.text(DataMapText::Title));
    L_Findings->setText(m_state.text(DataMapText::Findings));
    Btn_Save_Picture->setText(m_state.text(DataMapText::SavePicture));
    Btn_Save_Picture->setToolTip(m_state.text(DataMapText::SavePictureHint));
    Btn_Close->setText(m_state.text(DataMapText::Close));
    // The findings are worded in the current language, so a language change refills the list.
    fillFindings();
    Map->update();
}

int TFDataMap::exec()
{
    FormShow();
    // A map of half a document would show gaps and overlaps that are not there.
    if (!m_review.errors.isEmpty()) {
        m_services.dialogs->error(parentWidget(), m_review.errors.join(QLatin1Char('\n')));
        return QDialog::Rejected;
    }
    // Tells showEvent that this opening has already been read.
    m_readForExec = true;
    return QDialog::exec();
}

void TFDataMap::showEvent(QShowEvent* event)
{
    // std::exchange also clears the flag, so a later opening by show() instead of exec() reads the
    // documents again.
    if (!std::exchange(m_readForExec, false))
        FormShow();
    QDialog::showEvent(event);
}

void TFDataMap::FormShow()
{
    m_review = DataReview::review(BankImage::Documents {
        m_state.parGenPath(), m_state.loRaWANAccessPath(), m_state.bacnetSlavePath() });
    Map->setReview(m_review, m_state.Project_Name);
    Set_Lang();
}

void TFDataMap::fillFindings()
{
    // The row is kept so a refill in another language keeps the selection. Blocking signals stops
    // clear() from firing findingSelected with an empty list.
    const int selected = LB_Findings->currentRow();
    const QSignalBlocker quiet(LB_Findings);
    LB_Findings->clear();
    for (const DataReview::Finding& f : m_review.findings)
        LB_Findings->addItem(f.wording(m_state.Lang_Table));
    if (m_review.findings.isEmpty()) {
        LB_Findings->addItem(m_state.text(DataMapText::NoFindings));
        // Enabled but not selectable, so the placeholder never becomes the current finding.
        LB_Findings->item(0)->setFlags(Qt::ItemIsEnabled);
    } else if (selected >= 0 && selected < LB_Findings->count()) {
        LB_Findings->setCurrentRow(selected);
    }
}

void TFDataMap::findingSelected()
{
    const int row = LB_Findings->currentRow();
    // Row -1 or a row past the findings gives an empty list, which removes the outline.
    Map->setHighlight(row >= 0 && row < m_review.findings.size() ? m_review.findings.at(row).places
                                                                 : QList<DataReview::Place>());
    // Both ways: on a narrow screen the right end of a grid row lies beyond
    // the window's edge. The far corner first, then the near one, so a block
    // larger than the view shows its start.
    if (const QRect block = Map->highlightRect(); !block.isNull()) {
        // Twice the drawing's edge keeps some surroundings of the block in view.
        const int margin = 2 * DataMapDrawing::Margin;
        Map_Scroll->ensureVisible(block.right(), block.bottom(), margin, margin);
        Map_Scroll->ensureVisible(block.left(), block.top(), margin, margin);
    }
}

void TFDataMap::Save_Picture()
{
    QString path = m_services.dialogs->saveFileName(this, m_state.text(DataMapText::SavePicture),
        QDir(m_state.Project_Path).filePath(m_state.Project_Name + QStringLiteral("_data_map.png")),
        m_state.text(DataMapText::PngFilter));
    if (path.isEmpty())
        return;
    // For example "map" becomes "map.png", while "MAP.PNG" stays as it is.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    // The PNG is encoded in memory first, so a failed encoding leaves any existing file untouched.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // A failed encoding reports "PNG" after the SaveFailed text; a failed write reports the reason
    // from FileWrite.
    if (!Map->picture().save(&buffer, "PNG"))
        error = QStringLiteral("PNG");
    else
        FileWrite::replaceWhole(path, png, &error);
    if (!error.isEmpty())
        m_services.dialogs->error(this, m_state.text(DataMapText::SaveFailed) + error);
}
