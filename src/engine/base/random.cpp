/*
 * Steps a 64-bit state and mixes it into numbers; the functions in Random all draw from the
 * current App's one source, so the order of calls decides who gets which number.
 */
#include "engine/base/random.h"

#include "engine/scene/app.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

double RandomSource::Unit() {
    // Keeps 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

float RandomSource::Range(float min, float max) {
    constexpr float kLargest24Bits = 0xFFFFFF;
    // 24 bits fit a float exactly, and dividing by their largest value lets `max` be reached.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / kLargest24Bits);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits, since the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

RandomSource& Random::Source() {
    return App::Current().random;
}

float Random::Value() {
    return Source().Range(0.0f, 1.0f);
}

float Random::Range(float min, float max) {
    return Source().Range(min, max);
}

int Random::Range(int min, int max) {
    return Source().Range(min, max);
}

}  // namespace engine
