#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <memory>

class QThread;

// Bounds how long a server connection may keep the program waiting for an answer. The server
// client waits on its socket for as long as the server stays silent (a server that hangs, a
// network that drops packets without a word), and with it the whole interface. Past the limit
// the socket is shut from a watching thread, so the wait ends as on a lost connection.
class AnswerLimit {
public:
    explicit AnswerLimit(int limitMs);
    ~AnswerLimit();
    AnswerLimit(const AnswerLimit &) = delete;
    AnswerLimit &operator=(const AnswerLimit &) = delete;

    // From now on, socket is shut unless disarm() comes within the limit.
    void arm(int socket);
    // Ends the watch; true when the limit had run out and the socket was shut.
    bool disarm();
    int limitMs() const { return m_limitMs; }

private:
    void watch();

    const int m_limitMs;
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::unique_ptr<QThread> m_thread;
    int m_socket = -1;
    QDeadlineTimer m_deadline;
    bool m_cut = false;
    bool m_stop = false;
};
