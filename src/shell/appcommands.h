#pragma once

class DbConnection;
class QMenuBar;
class QWidget;

// The commands the start window and the time registration windows offer alike
// (Preferences, About, Quick Start, Check for updates), registered on a window's menu bar.
void addApplicationCommands(QMenuBar *bar, QWidget *window, DbConnection &db);
