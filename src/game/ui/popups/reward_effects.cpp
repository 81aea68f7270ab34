/*
 * Moves decorative sprites by Time::RealDelta. Play gives each scrap of a burst its starting
 * velocity, turn and sway and resets the age. Update then moves and fades the scraps until the
 * lifetime is over, when it switches their sprites off.
 */
#include "game/ui/popups/reward_effects.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/widgets/sprite.h"

namespace game {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kAirDrag = 1.6f;      // Per second: the scraps soon fall at their own pace.
constexpr float kFadeSeconds = 0.6f;  // At the end of their life.

}  // namespace

void UISpin::Update() {
    Vec3 euler = node().LocalEulerAngles();
    // 350 degrees plus a step of 20 wraps to 10, so the angle does not grow until it loses
    // precision.
    euler.z = std::fmod(euler.z + degreesPerSecond * Time::RealDelta(), 360.0f);
    node().SetLocalEulerAngles(euler);
}

void ConfettiBurst::OnEnable() {
    if (playOnEnable) Play();
}

// Thrown in a fan upward, each at its own speed and spin, the same way every time for one burst.
void ConfettiBurst::Play() {
    // Seeded by the piece count alone, so two bursts of equal size draw the same numbers.
    RandomSource random(pieces.size() * 7919u + 17u);
    state_.assign(pieces.size(), {});
    for (Piece& piece : state_) {
        // 90 degrees plus or minus 85.5, so from 4.5 to 175.5: no scrap starts downward.
        const float angle = kPi / 2 + (random.Range(0.0f, 1.0f) - 0.5f) * kPi * 0.95f;
        const float v = speed * (0.45f + 0.55f * random.Range(0.0f, 1.0f));
        piece.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        piece.turn = random.Range(0.0f, 1.0f) * 360;
        piece.spin = (random.Range(0.0f, 1.0f) - 0.5f) * 900;
        piece.sway = random.Range(0.0f, 1.0f) * 2 * kPi;
    }
    age_ = 0;
    for (const Ref<Sprite>& sprite : pieces)
        if (sprite) sprite->SetEnabled(true);
}

void ConfettiBurst::Update() {
    if (age_ >= lifetime) return;
    const float dt = Time::RealDelta();
    age_ += dt;
    // Full until the last 0.6 s: with a lifetime of 3, half is left at age 2.7.
    const float fade = std::clamp((lifetime - age_) / kFadeSeconds, 0.0f, 1.0f);
    for (std::size_t i = 0; i < pieces.size() && i < state_.size(); ++i) {
        Piece& piece = state_[i];
        piece.velocity.y -= gravity * dt;
        // The cap at 1 keeps a long frame from turning the velocity round.
        piece.velocity -= piece.velocity * std::min(1.0f, kAirDrag * dt);
        piece.position += piece.velocity * dt;
        piece.turn += piece.spin * dt;
        const Ref<Sprite>& sprite = pieces[i];
        if (!sprite) continue;
        const float sway = 30 * std::sin(age_ * 6 + piece.sway);
        sprite->node().SetLocalPosition({piece.position.x + sway, piece.position.y, 0});
        sprite->node().SetLocalEulerAngles({0, 0, piece.turn});
        // Flutter: the scrap shows its edge now and then.
        const float flip = std::abs(std::cos(age_ * 8 + piece.sway));
        const float size = shrinkAway ? fade : 1;
        sprite->node().SetLocalScale({(0.3f + 0.7f * flip) * size, size, 1});
        sprite->SetAlpha(shrinkAway ? 1 : fade);
        if (age_ >= lifetime) sprite->SetEnabled(false);
    }
}

void SetSpriteOr(Sprite& sprite, const std::string& name, const std::string& fallback) {
    // The fallback also serves a sprite without an atlas; it is not looked up itself.
    sprite.spriteName = sprite.atlas && sprite.atlas->Find(name) ? name : fallback;
}

}  // namespace game
