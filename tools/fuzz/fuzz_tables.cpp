// The packed catalogue tables. The first byte picks the loader and the rest is its text. A table
// must load, or be refused with a format error that names the cause.
#include <functional>
#include <vector>

#include "engine/base/errors.h"
#include "fuzz_app.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/chests_data.h"
#include "game/economy/daily_landing_awards.h"
#include "game/economy/helmets.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/table_json.h"
#include "game/economy/tasks_data.h"
#include "game/economy/upgrades.h"

namespace {

using namespace game;
using Loader = std::function<void(std::string_view)>;

// The position in this list decides which first byte reaches which loader, so inserting or
// reordering entries changes what inputs already collected exercise.
const std::vector<Loader>& Loaders() {
    static const std::vector<Loader> loaders = {
        [](std::string_view text) { Characters::LoadFromText(text); },
        [](std::string_view text) { CharacterThemes::LoadFromText(text); },
        [](std::string_view text) {
            // The rows, then the order after the first empty byte.
            const std::size_t split = std::min(text.find('\0'), text.size());
            // For "ab", an empty byte and "cd", the split is 2: rows "ab", order "cd". Without an
            // empty byte the split is the text's size, and the clamp keeps the second substr from
            // starting past the end, which would throw; the order is then empty.
            Helmets::LoadFromText(text.substr(0, split), text.substr(std::min(split + 1, text.size())));
        },
        [](std::string_view text) { Upgrades::LoadFromText(text); },
        [](std::string_view text) { LevelExpManager::LoadFromText(text); },
        [](std::string_view text) { ChestsData::LoadChestsFromText(text); },
        [](std::string_view text) { ChestsData::LoadChestTemplatesFromText(text); },
        [](std::string_view text) { ChestsData::LoadPrizeEntryTemplatesFromText(text); },
        [](std::string_view text) { DailyLandingAwards::LoadFromText(text); },
        [](std::string_view text) { TasksData::ParseSets(text); },
        [](std::string_view text) { TasksData::ParseTemplates(text); },
        [](std::string_view text) { Achievements::LoadFromText(text); },
    };
    return loaders;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Launched once, so all inputs load their tables in the same running App.
    fuzz::TheApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no byte to pick a loader, and `size - 1` below would wrap round.
    if (size == 0) return 0;
    // The remainder maps every byte to a loader: with twelve entries, byte 14 picks index 2, the
    // helmets.
    const Loader& load = Loaders()[data[0] % Loaders().size()];
    // Just these two exception types count as a refusal; another one escapes and ends the run as a
    // finding.
    try {
        load(fuzz::Bytes(data + 1, size - 1));
    } catch (const TableFormatError&) {
    } catch (const engine::FatalError&) {
    }
    return 0;
}
