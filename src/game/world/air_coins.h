// Coins for the modes that carry the runner high above the track, where the pieces have none: a
// winding path along a jetpack flight, rows across the lanes at pogo height, and the authored arcs
// of a bound jump. All are borrowed from the coin pool.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/world/base_o.h"

namespace game {

class BoundJumpCoinManager;
class CoinPool;
class Flypack;
class TrackController;
class TrackObject;

class InAirCoinsManager : public Component {
public:
    // Lays a random lane path from `startZ` for `length`, `height` above the track, one coin a frame.
    void Spawn(float startZ, float length, float height);
    // Also stops a path still being laid, so that no coin lands after the flight is over.
    void ReleaseCoins();
    const Curve& Path() const { return curve; }

    float stayInTrackDistance = 60;
    float coinDistance = 30;
    Ref<CoinPool> coinPool;
    Ref<game::Flypack> flypack;  // Its lane change's length along z bends the path.
    Ref<game::TrackController> trackController;
    std::vector<Ref<TrackObject>> coins;
    Curve curve;  // Track x by z.

protected:
    void Awake() override;

private:
    static Routine LayCoins(Ref<InAirCoinsManager> self, float startZ, float length, float height);
    void AddKey(float z, float x);

    RoutineHandle laying_;
};

class JumpCoinsManager : public Tracked {
public:
    static JumpCoinsManager& Instance() { return Shared<JumpCoinsManager>(); }

    // Three coins at track distance `z`, `height` above the track, one a lane.
    void placeRow(float z, float height);
    void ReleaseCoins();

    std::vector<Ref<TrackObject>> coins;
};

class BoundJumpCoins : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void ToggleCoinVisibility(bool active);
    void RemoveCoins();
    // Where row i of the arc lies, in the arc's own space.
    Vec3 RowPosition(int row) const;

    std::string poolName = "Coin";
    Ref<CoinPool> pool;
    Ref<BoundJumpCoinManager> boundJumpCoinManager;
    float deltaX = 0;
    int rows = 18;
    int startRowPosition = 3, endRowPosition = 10;
    int randomPickupPosition = 0;  // A row left free for a pickup.
    Curve coinX;                   // Lateral offset by fraction of the arc, in units of deltaX.
    float jumpHeight = 70, jumpDistance = 400;
    std::vector<Ref<TrackObject>> activeobjs;

protected:
    void Awake() override;
};

class BoundJumpCoinManager : public Component {
public:
    static Ref<BoundJumpCoinManager> Instance();

    void Add(BoundJumpCoins& line) { topLevelPlaced.emplace_back(line); }
    void Remove(BoundJumpCoins& line);
    void ClearTopLevelLines();
    void Reset() { topLevelPlaced.clear(); }

    std::vector<Ref<BoundJumpCoins>> topLevelPlaced;
};

}  // namespace game
