/*
 * Keeps the break rule as one line of text in a settings row and checks entries against it. toText
 * and fromText turn a Rule into "on;after:break;after:break" and back, and read and store pass
 * that text through officeSettings. shortfall compares an entry's worked seconds and break with
 * every step, and stepText words the step it returns for a tooltip.
 */
#include "breakrules.h"

#include "numbers.h"
#include "officesettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace breakRules {
namespace {

// The one settings key that both read and store use.
const QString settingName = QStringLiteral("breakRule");

// Accepts only an int from 0 to highest; text that toInt rejects, a negative number or one above
// highest gives no value.
std::optional<int> wholeNumber(const QString &text, int highest)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > highest)
        return std::nullopt;
    return value;
}

} // namespace

QString toText(const Rule &rule)
{
    QStringList parts{rule.on ? QStringLiteral("on") : QStringLiteral("off")};
    for (const Step &step : rule.steps)
        parts << QString::number(step.afterMinutes) + QLatin1Char(':') + QString::number(step.breakMinutes);
    return parts.join(QLatin1Char(';'));
}

Rule fromText(const QString &text)
{
    // "on;360:30;540:45": on or off, then each step as worked minutes and break minutes.
    const QStringList parts = text.split(QLatin1Char(';'));
    Rule rule;
    // Exactly one part for on or off plus one per step: with the two steps, "on;360:30" has only
    // two parts and gives the default rule.
    if (parts.size() != int(rule.steps.size()) + 1)
        return {};
    if (parts[0] != QLatin1String("on") && parts[0] != QLatin1String("off"))
        return {};
    rule.on = parts[0] == QLatin1String("on");
    for (std::size_t i = 0; i < rule.steps.size(); ++i) {
        const QStringList numbers = parts[int(i) + 1].split(QLatin1Char(':'));
        if (numbers.size() != 2)
            return {};
        const auto after = wholeNumber(numbers[0], maxAfterMinutes);
        const auto minutes = wholeNumber(numbers[1], maxBreakMinutes);
        // A single bad number discards the whole text, never just its step, so a partly readable
        // row still means the default.
        if (!after || !minutes)
            return {};
        rule.steps[i] = {*after, *minutes};
    }
    return rule;
}

Rule read(DbConnection &db)
{
    const std::optional<QString> stored = officeSettings::storedText(db, settingName);
    return stored ? fromText(*stored) : Rule{};
}

std::optional<DbError> store(DbConnection &db, const Rule &rule)
{
    return officeSettings::storeText(db, settingName, toText(rule));
}

std::optional<Step> shortfall(const Rule &rule, qint64 seconds, double breakMinutes)
{
    // A break that is not a number never marks an entry.
    if (!rule.on || std::isnan(breakMinutes))
        return std::nullopt;
    // Compared in seconds, so a break of 29.5 minutes is short of 30 and nothing is rounded.
    const double worked = double(seconds) - breakMinutes * 60;
    // Worked example: 9 h 10 min is 33000 s; less a 30 min break that is 31200 s, beyond 21600 but
    // not 32400, so only the 30 min step applies and the break meets it.
    std::optional<Step> asked;
    for (const Step &step : rule.steps) {
        // Of the exceeded steps, the one asking the longest break wins, whatever order the array
        // holds them in.
        if (worked > double(step.afterMinutes) * 60 && (!asked || step.breakMinutes > asked->breakMinutes))
            asked = step;
    }
    if (asked && breakMinutes < asked->breakMinutes)
        return asked;
    return std::nullopt;
}

std::optional<Step> shortfall(const Rule &rule, qint64 seconds, const QString &breakText)
{
    if (!rule.on)
        return std::nullopt;
    // An empty break counts as zero minutes, so an entry long enough with no break at all is
    // marked.
    return shortfall(rule, seconds, breakText.isEmpty() ? 0.0 : numbers::numberValue(breakText));
}

QString stepText(const Step &step)
{
    const QLocale locale;
    // The worked time is shown in hours in the user's locale, so 540 minutes reads as 9 and 390 as
    // 6.5.
    return QCoreApplication::translate("breakRules",
                                       "The break is shorter than the rule: more than %1 h of work need a "
                                       "break of at least %2 min.")
        .arg(locale.toString(step.afterMinutes / 60.0), locale.toString(step.breakMinutes));
}

} // namespace breakRules
