/*
 * Builds the monthly statements of a set of employees and sends them to the print preview or to
 * one PDF file. statementCommand asks StatementDialog for a month and an output, loads one
 * statement per employee, asks for the PDF path when needed, then writes all statements as one
 * HTML document to a fixed file in the data folder. The preview opens that file and exportPdf
 * converts it, so it must be written before either step, and each run overwrites it.
 */
#include "statementcommand.h"

#include "frmprintprev.h"
#include "monthstatement.h"
#include "pdfexport.h"
#include "statementdialog.h"
#include "timesheetcommand.h"

#include "app/quorvel.h"
#include "data/appclock.h"
#include "data/dbconnection.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QUrl>

namespace timesheet {
namespace {

// Uses the "timesheet" context, the same one the time sheet document translates under.
QString tr(const char *text)
{
    return QCoreApplication::translate("timesheet", text);
}

// The chooser used when the caller passes none; an empty path means the dialog was cancelled.
QString chooseStatementPdf(QWidget *window)
{
    return chooseFileToSave(window, tr("Choose where to save the statement."), tr("PDF file (*.pdf)"),
                            QStringLiteral("pdf"), tr("Statement.pdf"));
}

// Writes the document to the data folder for the viewer; the reason when that failed.
QString writeTemporary(const QString &path, const QString &html)
{
    // QSaveFile does not create folders, so the data folder is made first; mkpath also succeeds
    // when the folder already exists.
    if (!QDir().mkpath(Quorvel::dataFolder()))
        return tr("The data folder could not be made.");
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(html.toUtf8());
        if (file.commit())
            return {};
    }
    // Reached when open or commit failed; an empty return means success, which is why the caller
    // tests isEmpty.
    return file.errorString();
}

} // namespace

void statementCommand(QWidget *window, DbConnection &db, const QList<qint64> &employeeIds, const QString &title,
                      const std::function<QString(QWidget *)> &choosePdf)
{
    // Statements are usually signed once the month is over.
    const QDate today = appClock::now().date();
    // The dialog starts at the first day of the month before today; in January, addMonths(-1)
    // gives December of the year before.
    const auto choice = StatementDialog::ask(title, QDate(today.year(), today.month(), 1).addMonths(-1), window);
    if (!choice || !ui::storeReady(db, window))
        return;
    QList<monthStatement::Statement> statements;
    for (qint64 id : employeeIds) {
        // One employee whose statement cannot be loaded ends the command with the database error,
        // before any file is written.
        const auto statement = monthStatement::load(db, id, choice->month, today);
        if (!statement)
            return ui::dbErrorMsg(db.error(), window);
        statements << *statement;
    }
    QString pdfPath;
    if (choice->output == StatementDialog::Output::Pdf) {
        // The path is asked before the temporary file is written, so a cancelled dialog leaves the
        // file as it was.
        pdfPath = choosePdf ? choosePdf(window) : chooseStatementPdf(window);
        if (pdfPath.isEmpty())
            return;
    }
    const QString temporary = Quorvel::dataFolder() + QStringLiteral("/temp_statement.html");
    const QString failure = writeTemporary(temporary, monthStatement::html(statements));
    if (!failure.isEmpty()) {
        ui::messageDialog(window, QMessageBox::Warning, tr("The statement could not be prepared."),
                          tr("Writing \"%1\" failed: %2").arg(QDir::toNativeSeparators(temporary), failure),
                          {tr("OK")});
        return;
    }
    if (choice->output == StatementDialog::Output::Print) {
        frmPrintPrev::instance(window)->startPrint(QUrl::fromLocalFile(temporary).toString());
        return;
    }
    QString error;
    if (!exportPdf(temporary, pdfPath, &error))
        ui::messageDialog(window, QMessageBox::Warning, tr("An error occured!"), tr("Your file were not exported."),
                          {tr("OK")});
}

} // namespace timesheet
