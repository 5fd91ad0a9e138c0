#pragma once

#include "projectparts.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>
#include <QVector>

#include <limits>
#include <optional>

class DbConnection;
class EntryRows;
class LocalSeconds;

// A date in four bytes, its day number: a list holds many, and stored moments have years of
// four digits. Reads and writes as a QDate.
class EntryDay {
public:
    EntryDay() = default;
    EntryDay(QDate date) : m_day(date.isValid() ? qint32(date.toJulianDay()) : none) {}
    operator QDate() const { return m_day == none ? QDate() : QDate::fromJulianDay(m_day); }
    bool isValid() const { return m_day != none; }
    qint64 toJulianDay() const { return QDate(*this).toJulianDay(); }
    EntryDay addDays(qint64 days) const { return QDate(*this).addDays(days); }

private:
    static constexpr qint32 none = std::numeric_limits<qint32>::min();
    qint32 m_day = none;
};

// One row of a time registration list, kept as numbers; its texts are kept in the list's
// EntryTexts, and cell texts are formed when shown.
struct TimeEntry {
    qint64 id = 0;
    qint64 netSteps = 0;
    EntryDay inDate;
    EntryDay outDate; // invalid while the entry is open
    // Invalid where the stored moment does not read; EntryTexts keeps it as stored. An
    // unreadable clock-out still has a date, so the entry counts as finished.
    QTime inTime;
    QTime outTime;
    // The stored projects list: its ids when they are few and small, as nearly always; any
    // other list is kept as text in EntryTexts.
    projectParts::SmallIds projects;
    // Where its texts are kept in EntryTexts.
    int breakAt = 0;
    qint32 projectsSize = 0;
    qint32 commentSize = 0;
    quint32 textsAt = 0;
    bool isOpen() const { return !outDate.isValid(); }
};
static_assert(sizeof(TimeEntry) <= 56, "a list holds many rows");
Q_DECLARE_TYPEINFO(TimeEntry, Q_RELOCATABLE_TYPE);

// The texts of a list's rows, apart from the rows so that a row stays a few numbers: the
// breaks, which rows repeat, once each; every row's stored projects list and its comment as
// UTF-8 in one buffer; and the projects' names.
class EntryTexts {
public:
    // A break text, as stored (empty when NULL); rows take its index as their breakAt. Index 0
    // is the empty text.
    int addBreak(const QString &text)
    {
        m_breaks.append(text);
        return int(m_breaks.size() - 1);
    }
    // Keeps the row's stored projects list and comment.
    void keep(TimeEntry &e, QByteArrayView projects, QByteArrayView comment)
    {
        const auto small = projectParts::smallIds(projects);
        e.projects = small.value_or(projectParts::SmallIds());
        e.textsAt = quint32(m_bytes.size());
        e.projectsSize = small ? 0 : qint32(projects.size());
        e.commentSize = qint32(comment.size());
        m_bytes.append(projects.first(e.projectsSize)).append(comment);
    }
    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }

    const QString &breakText(const TimeEntry &e) const { return m_breaks.at(e.breakAt); }
    int breakCount() const { return int(m_breaks.size()); }
    // A stored projects list that is not kept as ids; empty for the others.
    QByteArrayView projectsText(const TimeEntry &e) const
    {
        return QByteArrayView(m_bytes.constData() + e.textsAt, e.projectsSize);
    }
    QByteArrayView comment(const TimeEntry &e) const
    {
        return QByteArrayView(m_bytes.constData() + e.textsAt + e.projectsSize, e.commentSize);
    }

    QHash<int, QString> projectNames;
    // Stored moments that do not read as one, by entry id, to be shown as they are stored.
    QHash<qint64, QString> unreadableIn;
    QHash<qint64, QString> unreadableOut;

private:
    QList<QString> m_breaks{QString()};
    QByteArray m_bytes;
};

struct ShowMode {
    bool projects = true;
    bool description = true;
};

// What a rebuild of a time registration window reads from the data file.
struct TimeRegistration {
    QString fullname;
    int roundingSteps = 1;
    // Empty when the entry query yielded no result; the window then keeps its newest id.
    std::optional<QVector<TimeEntry>> entries;
    EntryTexts texts;
    qint64 totalSteps = 0;
    qint64 totalBreakSteps = 0;
    qint64 newestId = 0;
    // The file is damaged: the entries are those read before the damage, possibly not all.
    bool damaged = false;
};

namespace timeEntries {

// The employee's entries in ascending id, with hours rounded by the rounding setting.
// Expects an open connection.
TimeRegistration load(DbConnection &db, qint64 employeeId, ShowMode mode);

// The current row's clock-in and clock-out (columns `in` and `out`) into e as the list keeps
// them: an unreadable moment is kept as stored in `texts`, and an unreadable clock-out still
// finishes the entry. The seconds between them; 0 while open or when either does not read.
qint64 readMoments(const EntryRows &rows, int in, int out, TimeEntry &e, EntryTexts &texts,
                   LocalSeconds &localSeconds);

} // namespace timeEntries
