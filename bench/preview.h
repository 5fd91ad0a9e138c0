#pragma once

#include "benchdata.h"
#include "figures.h"

#include <QString>

namespace bench {

// From the print command to the first frame that shows the sheet, the print preview against
// a bare web view loading the same file in the same process (bench-preview).
Figure measurePreview(const QString &dataHome, const QString &file, const benchData::Shape &shape, int rounds);

} // namespace bench
