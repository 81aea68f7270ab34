// The on-foot state, the normal state of a run: it lays track, reads input, moves the runner, drives
// the camera's follow height and counts the run meters by surface and lane.
#pragma once

#include <deque>

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace engine {
class CharacterController;
class Collider;
}  // namespace engine

namespace game {

class Character;
class CharacterCamera;
class CharacterRendering;
class Game;

class Running : public CharacterState {
public:
    // What the runner stands on.
    enum class RunPositions {
        ground = 0,
        station = 1,
        train = 2,
        movingTrain = 3,
        bus = 4,
        movingBus = 5,
        car = 6,
        movingCar = 7,
        flowerBed = 8,
        air = 9,
    };

    static Ref<Running> Instance();

    Routine Begin() override;
    void HandleCriticalHit(bool isShake) override;
    void HandleDoubleTap() override;
    void HandleSwipe(SwipeDir swipeDir) override;

    // Called by the passage triggers of the world.
    void StartTunnel(float tunnelLength);
    void StartUpstair(float stairLength, float slopeOfTunnel);
    void StartDownstair(float stairLength, float slopeOfTunnel);
    void EndUpstair();
    void EndDownstair();
    float GetStairYAtZ(float z) const;

    void LandedOnTrain(Collider& trainCollider);
    void UpdateGroundTag(Node& characterTransform);
    void UpdateInAirRunPosition();
    void UpdateRunStateMeters();
    void OnIntroRun();
    void IntroEnd();

    bool Pause() const { return pause_; }
    void SetPause(bool pause) { pause_ = pause; }

    bool intro = false;
    float transitionTimeFlypack = 1;
    float transitionTimeMax = 1.2f;
    float characterChangeTrackLength = 30;  // A lane change covers this much ground at any speed.
    float speedupTransitionTime = 6;
    float speedupTransitionTimeLow = 10;
    RunPositions currentRunPosition = RunPositions::ground;
    Ref<game::Character> character;
    Ref<CharacterCamera> characterCamera;
    Ref<CharacterController> characterController;
    Ref<CharacterRendering> characterRendering;
    Ref<Node> characterTransform;
    Ref<game::Game> game;
    bool inStair = false;
    bool transitionFromHeight = false;  // A camera height transition runs.
    bool transitionFromPogostick = false;
    std::deque<Ref<Collider>> GrindedTrains;
    int GrindedTrainsBufferSize = 5;
    bool lastOnGrounded = false;
    Vec3 tunnelStartPos{};
    float slopeOfTunnel = 1;
    float tunnelTotalDistance = 300;

protected:
    // After every creation of the scene, so that Game is there to be found.
    void Start() override;

private:
    bool pause_ = false;
};

}  // namespace game
