// The speed-up state: a zone throws the runner forward at a higher speed for a while, then the extra
// speed eases off along a curve and the run goes on on foot.
#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class SpeedUp : public CharacterState {
public:
    static Ref<SpeedUp> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    void OnReplaced() override;

    float characterChangeTrackLength = 30;
    Curve speedCurve = Curve::EaseInOut(0, 1, 1, 0);  // Extra-speed factor over the normalised burst time.
    float maxSpeed = 110;                             // Extra speed at factor 1.
    float speedupAheadDuration = 0.6f;  // The full-speed phase at least, and the camera's pull-back.
    float totalDuration = 1.6f;
    bool isActive = false;
    float extraSpeed = 0;
    Event<> OnStart, OnStop;

protected:
    void Start() override;

private:
    void HandleOnStageMenuSequence();
    void Frame(float speed);
};

}  // namespace game
