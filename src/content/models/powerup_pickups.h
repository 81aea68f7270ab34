// The power-ups on the track: the magnet, the super shoes, the score doubler, the jetpack, the pogo
// stick and the raft, each a spinning model with its glow and shadow over the pickup that grants it; the
// headstart's group of three landing pickups; and the pogo's mystery box, whose pickups are named
// as the pogo's weights name them.
#pragma once

#include <memory>
#include <string_view>

#include "content/prelude.h"
#include "engine/render/mesh.h"

namespace content::models {

// Under "Pickups/" and a name: the track's spawn points take these by the same names.
inline constexpr std::string_view kPickupsFolder = "Pickups/";
inline constexpr std::string_view kMagnet = "magnet", kShoes = "shoes", kDoubler = "doubler",
                                  kJetpack = "jetpack", kPogo = "pogo", kRaft = "raft";

std::shared_ptr<Mesh> MagnetPickupMesh();
std::shared_ptr<Mesh> ShoesPickupMesh();
std::shared_ptr<Mesh> DoublerPickupMesh();
std::shared_ptr<Mesh> JetpackPickupMesh();
std::shared_ptr<Mesh> PogoPickupMesh();
std::shared_ptr<Mesh> RaftPickupMesh();
std::shared_ptr<Mesh> MysteryBoxMesh();

// Builds one pickup of the track by its name above; false for a name that is none of them. One that
// floats high over the track goes without a shadow.
bool BuildPowerUpPickup(Node& root, std::string_view name, bool onGround = true);
// The three landing pickups of a headstart, one shown at a time: magnet, shoes, doubler.
void BuildHeadstartPickups(Node& root);
// The box at the end of a pogo jump: one pickup a kind it may give, each looking like the box.
void BuildMysteryBox(Node& root);

// The templates above, and "Objects/Pogo" and "Objects/Raft" for the layouts.
void RegisterPowerUpPickups(Resources& resources);

}  // namespace content::models
