// Obstacles that come toward the runner: trains along or across the track, animals breaking into a
// run, a snapping crocodile. They do not move in time: each frame the body, the mover's first child,
// is placed `speed` times the runner's remaining distance beyond the mover's origin, so it meets the
// origin exactly when the runner does. The hit box stays on the mover itself; a train running along
// the track shrinks it to the stretch where runner and body meet, unless it stops before the runner.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/prelude.h"
#include "game/world/base_o.h"

namespace engine {
class AudioSource;
class BoxCollider;
class CharacterController;
class ClipPlayer;
}  // namespace engine

namespace game {

class Game;

class MovingO : public BaseO {
public:
    // Freezes every laid mover whose hit box starts within autoPilotActivationDistance of the runner.
    static void ActivateAutoPilot();
    static std::vector<Ref<MovingO>>& activeMovings();
    static Ref<CharacterController>& characterController();
    static constexpr float autoPilotActivationDistance = 200;

    void OnActivate() override;
    void OnDeactivate() override;
    virtual void Init() {}
    virtual float Distance() const { return distance_; }
    virtual float Speed() { return speed_; }

    float speed = 1;  // Units the body travels for each unit the runner advances.
    Ref<game::Game> game;
    bool autoPilot = false;
    Ref<BoxCollider> Collider;
    Ref<Node> child;
    Ref<Node> curTrans;

    static constexpr float kParkedDepth = -200;

protected:
    void Awake() override;
    void Update() override;
    float RunnerZ() const;
    // Places the body; a mover without one has nothing to move.
    void PlaceBody(float z) const;

private:
    float distance_ = 0, speed_ = 0;
};

class MovingTrain : public MovingO {
public:
    enum class Type { Across = 0, Along = 1 };

    void Init() override;
    float Distance() const override;
    float Speed() override;
    void OnActivate() override;
    void OnDeactivate() override;
    bool HasStopped() const { return hasStopped; }

    Type type = Type::Along;
    int halfLengthOfEachSection = 30;
    bool willStop = false;
    int distanceWhenStop = 0;
    float trainCount = 3;
    AudioClipHandle trianPassClip;
    Ref<Node> childFollow;
    int distanceWhenAnimation = 200;
    std::vector<Ref<ClipPlayer>> anims;
    bool startAnimation = false, hasStopped = false, isInitialized = false, isPaused = false,
         startSound = false;
    float curSpeed = 1;
    Ref<AudioSource> trainPassSource;

    static constexpr float kBrakingDistance = 500;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnPause(bool paused);
};

class MovingAnimal : public MovingO {
public:
    float Distance() const override;
    float Speed() override { return speed; }
    void OnActivate() override;
    void OnDeactivate() override;

    Ref<ClipPlayer> anim;
    std::string runClip;
    float originLPosZForChild = 0;
    bool moveFirstUpdate = false;

protected:
    void Awake() override;
    void Update() override;
};

class MovingOCrocodile : public MovingO {
public:
    float Distance() const override;
    float Speed() override { return speed; }
    void OnActivate() override;
    void OnDeactivate() override;

    float trigger = 60;  // Remaining distance at which it snaps.
    Ref<ClipPlayer> anim;
    std::string runClip, attackClip;
    Ref<Node> neck;
    AudioClipHandle audioClip;
    bool firstPlayAttackClip = false;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
