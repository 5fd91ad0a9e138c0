#pragma once

#include <QString>

// The data file's name and the layout revision this program writes; the statements that make
// and upgrade the layout are in the statement catalogue (statements.h).
namespace schema {

inline const QString fileName = QStringLiteral("quorvel.qvf");
inline const QString currentRevision = QStringLiteral("2");

} // namespace schema
