// The entry editor's rules on any typed fields. The input is lines: flags ("-" first: the time
// fields are disabled), the given moment in, the moment out, the typed in, out and break, the
// comment, then the checked project ids. OK must never crash, and what it returns must be
// what the fields say.
#include "fuzzsupport.h"

#include "data/numbers.h"
#include "data/sqldatetime.h"
#include "dialogs/entryform.h"

#include <QRegularExpression>

#include <cmath>

namespace {

QString describe(const entryForm::Fields &f)
{
    return QStringList{f.sqlDateIn, f.sqlDateOut, f.inText, f.outText, f.breakText}.join(u'|');
}

// A plain "H:M" of ASCII digits must read as exactly that, or as nothing when out of range.
void checkTimeOfDay(const QString &text)
{
    const auto time = entryForm::parseTimeOfDay(text);
    if (time)
        FUZZ_CHECK(time->hour >= 0 && time->hour <= 23 && time->minute >= 0 && time->minute <= 59, text);
    static const QRegularExpression plain(QStringLiteral("^[ \\t]*([0-9]{1,2})[ \\t]*:[ \\t]*([0-9]{1,2})[ \\t]*$"));
    const QRegularExpressionMatch match = plain.match(text);
    if (!match.hasMatch())
        return;
    const int hour = match.captured(1).toInt(), minute = match.captured(2).toInt();
    if (hour > 23 || minute > 59) {
        FUZZ_CHECK(!time, text);
    } else {
        FUZZ_CHECK(time && time->hour == hour && time->minute == minute, text);
    }
}

// The moment OK formed keeps the given date and seconds and takes the typed time of day.
void checkMoment(const QString &given, const QString &formed, entryForm::TimeOfDay typed, const QString &context)
{
    QDate givenDate, formedDate;
    QTime givenTime, formedTime;
    FUZZ_CHECK(sqlDateTime::parse(given, givenDate, givenTime), context);
    FUZZ_CHECK(sqlDateTime::parse(formed, formedDate, formedTime), context + u'>' + formed);
    FUZZ_CHECK(formedDate == givenDate, context + u'>' + formed);
    FUZZ_CHECK(formedTime == QTime(typed.hour, typed.minute, givenTime.second()), context + u'>' + formed);
    FUZZ_CHECK(entryForm::timeFieldText(formed) == formedTime.toString(QStringLiteral("HH:mm")), formed);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::pinEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = fuzz::utf8(data, size).split(u'\n');
    const auto line = [&lines](int i) { return i < lines.size() ? lines.at(i) : QString(); };

    entryForm::Fields fields;
    fields.timesEditable = !line(0).startsWith(u'-');
    fields.sqlDateIn = line(1);
    fields.sqlDateOut = line(2);
    fields.inText = line(3);
    fields.outText = line(4);
    fields.breakText = line(5);
    fields.comment = line(6);
    fields.checkedIds = lines.mid(7);
    const QString context = describe(fields);

    checkTimeOfDay(fields.inText);
    checkTimeOfDay(fields.outText);
    entryForm::breakInRange(fields.breakText);

    const auto item = entryForm::accept(fields);
    if (!fields.timesEditable) {
        // Disabled time fields are never read, so OK always succeeds and keeps the moments.
        FUZZ_CHECK(item, context);
        FUZZ_CHECK(item->sqlDateIn == fields.sqlDateIn && item->sqlDateOut == fields.sqlDateOut, context);
    } else {
        const auto in = entryForm::parseTimeOfDay(fields.inText);
        const auto out = entryForm::parseTimeOfDay(fields.outText);
        QDate date;
        QTime time;
        const bool formable = in && out && sqlDateTime::parse(fields.sqlDateIn, date, time)
            && sqlDateTime::parse(fields.sqlDateOut, date, time);
        FUZZ_CHECK(item.has_value() == formable, context);
        if (item) {
            checkMoment(fields.sqlDateIn, item->sqlDateIn, *in, context);
            checkMoment(fields.sqlDateOut, item->sqlDateOut, *out, context);
        }
    }
    if (!item)
        return 0;
    FUZZ_CHECK(!item->isCanceled && item->givenInput == fields.comment, context);
    FUZZ_CHECK(item->pause == entryForm::wholeNumber(fields.breakText.trimmed()), context);
    if (entryForm::breakInRange(fields.breakText))
        FUZZ_CHECK(double(item->pause) == std::trunc(numbers::numberValue(fields.breakText.trimmed())), context);
    FUZZ_CHECK(item->projects.split(u';') == fields.checkedIds + QStringList{QString()}
                   || fields.checkedIds.join(QString()).contains(u';'),
               context + u'>' + item->projects);
    return 0;
}
