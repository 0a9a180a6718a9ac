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

class QLayout;
class QVBoxLayout;
// Lays out window as the header strip across the top, edge to edge, with body
// below it taking the given stretch; returns the window's layout.
QVBoxLayout* stackUnderHeader(QWidget* window, HeaderStrip* header, QLayout* body, int stretch);
