#pragma once

#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace bench {

// Runs `then` once the first paint of a window has finished: the paint event is seen on
// its way in, and the queued call runs after the whole window has been drawn and flushed.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, std::function<void()> then)
        : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint) {
            m_seen = true;
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, m_then, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_seen = false;
};

// A "VmHWM:" or "VmRSS:" figure of this process in KiB; -1 when unreadable.
inline long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key(field);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The line the benchmark waits for; flushed at once, since it stops a clock.
inline void report(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

inline void reportMemory()
{
    report("memory " + QByteArray::number(qlonglong(statusKiB("VmHWM:"))) + ' '
           + QByteArray::number(qlonglong(statusKiB("VmRSS:"))));
}

} // namespace bench
