#pragma once

#include <QMessageBox>
#include <QString>

class DbConnection;
struct DbError;
class QWidget;

namespace cmnFunc {
// The message dialog with one button, modal within the parent window.
void simpleMsg(const QString &message, const QString &explanation, const QString &caption,
               QWidget *parent);
}

namespace ui {
// "Database Error: " and SQLite's code, the one text every failed statement is reported with.
QString dbErrorText(int code);
// That text in the message dialog with OK, within the parent window, with the cause in words
// where the code names one (a busy, damaged or full disk file, for instance), and a server's
// own reason.
void dbErrorMsg(int code, QWidget *parent);
void dbErrorMsg(const DbError &error, QWidget *parent);
// dbErrorText followed by the cause in words, for explanations under a message of their own.
QString dbErrorDetail(int code);
QString dbErrorDetail(const DbError &error);
// Whether the store can be used now. A server that cannot be reached is reported within the
// parent window; a data file refused at start stays silent, as everything does then.
bool storeReady(DbConnection &db, QWidget *parent);
// The application-modal alert with a text and OK.
void messageBox(const QString &text);
// A message dialog within the parent window; returns the caption of the button pressed.
QString messageDialog(QWidget *parent, QMessageBox::Icon icon, const QString &message,
                      const QString &explanation, const QStringList &captions);
}
