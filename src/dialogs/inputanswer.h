#pragma once

#include <QString>

// What the text prompt hands back: the typed text, or this sentinel when the user cancelled.
namespace inputAnswer {

inline const QString operationCanceled = QStringLiteral("%operationCanceled%%");

// Answers are compared ignoring letter case, so any spelling of the sentinel is a cancel.
inline bool isCanceled(const QString &answer)
{
    return answer.compare(operationCanceled, Qt::CaseInsensitive) == 0;
}

} // namespace inputAnswer
