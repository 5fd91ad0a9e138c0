#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;

// Closes a window nobody has touched for a while, so the next person at a shared computer
// does not act in someone else's name. After the idle time a countdown shows in the window;
// any key or mouse input in the window or its dialogs stops it. A window with an open dialog
// of its own (an editor, a question) counts as busy and stays open, so nothing typed is lost.
class IdleGuard : public QObject {
    Q_OBJECT
public:
    // idle: how long the window may go untouched; zero or less: never close it.
    IdleGuard(QWidget *window, std::chrono::milliseconds idle);

    void setIdleTime(std::chrono::milliseconds idle);
    std::chrono::milliseconds idleTime() const { return m_idle; }
    // The countdown shows `steps` steps of `step` each (30 of a second unless set).
    void setCountdown(int steps, std::chrono::milliseconds step = std::chrono::seconds(1));

    // Waiting for the idle time to pass.
    bool isArmed() const { return m_idleTimer.isActive(); }
    bool isCountingDown() const { return m_tick.isActive(); }
    QLabel *banner() const { return m_banner; }

signals:
    // The countdown shows this many steps left.
    void countdownChanged(int left);
    void countdownCancelled();
    // The idle time passed while a dialog of the window was open.
    void keptOpenWhileBusy();
    void closingIdleWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arm();
    void disarm();
    void idleTimeout();
    void startCountdown();
    void cancelCountdown();
    void tick();
    void noteInput();
    void showLeft();
    void placeBanner();
    bool belongsToWindow(QObject *target) const;
    bool hasOpenDialog() const;
    void closeOpenPopups();

    QPointer<QWidget> m_window;
    // Children of the window, which may go before the guard does.
    QPointer<QWidget> m_bannerHost;
    QPointer<QLabel> m_banner;
    std::chrono::milliseconds m_idle;
    std::chrono::milliseconds m_step{std::chrono::seconds(1)};
    int m_steps = 30;
    int m_left = 0;
    QTimer m_idleTimer;
    QTimer m_tick;
    QElapsedTimer m_sinceInput;
    QPoint m_lastPointer{-1, -1};
};
