#pragma once

#include <QDate>
#include <QDialog>

#include <optional>

class QDateEdit;
class QPushButton;

// Asks for the month of a statement and whether to print it or save it as PDF.
class StatementDialog : public QDialog {
    Q_OBJECT
public:
    enum class Output { Print, Pdf };
    struct Choice {
        QDate month; // its first day
        Output output = Output::Print;
    };

    // title: whose statement it is, for the window's title.
    StatementDialog(const QString &title, const QDate &month, QWidget *parent = nullptr);

    // Shows the dialog modally; the choice unless cancelled.
    static std::optional<Choice> ask(const QString &title, const QDate &month, QWidget *parent);

    QDateEdit *dtMonth;
    QPushButton *btnPrint;
    QPushButton *btnSavePdf;
    QPushButton *btnCancel;

private:
    Output m_output = Output::Print;
};
