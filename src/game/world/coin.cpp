/*
 * Prepares a pooled coin, restores it on each activation and books its pickup in the run's
 * statistics. Awake records where the pivot and the glow rest, and OnActivate puts them back
 * there. A pickup adds to the coin total and to each counter that fits the runner's state, then
 * hides the coin and closes it to further touches.
 */
#include "game/world/coin.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/init_assets.h"
#include "game/core/player_info.h"
#include "game/powerups/helmet.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/world/pickup_particles.h"
#include "game/world/pickups.h"

namespace game {

void Coin::Awake() {
    character = Character::Instance();
    gameStats = &GameStats::Instance();
    // Both rest positions have to be recorded before the first activation, which writes them back.
    if (node().ChildCount() > 0) {
        pivot = Ref<Node>(node().Child(0));
        initialPivotPosition = pivot->LocalPosition();
    }
    BaseO::Awake();
    if (glow) initialGlowPosition = glow->node().LocalPosition();
}

void Coin::Start() {
    // Quietly: the pooled coins of the shared scene start before any city's look is there.
    const Ref<InitAssets> assets = SceneInstance<InitAssets>();
    if (!assets) return;
    std::vector<Ref<MeshRenderer>> renderers;
    if (meshRenderer) renderers.push_back(meshRenderer);
    if (glow && glow->meshRenderer) renderers.push_back(glow->meshRenderer);
    assets->NotifyInitMaterials(renderers);
}

void Coin::OnActivate() {
    IPickup::OnActivate();
    // A magnet may have pulled them away.
    if (pivot) pivot->SetLocalPosition(initialPivotPosition);
    if (glow) glow->node().SetLocalPosition(initialGlowPosition);
}

void Coin::SetVisible(bool visible) {
    IPickup::SetVisible(visible);
    if (shadow) shadow->SetEnabled(visible);
}

void Coin::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    GameStats& stats = gameStats ? *gameStats : GameStats::Instance();
    // Only the total is doubled. With double coins, one coin taken in the air on the left lane
    // adds 2 here, but 1 to the air counter and 1 to the left lane's.
    stats.SetCoins(stats.coins() + (PlayerInfo::Instance().hasDoubleCoins() ? 2 : 1));
    if (Helmet::Instance().IsActive) stats.SetCoinsWithHelmet(stats.coinsWithHelmet() + 1);
    if (character && character->IsAboveGround()) stats.SetCoinsInAir(stats.coinsInAir() + 1);
    if (const Ref<Game> game = Game::Instance()) {
        if (game->IsInFlypackMode()) stats.SetCoinsWithFlypack(stats.coinsWithFlypack() + 1);
        if (game->IsInSpringJumpMode()) stats.SetCoinsWithSpringJump(stats.coinsWithSpringJump() + 1);
    }
    if (character) {
        // The lanes run from 0 to 2; with another index the coin still counts in the total, but
        // for no lane.
        switch (character->trackIndex) {
            case 0: stats.SetCoinsCollectedOnLeftTrack(stats.coinsCollectedOnLeftTrack() + 1); break;
            case 1: stats.SetCoinsCollectedOnCenterTrack(stats.coinsCollectedOnCenterTrack() + 1); break;
            case 2: stats.SetCoinsCollectedOnRightTrack(stats.coinsCollectedOnRightTrack() + 1); break;
            default: break;
        }
    }
    pickupParticles.PickedupCoin(*this);
    SetVisible(false);
    // A second contact with the same coin now ends at the check on top, so it is not paid twice.
    canPickup = false;
}

}  // namespace game

namespace game {

// The feedback takes the root's place: it lies on the surface the coin belongs to, which is what the
// pitch reads.
void PickupParticles::PickedupCoin(Coin& pickup) {
    PickedupCoin(pickup.node().Position());
}

}  // namespace game
