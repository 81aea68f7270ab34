// Obstacles that react when the runner comes near: a relay collider is placed ahead of the obstacle
// at the distance the runner covers in `interval` seconds, and the runner entering it sets the
// obstacle off: an animation, or an animal that lunges so as to meet the runner at the obstacle.
#pragma once

#include <string>

#include "game/prelude.h"
#include "game/presentation/audio_player.h"
#include "game/world/base_o.h"

namespace engine {
class ClipPlayer;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class Character;
class OnTriggerObject;

class TriggerO : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void TriggerOnEnter(Collider& /*other*/) {}

    Ref<OnTriggerObject> onTrigger;
    Ref<ClipPlayer> anim;
    std::string idleClip;
    float interval = 1;  // Seconds between the relay firing and the runner reaching the obstacle.
    Ref<ParticleSystem> triggerParticle;

protected:
    void Awake() override;
    static bool IsRunner(const Collider& other);
};

class TriggerOAnimation : public TriggerO {
public:
    void TriggerOnEnter(Collider& other) override;

    std::string triggerClip;
    AudioClipInfo triggerAudio;
};

class TriggerOMoveOCrocodile : public TriggerO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void TriggerOnEnter(Collider& other) override;
    bool Lunging() const { return Enabled(); }

    std::string transitionClip, triggerClip;
    Ref<Node> child;
    float delayTime = 0, time = 0;
    float originLPosZForChild = 0;
    float rate = 0;
    Ref<game::Character> character;
    bool moveFirstUpdate = false;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
