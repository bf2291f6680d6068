#pragma once

#include <array>
#include <cstddef>

// A fixed table indexed from 1 to N, as the game numbers its players, slots and delays.
// Out-of-range indices throw instead of reading a neighbour's memory.
template <typename T, std::size_t N> class OneBased {
public:
    T& operator[](std::size_t i) { return items.at(i - 1); }
    const T& operator[](std::size_t i) const { return items.at(i - 1); }
    static constexpr std::size_t size() { return N; }
    friend bool operator==(const OneBased&, const OneBased&) = default;

private:
    std::array<T, N> items {};
};
