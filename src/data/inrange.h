#pragma once

#include <cmath>
#include <limits>
#include <optional>

// Converting a number read from the file or typed into a whole number type is only defined
// when it fits; every such conversion goes through here.
namespace inRange {

// The whole part of `value` when it fits in T; none for NaN, infinities and anything larger.
template <typename T>
std::optional<T> whole(double value)
{
    const double truncated = std::trunc(value);
    // 2^(digits) is exact as a double; the lowest value of a signed type is too.
    constexpr double upper = double(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    constexpr double lower = double(std::numeric_limits<T>::lowest());
    if (!(truncated >= lower && truncated < upper))
        return std::nullopt;
    return static_cast<T>(truncated);
}

} // namespace inRange
