// Paris: its asset and its track, whose pieces are the layouts in data/Tracks/Paris. The boulevard
// comes first, with its flower beds, buses and cafe cars; then the quay along the canal, with walls
// to run along.
#include "content/cities/city_kit.h"
#include "content/sounds/sound_table.h"
#include "game/core/language_key.h"
#include "game/world/city.h"

namespace content::cities {

namespace {

constexpr float kCleanUpDistance = 300;
// Late sun: a warm haze on the horizon.
constexpr CityLight kLight{Color::Hex(0x6FB2EA), Color::Hex(0xFBE3C2), Color::Hex(0xF6E2C4),
                           Color::Hex(0xFFE2B8), Color::Hex(0x7F7FA0)};

City ParisCity() {
    City city;
    city.cityName = LanguageKey::SCENE_PARIS;
    city.order = 1;
    city.lockedTaskSet = 2;
    city.minLength = 6000;
    city.minIntervalLength = 6000;
    city.maxIntervalLength = 16000;
    SubScene boulevard;
    boulevard.mainMusic = std::string(sounds::kParisMusic);
    boulevard.order = 0;
    boulevard.allowFlypack = true;
    boulevard.allowCityEnd = true;
    boulevard.minLength = 3000;
    boulevard.maxLength = 6000;
    city.subScenes.push_back(boulevard);
    SubScene canal = boulevard;
    canal.order = 1;
    canal.mainMusic = std::string(sounds::kParisCanalMusic);
    canal.allowCityEnd = false;
    city.subScenes.push_back(canal);
    return city;
}

void BuildParisTrack(Node& node) {
    BuildCityTrack(node, "Paris", kCleanUpDistance, kLight);
}

void BuildParisScene(Node& root) {
    root.InstantiateChild(BuildParisTrack, "Track");
}

}  // namespace

void RegisterParis(Resources& resources) {
    RegisterParisScenery();
    resources.Add<City>("City/Paris", ParisCity);
    resources.AddTemplate("Cities/Paris", BuildParisTrack);
    resources.AddTemplate("Scenes/Paris", BuildParisScene);
}

}  // namespace content::cities
