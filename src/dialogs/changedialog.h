#pragma once

#include "clockitem.h"
#include "entryform.h"

#include <QDialog>
#include <QPointer>
#include <QVector>

class DbConnection;
class QComboBox;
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
    // As Create with the times editable, for closing a forgotten entry: only the clock-out
    // time of day can be changed, the clock-in stays as given.
    static clockItem CreateForClockOut(DbConnection &db, const QString &message, const QString &sqlDateIn,
                                       const QString &sqlDateOut, int pause, QWidget *parent);
    // The open editor, if any.
    static changeDialog *instance();

    explicit changeDialog(QWidget *parent = nullptr);

    // Fills the fields as Create does before showing the editor.
    void setValues(const QString &message, const QString &sqlDateIn, const QString &sqlDateOut,
                   int pause, const QString &comment,
                   const QVector<entryForm::ProjectChoice> &projects, bool timesEditable);
    // The item set by OK or Cancel; cancelled until OK succeeds.
    const clockItem &item() const { return currentClock; }

    QLabel *lblMessage;
    QLabel *lblIn;
    QComboBox *cboIn;
    QLabel *lblOut;
    QComboBox *cboOut;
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
                          const QString &projects, bool timesEditable, bool clockInFixed, QWidget *parent);

    QString sqlDateIn;
    QString sqlDateOut;
    clockItem currentClock;

    static QPointer<changeDialog> s_instance;
};
