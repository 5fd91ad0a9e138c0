#pragma once

class DbConnection;
class QMenuBar;
class QWidget;

// The commands every window offers alike (Preferences, About, Quick Start, Check for
// updates), registered on a window's menu bar; an item stays disabled until its command
// exists.
void addApplicationCommands(QMenuBar *bar, QWidget *window, DbConnection &db);
