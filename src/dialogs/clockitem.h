#pragma once

#include <QString>

// What the entry editor hands back: the values of an entry after OK, or only the
// cancelled flag after Cancel.
struct clockItem {
    QString sqlDateOut;
    QString givenInput;
    int pause = 0;
    QString sqlDateIn;
    bool isCanceled = true;
    QString projects;
};
