// The coin hooks' fallbacks: the scene's own coins and coin rows.
#include "engine/physics/collider.h"
#include "game/powerups/powerup_services.h"
#include "game/world/air_coins.h"
#include "game/world/coin.h"
#include "game/world/coin_layouts.h"

namespace game {

// A filled hook decides alone: even an empty answer from it is final, and the collider's node is
// searched for a Coin only when the hook is unset.
Ref<IPickup> CoinOf(Collider& collider) {
    const PowerupServices& services = PowerupServices::Instance();
    if (services.coinOf) return services.coinOf(collider);
    return collider.node().Get<Coin>();
}

// The fallback casts the pickup to Coin, so a pickup of another kind yields an empty node, which
// callers have to expect.
Ref<Node> CoinPivot(IPickup& coin) {
    const PowerupServices& services = PowerupServices::Instance();
    if (services.coinPivot) return services.coinPivot(coin);
    const Ref<Coin> real = Ref<IPickup>(&coin).As<Coin>();
    return real ? real->PivotTransform() : Ref<Node>();
}

// Without the hook the coins come from the scene's InAirCoinsManager; a scene that has none gets
// no air coins.
void SpawnAirCoins(float startZ, float length, float height) {
    const PowerupServices& services = PowerupServices::Instance();
    if (services.spawnAirCoins) return services.spawnAirCoins(startZ, length, height);
    if (const Ref<InAirCoinsManager> coins = SceneInstance<InAirCoinsManager>())
        coins->Spawn(startZ, length, height);
}

void ReleaseAirCoins() {
    const PowerupServices& services = PowerupServices::Instance();
    if (services.releaseAirCoins) return services.releaseAirCoins();
    if (const Ref<InAirCoinsManager> coins = SceneInstance<InAirCoinsManager>()) coins->ReleaseCoins();
}

// JumpCoinsManager comes back as a reference, so unlike the air coins there is no absent case to
// test.
void PlaceJumpCoinRow(float z, float height) {
    const PowerupServices& services = PowerupServices::Instance();
    if (services.placeJumpCoinRow) return services.placeJumpCoinRow(z, height);
    JumpCoinsManager::Instance().placeRow(z, height);
}

void ReleaseJumpCoins() {
    const PowerupServices& services = PowerupServices::Instance();
    if (services.releaseJumpCoins) return services.releaseJumpCoins();
    JumpCoinsManager::Instance().ReleaseCoins();
}

// The fallback clears ground lines and bound arcs, each only if its manager exists; a filled hook
// replaces both steps.
void ClearTopLevelLines() {
    const PowerupServices& services = PowerupServices::Instance();
    if (services.clearTopLevelLines) return services.clearTopLevelLines();
    if (const Ref<CoinLineManager> lines = CoinLineManager::Instance()) lines->ClearTopLevelLines();
    if (const Ref<BoundJumpCoinManager> arcs = BoundJumpCoinManager::Instance()) arcs->ClearTopLevelLines();
}

// The fallback reaches CoinLineManager alone and does not touch the bound arcs.
void ToggleLines(bool visible) {
    const PowerupServices& services = PowerupServices::Instance();
    if (services.toggleLines) return services.toggleLines(visible);
    if (const Ref<CoinLineManager> lines = CoinLineManager::Instance()) lines->ToggleLines(visible);
}

}  // namespace game
