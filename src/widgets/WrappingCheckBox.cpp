#include "widgets/WrappingCheckBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {
constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

WrappingCheckBox::WrappingCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    // A plain check box never gets narrower than its caption and never
    // taller than one line; this one may do both.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::captionLeft() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).left();
}

// The box itself, drawn on a one-line strip at the top, without its caption.
QStyleOptionButton WrappingCheckBox::indicatorOption() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    option.rect.setHeight(QCheckBox::sizeHint().height());
    return option;
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    // Narrow enough for the longest word, so the row decides where to wrap.
    int widestWord = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fontMetrics().horizontalAdvance(word));
    return { captionLeft() + widestWord + 2, QCheckBox::sizeHint().height() };
}

int WrappingCheckBox::heightForWidth(int width) const
{
    const int oneLine = QCheckBox::sizeHint().height();
    const QRect caption = fontMetrics().boundingRect(
        QRect(0, 0, std::max(1, width - captionLeft()), 100000), CaptionFlags, text());
    return std::max(oneLine, caption.height() + oneLine - fontMetrics().height());
}

void WrappingCheckBox::paintEvent(QPaintEvent* event)
{
    // A caption that fits on one line is drawn by the check box itself.
    if (!wraps()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QStyleOptionButton box = indicatorOption();
    style()->drawControl(QStyle::CE_CheckBox, &box, &painter, this);

    const int top = (box.rect.height() - fontMetrics().height()) / 2;
    const QRect caption(captionLeft(), top, width() - captionLeft(), height() - top);
    style()->drawItemText(&painter, caption, CaptionFlags, palette(), isEnabled(), text(), foregroundRole());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(caption, CaptionFlags, text()).adjusted(-1, 0, 1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool WrappingCheckBox::wraps() const { return heightForWidth(width()) > QCheckBox::sizeHint().height(); }

// A wrapped caption ticks the box on every line it takes.
bool WrappingCheckBox::hitButton(const QPoint& pos) const
{
    return wraps() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}
