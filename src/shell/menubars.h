#pragma once

class QMenuBar;
class QWidget;

// The two menu bars. Every item is a QAction named after its item; commands reach the
// window through AddMenuHandlers (menurouter.h).
QMenuBar *MainMenuBar(QWidget *parent = nullptr);
QMenuBar *timestampMenuBar(QWidget *parent = nullptr);
