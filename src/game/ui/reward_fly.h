// Rewards that visibly travel: Fly sprays particles, lets them slow and hover, then draws them into
// a target; FlyHelper flies one reward icon along curves to the top bar on the real clock, so it also
// runs while the game is paused; UIRewardFlyingEffects holds one fly effect per reward kind.
#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class FlyEffect;

class Fly : public Component {
public:
    Ref<ParticleSystem> start, fly, end;
    int count = 20;
    Ref<Node> target;  // The flying particles live in its space: its origin is the destination.
    int maxVelocityFrame = 10;
    float slowVelocityFrame = 10;
    float minVelocityFrame = 10;
    float velocityRate = 0.5f;
    float duration = 0.5f;     // Game seconds of the draw-in.
    float whenPlayEnd = 0.8f;  // Draw-in progress after which `end` plays.

    Routine Begain();
    bool isPlaying() const { return isPlaying_; }

protected:
    void Start() override;

private:
    Ref<ParticleSystem> SecondCopy();
    bool isPlaying_ = false;
    Ref<ParticleSystem> fly2;
};

class FlyHelper : public Component {
public:
    Ref<Node> item, ps, start, end;
    Curve curveY = Curve::Linear(0, 0, 1, 1);
    Curve curveScale = Curve::Constant(0, 1, 1);
    Ref<ParticleSystem> currentFlyPs, currentBoomPs;
    float duration = 1;

    void Selecte(Ref<ParticleSystem> flyPs, Ref<ParticleSystem> boomPs);
    void Flying(float seconds, std::function<void()> action);
    void OpenBoxFlying(float seconds, std::function<void()> action);

private:
    Routine Flight(bool openBox, std::function<void()> action);
};

class UIRewardFlyingEffects : public Component {
public:
    Ref<FlyEffect> scorebooster, turtleShell, coin, key, headSprint, twoPole;

    static Ref<UIRewardFlyingEffects> Instance();

    using Action = std::function<void()>;
    void ScoreBooster(float sx, float sy, float ex, float ey, float d, Action a) {
        Run(scorebooster, sx, sy, ex, ey, d, a);
    }
    void TurtleShell(float sx, float sy, float ex, float ey, float d, Action a) {
        Run(turtleShell, sx, sy, ex, ey, d, a);
    }
    void Coin(float sx, float sy, float ex, float ey, float d, Action a) { Run(coin, sx, sy, ex, ey, d, a); }
    void Key(float sx, float sy, float ex, float ey, float d, Action a) { Run(key, sx, sy, ex, ey, d, a); }
    void HeadSprint(float sx, float sy, float ex, float ey, float d, Action a) {
        Run(headSprint, sx, sy, ex, ey, d, a);
    }
    void TwoPole(float sx, float sy, float ex, float ey, float d, Action a) {
        Run(twoPole, sx, sy, ex, ey, d, a);
    }

private:
    static void Run(const Ref<FlyEffect>& effect, float sx, float sy, float ex, float ey, float d, Action a);
};

}  // namespace game
