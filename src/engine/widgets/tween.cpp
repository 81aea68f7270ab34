/*
 * Moves a node's position, scale, alpha or colour from one value to another. Begin finds or adds
 * the tween, takes the present value as the start where there is one, and hands over to Restart.
 * Update then advances a plain linear factor, and Sample bends it through the curves and passes it
 * to OnUpdate, which writes the value out. As the factor itself stays uncurved, easing has no
 * effect on looping or finishing.
 */
#include "engine/widgets/tween.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// Expects t in 0..1. Neighbouring arcs meet at 1, so the curve has no jumps: at t = 1 / 2.75 the
// first gives 1 and the second 0.25 + 0.75. The constants added are the low points of the later
// arcs.
float Bounce(float t) {
    // Four falling arcs, each lower than the last.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float CurrentTime(bool real) {
    return real ? Time::RealNow() : Time::Now();
}

// Sets only duration and style: a tween already on the node keeps its method, delay, clock and
// listeners. The caller fills in from and to first, because ResetToBeginning writes a value to the
// node at once.
template <class T>
T& Restart(Node& node, float duration) {
    T& tween = node.GetOrAdd<T>();
    tween.duration = duration;
    tween.style = Tweener::Style::Once;
    tween.ResetToBeginning();
    // With no time to run, the end value is shown at once; onFinished is not raised, as that is
    // left to Update.
    if (duration <= 0) {
        tween.Sample(1, true);
        tween.SetEnabled(false);
    } else {
        tween.SetEnabled(true);
        tween.PlayForward();
    }
    return tween;
}

}  // namespace

float ApplyCurve(TweenCurve curve, float t) {
    t = Clamp01(t);
    switch (curve) {
        case TweenCurve::Linear: return t;
        case TweenCurve::EaseIn: return 1 - std::sin(0.5f * kPi * (1 - t));
        case TweenCurve::EaseOut: return std::sin(0.5f * kPi * t);
        case TweenCurve::EaseInOut: return t - std::sin(t * 2 * kPi) / (2 * kPi);
        case TweenCurve::BounceIn: return 1 - Bounce(1 - t);
        case TweenCurve::BounceOut: return Bounce(t);
        case TweenCurve::Overshoot: {
            constexpr float kOvershoot = 1.70158f;  // About a tenth past the end at the peak.
            const float u = t - 1;
            return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
        }
    }
    return t;
}

void Tweener::OnEnable() {
    started_ = false;
}

// The factor is kept, so turning round midway goes back from the point reached. Clearing started_
// makes the delay count again, even on a tween that was already enabled.
void Tweener::Play(bool forward) {
    amountPerDelta_ = std::abs(amountPerDelta_) * (forward ? 1 : -1);
    SetEnabled(true);
    started_ = false;
}

void Tweener::ResetToBeginning() {
    started_ = false;
    factor_ = forward() ? 0 : 1;
    Sample(factor_, false);
}

void Tweener::Sample(float factor, bool isFinished) {
    float t = Clamp01(factor);
    t = ApplyCurve(method, t);
    // This result is not clamped and the blends extrapolate, so a curve may carry the value past
    // from or to.
    if (animationCurve) t = animationCurve(t);
    OnUpdate(t, isFinished);
}

void Tweener::Update() {
    const float now = CurrentTime(ignoreTimeScale);
    if (!started_) {
        started_ = true;
        startTime_ = now + delay;
    }
    if (now < startTime_) return;
    // Must be the clock that startTime_ was taken from, or the delay and the motion would disagree
    // while time is scaled.
    const float delta = ignoreTimeScale ? Time::RealDelta() : Time::Delta();
    const float rate = duration > 0 ? 1 / duration : 1000;
    factor_ += delta * rate * (forward() ? 1 : -1);
    switch (style) {
        case Style::Loop:
            // 1.25 wraps to 0.25; running backward, -0.25 wraps to 0.75.
            if (factor_ > 1) factor_ -= std::floor(factor_);
            if (factor_ < 0) factor_ += std::ceil(-factor_);
            break;
        case Style::PingPong:
            if (factor_ > 1) {
                // Reflects the excess and turns round: 1.25 becomes 0.75, now falling.
                factor_ = 1 - (factor_ - std::floor(factor_));
                amountPerDelta_ = -std::abs(amountPerDelta_);
            } else if (factor_ < 0) {
                factor_ = -factor_ - std::floor(-factor_);
                amountPerDelta_ = std::abs(amountPerDelta_);
            }
            break;
        case Style::Once:
            // Only the end it travels toward finishes it: a step of no time, as on the game clock
            // while the game is paused, leaves it at its start and still going.
            if (forward() ? factor_ >= 1 : factor_ <= 0) {
                factor_ = Clamp01(factor_);
                Sample(factor_, true);
                // Disabled before the event, so that a listener which plays the tween again does
                // not have it switched off afterwards.
                SetEnabled(false);
                onFinished();
                return;
            }
            break;
    }
    Sample(factor_, false);
}

void TweenPosition::OnUpdate(float factor, bool) {
    value_ = Blend(factor);
    if (worldSpace)
        node().SetPosition(value_);
    else
        node().SetLocalPosition(value_);
}

TweenPosition& TweenPosition::Begin(Node& node, float duration, Vec3 position) {
    // Fetched before the start is read, since worldSpace on an existing tween decides which
    // position that is.
    TweenPosition& tween = node.GetOrAdd<TweenPosition>();
    tween.from = tween.worldSpace ? node.Position() : node.LocalPosition();
    tween.to = position;
    return Restart<TweenPosition>(node, duration);
}

void TweenScale::OnUpdate(float factor, bool) {
    value_ = Blend(factor);
    node().SetLocalScale(value_);
}

TweenScale& TweenScale::Begin(Node& node, float duration, Vec3 scale) {
    TweenScale& tween = node.GetOrAdd<TweenScale>();
    tween.from = node.LocalScale();
    tween.to = scale;
    return Restart<TweenScale>(node, duration);
}

void TweenAlpha::OnUpdate(float factor, bool) {
    value_ = Blend(factor);
    if (const Ref<Widget> widget = node().Get<Widget>())
        widget->SetAlpha(value_);
    else if (const Ref<Panel> panel = node().Get<Panel>())
        panel->alpha = value_;
}

TweenAlpha& TweenAlpha::Begin(Node& node, float duration, float alpha) {
    TweenAlpha& tween = node.GetOrAdd<TweenAlpha>();
    // With neither a widget nor a panel, from keeps what it held.
    if (const Ref<Widget> widget = node.Get<Widget>())
        tween.from = widget->alpha();
    else if (const Ref<Panel> panel = node.Get<Panel>())
        tween.from = panel->alpha;
    tween.to = alpha;
    return Restart<TweenAlpha>(node, duration);
}

void TweenColor::OnUpdate(float factor, bool) {
    if (const Ref<Widget> widget = node().Get<Widget>()) {
        // Alpha is written too, so a TweenAlpha running on the same node would compete with this.
        widget->color = {LerpUnclamped(from.r, to.r, factor), LerpUnclamped(from.g, to.g, factor),
                         LerpUnclamped(from.b, to.b, factor), LerpUnclamped(from.a, to.a, factor)};
    }
}

TweenColor& TweenColor::Begin(Node& node, float duration, Color color) {
    TweenColor& tween = node.GetOrAdd<TweenColor>();
    if (const Ref<Widget> widget = node.Get<Widget>()) tween.from = widget->color;
    tween.to = color;
    return Restart<TweenColor>(node, duration);
}

}  // namespace engine
