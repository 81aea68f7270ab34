// Included by every header of the content: the engine and the game, usable without their namespaces.
#pragma once

#include "engine/scene/resources.h"
#include "game/prelude.h"

namespace content {

using namespace game;

// The layers a node can be on.
namespace layer {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int HitBounceOnly = 8;
inline constexpr int KeepOnHelmet = 9;
inline constexpr int Gui3D = 10;
inline constexpr int Celebration = 11;
inline constexpr int Gui2D = 12;
inline constexpr int Character = 13;
inline constexpr int LoadScreen = 14;
inline constexpr int Obstacle = 15;
// The runner's movement capsule: off the runner's layer, so that the track's triggers, which wait for
// that layer, hear the runner through its hit capsule alone.
inline constexpr int RunnerBody = 16;

}  // namespace layer
}  // namespace content
