#pragma once

class QLabel;
class QMenuBar;
class QWidget;

// What the start window shows in its list's place while the data file holds no employees:
// how to begin, with the menu path as this menu bar shows it.
QLabel *makeEmptyListHint(QMenuBar *bar, QWidget *parent);
