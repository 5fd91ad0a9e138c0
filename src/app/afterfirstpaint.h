#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Runs `then` (in context's thread, while context lives) once window has been painted for the
// first time: the paint is seen on its way in, and the call is queued behind it.
inline void afterFirstPaint(QWidget *window, QObject *context, std::function<void()> then)
{
    class Watch : public QObject {
    public:
        Watch(QWidget *window, QObject *context, std::function<void()> then)
            : QObject(window), m_context(context), m_then(std::move(then))
        {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                if (m_context)
                    QMetaObject::invokeMethod(m_context, m_then, Qt::QueuedConnection);
                deleteLater();
            }
            return false;
        }

    private:
        QPointer<QObject> m_context;
        std::function<void()> m_then;
    };
    new Watch(window, context, std::move(then));
}
