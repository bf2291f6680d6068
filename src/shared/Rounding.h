#pragma once

#include <cstdint>

// Whole numbers from fractions the way the game rounds them everywhere: to the nearest whole
// number, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4).
namespace Rounding {
double halfEven(double value);
std::int64_t toInt64(double value); // clamped to the 64-bit range; NaN gives 0
std::int32_t toInt32(double value); // clamped to the 32-bit range; NaN gives 0
std::int16_t toInt16(double value); // clamped to the 16-bit range; NaN gives 0
} // namespace Rounding
