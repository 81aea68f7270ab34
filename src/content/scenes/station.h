// The station behind the main menu: a New York platform on a winter morning beside the start of the
// track, with the player's character idling on it, the guard on his round, people waiting and a
// train standing on the far siding. When a run starts the character walks down into the middle lane
// and the guard follows, so the run begins where the station leaves off.
#pragma once

#include <memory>
#include <vector>
#include "content/prelude.h"

#include "engine/animation/clip.h"

namespace engine {
class Mesh;
}

namespace content {

// Where the menu camera stands and looks.
struct StationView {
    Vec3 position;
    Vec3 lookAt;
    float fieldOfView;
};
StationView StationMenuCamera();

// The platform, the track behind the start, the canopy, the siding train: a few meshes, each a
// stretch of the station along the track.
struct StationMeshes {
    std::vector<std::shared_ptr<engine::Mesh>> parts;
    int TriangleCount() const;
};
std::shared_ptr<StationMeshes> StationMesh();

// The menu idles of every character: a greeting, breaths, idles and a cheer for a high score.
void AddMenuIdles(Node& body);

// The figures' clips by name: "station_walk", "Breath", "menu_hello", "menu_wave", "menu_look",
// "menu_cheer", "guard_idle", "guard_look", "wait_phone", "wait_stretch", and the idles that bring
// out a prop with the prop's own clip: "UT_B_03_00_idle" (the heart, "_heart"), "UT_B_01_00_idle"
// (the ball, "_q") and "UT_B_03_00_idle2" (the flower, "_hua").
ClipHandle StationClip(std::string_view name);

// Builds the station under `root`: its mesh, the scripts of the runner (whose node is `runner`,
// with its model below), of the guard and of the waiting people, and the conductor that plays them.
// The menu camera, when given, is placed on the station view before it wakes, which makes that
// view the one the menu returns to.
void BuildStation(Node& root, Ref<Node> runner, Ref<Node> menuCamera = {});

// The free video box that drops onto the platform while free videos are left today.
void AddFreeViewBox(Node& root);

}  // namespace content
