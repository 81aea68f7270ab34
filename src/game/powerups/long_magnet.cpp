/*
 * Flies coins from the runner's wide trigger to the shoes while the suction variable is on. A
 * change of that variable attaches or detaches CoinHit and switches the trigger's collider with
 * it. CoinHit then starts one LongPull routine for each coin, which moves the drawn part and
 * reports the pickup on arrival. The coin's collider doubles as the signal between the two: off
 * means the coin is still being pulled.
 */
#include "game/powerups/long_magnet.h"

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/my_tween.h"
#include "game/powerups/magnet_pull.h"
#include "game/powerups/powerup_pickups.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/world/i_pickup.h"
#include "game/world/on_trigger_object.h"
#include "game/world/pickup_particles.h"
#include "game/world/pickups.h"

namespace game {
namespace {

const Vec3 kBelowShoes{0, -6, 0};

// Walks up the parents starting at the node itself, so a node counts as within itself.
bool Within(const Node& node, const Node& part) {
    for (Ref<Node> at(const_cast<Node*>(&node)); at; at = at->Parent())
        if (at.Get() == &part) return true;
    return false;
}

}  // namespace

void LongMagnet::Start() {
    if (const Ref<Game> game = Game::Instance())
        game->IsInGame.OnChange.Subscribe(this, &LongMagnet::InGameChanged);
    longMagnetSuction.OnChange.Subscribe(this, &LongMagnet::SuctionChanged);
}

// Entering a run drops holders left from before, so the suction starts off until something
// activates it again.
void LongMagnet::InGameChanged(bool inGame) {
    if (inGame) longMagnetSuction.Clear();
}

void LongMagnet::SuctionChanged(bool on) {
    const Ref<Character> character = Character::Instance();
    if (!character || !character->coinMagnetLongCollider) return;
    OnTriggerObject& trigger = *character->coinMagnetLongCollider;
    if (on) {
        // Clearing first leaves CoinHit as the sole enter handler, so a coin is not handled twice
        // for one entry.
        trigger.OnEnter.Clear();
        trigger.OnEnter.Subscribe(this, &LongMagnet::CoinHit);
    } else {
        trigger.OnEnter.Unsubscribe(this);
    }
    magnet::SetTriggerEnabled(character->coinMagnetLongCollider, on);
}

void LongMagnet::CoinHit(Collider& collider) {
    const Ref<Game> game = Game::Instance();
    if (game && game->IsInFlypackMode()) return;
    const Ref<Character> character = Character::Instance();
    if (!character) return;
    if (const Ref<IPickup> coin = CoinOf(collider)) {
        if (!coin->canPickup) return;
        // Must come before the routine starts: LongPull takes an enabled collider as a coin that
        // was reused and would give it up at once.
        collider.SetEnabled(false);
        Ref<Node> pivot = CoinPivot(*coin);
        if (!pivot) pivot = coin->node();
        // Only the drawn part flies to the shoes, so what would stay behind goes out of sight: the
        // coin's own renderer and its glow, each unless it is on the drawn part, which is seen on its
        // way.
        if (coin->meshRenderer && !Within(coin->meshRenderer->node(), *pivot))
            coin->meshRenderer->SetEnabled(false);
        if (coin->glow && !Within(coin->glow->node(), *pivot)) coin->glow->SetVisible(false);
        StartRoutine(LongPull(this, pivot, coin, Ref<Collider>(&collider)));
        return;
    }
    // Collectables other than coins skip the flight; bound jump pickups are left untouched.
    const Ref<IPickup> pickup = collider.node().GetInChildren<IPickup>();
    if (!pickup || pickup.As<BoundJumpPickup>() || !character->CharacterPickupParticleSystem) return;
    pickup->NotifyPickup(*character->CharacterPickupParticleSystem);
}

// Like the magnet's pull, it lets go of a coin that went back to the pool on the way: one switched
// off, or switched on again elsewhere with its collider back.
Routine LongMagnet::LongPull(Ref<LongMagnet> self, Ref<Node> pivot, Ref<IPickup> coin,
                             Ref<Collider> collider) {
    const Ref<Character> character = Character::Instance();
    if (!character || !pivot) co_return;
    const Vec3 start = pivot->Position();
    const Ref<Game> game = Game::Instance();
    const float speed = self->pullSpeed * (game ? game->NormalizedGameSpeed() : 1);
    // The time is fixed at the start: 100 units at a pull speed of 200 and a normalised speed of 1
    // take 0.5 seconds.
    const float duration = glm::length(start - character->node().Position()) / std::max(speed, 1e-3f);
    bool lost = false;
    // Holding `lost` by reference works because this routine's frame stays alive while it awaits
    // the tween.
    auto step = [character, pivot, coin, collider, start, &lost](float t) {
        if (lost) return;
        if (!character || !pivot || !coin || !coin->canPickup || !coin->node().ActiveInHierarchy() ||
            (collider && collider->Enabled())) {
            lost = true;
            return;
        }
        // Read again on each step, as the runner keeps moving during the pull.
        const Vec3 target = magnet::PartPosition(*character, ModelPart::SuperShoes) + kBelowShoes;
        pivot->SetPosition(start + (target - start) * (t * t));
    };
    co_await myTween::To(duration, step);
    if (!lost && coin && character && coin->canPickup) character->NotifyPickup(*coin);
}

}  // namespace game
