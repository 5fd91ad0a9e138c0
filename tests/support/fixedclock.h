#pragma once

#include <QDateTime>

// Replaces the program's clock with a fixed moment that only moves when told to.
class FixedClock {
public:
    explicit FixedClock(const QDateTime &start);
    ~FixedClock();

    void set(const QDateTime &moment) { m_now = moment; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    QDateTime now() const { return m_now; }

private:
    QDateTime m_now;
};
