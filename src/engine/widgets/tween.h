// Motion of a widget over time, on unscaled time by default so that it runs while the game is
// paused: position, scale, alpha and colour, eased by a curve, once, looping or back and forth.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"

namespace engine {

// Overshoot runs a little past the end and settles back, as a popup that springs in.
enum class TweenCurve { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut, Overshoot };

float ApplyCurve(TweenCurve curve, float t);

class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Style style = Style::Once;
    TweenCurve method = TweenCurve::Linear;
    // Applied after the method when set, as an authored curve from 0..1 to whatever it gives.
    std::function<float(float)> animationCurve;
    float duration = 1;  // Seconds.
    float delay = 0;     // Seconds from enabling to the first step.
    bool ignoreTimeScale = true;
    int tweenGroup = 0;

    // Raised when a Once tween reaches its end, in either direction.
    Event<> onFinished;

    float tweenFactor() const { return factor_; }
    bool forward() const { return amountPerDelta_ >= 0; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void Toggle() { Play(!forward()); }
    // Back to the start of the present direction; the tween is not started.
    void ResetToBeginning();
    // Shows the tween at a point of its course, 0..1.
    void Sample(float factor, bool isFinished);

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void OnEnable() override;
    void Update() override;

private:
    float factor_ = 0;
    float amountPerDelta_ = 1;  // Its sign is the direction.
    float startTime_ = 0;
    bool started_ = false;
};

template <class T>
class TweenValue : public Tweener {
public:
    T from{}, to{};
    T value() const { return value_; }

protected:
    T Blend(float factor) const { return LerpUnclamped(from, to, factor); }
    T value_{};
};

class TweenPosition : public TweenValue<Vec3> {
public:
    CLONEABLE(TweenPosition, Tweener, onFinished)

    bool worldSpace = false;
    static TweenPosition& Begin(Node& node, float duration, Vec3 position);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public TweenValue<Vec3> {
public:
    CLONEABLE(TweenScale, Tweener, onFinished)

    static TweenScale& Begin(Node& node, float duration, Vec3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The alpha of the widget on the node, or of its panel if it has no widget.
class TweenAlpha : public TweenValue<float> {
public:
    CLONEABLE(TweenAlpha, Tweener, onFinished)

    static TweenAlpha& Begin(Node& node, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenColor : public Tweener {
public:
    CLONEABLE(TweenColor, Tweener, onFinished)

    Color from = kWhite, to = kWhite;
    static TweenColor& Begin(Node& node, float duration, Color color);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
