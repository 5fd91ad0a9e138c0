#pragma once

#include <QString>

// One row of a time sheet: the texts of one entry as its time registration list shows them.
// The first four are plain text; the document escapes them.
class printData {
public:
    QString clock_in;
    QString clock_out;
    QString hours;
    QString break_f;
    // Markup, unlike the others: the escaped projects and comment text, with both shown a
    // "<br />" between the two.
    QString desc;
};
