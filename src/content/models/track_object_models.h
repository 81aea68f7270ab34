// The meshes of the objects laid on the track: what kills, what pays, and what carries the runner.
// Each stands on the ground at y 0, centred on its lane; trains, buses and ramps start at z 0 and
// reach forward, the rest are centred on z 0. What kills is saturated and edged in dark; only coins
// are gold.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "content/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class MeshRenderer;
}

namespace content::models {

// A renderer on the node that draws the shared mesh in the shared material.
engine::MeshRenderer& Look(Node& node, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

inline constexpr float kCarriageLength = 60;  // A train's hit box is this times its carriages.
inline constexpr float kTrainWidth = 16;
inline constexpr float kTrainHeight = 29;  // The roof the runner lands on.
inline constexpr float kBusLength = 50;
inline constexpr float kBusHeight = 29;
inline constexpr float kCarLength = 26;
inline constexpr float kCarHeight = 10;
inline constexpr float kFlowerBedHeight = 8.8f;
inline constexpr float kRampLength = 60;
inline constexpr float kJumpBarrierHeight = 8;
inline constexpr float kRollBarrierBottom = 8;  // A rolling runner passes under, a running one not.
inline constexpr float kRollBarrierTop = 26;
inline constexpr float kHighBarrierHeight = 26;  // Over it only on super shoes.
inline constexpr float kObstacleWidth = 17;
inline constexpr float kCoinLift = 5;  // The drawn coin floats this high over its root.

// Livery of a train: body, stripe, and the nose that faces the runner; the band the windows sit
// in, the roof the runner lands on, the panes and the doors. A mine's wagons paint planks, iron
// straps and a heap of crystals with the same shapes.
struct Livery {
    Color body, stripe, nose;
    Color band = Color::Hex(0xF4EEDC);
    Color roof = Color::Hex(0x8D99A8);
    Color pane = Color::Hex(0x2E4468);
    Color door = Color::Hex(0x1E2A4A);
};

// Livery of a bus: body, the band between its decks and the sign over its windscreen.
struct BusLivery {
    Color body, band, sign;
};

// Livery of a car: body, cabin and the strip along its roof.
struct CarLivery {
    Color body, cabin, roof;
};

// How one city paints the vehicles on its track, so that a city reads at a glance.
struct CityLiveries {
    Livery standing, moving;
    BusLivery bus;
    CarLivery car;
};

// The liveries of `city` ("Paris"); a city without its own wears the start city's.
const CityLiveries& LiveriesOf(std::string_view city);
// The cities that paint their vehicles their own way, besides the start city.
std::span<const std::string_view> CitiesWithLiveries();

std::shared_ptr<Mesh> TrainMesh(int carriages, const Livery& livery);
// The lamps of a moving train's front, drawn unlit so that they glow through the fog.
std::shared_ptr<Mesh> TrainLampsMesh();
std::shared_ptr<Mesh> BusMesh(const BusLivery& livery);
std::shared_ptr<Mesh> CarMesh(const CarLivery& livery);
std::shared_ptr<Mesh> CarLampsMesh();
std::shared_ptr<Mesh> FlowerBedMesh();
std::shared_ptr<Mesh> JumpBarrierMesh();
std::shared_ptr<Mesh> RollBarrierMesh();
std::shared_ptr<Mesh> HighBarrierMesh();
std::shared_ptr<Mesh> LightSignalMesh();
std::shared_ptr<Mesh> SignalLampsMesh();
std::shared_ptr<Mesh> BushMesh();
std::shared_ptr<Mesh> PowerBoxMesh();
std::shared_ptr<Mesh> TrafficConeMesh();
std::shared_ptr<Mesh> WaterBoardMesh();
std::shared_ptr<Mesh> RampMesh(float rise);

// Pickups: the coin faces the runner and spins about y; the glow and shadow are flat discs.
std::shared_ptr<Mesh> CoinMesh();
std::shared_ptr<Mesh> CoinGlowMesh();
std::shared_ptr<Mesh> GemMesh();
std::shared_ptr<Mesh> GemGlowMesh();
// The glow behind a power-up on the track, in the power-up's own colour.
std::shared_ptr<Mesh> PickupGlowMesh(Color centre);
std::shared_ptr<Mesh> CoinBagMesh();
std::shared_ptr<Mesh> BlobShadowMesh(float radius);

// The materials the objects share, one a kind of surface, so that copies draw as one batch.
std::shared_ptr<Material> WorldMaterial();
std::shared_ptr<Material> LampMaterial();
std::shared_ptr<Material> CoinMaterial();
std::shared_ptr<Material> GemMaterial();
std::shared_ptr<Material> GlowMaterial();
std::shared_ptr<Material> ShadowMaterial();

}  // namespace content::models
