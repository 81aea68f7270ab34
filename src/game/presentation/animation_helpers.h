// Small components that authored objects carry: followers that keep effects with the runner, a
// particle speed that follows the run, and simple clip control from clip events and buttons.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Game;

// Trails its target sideways with a lag, and keeps its height and depth exactly. Hidden until
// something shows it: it switches its node off when it wakes.
class ParticleFollow : public Component {
public:
    Ref<Node> Target;
    float TweenTime = 0.1f;  // Seconds.
    float tweenVelocity = 0;

protected:
    void Awake() override;
    void OnEnable() override { tweenVelocity = 0; }
    void OnDisable() override { tweenVelocity = 0; }
    void LateUpdate() override;
};

class PaticlesHelper : public Component, public ClipEventReceiver {
public:
    std::vector<Ref<ParticleSystem>> particles;
    bool IsPlaying() const { return isPlaying_; }
    void Play();
    void Stop();
    void OnClipEvent(const ClipEvent& event, ClipState& state) override;

protected:
    void Awake() override;

private:
    bool isPlaying_ = false;
};

// Streams its particles at the run's speed.
class SetParticleZVelo : public Component {
public:
    float _speedMultiplier = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Game> _game;
    Ref<ParticleSystem> _particleSystem;
};

// While enabled, keeps its node at the target's depth; back where it was when disabled.
class FollowZ : public Component {
public:
    Ref<Node> target;
    float zOffset = 0;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vec3 initPos{};
    bool awake_ = false;
};

// Copies the source's x onto the target.
class SyncPositionHelper : public Component {
public:
    Ref<Node> fromObject, toObject;

protected:
    void Start() override;
    void LateUpdate() override;
};

// Answers the run clips' speed event: the first in the process sets that clip's speed from the game
// speed, and every later one is ignored.
class RunnerAnimation : public Component, public ClipEventReceiver {
public:
    float AnimationSpeedUpFactor = 0.5f;
    static bool& addedListeners();
    void SetAnimationSpeedEvent(ClipState& state);
    void OnClipEvent(const ClipEvent& event, ClipState& state) override;
};

class AnimationPlaySpeedController : public Component {
public:
    struct ClipsAndSpeed {
        ClipHandle animationClip;
        float aniSpeed = 1;
    };
    Ref<ClipPlayer> curAni;
    ClipsAndSpeed clipsAndSpeed;

protected:
    void Awake() override;
};

class AnimationEventDriver : public Component, public ClipEventReceiver {
public:
    Ref<ParticleSystem> ps;
    void PlayParticleSystem();
    void OnClipEvent(const ClipEvent& event, ClipState& state) override;
};

class CharacterAnimationControl : public Component, public ClipEventReceiver {
public:
    Ref<ClipPlayer> animationComponent;
    void Play(const std::string& name);
    void Speed(const std::string& name, float speed);
    void OnClipEvent(const ClipEvent& event, ClipState& state) override;

protected:
    void Awake() override;
};

// Enter, idle, selected and quit clips of a menu object; a one-shot clip plays out before another
// state may start.
class AnimationCtrl : public Component {
public:
    enum class AniState { none = 0, enter = 1, idle = 2, selected = 3, quit = 4 };

    std::string idleName, enterName, selectName, quitName;
    bool IsInAnimation() const { return isInAnimation; }
    void PlayEnterAni() { ChangeState(AniState::enter); }
    void PlayQuitAni() { ChangeState(AniState::quit); }
    void PlaySelectAni() { ChangeState(AniState::selected); }
    void PlayIdleAni() { ChangeState(AniState::idle); }

protected:
    void Start() override;

private:
    void ChangeState(AniState state);
    Routine HoldWhilePlaying(float seconds);

    Ref<ClipPlayer> _animation;
    bool isInAnimation = false;
    std::map<AniState, std::string> state2clip;
};

// A developer's panel for trying clips on a model: buttons "1" to "5" call these methods in turn.
class TestAnimation : public Component {
public:
    std::vector<ClipHandle> Animations;
    void QueueFirst();
    void StopAll();
    void EnableRun2();
    void LogStates();
    void PingPongFirst();

protected:
    void Start() override;
    void Update() override;

private:
    Ref<ClipPlayer> _Animation;
};

}  // namespace game
