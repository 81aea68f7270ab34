// A float that changes over time, given by keys joined by cubic segments. Jumps, camera blends and
// every channel of a clip are curves. Keys may be added while the curve is in use.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// How a clip or a curve goes on past its end. For a curve, Once and Hold both keep the end value.
enum class WrapMode { Once, Loop, PingPong, Hold };

// How the slopes at a key are found.
enum class TangentMode {
    Auto,      // Smooth through the neighbours; flat at the first and last key.
    Linear,    // Straight towards each neighbour.
    Constant,  // Keeps the key's value until the next key.
    Explicit,  // The key's own inTangent and outTangent.
};

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // Slopes, in value per second.
    float outTangent = 0;
    TangentMode mode = TangentMode::Auto;
};

class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat at both ends.
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float startTime, float endTime, float value);

    // Keeps the keys in time order; a key at the time of another replaces it. Returns its index.
    int AddKey(CurveKey key);
    int AddKey(float time, float value, TangentMode mode = TangentMode::Auto);
    void RemoveKey(int index);
    void Clear() { keys_.clear(); }

    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return keys_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    WrapMode preWrap = WrapMode::Once;
    WrapMode postWrap = WrapMode::Once;

private:
    void UpdateTangents(int index);
    float Wrapped(float time) const;

    std::vector<CurveKey> keys_;
};

}  // namespace engine
