/*
 * Places a relay collider ahead of an obstacle and plays the reaction when the runner enters it.
 * OnActivate sets the distance from the current speed each time the obstacle comes to life, and
 * the subscription made in Awake leads from the relay to the subclass's TriggerOnEnter. One
 * subclass plays a clip and a sound; the other enables itself, so that Update moves its child
 * until the obstacle is deactivated.
 */
#include "game/world/trigger_o.h"

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/world/on_trigger_object.h"

namespace game {

void TriggerO::Awake() {
    if (onTrigger)
        onTrigger->OnEnter.Subscribe(this,
                                     [](TriggerO& self, Collider& other) { self.TriggerOnEnter(other); });
    BaseO::Awake();
    // A virtual call, so a subclass's own OnDeactivate runs too and the obstacle begins at rest.
    OnDeactivate();
}

bool TriggerO::IsRunner(const Collider& other) {
    return other.layer() == Layers::Instance().Character;
}

void TriggerO::OnActivate() {
    if (!onTrigger) return;
    const Ref<Game> game = Game::Instance();
    float speed = game ? game->currentSpeed : 0;
    // A runner at a standstill would put the relay on the obstacle itself, so the minimum speed
    // stands in. At speed 120 and interval 0.5 the relay lies 60 ahead.
    if (speed <= 0) speed = game ? game->speed.min : Game::SpeedInfo{}.min;
    onTrigger->node().SetLocalPosition({0, 0, -(speed * interval)});
    if (anim && !idleClip.empty() && anim->GetClip(idleClip)) {
        anim->SetEnabled(true);
        anim->Play(idleClip);
    }
    if (triggerParticle) triggerParticle->Stop();
}

void TriggerO::OnDeactivate() {
    if (onTrigger && anim) {
        anim->Stop();
        anim->SetEnabled(false);
    }
    if (triggerParticle) triggerParticle->Stop();
}

void TriggerOAnimation::TriggerOnEnter(Collider& other) {
    if (!IsRunner(other)) return;
    if (triggerClip.empty() || !anim || !anim->GetClip(triggerClip))
        Log::Info("triggerClip is null Or {}'s animation has not triggerClip.", node().name);
    if (anim) anim->CrossFade(triggerClip, 0.2f);
    if (triggerAudio.Clip)
        if (const Ref<AudioPlayer> player = AudioPlayer::Instance())
            player->PlaySound(triggerAudio.Clip->Name(), true);
    if (triggerParticle) triggerParticle->Play();
}

void TriggerOMoveOCrocodile::Awake() {
    TriggerO::Awake();
    if (node().ChildCount() > 0) {
        child = Ref<Node>(node().Child(0));
        originLPosZForChild = child->LocalPosition().z;
    }
    character = Character::Instance();
    // The enabled flag doubles as the lunging state that Lunging reports.
    SetEnabled(false);
}

void TriggerOMoveOCrocodile::OnActivate() {
    TriggerO::OnActivate();
    if (child) child->SetLocalPosition({0, 0, originLPosZForChild});
}

void TriggerOMoveOCrocodile::OnDeactivate() {
    TriggerO::OnDeactivate();
    SetEnabled(false);
}

void TriggerOMoveOCrocodile::TriggerOnEnter(Collider& other) {
    if (!IsRunner(other)) return;
    // With a transition clip the lunge clip is queued behind it, and delayTime holds the child
    // still for the clip's length.
    if (!transitionClip.empty() && anim && anim->GetClip(transitionClip)) {
        anim->CrossFade(transitionClip, 0.1f);
        anim->CrossFadeQueued(triggerClip, 0.1f);
        delayTime = anim->GetClip(transitionClip)->Length();
    } else {
        if (anim) anim->CrossFade(triggerClip, 0.1f);
        delayTime = 0;
    }
    time = 0;
    moveFirstUpdate = true;
    SetEnabled(true);
}

void TriggerOMoveOCrocodile::Update() {
    if (time < delayTime) {
        time += Time::Delta();
        return;
    }
    if (!character) character = Character::Instance();
    if (!character || !child) {
        SetEnabled(false);
        return;
    }
    const float remaining = node().Position().z - character->z;
    if (moveFirstUpdate) {
        // At zero or less the division below would fail or turn the movement round.
        if (remaining <= 0) {
            Log::Error("Character has already exceeded this Object.");
            SetEnabled(false);
            return;
        }
        rate = originLPosZForChild / remaining;
        moveFirstUpdate = false;
    }
    // Follows the runner's position, not time, so a change of speed does not shift the meeting
    // point. With the child at 30 and the runner 60 away, rate is 0.5: at 20 left the child is at
    // 10, and at 0 both are at the obstacle.
    child->SetLocalPosition({0, 0, remaining * rate});
}

}  // namespace game
