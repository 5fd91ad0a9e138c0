/*
 * Shows database errors and plain messages in one kind of message dialog. An error becomes a
 * headline with its code, plus an explanation joined from the server's reason and the code's cause
 * in words. messageDialog builds the box, modal within the parent or the whole application, and
 * returns the caption that was chosen.
 */
#include "messages.h"

#include "data/dbconnection.h"
#include "data/dbfault.h"

#include <QCoreApplication>
#include <QPushButton>

namespace cmnFunc {
void simpleMsg(const QString &message, const QString &explanation, const QString &caption,
               QWidget *parent)
{
    ui::messageDialog(parent, QMessageBox::NoIcon, message, explanation, {caption});
}
} // namespace cmnFunc

namespace ui {
namespace {
// A server's own reason (a trigger's refusal, say) says more than any code; the cause in words
// follows it. A commit whose answer was lost is neither: it may have been stored.
QString dbErrorExplanation(const DbError &error)
{
    // An unknown outcome replaces the whole explanation, including the code's cause and any server
    // reason.
    if (error.outcomeUnknown)
        return dbFault::unknownOutcome();
    const QString cause = dbFault::cause(error.code);
    const QString reason = error.server ? error.message.trimmed() : QString();
    // When either part is empty, the other is returned alone without a blank line; when both are
    // empty, the explanation is empty.
    if (reason.isEmpty() || cause.isEmpty())
        return reason + cause;
    return reason + QStringLiteral("\n\n") + cause;
}
} // namespace

QString dbErrorText(int code)
{
    return QCoreApplication::translate("ui", "Database Error: %1").arg(code);
}

void dbErrorMsg(int code, QWidget *parent)
{
    // A bare code is wrapped in a DbError, so both overloads share one path.
    dbErrorMsg(DbError{true, code, {}}, parent);
}

void dbErrorMsg(const DbError &error, QWidget *parent)
{
    // The number alone means nothing to most people; a known cause is said in words below it.
    cmnFunc::simpleMsg(dbErrorText(error.code), dbErrorExplanation(error),
                       QCoreApplication::translate("ui", "OK"), parent);
}

bool storeReady(DbConnection &db, QWidget *parent)
{
    if (db.openOrCreate())
        return true;
    // Only a server error that has been recorded is reported. A refused connection, or a file that
    // did not open, returns false without a message.
    if (db.isServer() && !db.isRefused() && db.error().isSet)
        dbErrorMsg(db.error(), parent);
    return false;
}

QString dbErrorDetail(int code)
{
    return dbErrorDetail(DbError{true, code, {}});
}

QString dbErrorDetail(const DbError &error)
{
    const QString explanation = dbErrorExplanation(error);
    // Example: code 5 with no known cause gives just "Database Error: 5"; otherwise a blank line
    // separates the headline from the explanation.
    return explanation.isEmpty() ? dbErrorText(error.code)
                                 : dbErrorText(error.code) + QStringLiteral("\n\n") + explanation;
}

void messageBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvel"), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString messageDialog(QWidget *parent, QMessageBox::Icon icon, const QString &message,
                      const QString &explanation, const QStringList &captions)
{
    QMessageBox box(parent);
    box.setIcon(icon);
    box.setWindowTitle(QStringLiteral("Quorvel"));
    box.setText(message);
    box.setInformativeText(explanation);
    // With a parent, the box blocks only that window; without one, it blocks the whole
    // application.
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    QList<QPushButton *> buttons;
    // The first caption accepts and every later one rejects.
    for (int i = 0; i < captions.size(); ++i)
        buttons << box.addButton(captions.at(i), i == 0 ? QMessageBox::AcceptRole
                                                        : QMessageBox::RejectRole);
    if (!buttons.isEmpty()) {
        box.setDefaultButton(buttons.first());
        // Escape presses the last button, so with a single caption both Enter and Escape choose
        // it.
        box.setEscapeButton(buttons.last());
    }
    box.exec();
    auto *clicked = qobject_cast<QPushButton *>(box.clickedButton());
    // When no push button is reported, the last caption is returned, as if Escape had been
    // pressed; with no captions, the result is an empty string.
    return clicked ? clicked->text() : (captions.isEmpty() ? QString() : captions.last());
}

} // namespace ui
