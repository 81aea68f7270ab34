/*
 * Turns contact with a track pickup into its effect: an attachment added to the runner, a jump or
 * flight started on Game, or a change of state or city. Reward handlers test canPickup first, and
 * the jump ones also give way to flypack mode. Game, MineCar and TrackController are fetched at
 * the moment of contact and may be absent. The cart exit stands apart: it reacts to a trigger and
 * has no canPickup.
 */
#include "game/powerups/powerup_pickups.h"

#include "engine/physics/collider.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/coin_magnet.h"
#include "game/powerups/double_score_multiplier.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/powerup_services.h"
#include "game/powerups/raft.h"
#include "game/powerups/super_shoes.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/world/pickup_particles.h"
#include "game/world/track_controller.h"
#include "game/world/track_piece.h"

namespace game {
namespace {

// True only when a Game exists and is in flypack mode, so without a Game the jump pickups are used
// up without a jump.
bool InFlight() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsInFlypackMode();
}

}  // namespace

void CoinMagnetPickup::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    // A missing Game skips just the attachment; the count, the flash and the base reaction below
    // still happen.
    if (const Ref<Game> game = Game::Instance()) game->GetAttachment().Add(CoinMagnet::Instance());
    GameStats& stats = GameStats::Instance();
    stats.SetCoinMagnetsPickups(stats.coinMagnetsPickups() + 1);
    pickupParticles.PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void SuperShoesPickup::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    if (const Ref<Game> game = Game::Instance()) game->GetAttachment().Add(SuperShoes::Instance());
    GameStats& stats = GameStats::Instance();
    stats.SetSuperShoesPickups(stats.superShoesPickups() + 1);
    pickupParticles.PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void DoubleScoreMultiplierPickup::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    if (const Ref<Game> game = Game::Instance()) game->GetAttachment().Add(DoubleScoreMultiplier::Instance());
    GameStats& stats = GameStats::Instance();
    stats.SetDoubleMultiplierPickups(stats.doubleMultiplierPickups() + 1);
    pickupParticles.PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void RaftPickup::NotifyPickup(PickupParticles& /*pickupParticles*/) {
    if (!canPickup) return;
    if (const Ref<Game> game = Game::Instance())
        if (Raft* raft = game->GetRaft()) game->GetAttachment().Add(*raft);
    // The raft the runner now rides is the one that lay on the water: the pickup's own look goes.
    SetVisible(false);
    // The base reaction is not called here, so the collider and canPickup are switched off by
    // hand; otherwise a second contact would add the raft again.
    if (pickupCollider) pickupCollider->SetEnabled(false);
    canPickup = false;
}

void FlypackPickup::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    if (const Ref<Game> game = Game::Instance()) game->PickupFlypack();
    pickupParticles.PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void SpringJumpPickup::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup || InFlight()) return;
    if (const Ref<Game> game = Game::Instance()) game->PickupPogostick(willShowPickup);
    pickupParticles.PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void BoundJumpPickup::NotifyPickup(PickupParticles& pickupParticles) {
    // This test has to stay ahead of the base reaction, which would use the pickup up in
    // mid-flight.
    if (!canPickup || InFlight()) return;
    if (const Ref<Game> game = Game::Instance())
        game->PickupBound(jumpHeight, jumpDistance, totalDistance, node().Position().y);
    pickupParticles.PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void MineBoundJumpPickUp::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup || InFlight()) return;
    if (const Ref<Game> game = Game::Instance())
        game->PickupMineBound(jumpHeight, jumpDistance, totalDistance, node().Position().y, IsOutCtl,
                              curJumpSpeed, EndTrans);
    pickupParticles.PickedupPowerUp();
    PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::MineCar, false);
    // The runner leaves its cart behind: the cart it carries goes.
    if (const Ref<MineCar> car = MineCar::Instance(); car && car->mineCar) car->mineCar->SetActive(false);
    IPickup::NotifyPickup(pickupParticles);
}

void MineCarPickUP::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    // Without IsEnter the pickup has no effect of its own and is merely used up by the base
    // reaction.
    if (IsEnter) {
        const Ref<MineCar> car = MineCar::Instance();
        const Ref<Game> game = Game::Instance();
        if (car && game) {
            // Set before ChangeState, so the cart is already marked active while the change runs.
            car->isActive = true;
            game->ChangeState(car);
        }
    }
    IPickup::NotifyPickup(pickupParticles);
}

// Ends the ride when the collider's node is tagged Player; with no cart or no Game nothing
// changes. The cart is closed down first, then Game moves on to the running state.
void MineCarExitPickUp::OnTriggerEnter(Collider& other) {
    if (other.node().tag != "Player") return;
    const Ref<MineCar> car = MineCar::Instance();
    const Ref<Game> game = Game::Instance();
    if (!car || !game) return;
    car->isActive = false;
    car->EndMineCar(true);
    game->ChangeState(game->GetRunning());
}

// Climbs from this node towards the root and takes nextCityOrder from the nearest TrackPiece, its
// own node included. Finding none logs an error and leaves nextTrackOrder as it was, 0 by default.
void TransltionPickup::Start() {
    for (Ref<Node> at = node(); at; at = at->Parent()) {
        if (const Ref<TrackPiece> piece = at->Get<TrackPiece>()) {
            nextTrackOrder = piece->nextCityOrder;
            return;
        }
    }
    Log::Error("Transltion is not under TrackPiece!");
}

void TransltionPickup::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    const Ref<Game> game = Game::Instance();
    // The city type and the track's next order are both written before PickupTransition, so
    // whatever it starts can already read the new city.
    if (game) game->SetCurrentCityType(static_cast<float>(nextTrackOrder));
    if (const Ref<TrackController> track = TrackController::Instance())
        track->nextTrackOrder = nextTrackOrder;
    if (game) game->PickupTransition();
    IPickup::NotifyPickup(pickupParticles);
}

}  // namespace game
