/*
 * Turns doubles into whole numbers of a set width: each rounds half to even, then clamps to the
 * type's range, and NaN gives 0.
 */
#include "shared/Rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

template <typename Int> Int clampedWhole(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = Rounding::halfEven(value);
    if (whole <= double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    // For 64 bits the limit as a double is 2^63, one past the maximum, so any whole below it still
    // fits the cast; 3e9 for 32 bits gives 2147483647.
    if (whole >= double(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return Int(whole);
}

} // namespace

double Rounding::halfEven(double value)
{
    // nearbyint rounds in the current mode; the program never leaves the default, to-nearest-even.
    return std::nearbyint(value);
}

std::int64_t Rounding::toInt64(double value)
{
    return clampedWhole<std::int64_t>(value);
}
std::int32_t Rounding::toInt32(double value)
{
    return clampedWhole<std::int32_t>(value);
}
std::int16_t Rounding::toInt16(double value)
{
    return clampedWhole<std::int16_t>(value);
}
