/*
 * Shows the About dialog: a logo painted at run time, the program name, description, version,
 * software and document codes taken from Identity, and the host name styled as a link. The
 * constructor builds the labels and layouts, fills them through FormShow and then fixes the window
 * at its size hint; showEvent fills them again on each opening. Clicks on the logo or the host
 * name are caught by the dialog's own event filter and open the maker's home page through the URL
 * service.
 */
#include "app/UAbout.h"

#include "app/MakerSite.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "state/Identity.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// Every length is a fraction of size, so the same figure scales to any square; at 112 pixels the
// corner radius is 0.18 × 112 ≈ 20 pixels.
QPixmap cadrixLogo(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // Rounded tile in the colour of the header strips.
    QLinearGradient tile(0, 0, 0, s);
    tile.setColorAt(0, QColor(0x2e, 0x75, 0xb6));
    tile.setColorAt(1, QColor(0x1f, 0x4e, 0x79));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);

    // A "C" open to the right ...
    const QRectF ring(s * 0.17, s * 0.17, s * 0.56, s * 0.56);
    QPen pen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: starting at 50° and sweeping 260°
    // counter-clockwise ends at 310°, leaving a 100° gap centred on 0°, the right side.
    p.drawArc(ring, 50 * 16, 260 * 16);

    // ... and in its opening a node sending radio waves.
    const QPointF node(s * 0.56, s * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd7, 0x5e));
    p.drawEllipse(node, s * 0.055, s * 0.055);
    QPen wave(QColor(0xff, 0xd7, 0x5e), s * 0.04, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    for (int i = 1; i <= 3; ++i) {
        // Three concentric arcs, each 80° wide and centred on 0°; for size 112 their radii are
        // about 16.2, 25.8 and 35.3 pixels.
        const qreal r = s * (0.06 + 0.085 * i);
        p.drawArc(QRectF(node.x() - r, node.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
    return pixmap;
}

TFAbout::TFAbout(AppState&, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("TFAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Each label gets the same object name as the member it is assigned to.
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    I_Logo = label("I_Logo");
    I_Logo->setPixmap(cadrixLogo(112));
    L_Software = label("L_Software");
    QFont title = L_Software->font();
    title.setPointSizeF(title.pointSizeF() * 1.8);
    title.setBold(true);
    L_Software->setFont(title);
    L_SW_Desc = label("L_SW_Desc");
    QFont desc = L_SW_Desc->font();
    desc.setPointSizeF(desc.pointSizeF() * 1.1);
    L_SW_Desc->setFont(desc);
    L_Version_Caption = label("L_Version_Caption");
    L_Version = label("L_Version");
    L_SW_Code_Caption = label("L_SW_Code_Caption");
    L_SW_Code = label("L_SW_Code");
    L_Doc_Code_Caption = label("L_Doc_Code_Caption");
    L_Doc_Code = label("L_Doc_Code");
    QFont value = L_Version->font();
    value.setBold(true);
    // Only the three values are bold; their captions keep the default font.
    for (QLabel* l : { L_Version, L_SW_Code, L_Doc_Code })
        l->setFont(value);
    L_Web = label("L_Web");
    QFont link = L_Web->font();
    link.setUnderline(true);
    L_Web->setFont(link);
    QPalette linkPalette = L_Web->palette();
    linkPalette.setColor(QPalette::WindowText, linkPalette.color(QPalette::Link));
    L_Web->setPalette(linkPalette);
    // Both labels get a hand cursor and send their events through eventFilter, which turns a
    // left-button release into Label4Click.
    for (QLabel* l : { I_Logo, L_Web }) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    Btn_OK = new QPushButton(QStringLiteral("OK"), this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setDefault(true);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);

    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(12);
    facts->setVerticalSpacing(4);
    facts->addWidget(L_Version_Caption, 0, 0);
    facts->addWidget(L_Version, 0, 1);
    facts->addWidget(L_SW_Code_Caption, 1, 0);
    facts->addWidget(L_SW_Code, 1, 1);
    facts->addWidget(L_Doc_Code_Caption, 2, 0);
    facts->addWidget(L_Doc_Code, 2, 1);
    facts->setColumnStretch(1, 1);

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(L_Software);
    text->addWidget(L_SW_Desc);
    text->addSpacing(10);
    text->addLayout(facts);
    text->addSpacing(10);
    text->addWidget(L_Web);
    text->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(22);
    top->addWidget(I_Logo, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 16);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // The texts are filled before setFixedSize, so the size hint measures the real captions; after
    // this the dialog cannot be resized.
    Set_Lang();
    FormShow();
    setFixedSize(sizeHint());
}

void TFAbout::Set_Lang() { setWindowTitle(QStringLiteral("About")); }

void TFAbout::showEvent(QShowEvent* event)
{
    // Fills the texts again before the base class shows the dialog, so every opening shows the
    // current identity values.
    FormShow();
    QDialog::showEvent(event);
}

void TFAbout::FormShow()
{
    L_Software->setText(QStringLiteral("Software Cadrix "));
    L_SW_Desc->setText(QString::fromLatin1(Identity::SW_Desc));
    L_Version_Caption->setText(QStringLiteral("Version :"));
    L_Version->setText(QString::fromLatin1(Identity::SW_Version));
    L_SW_Code_Caption->setText(QStringLiteral("Software Code : "));
    L_SW_Code->setText(QString::fromLatin1(Identity::SW_Code));
    L_Doc_Code_Caption->setText(QStringLiteral("Document Code :"));
    L_Doc_Code->setText(QString::fromLatin1(Identity::Doc_Code));
    L_Web->setText(QString::fromLatin1(Identity::Maker_Host));
}

bool TFAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the logo or the host label counts; returning true consumes it,
    // and every other event goes on to the base filter.
    if ((watched == I_Logo || watched == L_Web) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label4Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFAbout::Label4Click() { m_services.urls->open(QUrl(MakerSite::homePage())); }
