#pragma once

#include <QLatin1String>

namespace ui {
// Gives a control its design name, the contract that tests and screenshots find it by.
template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}
} // namespace ui
