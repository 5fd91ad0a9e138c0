#pragma once

class DbConnection;
class QWidget;

namespace ui {
// Makes a copy of the data file before a change that removes or rewrites data. When no copy
// can be made it says why, within the parent window (application-modal without one), and
// returns false: the change must then not run.
bool backUpFirst(DbConnection &db, QWidget *parent);
}
