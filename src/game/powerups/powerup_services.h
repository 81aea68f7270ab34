// What the power-ups and movement modes ask of the parts around them: the runner model's meshes and
// mounts, the coin rows laid for flights and jumps, and the coins themselves. Each hook is filled in
// by the part that answers it; an empty one does nothing or gives the stated fallback, so the modes
// run headless with none of them. The coin hooks fall back to the scene's own coins and coin rows
// (the functions below the struct).
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/prelude.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class IPickup;

// Parts of the runner model that the power-ups switch on and off.
enum class ModelPart {
    HeldMagnet,      // The magnet in the runner's hand.
    CartMagnet,      // The magnet mounted on the mine cart.
    HoldMagnetClip,  // The arm pose holding the magnet up.
    SuperShoes,
    BlobShadow,
    MineCar,
    BoardMount,  // The bone where hoverboards and rafts sit.
};

struct PowerupServices {
    static PowerupServices& Instance() { return Shared<PowerupServices>(); }

    // Runner model.
    std::function<void(ModelPart part, bool shown)> showPart;
    // World position of a model part; empty: the runner's position raised by kPartFallbackHeight.
    std::function<std::optional<Vec3>(ModelPart part)> partPosition;
    // The equipped board's model under the board mount; empty: a bare node under the runner.
    std::function<Ref<Node>()> addHelmetModel;
    std::function<void(Ref<Node> raft)> setRaft;
    std::function<void()> removeRaft;

    // Coins: the coin pickup a collider belongs to (empty when it is none), and its drawn part.
    std::function<Ref<IPickup>(Collider& collider)> coinOf;
    std::function<Ref<Node>(IPickup& coin)> coinPivot;

    // Coin rows of the flights and jumps.
    std::function<void(float startZ, float length, float height)> spawnAirCoins;
    std::function<void()> releaseAirCoins;
    std::function<void(float z, float height)> placeJumpCoinRow;
    std::function<void()> releaseJumpCoins;
    std::function<void()> clearTopLevelLines;  // Rows already laid ahead, ground and bound arcs.
    std::function<void(bool visible)> toggleLines;
    // Snow on the runner in the new city.
    std::function<void(bool shown)> activateSnow;

    static constexpr float kPartFallbackHeight = 8;

    template <class... Args, class... Given>
    static void Call(const std::function<void(Args...)>& hook, Given&&... args) {
        if (hook) hook(std::forward<Given>(args)...);
    }
};

// The coin hooks, or else the scene's coins, air rows, pogo rows and ground lines.
Ref<IPickup> CoinOf(Collider& collider);
Ref<Node> CoinPivot(IPickup& coin);
void SpawnAirCoins(float startZ, float length, float height);
void ReleaseAirCoins();
void PlaceJumpCoinRow(float z, float height);
void ReleaseJumpCoins();
void ClearTopLevelLines();
void ToggleLines(bool visible);

// The sound player, when the scene has one. A sound played again while it sounds starts over.
void PlayPowerupSound(std::string_view name);
void StopPowerupSound(std::string_view name);

}  // namespace game
