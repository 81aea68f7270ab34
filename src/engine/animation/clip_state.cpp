/*
 * Keeps the clock, weight and play flag of one clip state, and maps its running time to a place
 * inside the clip. The time itself is never wrapped here; ClipTime folds it on demand, so passes
 * can still be counted.
 */
#include "engine/animation/clip_state.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "engine/scene/time.h"

namespace engine {

// `wrapMode` is declared ahead of `clip_`, so it is read before the handle is moved from. `clip`
// must not be null.
ClipState::ClipState(std::string name, ClipHandle clip)
    : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

void ClipState::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    ++serial_;
    if (enabled) {
        startedFrame_ = Time::FrameCount();
        // A state resumed at 1.5 s is not fresh, so its start events do not come due again.
        fresh_ = time_ == 0;
    } else {
        fading_ = false;
    }
}

void ClipState::SetWeight(float weight) {
    weight_ = weight;
    fading_ = false;
}

void ClipState::SetTime(float seconds) {
    time_ = seconds;
    fresh_ = false;
    ++serial_;
}

float ClipState::NormalizedTime() const {
    const float length = Length();
    return length > 0 ? time_ / length : 0;
}

void ClipState::SetNormalizedTime(float fraction) {
    SetTime(fraction * Length());
}

void ClipState::AddMixingTransform(Ref<Node> node, bool recursive) {
    if (!node) return;
    mixing_.push_back({node, recursive});
    boundRevision_ = -1;
}

void ClipState::RemoveMixingTransform(Ref<Node> node) {
    std::erase_if(mixing_, [&](const Mixing& mixing) { return mixing.node == node; });
    boundRevision_ = -1;
}

void ClipState::Start(std::int64_t frame) {
    enabled_ = true;
    time_ = 0;
    startedFrame_ = frame;
    fresh_ = true;
    ++serial_;
}

void ClipState::Halt() {
    enabled_ = false;
    time_ = 0;
    weight_ = 0;
    fading_ = false;
    fresh_ = false;
    ++serial_;
}

// With a length of 2 and a time of 3.5, Loop gives 1.5, PingPong 0.5 on the way back, Once and
// Hold 2.
float ClipState::ClipTime() const {
    const float length = Length();
    if (length <= 0) return 0;
    switch (wrapMode) {
        case WrapMode::Loop: return Repeat(time_, length);
        case WrapMode::PingPong: return PingPong(time_, length);
        case WrapMode::Once:
        case WrapMode::Hold: return std::clamp(time_, 0.0f, length);
    }
    return time_;
}

bool ClipState::Finished() const {
    return (wrapMode == WrapMode::Once || wrapMode == WrapMode::Hold) && time_ >= Length();
}

}  // namespace engine
