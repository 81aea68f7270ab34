// Paris: its asset and its track, whose pieces are the layouts in data/Tracks/Paris. The boulevard
// comes first, with its flower beds, buses and cafe cars; then the quay along the canal, with walls
// to run along.
#include "content/cities/city_kit.h"
#include "content/sounds/sound_table.h"
#include "game/core/language_key.h"

namespace content::cities {

namespace {

// Late sun: a warm haze on the horizon.
constexpr CityLight kLight{Color::Hex(0xF2A8B8), Color::Hex(0xFCE3CF), Color::Hex(0xFCE8D5),
                           Color::Hex(0xFFE2B8), Color::Hex(0x7F7FA0)};

}  // namespace

void RegisterParis(Resources& resources) {
    RegisterParisScenery();
    RegisterSurfaceCity(resources, {.key = "Paris",
                                    .name = LanguageKey::SCENE_PARIS,
                                    .order = 1,
                                    .lockedTaskSet = 2,
                                    .streetMusic = sounds::kParisMusic,
                                    .watersideMusic = sounds::kParisCanalMusic,
                                    .light = kLight,
                                    .distort = {-0.00005f, 0.00016f, 80, 0}});
}

}  // namespace content::cities
