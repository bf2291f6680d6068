#include "rules/RandomSource.h"

#include <chrono>
#include <cmath>

namespace {

std::uint64_t clockSeed()
{
    return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

RandomSource::RandomSource()
    : RandomSource(clockSeed)
{
}

RandomSource::RandomSource(SeedFunction seedFunction)
    : seedFunction(std::move(seedFunction))
    , engine(this->seedFunction())
{
}

void RandomSource::reseedFromClock()
{
    engine.seed(seedFunction());
}

double RandomSource::next()
{
    // The top 53 bits scaled by 2^-53 are exactly representable, so the value is never 1.
    return double(engine() >> 11) * 0x1.0p-53;
}

int RandomSource::nextIndex(int n)
{
    return int(std::floor(n * next()));
}
