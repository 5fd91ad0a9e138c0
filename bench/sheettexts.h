#pragma once

#include "figures.h"

#include <QList>
#include <QString>

// The time sheet on the texts offices in other languages write: comments in German, Finnish,
// Swedish and French, comments of random Unicode, and project names with punctuation and
// markup characters. Each as instruction counts on one employee's entries, against the select
// floor: the document alone and the whole way to the file printing writes. Beside it, the
// ratio to the same select with each comment decoded by QString::fromUtf8.
namespace bench {

QList<Figure> countSheetTexts(int entries);

// countOnce's "sheetfile": the document made and written to a file as printing writes it.
bool countSheetFile(const QString &file, int employee);
// countOnce's "decodefloor": the select floor with each comment decoded by QString::fromUtf8,
// the least a document of the comments must do.
bool countDecodeFloor(const QString &file, int employee);

} // namespace bench
