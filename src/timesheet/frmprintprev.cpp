#include "frmprintprev.h"

#include "htmlviewer.h"
#include "htmlviewerloader.h"

#include "shell/editcommands.h"
#include "ui/anchorlayout.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

namespace {
QPointer<frmPrintPrev> openWindow;

constexpr QSize designSize(730, 450);
constexpr QRect viewerRect(0, 46, 730, 404);
} // namespace

frmPrintPrev *frmPrintPrev::instance(QWidget *parent)
{
    if (!openWindow)
        openWindow = new frmPrintPrev(parent);
    return openWindow;
}

frmPrintPrev::frmPrintPrev(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("frmPrintPrev"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Print preview"));
    // Fine enough for print, small enough that a page image stays a few dozen megabytes.
    m_printer->setResolution(300);

    auto *layout = new AnchorLayout(this, designSize);
    m_viewer = htmlViewerLoader::create(this, &m_viewerError);
    if (m_viewer) {
        wbPrintpage = m_viewer->widget();
        wbPrintpage->setObjectName(QStringLiteral("wbPrintpage"));
        layout->add(wbPrintpage, viewerRect, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
        m_viewer->setLoadedHandler([this](bool ok) {
            if (ok)
                wbPrintpage_DocumentComplete();
        });

        // The viewer serves the Edit commands itself while it has the focus.
        editCommands::serve(wbPrintpage,
                            {{QStringLiteral("EditCopy"), [this] { m_viewer->edit(HtmlViewer::Edit::Copy); }},
                             {QStringLiteral("EditSelectAll"),
                              [this] { m_viewer->edit(HtmlViewer::Edit::SelectAll); }}});
    }

    btnPrint = ui::named(new QPushButton(tr("Print now"), this), "btnPrint");
    btnPrint->setDefault(true);
    btnCancel = ui::named(new QPushButton(tr("Cancel"), this), "btnCancel");
    btnCancel->setAutoDefault(false);
    btnPageSetup = ui::named(new QPushButton(tr("Printer setup..."), this), "btnPageSetup");
    btnPageSetup->setAutoDefault(false);
    layout->add(btnPrint, {20, 14, 80, 20});
    layout->add(btnCancel, {630, 14, 80, 20}, Qt::RightEdge | Qt::TopEdge);
    layout->add(btnPageSetup, {112, 14, 135, 20});
    enablePrinting(false);

    if (wbPrintpage)
        setTabOrder(wbPrintpage, btnPrint);
    setTabOrder(btnPrint, btnCancel);
    setTabOrder(btnCancel, btnPageSetup);

    connect(btnPrint, &QPushButton::clicked, this, &frmPrintPrev::btnPrint_Action);
    connect(btnCancel, &QPushButton::clicked, this, &frmPrintPrev::btnCancel_Action);
    connect(btnPageSetup, &QPushButton::clicked, this, &frmPrintPrev::btnPageSetup_Action);
    // The viewer keeps the keys it gets, so Escape must be caught before it reaches them.
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &frmPrintPrev::btnCancel_Action);

    setMinimumSize(designSize);
    resize(designSize);
}

frmPrintPrev::~frmPrintPrev()
{
    // The viewer may still refer to the printer, which goes before the children do.
    delete wbPrintpage;
}

void frmPrintPrev::startPrint(const QString &url)
{
    if (!m_viewer) {
        ui::messageDialog(parentWidget(), QMessageBox::Warning,
                          tr("The print preview cannot be shown."), m_viewerError, {tr("OK")});
        deleteLater();
        return;
    }
    m_viewer->load(QUrl(url));
    exec();
}

void frmPrintPrev::wbPrintpage_DocumentComplete()
{
    if (!m_printing)
        enablePrinting(true);
    // The viewer serves the Edit commands, so it takes the focus once there is a document.
    wbPrintpage->setFocus();
}

void frmPrintPrev::btnPrint_Action()
{
    print(true);
}

void frmPrintPrev::btnPageSetup_Action()
{
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() == QDialog::Accepted)
        print(false);
}

void frmPrintPrev::btnCancel_Action()
{
    reject();
}

void frmPrintPrev::print(bool closeWhenDone)
{
    m_printing = true;
    enablePrinting(false);
    QPointer<frmPrintPrev> self(this);
    m_viewer->print(m_printer.get(), [self, closeWhenDone](bool ok) {
        if (self)
            self->printed(ok, closeWhenDone);
    });
}

void frmPrintPrev::printed(bool ok, bool closeWhenDone)
{
    m_printing = false;
    if (!ok) {
        ui::messageDialog(this, QMessageBox::Warning, tr("The time sheet was not printed."),
                          tr("The printer could not be used. Choose a printer with \"Printer setup...\"."),
                          {tr("OK")});
    }
    if (ok && closeWhenDone) {
        accept();
        return;
    }
    if (m_closeWhenPrinted) {
        QDialog::reject();
        return;
    }
    enablePrinting(true);
}

void frmPrintPrev::enablePrinting(bool enabled)
{
    btnPrint->setEnabled(enabled);
    btnPageSetup->setEnabled(enabled);
}

void frmPrintPrev::reject()
{
    // The viewer is still drawing onto the printer: close once it is done.
    if (m_printing) {
        m_closeWhenPrinted = true;
        return;
    }
    QDialog::reject();
}

void frmPrintPrev::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0xA7, 0xA7, 0xA7));
    const int y = (wbPrintpage ? wbPrintpage->y() : viewerRect.top()) - 1;
    painter.drawLine(0, y, width(), y);
}
