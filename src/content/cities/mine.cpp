// The mine: its asset and its track, whose pieces are the layouts in data/Tracks/Mine. The runner
// rides a cart through it, from the entry to the exit that leads back up into the start city. Its
// floor stays at height 0; the passages down drive the cart faster.
#include "content/cities/city_kit.h"
#include "content/sounds/sound_table.h"
#include "game/world/city.h"

namespace content::cities {

namespace {

constexpr float kCleanUpDistance = 300;
// Lantern light: warm, dim, and dark brown far off.
constexpr CityLight kLight{Color::Hex(0x1B1430), Color::Hex(0x2E2140), Color::Hex(0x2E2140),
                           Color::Hex(0xFFC88A), Color::Hex(0x6A5A58)};

City MineCity() {
    City city;
    city.order = 3;
    city.distort = {-0.00004f, 0.00022f, 60, 0};  // The passages fall away steeply into the dark.
    city.lockedTaskSet = -1;  // Not tied to a level: the run opens it after a player's first runs.
    city.minLength = 3000;
    city.minIntervalLength = 3000;
    city.maxIntervalLength = 5000;
    SubScene tunnels;
    tunnels.mainMusic = std::string(sounds::kMineMusic);
    tunnels.order = 0;
    tunnels.allowCityEnd = true;
    city.subScenes.push_back(tunnels);
    return city;
}

void BuildMineTrack(Node& node) {
    BuildCityTrack(node, "Mine", kCleanUpDistance, kLight);
}

void BuildMineScene(Node& root) {
    root.InstantiateChild(BuildMineTrack, "Track");
}

}  // namespace

void RegisterMine(Resources& resources) {
    RegisterMineScenery();
    resources.Add<City>("City/Mine", MineCity);
    resources.AddTemplate("Cities/Mine", BuildMineTrack);
    resources.AddTemplate("Scenes/Mine", BuildMineScene);
}

}  // namespace content::cities
