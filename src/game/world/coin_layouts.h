// The coin layouts an authored piece carries: a single placeholder, a straight line, and an arc that
// follows the runner's own jump. Each borrows its coins from the pool when the piece is laid and
// hands them back when it is taken back, so between two layings a layout holds nothing.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/world/base_o.h"

namespace game {

class Character;
class CoinLineManager;
class CoinPool;
class Game;
class TrackObject;

// Parents a borrowed coin to `holder` at `position` (world), unit scale, and activates it.
void PlaceCoin(const Ref<TrackObject>& coin, Node& holder, Vec3 position);

class CoinPlaceholder : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    Ref<TrackObject> coin;
    Ref<CoinPool> coinPool;

protected:
    void Awake() override;
};

class CoinLine : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void ToggleCoinVisibility(bool visible);
    void RemoveCoins();
    bool IsTopLevel() const;

    float length = 100;
    float coinSpacing = 15;
    std::vector<Ref<TrackObject>> activeCoins;
    Ref<CoinLineManager> coinLineManager;
    Ref<CoinPool> coinPool;
    float topLevelHight = 70;  // Above this, only the modes that carry the runner up there see it.

protected:
    void Awake() override;
};

// The lines laid above the top-level height, which the jetpack, pogo and bound jumps show and clear.
class CoinLineManager : public Component {
public:
    static Ref<CoinLineManager> Instance();

    void AddLine(CoinLine& line);
    void RemoveLine(CoinLine& line);
    void ToggleLines(bool visible);
    void ClearTopLevelLines();
    void Reset() { topLevelPlaced.clear(); }

    std::vector<Ref<CoinLine>> topLevelPlaced;
};

class CoinJumpCurve : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    // The arc's point at a fraction of the jump, for a jump of that length and height.
    Vec3 PointAt(float t, float jumpLength, float jumpHeight) const;

    float curveOffset = 0;
    float coinSpacing = 15;
    float beginRatio = 0, endRatio = 1;
    bool superTrainers = false;
    int activation = 0;
    Ref<game::Character> character;
    Ref<game::Game> game;
    std::vector<Ref<TrackObject>> coins;

protected:
    void Awake() override;
};

// Puts a moving coin holder back where it was authored, with its coin on it.
class MovingCoin : public Component {
public:
    void OnActivate();
    void OnDeactivate() {}

    Vec3 originePos{};
    Ref<Node> coin;
    Ref<game::Game> game;

protected:
    void Awake() override;
};

}  // namespace game
