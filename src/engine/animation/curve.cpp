/*
 * Keeps keys sorted by time, with no two at the same time, and evaluates between them. Each
 * insertion or removal refreshes the slopes of the keys around it, so Evaluate only has to wrap
 * the time, find the enclosing pair and blend. Code that changes a key by another route must
 * refresh the slopes too.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

float Slope(const CurveKey& from, const CurveKey& to) {
    const float span = to.time - from.time;
    return span > 0 ? (to.value - from.value) / span : 0;
}

}  // namespace

Curve::Curve(std::initializer_list<CurveKey> keys) {
    for (const CurveKey& key : keys) AddKey(key);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // The zero slopes are placeholders. The keys go in one by one through AddKey, and adding the
    // second gives both the slope of the line.
    return {{startTime, startValue, 0, 0, TangentMode::Linear},
            {endTime, endValue, 0, 0, TangentMode::Linear}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue, 0, 0, TangentMode::Explicit},
            {endTime, endValue, 0, 0, TangentMode::Explicit}};
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return {{startTime, value, 0, 0, TangentMode::Constant}, {endTime, value, 0, 0, TangentMode::Constant}};
}

int Curve::AddKey(CurveKey key) {
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &CurveKey::time);
    int index = static_cast<int>(place - keys_.begin());
    if (place != keys_.end() && place->time == key.time) {
        *place = key;
    } else {
        keys_.insert(place, key);
    }
    // A key's automatic slopes depend on its neighbours, so theirs change with it.
    for (int i = std::max(0, index - 1); i <= std::min(KeyCount() - 1, index + 1); ++i) UpdateTangents(i);
    return index;
}

int Curve::AddKey(float time, float value, TangentMode mode) {
    return AddKey({time, value, 0, 0, mode});
}

void Curve::RemoveKey(int index) {
    if (index < 0 || index >= KeyCount()) return;
    keys_.erase(keys_.begin() + index);
    // After the erase, `index` is the key that followed the removed one; it and the key before it
    // have a new neighbour.
    for (int i = std::max(0, index - 1); i <= std::min(KeyCount() - 1, index); ++i) UpdateTangents(i);
}

void Curve::UpdateTangents(int index) {
    CurveKey& key = keys_[static_cast<std::size_t>(index)];
    const CurveKey* previous = index > 0 ? &keys_[static_cast<std::size_t>(index - 1)] : nullptr;
    const CurveKey* next = index + 1 < KeyCount() ? &keys_[static_cast<std::size_t>(index + 1)] : nullptr;
    switch (key.mode) {
        case TangentMode::Auto:
            // The slope runs from neighbour to neighbour and ignores the key's own value: with (0,
            // 0) before and (2, 4) after, it is 2.
            key.inTangent = key.outTangent = previous && next ? Slope(*previous, *next) : 0;
            break;
        case TangentMode::Linear:
            key.inTangent = previous ? Slope(*previous, key) : next ? Slope(key, *next) : 0;
            key.outTangent = next ? Slope(key, *next) : key.inTangent;
            break;
        case TangentMode::Constant: key.inTangent = key.outTangent = 0; break;
        case TangentMode::Explicit: break;
    }
}

float Curve::Wrapped(float time) const {
    const float start = StartTime(), length = EndTime() - StartTime();
    const WrapMode wrap = time < start ? preWrap : postWrap;
    // Keys that span no time leave nothing to repeat, and a zero length must not reach Repeat or
    // PingPong.
    if (length <= 0) return start;
    switch (wrap) {
        case WrapMode::Loop: return start + Repeat(time - start, length);
        case WrapMode::PingPong: return start + PingPong(time - start, length);
        case WrapMode::Once:
        case WrapMode::Hold: return std::clamp(time, start, EndTime());
    }
    return time;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    time = Wrapped(time);
    // Finds the first key later than `time`, so a time exactly on a key makes that key `from`,
    // with `s` at 0.
    auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const CurveKey& from = *std::prev(next);
    const CurveKey& to = *next;
    if (from.mode == TangentMode::Constant || to.mode == TangentMode::Constant) return from.value;

    // A cubic Hermite segment: the two values and the slopes leaving `from` and arriving at `to`.
    const float span = to.time - from.time;
    // `span` is above zero, because AddKey replaces a key at an equal time instead of adding a
    // second.
    const float s = (time - from.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Slopes are per second and `s` runs from 0 to 1, hence the factor `span`. With flat ends from
    // 0 to 10, a quarter of the way gives 1.5625 and half gives 5.
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
           (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

}  // namespace engine
