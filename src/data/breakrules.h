#pragma once

#include "dbconnection.h"

#include <QString>

#include <array>
#include <optional>

// The statutory minimum break by worked time. Off unless the administrator turns it on; it only
// points out entries with too short a break and never changes one. Kept in one `Settings`
// row, written only when the administrator changes the rule; a missing or unreadable row
// means the default (off).
namespace breakRules {

struct Step {
    int afterMinutes = 0; // worked time beyond this...
    int breakMinutes = 0; // ...needs at least this much break
    bool operator==(const Step &) const = default;
};

struct Rule {
    bool on = false;
    // As the law of many countries has it: more than 6 h → 30 minutes, more than 9 h → 45.
    std::array<Step, 2> steps{{{6 * 60, 30}, {9 * 60, 45}}};
    bool operator==(const Rule &) const = default;
};

// The largest worked time and break a step can name, in minutes.
inline constexpr int maxAfterMinutes = 24 * 60;
inline constexpr int maxBreakMinutes = 8 * 60;

// The row's text and back; an unreadable text gives the default rule.
QString toText(const Rule &rule);
Rule fromText(const QString &text);

// The stored rule, or the default when the row is missing or unreadable.
Rule read(DbConnection &db);
// Writes the row (made when missing). The error when the write failed.
std::optional<DbError> store(DbConnection &db, const Rule &rule);

// The step an entry falls short of: of the steps whose worked time the entry exceeds, the one
// asking the longest break, when the entry's break is shorter than that. Worked time is the
// time from clock-in to clock-out (seconds) less the break. Nothing while the rule is off.
std::optional<Step> shortfall(const Rule &rule, qint64 seconds, double breakMinutes);
// The same with the break as stored (minutes, empty when none).
std::optional<Step> shortfall(const Rule &rule, qint64 seconds, const QString &breakText);

// What a marked entry's tooltip says: the step it falls short of.
QString stepText(const Step &step);

} // namespace breakRules
