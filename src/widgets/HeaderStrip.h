#pragma once
#include <QWidget>

class QLabel;

// The title strip every dialog shows: the software code, large, and a subtitle.
class HeaderStrip : public QWidget {
public:
    explicit HeaderStrip(QWidget* parent = nullptr);
    QLabel* L_SW_Code;
    QLabel* L_SW_Desc;
};
