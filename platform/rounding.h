// Whole-number rounding as every part of the system does it: to the nearest whole
// number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4), and the result
// must fit the width the caller holds it in.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

inline double roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        return lower + 1.0;
    return lower;
}

// The rounded value as Int, or nothing when it does not fit (or is not a number).
template<typename Int>
std::optional<Int> roundHalfEvenTo(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min())
          && rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        return std::nullopt;
    return static_cast<Int>(rounded);
}
