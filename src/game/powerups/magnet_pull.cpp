/*
 * Runs the coin pull and the magnet's looks on the runner. Capture filters what entered the
 * trigger, switches the coin's collider off and hands a Pull routine to the routine host; Pull
 * moves the whole coin and reports the pickup when it arrives. The remaining functions switch the
 * trigger, the magnet meshes and the coin effect, reaching the model through PowerupServices.
 * Nothing is stored here between calls except what a running Pull holds in its own frame.
 */
#include "game/powerups/magnet_pull.h"

#include <glm/geometric.hpp>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/core/my_tween.h"
#include "game/core/routine_host.h"
#include "game/powerups/mine_car.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/world/i_pickup.h"
#include "game/world/pickup_particles.h"

namespace game::magnet {
namespace {

constexpr float kTopBand = 70;

// The lower edge belongs to the band above: 69.9 gives 1, 70 gives 2, 0 gives 1 and -0.1 gives 0.
int Band(float y) {
    if (y >= kTopBand) return 2;
    return y >= 0 ? 1 : 0;
}

bool InCart() {
    const Ref<MineCar> car = MineCar::Instance();
    return car && car->isActive;
}

// Flies the coin to the magnet on a squared ease, so it starts slowly and arrives fast, and collects
// it there. A coin taken back to the pool on the way (switched off, or switched on again elsewhere
// with its collider back) is dropped.
Routine Pull(Ref<Character> character, Ref<IPickup> coin, Ref<Collider> collider, float pullSpeed,
             bool countForMagnet) {
    const Vec3 start = coin->node().Position();
    const Ref<Game> game = Game::Instance();
    const float speed = pullSpeed * (game ? game->NormalizedGameSpeed() : 1);
    // A coin 50 units away at pull speed 200 and normalised speed 1 flies for 0.25 seconds; the
    // floor on the speed keeps the division finite.
    const float duration = glm::length(start - character->node().Position()) / std::max(speed, 1e-3f);
    bool lost = false;
    auto step = [character, coin, collider, start, &lost](float t) {
        if (lost) return;
        // Capture switched the collider off, so finding it on again means the coin has been put to
        // new use and must not be moved.
        if (!coin || !character || !coin->canPickup || !coin->node().ActiveInHierarchy() ||
            (collider && collider->Enabled())) {
            lost = true;
            return;
        }
        // The part is chosen anew on each step, so a coin already in flight changes its target
        // when a cart ride begins or ends.
        const Vec3 target =
            PartPosition(*character, InCart() ? ModelPart::CartMagnet : ModelPart::HeldMagnet);
        coin->node().SetPosition(start + (target - start) * (t * t));
    };
    co_await myTween::To(duration, step);
    // Checked once more after the tween, since the coin may have been taken since the last step; a
    // dropped coin adds nothing to the statistics either.
    if (lost || !coin || !character || !coin->canPickup) co_return;
    character->NotifyPickup(*coin);
    if (countForMagnet) {
        GameStats& stats = GameStats::Instance();
        stats.SetCoinsCoinMagnet(stats.coinsCoinMagnet() + 1);
    }
}

}  // namespace

bool SameHeightBand(float runnerY, float coinY) {
    return Band(runnerY) == Band(coinY);
}

void SetTriggerEnabled(const Ref<OnTriggerObject>& trigger, bool enabled) {
    if (!trigger) return;
    if (const Ref<Collider> collider = trigger->node().Get<Collider>()) collider->SetEnabled(enabled);
}

void ShowHeldMagnet(bool shown) {
    PowerupServices& services = PowerupServices::Instance();
    PowerupServices::Call(services.showPart, ModelPart::HeldMagnet, shown);
    PowerupServices::Call(services.showPart, ModelPart::HoldMagnetClip, shown);
}

// The enter handler stays subscribed and is merely silenced by the disabled collider; the next
// TakeTrigger replaces it.
void SwitchOff(Character& character) {
    SetTriggerEnabled(character.coinMagnetCollider, false);
    PowerupServices& services = PowerupServices::Instance();
    PowerupServices::Call(services.showPart, ModelPart::HeldMagnet, false);
    PowerupServices::Call(services.showPart, ModelPart::CartMagnet, false);
    PowerupServices::Call(services.showPart, ModelPart::HoldMagnetClip, false);
    if (character.CharacterPickupParticleSystem)
        if (const Ref<Node> effect = character.CharacterPickupParticleSystem->CoinEFX)
            effect->SetLocalPosition(PickupParticles::coinEfxOffset());
}

void MoveCoinEffect(Character& character, ModelPart part) {
    if (!character.CharacterPickupParticleSystem) return;
    if (const Ref<Node> effect = character.CharacterPickupParticleSystem->CoinEFX)
        effect->SetPosition(PartPosition(character, part));
}

// Falls back to a fixed height above the runner's position when no part lookup is set or it finds
// nothing.
Vec3 PartPosition(const Character& character, ModelPart part) {
    const PowerupServices& services = PowerupServices::Instance();
    if (services.partPosition)
        if (const std::optional<Vec3> found = services.partPosition(part)) return *found;
    return character.node().Position() + kUp * PowerupServices::kPartFallbackHeight;
}

void Capture(Character& character, Collider& collider, float pullSpeed, bool countForMagnet) {
    const Ref<IPickup> coin = CoinOf(collider);
    if (!coin || !coin->canPickup) return;
    // Tested before the collider goes off, so a coin refused for its height can still be collected
    // in the ordinary way.
    if (!SameHeightBand(character.node().Position().y, coin->node().Position().y)) return;
    collider.SetEnabled(false);
    // The routine holds its own references to the runner, coin and collider, so it does not depend
    // on the caller's arguments outliving this call.
    RoutineHost::Instance()->StartRoutineHost(
        Pull(Ref<Character>(&character), coin, Ref<Collider>(&collider), pullSpeed, countForMagnet));
}

}  // namespace game::magnet
