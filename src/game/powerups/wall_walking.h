// Wall walking: the runner leaps onto a wall beside the track, runs along it to its end and drops back
// into its lane.
#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class WallWalking : public CharacterState {
public:
    static Ref<WallWalking> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    void OnReplaced() override;

    // The side swiped to, the wall's height and the far z of its bounds.
    void SetData(SwipeDir dir, float height, float endZ);
    void EndWallWalking();

    float deltaX = 7.2f;  // Sideways offset of the wall run from the lane centre, towards the wall.
    float characterChangeTrackLength = 30;
    float aheadDuration = 0.3f;                   // The leap, and the camera's transitions.
    Curve jumpAC = Curve::EaseInOut(0, 0, 1, 1);  // Height of the leap over its normalised time.
    float jumpHeight = 0;
    SwipeDir lastWallDir = SwipeDir::Right;
    float endZ = -1;  // -1 once a wall is done.
    bool IsActive = false;

    Event<SwipeDir> OnStartWall, OnLeaveWall, OnJumpAheadStart, OnJumpAheadEnd;

private:
    void Place(float trackX, float height);
};

}  // namespace game
