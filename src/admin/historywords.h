#pragma once

#include "data/history.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

// The recorded changes in people's words, dates and times in the locale's short form.
class HistoryWords {
    Q_DECLARE_TR_FUNCTIONS(HistoryWords)
public:
    static QString who(history::Who who);
    static QString action(history::Action action);
    // A stored moment as the locale writes it; the stored text itself when unreadable.
    static QString moment(const QString &sqlDateTime);
    // What changed: for an edit the values that differ, for a clock-out the values given,
    // for a deletion the entry as it was.
    static QString details(const history::Change &change, const QHash<int, QString> &projectNames);
};
