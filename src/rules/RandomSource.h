#pragma once

#include <cstdint>
#include <functional>
#include <random>

// The program's one pseudo-random source. Every deal reseeds it from the clock; tests replace the
// clock with a fixed seed so a deal and every move after it come out the same each run.
class RandomSource {
public:
    using SeedFunction = std::function<std::uint64_t()>;

    RandomSource(); // seeds from the clock
    explicit RandomSource(SeedFunction seedFunction);

    void reseedFromClock();
    // A fresh value uniform in [0, 1), never 1.
    double next();
    // floor(n * next()): a position 0 to n - 1 in a list of n entries.
    int nextIndex(int n);

private:
    SeedFunction seedFunction;
    std::mt19937_64 engine;
};
