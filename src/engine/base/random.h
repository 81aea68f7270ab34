// Random numbers that are the same on every machine for one seed.
#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    double Unit();                      // 0 up to, but not including, 1.
    float Range(float min, float max);  // Both ends included.
    int Range(int min, int max);        // Without `max`; `min` when the range is empty.

private:
    std::uint64_t state_;
};

// The App's own stream, for rules. Decoration keeps a RandomSource of its own, so that a change of
// looks never changes a seeded run.
namespace Random {

RandomSource& Source();
float Value();  // 0 to 1, both included.
float Range(float min, float max);
int Range(int min, int max);

// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list)))));
}

}  // namespace Random
}  // namespace engine
