/*
 * Turns an Event into one tab-separated text line and back, so a terminal running as its own
 * process can report through its standard output. Free-text fields are encoded as UTF-8 and then
 * percent-encoded, which keeps tabs and newlines inside them from splitting the line. fromLine
 * checks the marker, the field count and the ranges of kind and op, and rejects any other line.
 */
#include "events.h"

#include <QList>

namespace load {
namespace {
QByteArray field(const QString &text)
{
    // Tab and newline are escaped, e.g. a desc "a\tb" becomes "a%09b".
    return text.toUtf8().toPercentEncoding();
}
QString text(const QByteArray &field)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field));
}
} // namespace

QString opName(Op op)
{
    switch (op) {
    case Op::Login:
        return QStringLiteral("login");
    case Op::List:
        return QStringLiteral("list");
    case Op::ClockIn:
        return QStringLiteral("clock-in");
    case Op::ClockOut:
        return QStringLiteral("clock-out");
    case Op::Edit:
        return QStringLiteral("edit");
    case Op::TimeSheet:
        return QStringLiteral("time sheet");
    }
    // Reached only for an Op value outside the enum's six.
    return {};
}

Event Event::of(Kind kind, Op op, double ms, const QString &detail)
{
    Event e;
    e.kind = kind;
    e.op = op;
    e.ms = ms;
    e.detail = detail;
    return e;
}

Event Event::write(Kind kind, Op op, qint64 employee, const QString &clockIn, const Values &values)
{
    Event e = of(kind, op);
    e.employee = employee;
    e.clockIn = clockIn;
    e.values = values;
    return e;
}

// "@" marks an event line among anything else a child might print.
QByteArray toLine(const Event &e)
{
    // Twelve fields in a fixed order, which fromLine reads back by position; ms keeps three
    // decimals.
    QList<QByteArray> parts{"@", QByteArray::number(int(e.kind)), QByteArray::number(int(e.op)),
                            QByteArray::number(e.terminal), QByteArray::number(e.ms, 'f', 3), field(e.detail),
                            QByteArray::number(e.employee), field(e.clockIn), field(e.values.clockOut),
                            field(e.values.pause), field(e.values.desc), field(e.values.projects)};
    return parts.join('\t') + '\n';
}

std::optional<Event> fromLine(const QByteArray &line)
{
    QByteArray bare = line;
    // Both LF and CRLF endings are removed before the split.
    while (bare.endsWith('\n') || bare.endsWith('\r'))
        bare.chop(1);
    const QList<QByteArray> parts = bare.split('\t');
    // Any other output, such as the "ready" line, fails this check and gives nullopt.
    if (parts.size() != 12 || parts[0] != "@")
        return std::nullopt;
    Event e;
    const int kind = parts[1].toInt(), op = parts[2].toInt();
    // kind and op are range-checked before the casts; a non-numeric field reads as 0, which is
    // still a valid Timed or Login.
    if (kind < Event::Timed || kind > Event::Note || op < 0 || op >= opCount)
        return std::nullopt;
    e.kind = Event::Kind(kind);
    e.op = Op(op);
    e.terminal = parts[3].toInt();
    e.ms = parts[4].toDouble();
    e.detail = text(parts[5]);
    e.employee = parts[6].toLongLong();
    e.clockIn = text(parts[7]);
    e.values = {text(parts[8]), text(parts[9]), text(parts[10]), text(parts[11])};
    return e;
}

} // namespace load
