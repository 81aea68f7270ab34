// The bound-jump states: a pad launches the runner on a parabola of set height and length. BoundJump
// serves the ordinary pads; MineBoundJump (mine_bound_jump.h) the mine's, which shares the arc.
#pragma once

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class BoundArc : public CharacterState {
public:
    bool PauseActiveModifiers() const override { return true; }
    void OnReplaced() override;

    float jumpHeight = 95;      // The top above the start height.
    float jumpDistance = 800;   // Root to root.
    float totalDistance = 800;  // The whole jump; past the far root the arc runs on below.
    float yOffset = 1;
    float fadeInPosition = 0.1f;
    float characterChangeTrackLength = 60;
    Vec3 startPosition{};  // Runner x and z, the pad's height; z moves back to join the arc.
    bool isActive = false;
    bool TransitionDownFirstUpdate = false;

    // The vertical speed the runner leaves the arc with, past `totalDistance`.
    float LandingSpeed() const;

protected:
    // One jump, raising `started` and `stopped`: to the landing node when there is one, else
    // `totalDistance` past the arc's start; at `fixedSpeed`, or at the run's speed when it is 0.
    Routine Jump(Event<>& started, Event<>& stopped, Ref<Node> landing, float fixedSpeed);
};

class BoundJump : public BoundArc {
public:
    static Ref<BoundJump> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;

    void SetBoundJumpData(float jumpHeight, float jumpDistance, float totalDistance, Vec3 position);

    Event<> OnStart, OnStop;
};

}  // namespace game
