/*
 * Plays three independent reward effects, each advanced frame by frame. The badge resets its
 * clock, runs its icon clip and then its background clip in a routine, and raises a shared event
 * once the clock reaches a delay. The flying trail is a routine too: it waits, moves its node in a
 * straight line and calls back on arrival. The super chest glow is driven from Update instead:
 * starting and stopping set a flag, and the brightness follows it.
 */
#include "game/world/chest_effects.h"

#include <bit>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/widgets/label.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"

namespace game {

namespace {

constexpr float kGlowFadeRate = 0.5f;   // A full fade takes 2 seconds.
constexpr float kFlyWaitFactor = 0.3f;  // Times the particles' lifetime before the flight leaves.

struct ChestPickedEvent {
    Event<> event;
};

// Without a game the ratio is 1, so the clips keep their own speed.
float SpeedRatio() {
    const Ref<Game> game = Game::Instance();
    return game ? game->NormalizedGameSpeed() : 1;
}

// The default clip's state, played at `ratio` times its own speed; its length at that speed.
float PlayDefault(ClipPlayer* player, float ratio) {
    // A length of 0 makes the caller's wait loop end before its first pass.
    if (!player || !player->clip) return 0;
    player->Play(player->clip->name);
    const Ref<ClipState> state = player->State(player->clip->name);
    if (!state) return 0;
    // Set, not multiplied: a badge played again must not speed up each time.
    state->speed = ratio;
    // A clip of 1 second at ratio 2 is over after 0.5 seconds.
    return state->Length() / ratio;
}

}  // namespace

Event<>& IngameChestPickedHelper::OnPickedChest() {
    return Shared<ChestPickedEvent>().event;
}

void IngameChestPickedHelper::Awake() {
    Hide();
}

void IngameChestPickedHelper::Show() {
    if (parent) parent->SetActive(true);
    const int chests = GameStats::Instance().chestPickups();
    // The pickups are a bit mask, so the set bits are counted: 5 is binary 101 and stands for two
    // chests.
    count = chests > 0 ? std::popcount(static_cast<unsigned>(chests)) : 0;
    // The icon clip plays under the number before this chest; Play puts in the new count when that
    // clip is over.
    if (numberLbl) numberLbl->SetText(fmt::format("x{}", count - 1));
    StartRoutine(Play());
}

void IngameChestPickedHelper::Hide() {
    if (parent) parent->SetActive(false);
}

void IngameChestPickedHelper::CheckAction(float deltaTime) {
    frame += deltaTime;
    // Frames rarely land on `delay` exactly, hence >=; the flag then keeps later frames from
    // raising the event again.
    if (frame >= delay && !hasPlayAction) {
        OnPickedChest()();
        hasPlayAction = true;
    }
}

Routine IngameChestPickedHelper::Play() {
    // The floor keeps the division by the ratio in PlayDefault finite when the game's speed is 0.
    const float ratio = std::max(SpeedRatio(), 0.01f);
    frame = 0;
    hasPlayAction = false;
    const float iconLength = PlayDefault(iconAnim.Get(), ratio);
    // Adds no time, but lets a `delay` of 0 raise the event at once, before the first frame
    // passes.
    CheckAction(0);
    co_await NextFrame{};
    if (followPs) followPs->Play();
    for (float elapsed = 0; elapsed < iconLength; elapsed += Time::Delta()) {
        CheckAction(Time::Delta());
        if (followPs && iconAnim) followPs->node().SetLocalPosition(iconAnim->node().LocalPosition());
        co_await NextFrame{};
    }
    if (followPs && iconAnim) followPs->node().SetLocalPosition(iconAnim->node().LocalPosition());
    const float backgroundLength = PlayDefault(bgAnim.Get(), ratio);
    if (numberLbl) numberLbl->SetText(fmt::format("x{}", count));
    for (float elapsed = 0; elapsed < backgroundLength; elapsed += Time::Delta()) {
        CheckAction(Time::Delta());
        co_await NextFrame{};
    }
    if (parent) parent->SetActive(false);
    // Clips shorter than `delay` leave the event still to be raised, so the clock counts on after
    // them.
    while (!hasPlayAction) {
        CheckAction(Time::Delta());
        if (hasPlayAction) break;
        co_await NextFrame{};
    }
}

void FlyEffect::Awake() {
    for (const Ref<TrailRenderer>& trail : trailRenderers) {
        if (trail) trail->SetEnabled(false);
    }
}

// The routine reads the three members anew on every frame, so they must stay unchanged until the
// flight ends.
void FlyEffect::Flying(Vec2 from, Vec2 to, float seconds, std::function<void()> action) {
    start = from;
    end = to;
    duration = seconds;
    StartRoutine(Fly(Ref<FlyEffect>(this), std::move(action)));
}

Routine FlyEffect::Fly(Ref<FlyEffect> self, std::function<void()> action) {
    self->node().SetPosition({self->start, 0});
    for (const Ref<ParticleSystem>& system : self->particleSystems) {
        if (system) system->Play();
    }
    for (const Ref<TrailRenderer>& trail : self->trailRenderers) {
        if (trail) trail->SetEnabled(true);
    }
    // The first system alone sets the wait: a lifetime of 2 gives 0.6 seconds. With none, the
    // flight leaves on the next frame.
    const float lifetime =
        !self->particleSystems.empty() && self->particleSystems[0] ? self->particleSystems[0]->lifetime : 0;
    co_await Seconds{kFlyWaitFactor * lifetime};
    co_await NextFrame{};
    for (float factor = 0;;) {
        // A duration of 0 or less completes the flight in one step instead of dividing by it.
        factor += self->duration > 0 ? Time::Delta() / self->duration : 1;
        if (factor >= 1) break;
        self->node().SetPosition({glm::mix(self->start, self->end, factor), 0});
        co_await NextFrame{};
    }
    // The loop breaks before it draws a factor of 1, so the exact end point is set here.
    self->node().SetPosition({self->end, 0});
    for (const Ref<ParticleSystem>& system : self->particleSystems) {
        if (system) system->Stop();
    }
    for (const Ref<TrailRenderer>& trail : self->trailRenderers) {
        if (trail) trail->SetEnabled(false);
    }
    if (action) action();
}

void SuperChestEffect::Start() {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (system) system->playOnAwake = false;
    }
    for (const Ref<MeshRenderer>& glow : glowRenderers) {
        if (!glow || !glow->SharedMaterial()) continue;
        // Each renderer gets its own copy, as tinting a shared material would change everything
        // else drawn with it.
        std::shared_ptr<Material> own = glow->SharedMaterial()->Copy();
        glow->SetSharedMaterial(own);
        _glowMaterials.push_back(own);
        _glowBaseColors.push_back(own->GetColor("_TintColor"));
    }
    // The factor is still 0 here, so the glow starts out black and fully transparent.
    ApplyGlow();
}

void SuperChestEffect::ApplyGlow() {
    // Half a cosine wave eases both ends: factors 0, 0.25, 0.5 and 1 give about 0, 0.15, 0.5 and
    // 1.
    const float g =
        0.5f * std::cos(std::numbers::pi_v<float> * _glowAniFactor + std::numbers::pi_v<float>) + 0.5f;
    for (std::size_t i = 0; i < _glowMaterials.size(); ++i) {
        // Scaled from the stored colour, since scaling the current one would compound from frame
        // to frame.
        const Color base = _glowBaseColors[i];
        _glowMaterials[i]->SetColor("_TintColor", Color{base.r * g, base.g * g, base.b * g, base.a * g});
    }
}

void SuperChestEffect::Update() {
    const float step = kGlowFadeRate * Time::Delta();
    if (_glowShouldBeOn && _glowAniFactor < 1) {
        _glowAniFactor = std::clamp(_glowAniFactor + step, 0.0f, 1.0f);
        ApplyGlow();
    } else if (!_glowShouldBeOn && _glowAniFactor > 0) {
        _glowAniFactor = std::clamp(_glowAniFactor - step, 0.0f, 1.0f);
        ApplyGlow();
    }
}

void SuperChestEffect::StartEffect() {
    // A second start while the effect is on leaves the running particles alone.
    if (isRendering_) return;
    _glowShouldBeOn = isRendering_ = true;
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (system) system->Play();
    }
}

void SuperChestEffect::StopEffect() {
    _glowShouldBeOn = isRendering_ = false;
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (system) system->Stop();
    }
}

void SuperChestEffect::FastForwardEffect(int time) {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (system) system->Simulate(static_cast<float>(time));
    }
}

}  // namespace game
