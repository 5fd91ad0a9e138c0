#pragma once

#include <QString>

// A data file of the current layout, filled like a busy office's or like one long-serving
// employee's.
namespace benchData {

constexpr int projects = 20;
// Every n-th employee is clocked in: the newest entry has no clock-out yet.
constexpr int openEvery = 5;

struct Shape {
    int employees = 50;
    int entriesPerEmployee = 2000;
    // The employee whose window is measured; the newest entry of that one is open.
    int measured() const { return employees >= openEvery ? openEvery * (employees / openEvery / 2) : employees; }
    int entries() const { return employees * entriesPerEmployee; }
    // Names the data in figure titles: "50 x 2,000 entries", "1 x 100,000 entries".
    QString name() const;
    // The data and the rows measured: "50 x 2,000 entries, employee 25's 2,000 entries".
    QString measuredName() const;
};

// Writes the file at path (which must not exist yet); the empty text on success, else what failed.
QString generate(const QString &path, const Shape &shape);

} // namespace benchData
