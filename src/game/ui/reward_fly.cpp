/*
 * Moves rewards across the screen frame by frame in coroutines. Fly::Begain steers the particles
 * of a burst by hand through several phases, while FlyHelper::Flight moves a single icon with a
 * trail and a boom effect. Selecte chooses those two effects and puts the icon at its start, so it
 * belongs before Flying or OpenBoxFlying. UIRewardFlyingEffects only forwards coordinates and a
 * callback to the chosen effect.
 */
#include "game/ui/reward_fly.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "game/presentation/audio_player.h"
#include "game/world/chest_effects.h"

namespace game {
namespace {

void Sound(const char* name, bool play) {
    const Ref<AudioPlayer> audio = AudioPlayer::Instance();
    if (!audio) return;
    if (play)
        audio->PlaySound(name, false);
    else
        audio->StopSound(name);
}

// Particle positions become relative to the target, which is why Begain can pull them towards
// Vec3{} and still reach a target that moves.
void InTargetSpace(ParticleSystem& system, const Ref<Node>& target) {
    system.simulationSpace = ParticleSystem::Space::Custom;
    system.customSpace = target;
}

}  // namespace

void Fly::Start() {
    if (fly) InTargetSpace(*fly, target);
}

Ref<ParticleSystem> Fly::SecondCopy() {
    // The copy is made once and kept for later calls. Without fly there is nothing to clone, and
    // the result is null.
    if (fly2 || !fly) return fly2;
    Node& copy = fly->node().Clone(fly->node().Parent());
    copy.SetLocalPosition(fly->node().LocalPosition());
    copy.SetLocalRotation(fly->node().LocalRotation());
    copy.SetLocalScale(fly->node().LocalScale());
    fly2 = copy.Get<ParticleSystem>();
    if (fly2) InTargetSpace(*fly2, target);
    return fly2;
}

// Burst, fly freely, slow down, hover, then be drawn in ever harder.
Routine Fly::Begain() {
    if (start) start->Play();
    Ref<ParticleSystem> system = fly;
    // The loops below steer every particle in the system they hold. A call made while another
    // spray is running therefore uses the copy, or it would slow and pull in the first burst too.
    if (isPlaying_)
        system = SecondCopy();
    else
        isPlaying_ = true;
    if (!system) co_return;
    system->Emit(count);
    for (int frame = 0; frame < maxVelocityFrame; ++frame) co_await NextFrame{};
    Sound("prop_fly", true);
    // With the defaults, rate climbs from 0.05 at f = 1 to 0.5 at f = 10, so the share of velocity
    // removed per frame grows from 0.0025 to 0.25. A slowVelocityFrame of 0 skips the loop, and
    // with it the division.
    for (int f = 1; static_cast<float>(f - 1) < slowVelocityFrame; ++f) {
        const float rate = velocityRate * static_cast<float>(f) / slowVelocityFrame;
        for (Particle& particle : system->Particles())
            particle.velocity = Lerp(particle.velocity, Vec3{}, rate * rate);
        co_await NextFrame{};
    }
    for (int waited = 0; static_cast<float>(waited) < minVelocityFrame; ++waited) co_await NextFrame{};
    bool ended = false;
    for (float p = 0; p < 1;) {
        // Held at 1, so that an end point of 1 or more is never passed.
        p = std::min(1.0f, p + (duration > 0 ? Time::Delta() / duration : 1));
        // Each frame covers p * p of the distance still left: a quarter at p = 0.5, and all of it
        // at p = 1, so the particles finish exactly on the target.
        for (Particle& particle : system->Particles())
            particle.position = Lerp(particle.position, Vec3{}, p * p);
        // The flag limits this to one play. With steps of 0.25 and a whenPlayEnd of 0.8, the
        // effect starts at p = 1.
        if (!ended && p > whenPlayEnd) {
            ended = true;
            if (end) end->Play();
        }
        co_await NextFrame{};
    }
    Sound("prop_fly", false);
    co_await NextFrame{};
    isPlaying_ = false;
    system->Clear();
}

void FlyHelper::Selecte(Ref<ParticleSystem> flyPs, Ref<ParticleSystem> boomPs) {
    currentFlyPs = flyPs;
    currentBoomPs = boomPs;
    if (!item || !start) return;
    item->SetPosition(start->Position());
    item->SetLocalScale({1, 1, 0});
    if (currentFlyPs) currentFlyPs->node().SetPosition(item->Position());
    item->SetActive(true);
}

void FlyHelper::Flying(float seconds, std::function<void()> action) {
    duration = seconds;
    StartRoutine(Flight(false, std::move(action)));
}

void FlyHelper::OpenBoxFlying(float seconds, std::function<void()> action) {
    duration = seconds;
    StartRoutine(Flight(true, std::move(action)));
}

// Real time: the icon flies on while the game is paused. Across linearly, up along curveY.
Routine FlyHelper::Flight(bool openBox, std::function<void()> action) {
    if (currentFlyPs) currentFlyPs->Play();
    Sound("prop_fly", true);
    co_await NextFrame{};
    if (!item || !start || !end) co_return;
    const Vec3 s = start->LocalPosition();
    // The end node may sit elsewhere in the tree, so its world position is converted into this
    // node's space. The start position is used as it is, which assumes start and item are both
    // placed in that space.
    const Vec3 e = node().InverseTransformPoint(end->Position());
    // An opened box booms at the start as the icon leaves; an ordinary flight booms at the end,
    // after landing.
    if (openBox) {
        Sound("prop_boom", true);
        if (currentBoomPs) {
            currentBoomPs->node().SetPosition(start->Position());
            currentBoomPs->Play();
        }
    }
    for (float p = 0; p < 1;) {
        p = std::min(1.0f, p + (duration > 0 ? Time::RealDelta() / duration : 1));
        // The clamp keeps a curve that overshoots from carrying the icon past its end height: a
        // value of 1.2 gives e.y.
        const float up = std::clamp(curveY.Evaluate(p), 0.0f, 1.0f);
        item->SetLocalPosition({Lerp(s.x, e.x, p), Lerp(s.y, e.y, up), 0});
        const float scale = curveScale.Evaluate(p);
        item->SetLocalScale({scale, scale, 0});
        if (currentFlyPs) currentFlyPs->node().SetPosition(item->Position());
        // No wait after the last step, so the icon is hidden in the same frame in which it
        // arrives.
        if (p < 1) co_await NextFrame{};
    }
    Sound("prop_fly", false);
    item->SetLocalPosition({e.x, e.y, 0});
    item->SetActive(false);
    if (!openBox && currentBoomPs) {
        currentBoomPs->node().SetPosition(end->Position());
        currentBoomPs->Play();
        Sound("prop_boom", true);
        // The trail and the callback wait until the boom has lived out its lifetime, measured in
        // real time like the flight.
        for (const float waitFrom = Time::RealNow(); Time::RealNow() - waitFrom < currentBoomPs->lifetime;)
            co_await NextFrame{};
    }
    if (currentFlyPs) {
        currentFlyPs->Stop();
        currentFlyPs->node().SetPosition(start->Position());
    }
    if (action) action();
}

Ref<UIRewardFlyingEffects> UIRewardFlyingEffects::Instance() {
    return SceneInstance<UIRewardFlyingEffects>();
}

void UIRewardFlyingEffects::Run(const Ref<FlyEffect>& effect, float sx, float sy, float ex, float ey, float d,
                                Action a) {
    // When the effect is unset there is no flight, and the action isn't called either.
    if (effect) effect->Flying({sx, sy}, {ex, ey}, d, std::move(a));
}

}  // namespace game
