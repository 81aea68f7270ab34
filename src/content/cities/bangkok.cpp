// Bangkok: its asset and its track, whose pieces are the layouts in data/Tracks/Bangkok. The market
// street comes first, with its stalls, buses and tuk-tuk cars; then the klong, whose water is crossed
// on boards and where crocodiles crawl out onto the track.
#include "content/cities/city_kit.h"
#include "content/sounds/sound_table.h"
#include "game/core/language_key.h"
#include "game/world/city.h"

namespace content::cities {

namespace {

constexpr float kCleanUpDistance = 300;
// Tropical noon: a deep blue sky over a pale green haze.
constexpr CityLight kLight{Color::Hex(0x2FA8EE), Color::Hex(0xD9F2EC), Color::Hex(0xE3F1E4),
                           Color::Hex(0xFFF6DC), Color::Hex(0x6F8FA0)};

City BangkokCity() {
    City city;
    city.cityName = LanguageKey::SCENE_BANGKOK;
    city.order = 2;
    city.lockedTaskSet = 4;
    city.minLength = 6000;
    city.minIntervalLength = 6000;
    city.maxIntervalLength = 16000;
    SubScene street;
    street.mainMusic = std::string(sounds::kBangkokMusic);
    street.order = 0;
    street.allowFlypack = true;
    street.allowCityEnd = true;
    street.minLength = 3000;
    street.maxLength = 6000;
    city.subScenes.push_back(street);
    SubScene klong = street;
    klong.order = 1;
    klong.mainMusic = std::string(sounds::kBangkokKlongMusic);
    klong.allowCityEnd = false;
    city.subScenes.push_back(klong);
    return city;
}

void BuildBangkokTrack(Node& node) {
    BuildCityTrack(node, "Bangkok", kCleanUpDistance, kLight);
}

void BuildBangkokScene(Node& root) {
    root.InstantiateChild(BuildBangkokTrack, "Track");
}

}  // namespace

void RegisterBangkok(Resources& resources) {
    RegisterBangkokScenery();
    resources.Add<City>("City/Bangkok", BangkokCity);
    resources.AddTemplate("Cities/Bangkok", BuildBangkokTrack);
    resources.AddTemplate("Scenes/Bangkok", BuildBangkokScene);
}

}  // namespace content::cities
