/*
 * Places each obstacle's body from the runner's remaining distance. In MovingO, OnActivate
 * registers the mover in a shared list and enables it, Update puts the body at Distance() times
 * Speed(), and OnDeactivate unregisters and parks it. Trains, animals and the crocodile supply
 * Distance and Speed, and call the base first in Awake, OnActivate and OnDeactivate, because it
 * sets the child, game and body position they then use or override. autoPilot holds a body where
 * it is until the next OnActivate.
 */
#include "game/world/moving_o.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/animation/clip_state.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/presentation/audio_player.h"
#include "game/run/game.h"

namespace game {
namespace {

struct Movers {
    std::vector<Ref<MovingO>> active;
    Ref<CharacterController> controller;
};

}  // namespace

std::vector<Ref<MovingO>>& MovingO::activeMovings() {
    return Shared<Movers>().active;
}

Ref<CharacterController>& MovingO::characterController() {
    return Shared<Movers>().controller;
}

// The test has no lower bound, so movers behind the runner freeze too: with the runner at z 500,
// fronts at 650 (150 away) and 400 (-100) qualify, and one at 750 does not.
void MovingO::ActivateAutoPilot() {
    const Ref<CharacterController>& runner = characterController();
    if (!runner) return;
    const float runnerZ = runner->node().Position().z;
    for (const Ref<MovingO>& mover : activeMovings()) {
        if (!mover) continue;
        const float front = mover->Collider ? mover->Collider->bounds().min.z : mover->node().Position().z;
        if (front - runnerZ < autoPilotActivationDistance) mover->autoPilot = true;
    }
}

void MovingO::Awake() {
    game = Game::Instance();
    if (game) {
        if (game->awakeDone) Init();
        if (node().ChildCount() == 0) Log::Error("No train child");
        characterController() = Game::Charactercontroller();
        if (node().ChildCount() > 0) child = Ref<Node>(node().Child(0));
        Collider = node().Get<BoxCollider>();
        SetEnabled(false);
    }
    curTrans = Ref<Node>(node());
    BaseO::Awake();
}

float MovingO::RunnerZ() const {
    if (!characterController()) characterController() = Game::Charactercontroller();
    const Ref<CharacterController>& runner = characterController();
    return runner ? runner->node().Position().z : 0;
}

void MovingO::PlaceBody(float z) const {
    // Sets x and y to 0 as well, which is what lifts the body back from kParkedDepth.
    if (child) child->SetLocalPosition({0, 0, z});
}

void MovingO::OnActivate() {
    SetEnabled(true);
    auto& active = activeMovings();
    if (std::ranges::find(active, Ref<MovingO>(*this)) == active.end()) active.emplace_back(*this);
    autoPilot = false;
    // Placed at once, so the body does not wait at its parked depth for the first Update. `speed`
    // is read directly because a train resets curSpeed only after this call returns.
    PlaceBody(Distance() * speed);
}

void MovingO::Update() {
    if (!game || autoPilot) return;
    PlaceBody(Distance() * Speed());
}

void MovingO::OnDeactivate() {
    std::erase(activeMovings(), Ref<MovingO>(*this));
    SetEnabled(false);
    if (child) child->SetLocalPosition({0, kParkedDepth, 0});
}

// Trains.

void MovingTrain::Awake() {
    MovingO::Awake();
    // A train that brakes stands at its origin, whole, by the time the runner can reach it: only a
    // moving one is met over the shortened stretch.
    if (type == Type::Along && !willStop && Collider && speed + 1 > 0) {
        // A body point p past the mover's origin is drawn `speed` times the distance further on,
        // so the runner meets it p / (speed + 1) past the origin; depth and centre shrink alike.
        // At speed 1 a depth of 180 becomes 90, and 3 sections of half length 30 give a centre of
        // 91 / 2 = 45.5. The guard on speed + 1 rules out a zero or negative divisor.
        const Vec3 size = Collider->size(), centre = Collider->center();
        Collider->SetSize({size.x, size.y, size.z / (speed + 1)});
        Collider->SetCenter(
            {0, centre.y, (static_cast<float>(halfLengthOfEachSection) * trainCount + 1) / (speed + 1)});
    }
    anims = node().GetAllInChildren<ClipPlayer>(Search::IncludeInactive);
    for (const Ref<ClipPlayer>& a : anims) a->SetEnabled(false);
    if (trianPassClip) {
        AudioSource& source = node().Add<AudioSource>();
        source.minDistance = 0;
        source.maxDistance = 200;
        source.playOnAwake = false;
        source.loop = true;
        source.spatialBlend = 1;
        source.rolloff = Rolloff::Linear;
        source.clip = trianPassClip;
        trainPassSource = source;
    }
}

void MovingTrain::Init() {
    if (isInitialized) return;
    hasStopped = false;
    isInitialized = true;
    curSpeed = speed;
}

float MovingTrain::Distance() const {
    // With the mover at z 1000, the runner at 700 and distanceWhenStop 100, this gives 200: the
    // body reaches its origin while the runner is still 100 short of it.
    return node().Position().z - RunnerZ() - static_cast<float>(distanceWhenStop);
}

float MovingTrain::Speed() {
    // The factor falls with the distance, so the body slows as it nears: at distance 200 and speed
    // 1 it is 200 / 500 = 0.4, which puts the body 80 beyond the origin. The clamp below gives
    // full speed from 500 up and 0 once the distance is negative.
    if (willStop) curSpeed = Lerp(0.0f, speed, Distance() / kBrakingDistance);
    curSpeed = std::clamp(curSpeed, 0.0f, std::max(speed, 0.0f));
    return curSpeed;
}

void MovingTrain::OnActivate() {
    MovingO::OnActivate();
    if (game) game->OnPauseChange.Subscribe(this, &MovingTrain::OnPause);
    startAnimation = false;
    hasStopped = false;
    startSound = true;
    curSpeed = speed;
}

void MovingTrain::Update() {
    if (startSound) {
        if (trainPassSource) {
            trainPassSource->pitch = Random::Range(0.8f, 1.1f);
            trainPassSource->volume = Random::Range(0.1f, 0.6f);
            const auto at = std::max<std::int64_t>(trainPassSource->TimeSamples(), 1);
            trainPassSource->SetTimeSamples(
                trainPassSource->IsPlaying() ? Random::Range(0, static_cast<int>(at)) : 0);
            trainPassSource->Play();
        }
        startSound = false;
    }
    if (hasStopped) return;
    MovingO::Update();
    if (autoPilot) return;
    const float remaining = node().Position().z - RunnerZ();
    // Set only after the base has placed the body: at this distance Speed() is 0, so the body is
    // already on its origin when the updates cease.
    if (willStop && remaining <= static_cast<float>(distanceWhenStop)) hasStopped = true;
    if (!startAnimation && remaining <= static_cast<float>(distanceWhenAnimation)) {
        startAnimation = true;
        for (const Ref<ClipPlayer>& a : anims) {
            if (!a || !a->node().ActiveInHierarchy()) continue;
            a->SetEnabled(true);
            a->Play();
        }
    }
}

void MovingTrain::LateUpdate() {
    if (!hasStopped && childFollow && child) childFollow->SetLocalPosition(child->LocalPosition());
}

void MovingTrain::OnPause(bool paused) {
    if (paused) {
        if (trainPassSource && trainPassSource->IsPlaying()) trainPassSource->Pause();
        if (startAnimation)
            for (const Ref<ClipPlayer>& a : anims)
                if (a && a->IsPlaying()) a->Stop();
        isPaused = true;
    } else {
        if (isPaused && trainPassSource) trainPassSource->Play();
        if (startAnimation)
            for (const Ref<ClipPlayer>& a : anims)
                if (a && a->node().ActiveInHierarchy()) a->Play();
        isPaused = false;
    }
}

void MovingTrain::OnDeactivate() {
    MovingO::OnDeactivate();
    if (game) game->OnPauseChange.Unsubscribe(this, &MovingTrain::OnPause);
    if (trainPassSource) trainPassSource->Stop();
    for (const Ref<ClipPlayer>& a : anims) {
        if (!a) continue;
        if (a->IsPlaying()) a->Stop();
        if (a->Enabled()) a->SetEnabled(false);
    }
    // The base has just parked the body, so this copy takes the follower down with it.
    if (childFollow && child) childFollow->SetLocalPosition(child->LocalPosition());
    hasStopped = false;
    curSpeed = speed;
}

// Animals.

void MovingAnimal::Awake() {
    MovingO::Awake();
    if (child) originLPosZForChild = child->LocalPosition().z;
}

float MovingAnimal::Distance() const {
    return node().Position().z - RunnerZ();
}

void MovingAnimal::OnActivate() {
    MovingO::OnActivate();
    // Replaces the base's placement, so the animal waits at its authored z.
    PlaceBody(originLPosZForChild);
    moveFirstUpdate = true;
}

void MovingAnimal::Update() {
    // Holds the animal until its computed place has come in to where it stands, so it starts
    // without a jump: authored at z 300 with speed 2, it sets off when the runner is 150 away.
    if (Distance() * Speed() > originLPosZForChild) return;
    if (moveFirstUpdate) {
        moveFirstUpdate = false;
        if (anim) anim->Play(runClip);
    }
    MovingO::Update();
}

void MovingAnimal::OnDeactivate() {
    MovingO::OnDeactivate();
    if (anim) anim->Stop();
    PlaceBody(originLPosZForChild);
}

void MovingOCrocodile::Awake() {
    MovingO::Awake();
    if (anim) {
        if (const Ref<ClipState> attack = anim->State(attackClip)) {
            if (neck) attack->AddMixingTransform(neck);
            attack->layer = 2;
        }
    }
    firstPlayAttackClip = false;
}

float MovingOCrocodile::Distance() const {
    return node().Position().z - RunnerZ();
}

void MovingOCrocodile::OnActivate() {
    MovingO::OnActivate();
    if (anim) {
        anim->Play(runClip);
        if (const Ref<ClipState> attack = anim->State(attackClip)) attack->SetEnabled(false);
    }
    firstPlayAttackClip = true;
}

void MovingOCrocodile::Update() {
    MovingO::Update();
    // autoPilot holds only the body, so the snap can still happen. It comes once per laying, as
    // the flag is cleared below even without an animation or sound.
    if (Distance() >= trigger || !firstPlayAttackClip) return;
    if (anim) {
        if (const Ref<ClipState> attack = anim->State(attackClip)) attack->SetEnabled(true);
        anim->Play(attackClip);
    }
    if (audioClip)
        if (const Ref<AudioPlayer> player = AudioPlayer::Instance())
            player->PlaySound(audioClip->Name(), true);
    firstPlayAttackClip = false;
}

void MovingOCrocodile::OnDeactivate() {
    MovingO::OnDeactivate();
    if (anim) anim->Stop();
}

}  // namespace game
