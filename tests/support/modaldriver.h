#pragma once

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the program's modal dialogs from the event loop, the way a person would.
// Each queued handler runs once, on the next modal dialog that comes to the top (a dialog
// that comes back to the top after a message over it counts again). A dialog that appears
// with no handler queued, or one left open for too long, is closed and recorded as a failure,
// so a broken test fails instead of hanging.
class ModalDriver : public QObject {
    Q_OBJECT
public:
    explicit ModalDriver(int watchdogMs = 15000);
    ~ModalDriver() override;

    using Handler = std::function<void(QWidget *dialog)>;
    void expect(Handler handler);
    // Shorthand: expects a message whose text contains `text`, and presses `button`.
    void expectMessage(const QString &text, const QString &button);

    bool allHandled() const { return m_handlers.isEmpty(); }
    const QStringList &failures() const { return m_failures; }
    // The texts of every dialog seen so far, in order.
    const QStringList &seen() const { return m_seen; }

    // The message and explanation of a message dialog, or the title of any other dialog.
    static QString textOf(QWidget *dialog);
    // Clicks the button whose caption (without "&") is `caption`; false when there is none.
    static bool press(QWidget *dialog, const QString &caption);

private:
    void poll();
    void watchdog();

    QQueue<Handler> m_handlers;
    QTimer m_poll;
    QTimer m_watchdog;
    QPointer<QWidget> m_top;
    QStringList m_failures;
    QStringList m_seen;
};

// Fails the calling test when the driver saw trouble or still waits for a dialog.
#define QUORVEL_VERIFY_DRIVER(driver)                                                          \
    do {                                                                                       \
        QVERIFY2((driver).failures().isEmpty(), qPrintable((driver).failures().join("; ")));   \
        QVERIFY2((driver).allHandled(), "an expected dialog never appeared");                  \
    } while (false)
