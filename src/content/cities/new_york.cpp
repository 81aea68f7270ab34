// New York, the start city: its asset and its track, whose pieces are the layouts in
// data/Tracks/NewYork, dressed with the scenery of new_york_scenery.cpp.
#include "content/cities/cities.h"
#include "content/cities/city_kit.h"
#include "content/cities/new_york_scenery.h"
#include "content/cities/track_pieces.h"
#include "content/sounds/sound_table.h"
#include "game/core/language_key.h"
#include "game/world/city.h"
#include "game/world/track.h"

namespace content::cities {

namespace {

constexpr float kLaneX = 20;
// Track kept behind the runner; short, so that the city's few pieces are never all laid at once.
constexpr float kCleanUpDistance = 300;
// Laid lengths after which a sub-scene may, and then must, hand over to the next.
constexpr int kStreetMinLength = 4000, kStreetMaxLength = 6500;
constexpr int kStationMinLength = 2000, kStationMaxLength = 3200;
// The street bends gently away to the right and down toward the horizon.
constexpr float kBendSideways = 0.00005f, kBendDown = 0.00018f, kBendStart = 80;

City NewYorkCity() {
    City city;
    city.cityName = LanguageKey::SCENE_NEWYORK;
    city.order = 0;
    city.lockedTaskSet = 0;
    city.allowSnow = true;
    city.distort = {kBendSideways, kBendDown, kBendStart, 0};
    city.minLength = 6000;
    city.minIntervalLength = 6000;
    city.maxIntervalLength = 20000;
    // The street, then the elevated station once the street has run its length, and back.
    SubScene street;
    street.mainMusic = std::string(sounds::kNewYorkMusic);
    street.order = kNewYorkStreet;
    street.minLength = kStreetMinLength;
    street.maxLength = kStreetMaxLength;
    street.allowFlypack = true;
    street.allowCityEnd = true;
    city.subScenes.push_back(street);
    SubScene station;
    station.mainMusic = std::string(sounds::kStationMusic);
    station.order = kNewYorkStation;
    station.minLength = kStationMinLength;
    station.maxLength = kStationMaxLength;
    station.allowFlypack = true;
    city.subScenes.push_back(station);
    return city;
}

void BuildNewYorkTrack(Node& node) {
    Node& left = node.AddChild("trackLeft", {-kLaneX, 0, 0});
    Node& right = node.AddChild("trackRight", {kLaneX, 0, 0});
    auto& track = node.Add<Track>();
    track.cityName = "NewYork";
    track.trackLeft = left;
    track.trackRight = right;
    track.cleanUpDistance = kCleanUpDistance;
    BuildCityExit(node, "NewYork");
    BuildTrackPieces(node, "Tracks/NewYork");
}

// The city's scene, loaded beside the shared one: it holds the track.
void BuildNewYorkScene(Node& root) {
    root.InstantiateChild(BuildNewYorkTrack, "Track");
}

}  // namespace

void RegisterCities(Resources& resources) {
    RegisterNewYorkScenery();
    resources.Add<City>("City/NewYork", NewYorkCity);
    resources.AddTemplate("Cities/NewYork", BuildNewYorkTrack);
    resources.AddTemplate("Scenes/NewYork", BuildNewYorkScene);
    RegisterParis(resources);
    RegisterBangkok(resources);
    RegisterMine(resources);
    RegisterCityObjectKinds();
}

}  // namespace content::cities
