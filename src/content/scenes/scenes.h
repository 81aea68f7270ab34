// The two scenes that are always there. The cities bring their own.
#pragma once

#include "content/prelude.h"
#include "engine/render/material.h"

namespace content {

// For what hangs in front of a camera over everything it draws: unlit, both faces, neither testing
// nor writing depth, in the overlay queue.
Material OverlayMaterial(std::string name, Blend blend);

// The first scene: start-up, the services that need no screen, and the loading picture.
void BuildStartScene(Node& root);

// The city scenes this build holds, in the order they load and are ordered in the world.
std::vector<std::string> CityScenes();
// The scene that holds all of them, each as it would be loaded alone.
inline constexpr std::string_view kAllCitiesScene = "Cities";
void BuildAllCitiesScene(Node& root);

// The launch picture with its progress bar, which brings in the other scenes.
void BuildLoadingScreen(Node& parent);

// The notice of a newer version, hidden until the version check finds one.
void BuildUpdateNotice(Node& parent);

// The run's part of the shared scene: camera, runner, states, guard and Game.
void BuildRun(Node& root);

// The shared scene: the runner, the run, the station and the whole interface.
void BuildMergeScene(Node& root);

}  // namespace content
