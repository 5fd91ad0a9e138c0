#pragma once

#include "clockitem.h"
#include "entryform.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QVector>

class DbConnection;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The entry editor: times of day, break, comment and projects of one entry. It takes values
// and hands back a clockItem; the caller writes it.
class changeDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the one editor modally within `parent` and returns what it was closed with. While
    // an editor is already open, that one comes to the front and a cancelled item returns at
    // once. The connection supplies the project list.
    static clockItem Create(DbConnection &db, const QString &message, const QString &sqlDateIn,
                            const QString &sqlDateOut, int pause, const QString &comment,
                            const QString &projects, bool timesEditable, QWidget *parent);
    // For closing a forgotten entry: only the clock-out can be changed, its day as well as its
    // time, and it must lie between the clock-in and `latest`.
    static clockItem CreateForClockOut(DbConnection &db, const QString &message, const QString &sqlDateIn,
                                       const QString &sqlDateOut, int pause, const QDateTime &latest,
                                       QWidget *parent);
    // The open editor, if any.
    static changeDialog *instance();

    explicit changeDialog(QWidget *parent = nullptr);

    // Fills the fields as Create does before showing the editor.
    void setValues(const QString &message, const QString &sqlDateIn, const QString &sqlDateOut,
                   int pause, const QString &comment,
                   const QVector<entryForm::ProjectChoice> &projects, bool timesEditable);
    // Turns the editor into the one for a clock-out set afterwards, as CreateForClockOut shows it.
    void setClockOutAfterwards(const QDateTime &latest);
    // The item set by OK or Cancel; cancelled until OK succeeds.
    const clockItem &item() const { return currentClock; }

    QLabel *lblMessage;
    QLabel *lblIn;
    QComboBox *cboIn;
    QLabel *lblOut;
    QComboBox *cboOut;
    QDateEdit *dateOut; // the clock-out's day, shown only for a clock-out set afterwards
    QLabel *lblProjects;
    QPlainTextEdit *txtInput;
    QTreeWidget *chlProjects;
    QLabel *lblPause;
    QComboBox *cboBreak;
    QPushButton *btnCancel;
    QPushButton *btnOK;

public slots:
    void btnOK_Action();
    void btnCancel_Action();
    // Escape and the window's close button end up here too: they count as Cancel.
    void reject() override;

private:
    static clockItem open(DbConnection &db, const QString &message, const QString &sqlDateIn,
                          const QString &sqlDateOut, int pause, const QString &comment,
                          const QString &projects, bool timesEditable, const QDateTime &latest, QWidget *parent);
    // Refuses, with a message, a clock-out set afterwards outside its shift.
    bool clockOutWithinShift(const clockItem &item);

    QString sqlDateIn;
    QString sqlDateOut;
    QDateTime latest; // valid only for a clock-out set afterwards
    clockItem currentClock;

    static QPointer<changeDialog> s_instance;
};
