#pragma once

class QPushButton;
class QWidget;

// A button of a dialog's button row, named for the tests. It never takes
// Enter as the default button, so Enter stays with the field or table that
// has the keys, and it is at least minimumWidth wide (0: as wide as its
// text), so a row of them keeps its look in every language.
QPushButton* makeButton(const char* name, QWidget* parent, int minimumWidth = 96);
