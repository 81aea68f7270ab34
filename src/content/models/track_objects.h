// The templates of the objects a track layout places, registered under "Objects/" and a name: the
// obstacles and trains, the pickups, the coin layouts and the coin pool. Colliders follow the
// runner's reading of them: obstacles are solid off the default layer and tagged by kind, the
// triggers that only count or steer sit on the default layer, and every fatal obstacle has a
// FlagObject at its root so that a revive can move it aside.
#pragma once

#include <string>
#include <string_view>

#include "content/prelude.h"

namespace content::models {

inline constexpr std::string_view kObjectsFolder = "Objects/";
inline constexpr int kMaxCarriages = 4;

void BuildCoin(Node& root);
void BuildCoinBag(Node& root);
void BuildCoinPool(Node& root);
// The look of a key on the track: spinning gem, glow and shadow. The pickup's rules come on top.
void BuildGemLook(Node& root);
void BuildTrain(Node& root, int carriages, std::string_view city = "NewYork");
void BuildMovingTrain(Node& root, int carriages, std::string_view city = "NewYork");
// Where the vehicles of `city` are registered under kObjectsFolder: "Paris/" for a city with
// liveries of its own, nothing for the start city and any other.
std::string VehicleFolder(std::string_view city);

// Every template below, under kObjectsFolder: Coin, CoinBag, CoinPool, Gem, Train1..4 (Train is 3
// carriages), MovingTrain1..4 (MovingTrain is 3), Bus, Car, FlowerBed, JumpBarrier, RollBarrier,
// HighBarrier, LightSignal, Bush, PowerBox, WaterBoard, Ramp, CoinLine, CoinPlaceholder,
// CoinJumpCurve, CoinJumpCurveShoes, BoundJumpCoins, Tunnel, Upstair, Downstair, WallLeft, WallRight;
// and the power-ups of powerup_pickups.h. The trains, buses and cars again under each city's
// VehicleFolder, in its livery.
void RegisterTrackObjects(Resources& resources);
// The builders of the layout lines that place these objects.
void RegisterTrackObjectKinds();

}  // namespace content::models
