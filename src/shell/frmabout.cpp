/*
 * Shows the About window: showAbout reuses the window held in a static guarded pointer, or makes
 * one that deletes itself on close. The window is fixed-size, its controls placed by absolute
 * rectangles, its text built from the database's version. The link label has no click signal of
 * its own. The event filter turns its left press red and, on release, opens the web page and turns
 * it blue again, with m_linkPressed tying the release to a press on the link.
 */
#include "frmabout.h"

#include "frmabouttext.h"
#include "menubars.h"
#include "menurouter.h"
#include "urlopener.h"

#include "config.h"
#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "ui/anchorlayout.h"
#include "ui/images.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace {
// The pointer is cleared when the window is deleted on close, so the next showAbout builds a fresh
// one.
QPointer<frmAbout> &theWindow()
{
    static QPointer<frmAbout> window;
    return window;
}
} // namespace

frmAbout *frmAbout::showAbout(DbConnection &db)
{
    QPointer<frmAbout> &window = theWindow();
    if (!window) {
        window = new frmAbout(db);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Null while no About window is open.
frmAbout *frmAbout::instance()
{
    return theWindow();
}

frmAbout::frmAbout(DbConnection &db)
{
    setWindowTitle(tr("About Quorvel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *central = new QWidget(this);
    auto *layout = new AnchorLayout(central, QSize(454, 314));

    // Wider than the window, so only its top and bottom lines show across it.
    whiteField = ui::named(new QFrame(central), "whiteField");
    whiteField->setStyleSheet(QStringLiteral("#whiteField { background: #FFFFFF; border: 1px solid #6C6C6C; }"));

    lblAboutText = ui::named(new QLabel(central), "lblAboutText");
    lblAboutText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAboutText->setTextFormat(Qt::PlainText);
    // For a server database the name is appended; a local database shows only the version.
    QString version = cmnFunc::getDbVersion(db);
    // The line has room for the database's name; the whole address is in the start window's title.
    if (db.isServer())
        version += tr(" (PostgreSQL: %1)").arg(db.server().database);
    lblAboutText->setText(aboutText::text(aboutText::ofThisBuild(version)));

    Canvas1 = ui::named(new QLabel(central), "Canvas1");
    Canvas1->setPixmap(images::get(QStringLiteral("128.png")));

    lblLink = ui::named(new QLabel(QString::fromUtf8(buildConfig::webText), central), "lblLink");
    lblLink->setTextFormat(Qt::PlainText);
    QFont linkFont = lblLink->font();
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    lblLink->setCursor(Qt::PointingHandCursor);
    // Blue is the link's resting colour; red marks it pressed.
    setLinkColour(QColor(0x00, 0x00, 0xFF));
    // The window filters the label's mouse events to make it act as a link.
    lblLink->installEventFilter(this);

    lblQuorvel = ui::named(new QLabel(tr("Quorvel"), central), "lblQuorvel");
    QFont titleFont = lblQuorvel->font();
    titleFont.setPixelSize(30);
    lblQuorvel->setFont(titleFont);
    lblSubheader = ui::named(new QLabel(aboutText::subheader(), central), "lblSubheader");

    btnClose = ui::named(new QPushButton(tr("Close"), central), "btnClose");
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &frmAbout::btnClose_Action);
    // Return and Escape both press Close.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, btnClose, &QPushButton::click);
    }

    // Layouts keep their items inside the container; the band must reach past both sides.
    whiteField->setGeometry(-33, 70, 520, 192);
    layout->add(lblAboutText, {20, 84, 414, 158});
    layout->add(Canvas1, {306, 84, 128, 128});
    layout->add(lblLink, {20, 232, 220, 20});
    layout->add(lblQuorvel, {20, 14, 414, 34});
    layout->add(lblSubheader, {20, 46, 414, 20});
    layout->add(btnClose, {354, 283, 80, 20});
    setCentralWidget(central);

    QMenuBar *bar = MainMenuBar(this);
    setMenuBar(bar);
    AddMenuHandlers(bar, {{QStringLiteral("CloseMenuItem"), [this] { close(); }}});

    adjustSize();
    // The window is fixed at its natural size, matching the absolute placement of its controls.
    setFixedSize(sizeHint());
    // Centred on the primary screen's free area; without a screen it stays where it opened.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmAbout::btnClose_Action()
{
    close();
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == lblLink && (press || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (press) {
            lblLink_MouseDown();
            // The press is consumed so the label does nothing else with it.
            return true;
        }
        // The label keeps the mouse from the press on, so the release counts wherever it is.
        if (m_linkPressed) {
            lblLink_MouseUp();
            return true;
        }
    }
    // Other buttons, events and objects go to the default handling.
    return QMainWindow::eventFilter(watched, event);
}

void frmAbout::lblLink_MouseDown()
{
    m_linkPressed = true;
    setLinkColour(QColor(0xFF, 0x00, 0x00));
}

void frmAbout::lblLink_MouseUp()
{
    // The pressed state and colour are reset before the page is opened, so a failure message
    // leaves the link looking normal.
    m_linkPressed = false;
    setLinkColour(QColor(0x00, 0x00, 0xFF));
    const QUrl page(QString::fromUtf8(buildConfig::webUrl));
    // When no browser takes the page, the message gives the address to type in by hand.
    if (!urlOpener::open(page)) {
        cmnFunc::simpleMsg(tr("The web page could not be opened."),
                           tr("Please visit %1 in your web browser.").arg(page.toString()),
                           tr("OK"), this);
    }
}

void frmAbout::setLinkColour(const QColor &colour)
{
    // A label draws its text in the WindowText colour, so changing that recolours the link.
    QPalette palette = lblLink->palette();
    palette.setColor(QPalette::WindowText, colour);
    lblLink->setPalette(palette);
}
