#pragma once

class DbConnection;
class QWidget;

namespace ui {
// A list read that stopped at a damaged page: from now on the file takes no writes, and the
// window says once, after it has been built, that it shows only what could be read.
void listReadDamaged(DbConnection &db, QWidget *window);
}
