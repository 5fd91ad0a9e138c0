#include "frmprintprev.h"

#include "htmlviewer.h"
#include "htmlviewerloader.h"
#include "pagesetup.h"

#include "shell/editcommands.h"
#include "ui/anchorlayout.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QLabel>
#include <QPageRanges>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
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
    timesheet::preparePrinter(*m_printer);

    // The viewer's engine takes a moment to load, so its place is made at once and the
    // viewer goes into it once the window shows; the place says so meanwhile.
    auto *layout = new AnchorLayout(this, designSize);
    wbPrintpage = ui::named(new QWidget(this), "wbPrintpage");
    layout->add(wbPrintpage, viewerRect, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    m_place = new QStackedLayout(wbPrintpage);
    m_place->setStackingMode(QStackedLayout::StackAll);
    setCursor(Qt::BusyCursor);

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
    // Made after the buttons, so the place stays first in the keyboard order.
    lblLoading = ui::named(new QLabel(tr("Loading the time sheet..."), wbPrintpage), "lblLoading");
    lblLoading->setAlignment(Qt::AlignCenter);
    lblLoading->setAutoFillBackground(true);
    m_place->addWidget(lblLoading);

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
    htmlViewerLoader::prepareWindow(this);
}

frmPrintPrev::~frmPrintPrev()
{
    // The viewer may still refer to the printer, which goes before the children do.
    delete wbPrintpage;
}

void frmPrintPrev::startPrint(const QString &url)
{
    m_url = url;
    if (m_viewer)
        load();
    exec();
}

void frmPrintPrev::createViewer()
{
    if (m_viewer || !isVisible())
        return;
    QString error;
    m_viewer = htmlViewerLoader::create(this, &error);
    if (!m_viewer) {
        unsetCursor();
        lblLoading->setText(tr("The print preview cannot be shown."));
        ui::messageDialog(this, QMessageBox::Warning, tr("The print preview cannot be shown."), error,
                          {tr("OK")});
        reject();
        return;
    }
    QWidget *view = m_viewer->widget();
    m_place->addWidget(view);
    // Focus given to the place goes to the page, which serves the keys and the Edit commands.
    wbPrintpage->setFocusProxy(view);
    // The page shows from the start: the engine draws only a page that can be seen, and one
    // under a cover would not be drawn before it is complete. It is blank for a moment only.
    lblLoading->hide();
    m_place->setCurrentWidget(view);
    // The viewer serves the keys and the Edit commands, so it takes the focus.
    wbPrintpage->setFocus();
    m_viewer->setLoadedHandler([this](bool ok) {
        if (ok)
            wbPrintpage_DocumentComplete();
    });
    // The viewer serves the Edit commands itself while it has the focus.
    editCommands::serve(view,
                        {{QStringLiteral("EditCopy"), [this] { m_viewer->edit(HtmlViewer::Edit::Copy); }},
                         {QStringLiteral("EditSelectAll"), [this] { m_viewer->edit(HtmlViewer::Edit::SelectAll); }}});
    if (!m_url.isEmpty())
        load();
}

void frmPrintPrev::load()
{
    // The place names the document it shows.
    wbPrintpage->setProperty("url", QUrl(m_url));
    m_viewer->load(QUrl(m_url));
}

void frmPrintPrev::wbPrintpage_DocumentComplete()
{
    unsetCursor();
    if (!m_printing)
        enablePrinting(true);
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
    auto done = [self, closeWhenDone](bool ok) {
        if (self)
            self->printed(ok, closeWhenDone);
    };
    // A PDF file gets the engine's own PDF, whose text stays text; a printer gets page images.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        m_viewer->printToPdf(m_printer->outputFileName(), m_printer->pageLayout(), m_printer->pageRanges(),
                             std::move(done));
    else
        m_viewer->print(m_printer.get(), std::move(done));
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
    // Loading the engine blocks for a moment: only once the window has been drawn.
    if (!m_viewerRequested) {
        m_viewerRequested = true;
        QMetaObject::invokeMethod(this, &frmPrintPrev::createViewer, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.setPen(QColor(0xA7, 0xA7, 0xA7));
    const int y = wbPrintpage->y() - 1;
    painter.drawLine(0, y, width(), y);
}
