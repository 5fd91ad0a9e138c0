#pragma once

#include "clock/frmtimestamp.h"
#include "clock/timeentries.h"
#include "data/copydata.h"
#include "data/dbconnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTableView>

#include <memory>

// The pieces every list figure times with: the clock, a paint watch and the window itself.
namespace bench {

inline double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Sees the first paint of a widget after each arm().
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    void arm() { m_painted = false; }
    void resetCount() { m_count = 0; }
    int count() const { return m_count; }
    // Lets the event loop run until the widget has been painted; false after ten seconds.
    bool waitForPaint()
    {
        QElapsedTimer limit;
        limit.start();
        while (!m_painted && limit.elapsed() < 10000)
            QCoreApplication::processEvents();
        return m_painted;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_painted = true;
            ++m_count;
        }
        return false;
    }

private:
    bool m_painted = false;
    int m_count = 0;
};

// The time registration window on a data file or a server's address, shown and painted once,
// ready for timed rebuilds.
struct Window {
    explicit Window(const QString &store)
    {
        copyData::Store::parse(store).pointAt(db);
        window = std::make_unique<frmTimestamp>(db);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        watch = new PaintWatch(window->lstTimeTracking->viewport());
        watch->arm();
        window->show();
        watch->waitForPaint();
    }

    // initiateUser until the list has been painted with the new rows; negative on failure.
    double rebuild(int employee)
    {
        watch->arm();
        QElapsedTimer timer;
        timer.start();
        window->initiateUser(employee);
        if (!watch->waitForPaint())
            return -1;
        return msSince(timer);
    }

    DbConnection db;
    std::unique_ptr<frmTimestamp> window;
    PaintWatch *watch = nullptr;
};

// timeEntries::load alone, without the window.
inline double loadOnly(DbConnection &db, int employee)
{
    QElapsedTimer timer;
    timer.start();
    const TimeRegistration reg = timeEntries::load(db, employee, {});
    Q_UNUSED(reg);
    return msSince(timer);
}

} // namespace bench
