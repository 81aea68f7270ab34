// The scene-wide pool of coins. Free coins are children of the pool, parked out of sight at y -1000;
// a layout borrows them when its piece is laid and hands them back when the piece is taken back.
// The pool also steps the spinners of every laid pickup, and trims its free list slowly, so that a
// burst of demand does not leave hundreds of idle coins behind.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class PickupRotate;
class TrackObject;

class CoinPool : public Component {
public:
    static Ref<CoinPool> Instance();

    // A coin off the free list, made when the list is empty; still under the pool and not activated.
    Ref<TrackObject> GetCoin();
    // The caller has deactivated it.
    void Put(const Ref<TrackObject>& coin);
    void Put(const std::vector<Ref<TrackObject>>& list);

    // The spinners of every laid pickup, which the pool steps; adding twice or removing an absent
    // one does nothing.
    static void AddActiveRotatePickups(PickupRotate& pickup);
    static void RemoveActiveRotatePickups(PickupRotate& pickup);
    static std::vector<Ref<PickupRotate>>& activeRotatePickups();
    int FreeCount() const { return static_cast<int>(coins.size()); }

    Template coinTemplate;
    int numDeletedPerCleanup = 4;
    float cleanupIntervalInSeconds = 5;
    std::vector<Ref<TrackObject>> coins;  // The free list.
    Vec3 spawnPoint{0, -1000, 0};
    Vec3 spawnSpacing{-20, 0, 0};

    static constexpr float kParkedY = -1000;
    static constexpr float kSpinCullDistance = 50;  // Behind the runner, spinners stop.

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    static Routine Cleanup(Ref<CoinPool> pool);
};

}  // namespace game
