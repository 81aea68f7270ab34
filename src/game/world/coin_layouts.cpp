/*
 * Borrows pool coins when a piece is laid and gives them back when it is taken away, for a single
 * coin, a straight line and a jump arc. Each layout keeps references to its coins, since it must
 * deactivate and return exactly those. Lines high above the track also register with a scene-wide
 * manager, which shows, hides or clears them together. The moving holder borrows nothing and only
 * resets positions.
 */
#include "game/world/coin_layouts.h"

#include "game/run/character.h"
#include "game/run/game.h"
#include "game/world/coin_pool.h"
#include "game/world/i_pickup.h"
#include "game/world/track_object.h"

namespace game {

void PlaceCoin(const Ref<TrackObject>& coin, Node& holder, Vec3 position) {
    Node& object = coin->node();
    // The parent is set before the position, so that the coin ends at `position` whatever the
    // holder's place. The scale is reset because a bag's burst returns its coins shrunk, and
    // activation comes last, with the coin in place.
    object.SetParent(Ref<Node>(holder));
    object.SetPosition(position);
    object.SetLocalScale(1);
    coin->Activate();
}

// Placeholder.

void CoinPlaceholder::Awake() {
    coinPool = CoinPool::Instance();
    BaseO::Awake();
}

void CoinPlaceholder::OnActivate() {
    // Looked up again in case Awake found no pool.
    if (!coinPool) coinPool = CoinPool::Instance();
    if (!coinPool) return;
    coin = coinPool->GetCoin();
    if (coin) PlaceCoin(coin, node(), node().Position());
}

void CoinPlaceholder::OnDeactivate() {
    if (!coin) return;
    coin->Deactivate();
    if (coinPool) coinPool->Put(coin);
    coin = {};
}

// Line.

void CoinLine::Awake() {
    coinPool = CoinPool::Instance();
    coinLineManager = CoinLineManager::Instance();
    BaseO::Awake();
}

// Judged by the present height, not remembered: the line must still be up there when it is
// deactivated, or it stays in the manager's list.
bool CoinLine::IsTopLevel() const {
    return node().Position().y > topLevelHight;
}

void CoinLine::OnActivate() {
    if (!coinPool) coinPool = CoinPool::Instance();
    if (!coinPool) return;
    const Vec3 origin = node().Position(), forward = node().Forward();
    // The far end is left out: length 60 at spacing 15 gives coins at 0, 15, 30 and 45. The
    // spacing must be above 0 for the loop to advance.
    for (float d = 0; d < length; d += coinSpacing) {
        const Ref<TrackObject> coin = coinPool->GetCoin();
        if (!coin) break;
        PlaceCoin(coin, node(), origin + forward * d);
        activeCoins.push_back(coin);
    }
    if (!IsTopLevel()) return;
    if (coinLineManager) coinLineManager->AddLine(*this);
    const Ref<Character> runner = Character::Instance();
    const Ref<Game> run = Game::Instance();
    // A high line shows at once only if the runner is already up there and not on a flypack;
    // otherwise it waits for a toggle.
    const bool up = runner && runner->node().Position().y > topLevelHight;
    ToggleCoinVisibility(up && !(run && run->IsInFlypackMode()));
}

void CoinLine::OnDeactivate() {
    RemoveCoins();
    if (IsTopLevel() && coinLineManager) coinLineManager->RemoveLine(*this);
}

void CoinLine::ToggleCoinVisibility(bool visible) {
    for (const Ref<TrackObject>& coin : activeCoins) {
        const Ref<IPickup> pickup = coin ? coin->node().Get<IPickup>() : Ref<IPickup>();
        if (!pickup) return;
        pickup->SetVisible(visible);
    }
}

void CoinLine::RemoveCoins() {
    for (const Ref<TrackObject>& coin : activeCoins)
        if (coin) coin->Deactivate();
    if (coinPool) coinPool->Put(activeCoins);
    // With the list empty, a later OnDeactivate has nothing to return, even if the manager has
    // already cleared this line.
    activeCoins.clear();
}

// Registry of top-level lines.

Ref<CoinLineManager> CoinLineManager::Instance() {
    return SceneInstanceOrCreate<CoinLineManager>("CoinLineManager");
}

void CoinLineManager::AddLine(CoinLine& line) {
    topLevelPlaced.emplace_back(line);
}

void CoinLineManager::RemoveLine(CoinLine& line) {
    line.ToggleCoinVisibility(true);
    std::erase(topLevelPlaced, Ref<CoinLine>(line));
}

void CoinLineManager::ToggleLines(bool visible) {
    for (const Ref<CoinLine>& line : topLevelPlaced)
        if (line) line->ToggleCoinVisibility(visible);
}

void CoinLineManager::ClearTopLevelLines() {
    for (const Ref<CoinLine>& line : topLevelPlaced) {
        if (!line) continue;
        // Shown again first, so that no coin goes back to the pool hidden. RemoveLine is not used
        // here, as it would erase from the list being walked.
        line->ToggleCoinVisibility(true);
        line->RemoveCoins();
    }
    Reset();
}

// Jump arc.

void CoinJumpCurve::Awake() {
    game = Game::Instance();
    character = Character::Instance();
    BaseO::Awake();
}

// The height factor 4t(1 - t) is 0 at both ends, 0.75 at a quarter and 1 in the middle. A
// curveOffset of 0.5 puts the top of the arc right above the node.
Vec3 CoinJumpCurve::PointAt(float t, float jumpLength, float jumpHeight) const {
    return node().Position() + node().Forward() * (jumpLength * (t - curveOffset)) +
           node().Rotation() * kUp * (4 * t * (1 - t) * jumpHeight);
}

void CoinJumpCurve::OnActivate() {
    if (activation == 1) Log::Warning("CoinJumpCurve has been activate twice. {}", node().Path());
    ++activation;
    if (!character) character = Character::Instance();
    if (!game) game = Game::Instance();
    const Ref<CoinPool> pool = CoinPool::Instance();
    if (!character || !game || !pool) return;
    const float height = superTrainers ? character->jumpHeightSuperShoes : character->jumpHeightNormal;
    // The length is taken at the speed of the moment of laying, so a faster run can get a
    // different arc from the same piece.
    const float length = character->JumpLength(game->currentLevelSpeed, height);
    if (length <= 0 || coinSpacing <= 0) return;
    // With length 100, ratios 0.25 and 0.75 and spacing 25, coins lie at 25 and 50; the one at 75
    // is left out.
    for (float d = beginRatio * length; d < endRatio * length; d += coinSpacing) {
        const Ref<TrackObject> coin = pool->GetCoin();
        if (!coin) break;
        PlaceCoin(coin, node(), PointAt(d / length, length, height));
        coins.push_back(coin);
    }
}

void CoinJumpCurve::OnDeactivate() {
    for (const Ref<TrackObject>& coin : coins)
        if (coin) coin->Deactivate();
    --activation;
    if (const Ref<CoinPool> pool = CoinPool::Instance()) pool->Put(coins);
    coins.clear();
}

// Moving coin holder.

void MovingCoin::Awake() {
    game = Game::Instance();
    // Without a game nothing is subscribed, so the holder does not react to its piece.
    if (!game) return;
    if (node().ChildCount() == 0) {
        Log::Error("No coin child");
    } else {
        coin = Ref<Node>(node().Child(0));
    }
    if (const Ref<TrackObject> relay = node().Get<TrackObject>()) {
        relay->OnActivate.Subscribe(this, [](MovingCoin& self) { self.OnActivate(); });
        relay->OnDeactivate.Subscribe(this, [](MovingCoin& self) { self.OnDeactivate(); });
    }
    // Recorded before any activation, because OnActivate moves the node back to it.
    originePos = node().LocalPosition();
}

void MovingCoin::OnActivate() {
    node().SetLocalPosition(originePos);
    if (coin) coin->SetLocalPosition({});
}

}  // namespace game
