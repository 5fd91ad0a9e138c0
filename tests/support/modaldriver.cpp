/*
 * Polls every 10 ms for the top modal dialog and hands each newly topped one to the next queued
 * handler. m_top remembers the dialog already handled, so later polls skip it until nothing modal
 * is shown. Handling a dialog arms a single-shot watchdog; when it fires, it records and closes
 * every modal still open.
 */
#include "modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

ModalDriver::ModalDriver(int watchdogMs)
{
    m_poll.setInterval(10);
    connect(&m_poll, &QTimer::timeout, this, &ModalDriver::poll);
    m_poll.start();
    // The watchdog is single shot and restarted by each handled dialog, so the limit counts from
    // the latest one.
    m_watchdog.setInterval(watchdogMs);
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &ModalDriver::watchdog);
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::expect(Handler handler)
{
    m_handlers.enqueue(std::move(handler));
}

void ModalDriver::expectMessage(const QString &text, const QString &button)
{
    expect([text, button](QWidget *dialog) {
        const QString shown = textOf(dialog);
        if (!shown.contains(text))
            qWarning("expected a message with \"%s\", saw \"%s\"", qPrintable(text), qPrintable(shown));
        QVERIFY2(shown.contains(text), qPrintable(shown));
        QVERIFY2(press(dialog, button), qPrintable(button));
    });
}

void ModalDriver::poll()
{
    QWidget *top = QApplication::activeModalWidget();
    if (!top || !top->isVisible()) {
        m_top = nullptr;
        return;
    }
    if (top == m_top)
        return;
    m_top = top;
    m_seen << textOf(top);
    if (m_handlers.isEmpty()) {
        m_failures << QStringLiteral("unexpected dialog: ") + textOf(top);
        top->close();
        return;
    }
    // The watchdog is armed before the handler runs, because a handler whose click opens a further
    // modal returns only after that nested loop ends.
    m_watchdog.start();
    const Handler handler = m_handlers.dequeue();
    handler(top);
}

void ModalDriver::watchdog()
{
    while (QWidget *top = QApplication::activeModalWidget()) {
        m_failures << QStringLiteral("dialog left open: ") + textOf(top);
        if (auto *dialog = qobject_cast<QDialog *>(top))
            dialog->reject();
        else
            top->close();
        QApplication::processEvents();
        // When closing did not remove the dialog, the loop stops rather than spin on it forever.
        if (QApplication::activeModalWidget() == top)
            break;
    }
}

QString ModalDriver::textOf(QWidget *dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        return box->informativeText().isEmpty() ? box->text()
                                                : box->text() + u'\n' + box->informativeText();
    }
    return dialog->windowTitle();
}

bool ModalDriver::press(QWidget *dialog, const QString &caption)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        // Mnemonic ampersands are removed, so "&Yes" matches "Yes"; only visible buttons count.
        if (button->isVisible() && QString(button->text()).remove(u'&') == caption) {
            button->click();
            return true;
        }
    }
    return false;
}
