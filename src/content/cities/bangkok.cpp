// Bangkok: its asset and its track, whose pieces are the layouts in data/Tracks/Bangkok. The market
// street comes first, with its stalls, buses and tuk-tuk cars; then the klong, whose water is crossed
// on boards and where crocodiles crawl out onto the track.
#include "content/cities/city_kit.h"
#include "content/sounds/sound_table.h"
#include "game/core/language_key.h"

namespace content::cities {

namespace {

// Tropical noon: a deep blue sky over a pale green haze.
constexpr CityLight kLight{Color::Hex(0x2EC4D6), Color::Hex(0xD9F4E6), Color::Hex(0xE3F7DC),
                           Color::Hex(0xFFF6DC), Color::Hex(0x6F8FA0)};

}  // namespace

void RegisterBangkok(Resources& resources) {
    RegisterBangkokScenery();
    RegisterSurfaceCity(resources, {.key = "Bangkok",
                                    .name = LanguageKey::SCENE_BANGKOK,
                                    .order = 2,
                                    .lockedTaskSet = 4,
                                    .streetMusic = sounds::kBangkokMusic,
                                    .watersideMusic = sounds::kBangkokKlongMusic,
                                    .light = kLight,
                                    .distort = {0.00006f, 0.0002f, 80, 0}});
}

}  // namespace content::cities
