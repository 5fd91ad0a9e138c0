#include "answerlimit.h"

#include <QThread>

#include <sys/socket.h>

#include <utility>

AnswerLimit::AnswerLimit(int limitMs) : m_limitMs(limitMs) {}

AnswerLimit::~AnswerLimit()
{
    if (!m_thread)
        return;
    {
        const QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_changed.wakeAll();
    }
    m_thread->wait();
}

void AnswerLimit::arm(int socket)
{
    if (socket < 0)
        return;
    const QMutexLocker lock(&m_mutex);
    // A terminal on the data file never starts the thread.
    if (!m_thread) {
        m_thread.reset(QThread::create([this] { watch(); }));
        m_thread->start();
    }
    m_socket = socket;
    m_cut = false;
    m_deadline = QDeadlineTimer(m_limitMs);
    m_changed.wakeAll();
}

bool AnswerLimit::disarm()
{
    const QMutexLocker lock(&m_mutex);
    m_socket = -1;
    return std::exchange(m_cut, false);
}

void AnswerLimit::watch()
{
    const QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        if (m_socket < 0) {
            m_changed.wait(&m_mutex);
            continue;
        }
        if (!m_deadline.hasExpired()) {
            m_changed.wait(&m_mutex, m_deadline);
            continue;
        }
        // The waiting thread's receive returns at once with the connection closed. Under the
        // lock, so a wait that has just ended is never cut afterwards.
        ::shutdown(m_socket, SHUT_RDWR);
        m_socket = -1;
        m_cut = true;
    }
}
