/*
 * Closes a window that has gone untouched for a set time, after a visible countdown. An
 * application-wide event filter restarts m_sinceInput on input aimed at the window or its dialogs,
 * and arms or disarms on the window's own show and hide. The single-shot m_idleTimer ends in
 * idleTimeout, which checks the real time since input, closes the window's popups and either waits
 * again while a dialog is open or starts the countdown. m_tick then counts m_left down in a banner
 * over the bottom of the central widget; input cancels it and rearms, and at zero the window is
 * closed unless a dialog has opened.
 */
#include "idleguard.h"

#include "ui/named.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

using std::chrono::milliseconds;

// Parented to the window, so the guard and its filter go when the window is destroyed.
IdleGuard::IdleGuard(QWidget *window, milliseconds idle) : QObject(window), m_window(window), m_idle(idle)
{
    setObjectName(QStringLiteral("idleGuard"));
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    m_bannerHost = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window;
    m_banner = ui::named(new QLabel(m_bannerHost), "lblIdleCountdown");
    m_banner->setWordWrap(true);
    m_banner->setMargin(6);
    m_banner->setAutoFillBackground(true);
    QPalette palette = m_banner->palette();
    palette.setColor(QPalette::Window, QColor(255, 236, 160));
    palette.setColor(QPalette::WindowText, Qt::black);
    m_banner->setPalette(palette);
    m_banner->hide();

    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &IdleGuard::idleTimeout);
    connect(&m_tick, &QTimer::timeout, this, &IdleGuard::tick);
    // Input reaches the window's children and dialogs first, so only the application sees it all.
    qApp->installEventFilter(this);
    // Does nothing for a window not yet visible; the window's Show event arms it later.
    arm();
}

void IdleGuard::setIdleTime(milliseconds idle)
{
    m_idle = idle;
    // Drops any running countdown and its banner before waiting again with the new time.
    disarm();
    arm();
}

void IdleGuard::setCountdown(int steps, milliseconds step)
{
    // A count below 1 becomes 1, so a countdown lasts at least one step.
    m_steps = std::max(1, steps);
    m_step = step;
    m_tick.setInterval(step);
}

void IdleGuard::arm()
{
    // A zero or negative idle time, a destroyed window or a hidden one leaves the guard waiting
    // for nothing.
    if (m_idle <= milliseconds::zero() || !m_window || !m_window->isVisible())
        return;
    m_sinceInput.restart();
    m_idleTimer.start(m_idle);
}

void IdleGuard::disarm()
{
    m_idleTimer.stop();
    m_tick.stop();
    if (m_banner)
        m_banner->hide();
}

bool IdleGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == m_window)
            arm();
        break;
    case QEvent::Hide:
        // Minimizing sends a spontaneous hide; a minimized window still closes.
        if (watched == m_window && !event->spontaneous())
            disarm();
        break;
    case QEvent::Resize:
        if (watched == m_bannerHost && m_banner && m_banner->isVisible())
            placeBanner();
        break;
    case QEvent::MouseMove: {
        // A pointer standing still can still produce moves (a widget appearing under it).
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (at != m_lastPointer && belongsToWindow(watched)) {
            m_lastPointer = at;
            noteInput();
        }
        break;
    }
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::InputMethod:
        if (belongsToWindow(watched))
            noteInput();
        break;
    default:
        break;
    }
    // Never consumes an event; the guard only watches.
    return false;
}

bool IdleGuard::belongsToWindow(QObject *target) const
{
    if (!m_window)
        return false;
    if (target->isWidgetType()) {
        for (auto *w = static_cast<QWidget *>(target); w; w = w->parentWidget()) {
            if (w == m_window)
                return true;
        }
        return false;
    }
    const QWindow *own = m_window->windowHandle();
    if (!own)
        return false;
    // Native windows are followed through their transient parent first, else their parent, up to
    // the window's own handle.
    for (auto *w = qobject_cast<QWindow *>(target); w; w = w->transientParent() ? w->transientParent() : w->parent()) {
        if (w == own)
            return true;
    }
    return false;
}

void IdleGuard::noteInput()
{
    // Only the elapsed time restarts while waiting; idleTimeout measures it, so the idle timer is
    // not restarted on each input.
    m_sinceInput.restart();
    if (isCountingDown()) {
        cancelCountdown();
        arm();
    }
}

void IdleGuard::idleTimeout()
{
    const milliseconds untouched(m_sinceInput.elapsed());
    // Input came during the wait, so only the rest is waited out. Example: idle time 5 minutes,
    // last input 2 minutes ago, so it waits 3 more.
    if (untouched < m_idle) {
        m_idleTimer.start(m_idle - untouched);
        return;
    }
    // An open menu runs a loop of its own; closing it now lets that loop end long before the
    // window goes. A menu holds nothing typed.
    closeOpenPopups();
    if (hasOpenDialog()) {
        emit keptOpenWhileBusy();
        // A full idle time again, not the remainder.
        m_idleTimer.start(m_idle);
        return;
    }
    startCountdown();
}

void IdleGuard::startCountdown()
{
    m_left = m_steps;
    // Example: 30 steps of one second show 30 first and close the window 30 seconds later, when
    // tick brings m_left to 0.
    m_tick.start(m_step);
    showLeft();
}

void IdleGuard::cancelCountdown()
{
    m_tick.stop();
    if (m_banner)
        m_banner->hide();
    emit countdownCancelled();
}

void IdleGuard::tick()
{
    if (--m_left > 0) {
        showLeft();
        return;
    }
    m_tick.stop();
    if (!m_window || !m_banner)
        return;
    m_banner->hide();
    // A dialog opened during the countdown keeps the window, and the wait starts over.
    if (hasOpenDialog()) {
        emit keptOpenWhileBusy();
        arm();
        return;
    }
    emit closingIdleWindow();
    m_window->close();
    // A window that refused to close is watched again.
    if (m_window && m_window->isVisible())
        arm();
}

void IdleGuard::showLeft()
{
    if (!m_banner)
        return;
    // A count of 1 has its own singular wording.
    m_banner->setText(m_left == 1 ? tr("This window closes in 1 second because no one is using it. "
                                       "Move the mouse or press a key to keep it open.")
                                  : tr("This window closes in %1 seconds because no one is using it. "
                                       "Move the mouse or press a key to keep it open.")
                                        .arg(m_left));
    placeBanner();
    m_banner->show();
    m_banner->raise();
    emit countdownChanged(m_left);
}

void IdleGuard::placeBanner()
{
    // Over the bottom of the window, where the totals line is.
    const int width = m_bannerHost->width();
    // As tall as the wrapped text needs at the full width, and never less than the label's size
    // hint.
    const int height = std::max(m_banner->heightForWidth(width), m_banner->sizeHint().height());
    m_banner->setGeometry(0, m_bannerHost->height() - height, width, height);
}

bool IdleGuard::hasOpenDialog() const
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Only modal windows and popups count as busy, and only those belonging to this window.
        const bool dialogOrMenu = w->isModal() || w->windowType() == Qt::Popup;
        if (w != m_window && w->isVisible() && dialogOrMenu && belongsToWindow(w))
            return true;
    }
    return false;
}

void IdleGuard::closeOpenPopups()
{
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (!belongsToWindow(popup))
            return;
        popup->close();
        // A popup still active after its close would repeat forever, so the loop stops there.
        if (QApplication::activePopupWidget() == popup)
            return;
    }
}
