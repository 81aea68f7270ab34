/*
 * Turns each pickup into sound and visuals. A coin's height and two counters choose its pitch:
 * flyCount climbs for coins high in the air and coinStairway for coins raised off the flat bands,
 * and a coin of one kind resets the counter of the other. A power-up plays its sound and starts a
 * routine that turns, scales and fades a flash node over several frames. The flight count also
 * returns to zero when the flypack stops, through a subscription held from Start to OnDestroy.
 */
#include "game/world/pickup_particles.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/my_tween.h"
#include "game/powerups/flypack.h"
#include "game/presentation/audio_player.h"

namespace game {

namespace {

constexpr float kHighInTheAir = 80;  // Coins above this are flight coins.
constexpr float kFlightCoinSpan = 48;
constexpr float kGroundHeight = 0.1f;
// The heights of coins lying flat on the ground, roofs and platforms, which all play the base pitch.
constexpr float kFlatBands[][2] = {{8.795f, 8.805f}, {9.95f, 10.05f}, {28.95f, 29.05f}, {34.95f, 35.05f}};

bool LiesFlat(float y) {
    if (y < kGroundHeight) return true;
    for (const auto& band : kFlatBands) {
        if (y > band[0] && y < band[1]) return true;
    }
    return false;
}

// Twelve semitones double the pitch and the 0.5 takes one octave off, so 12 gives 2 * 0.5 = 1 and
// 28 gives about 2.52.
float Semitones(int semitones) {
    return std::pow(2.0f, static_cast<float>(semitones) / 12) * 0.5f;
}

}  // namespace

void PickupParticles::Start() {
    if (!flypack) flypack = Flypack::Instance();
    if (flypack) flypack->OnStop.Subscribe(this, [](PickupParticles& self) { self.flyCount = 0; });
}

void PickupParticles::OnDestroy() {
    if (flypack) flypack->OnStop.Unsubscribe(this);
}

float PickupParticles::CoinPitch(float y) {
    if (y > kHighInTheAir) {
        coinStairway = 0;
        const float pitch =
            std::pow(2.0f, compressCurve.Evaluate(static_cast<float>(flyCount) / kFlightCoinSpan));
        // Counted after the pitch is read, so the first flight coin evaluates the curve at 0 and
        // the 25th at 24 / 48 = 0.5.
        flyCount += 1;
        return pitch;
    }
    if (LiesFlat(y)) {
        coinStairway = 0;
        flyCount = 0;
        return Semitones(slendro[0]);
    }
    flyCount = 0;
    const int last = static_cast<int>(slendro.size()) - 1;
    // The step comes before the read: the first raised coin after a flat one plays slendro[1], 13
    // semitones or about 1.06. The climb then holds at the last entry.
    if (coinStairway < last) coinStairway += 1;
    return Semitones(slendro[static_cast<std::size_t>(coinStairway) % slendro.size()]);
}

void PickupParticles::PickedupCoin(Vec3 position) {
    const float pitch = CoinPitch(position.y);
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance())
        audio->PlaySound("mardo_Hr_coin", pitch, position);
    if (coinPs) coinPs->Play();
}

void PickupParticles::PickedupPowerUp() {
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound("mardo_Hr_powerUp", true);
    if (powerupEffect.target) StartRoutine(Flash());
}

Routine PickupParticles::Flash() {
    const Ref<Node> target = powerupEffect.target;
    target->SetLocalRotation(AngleAxis(Random::Range(0.0f, 360.0f), kForward));
    const Ref<MeshRenderer> renderer = target->Get<MeshRenderer>();
    const float duration = powerupEffect.duration;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
        // The renderer is switched on again in each pass, because an earlier flash that ends
        // meanwhile switches it off.
        if (renderer) {
            renderer->SetEnabled(true);
            if (const auto material = renderer->SharedMaterial())
                material->SetColor("_MainColor", Lerp(kWhite, kBlack, t));
        }
        if (target) target->SetLocalScale(powerupEffect.scaleCurve.Evaluate(t));
        // Tested after drawing, so the end state at t = 1 is shown even when duration is zero.
        if (t >= 1) break;
        co_await NextFrame{};
    }
    if (renderer) renderer->SetEnabled(false);
}

}  // namespace game
