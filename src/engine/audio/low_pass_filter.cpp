#include "engine/audio/low_pass_filter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where the device's filters measure how much of the highs pass, in hertz.
constexpr float kReference = 5000;
constexpr float kLowest = 10;

}  // namespace

float LowPassFilter::HighGain() const {
    if (cutoffFrequency >= kOpen) return 1;
    // A first-order low-pass heard at the reference frequency.
    const float ratio = kReference / std::max(cutoffFrequency, kLowest);
    return 1 / std::sqrt(1 + ratio * ratio);
}

}  // namespace engine
