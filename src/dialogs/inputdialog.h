#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for one line of text within a window; the caller waits for the answer.
class inputDialog : public QDialog {
    Q_OBJECT
public:
    // The typed text, or inputAnswer::operationCanceled when the user cancelled. Only one
    // prompt is open at a time: a second request raises the open one and counts as a cancel.
    static QString Create(const QString &question, const QString &defaultAnswer, bool masked,
                          QWidget *parent);
    // The open prompt, if any.
    static inputDialog *instance() { return s_instance; }

    QString givenInput;

    QLabel *lblMessage;
    QLineEdit *inputField;
    QPushButton *btnCancel;
    QPushButton *btnOK;

public slots:
    void btnOK_Action();
    void btnCancel_Action();
    // Escape and every other way of closing count as Cancel.
    void reject() override;

private:
    explicit inputDialog(QWidget *parent);

    static QPointer<inputDialog> s_instance;
};
