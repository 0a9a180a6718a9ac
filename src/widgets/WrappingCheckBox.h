#pragma once
#include <QCheckBox>

// A check box whose caption wraps onto further lines when the row is too
// narrow for it, so a long caption in a fixed-width window is never cut.
// With room enough it looks and sizes like a plain check box.
class WrappingCheckBox : public QCheckBox {
public:
    explicit WrappingCheckBox(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool wraps() const;
    int captionLeft() const;
    QStyleOptionButton indicatorOption() const;
};
