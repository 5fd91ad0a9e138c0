#pragma once

#include <QDialog>

#include <memory>

class HtmlViewer;
class QLabel;
class QPrinter;
class QPushButton;
class QStackedLayout;

// The print preview: shows a time sheet file and prints it, with or without the print dialog.
class frmPrintPrev : public QDialog {
    Q_OBJECT
public:
    // The one preview window, made when none is open.
    static frmPrintPrev *instance(QWidget *parent = nullptr);
    ~frmPrintPrev() override;

    // Loads the document and shows the window modally; returns once the window has closed.
    void startPrint(const QString &url);

    // The printer "Print now" prints on; "Printer setup..." changes its settings.
    QPrinter *printer() const { return m_printer.get(); }

    // The viewer's place; the viewer itself comes once the window has first been drawn, so
    // the window shows at once.
    QWidget *wbPrintpage;
    // Says that the sheet is on its way, in the viewer's place until the viewer is there.
    QLabel *lblLoading;
    bool hasViewer() const { return m_viewer != nullptr; }
    QPushButton *btnPrint;
    QPushButton *btnCancel;
    QPushButton *btnPageSetup;

    void wbPrintpage_DocumentComplete();
    void btnPrint_Action();
    void btnPageSetup_Action();
    void btnCancel_Action();

protected:
    void paintEvent(QPaintEvent *event) override;
    void reject() override;

private:
    explicit frmPrintPrev(QWidget *parent);
    void createViewer();
    void load();
    void print(bool closeWhenDone);
    void printed(bool ok, bool closeWhenDone);
    void enablePrinting(bool enabled);

    QStackedLayout *m_place;
    HtmlViewer *m_viewer = nullptr;
    bool m_viewerRequested = false;
    QString m_url;
    std::unique_ptr<QPrinter> m_printer;
    bool m_printing = false;
    bool m_closeWhenPrinted = false;
};
