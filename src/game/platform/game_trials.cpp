// The run controller's trial runs, level-band lookups and run counters.
#include <cmath>

#include <fmt/format.h>
#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/characters.h"

#include "game/platform/app_counter.h"
#include "game/run/game.h"

namespace game {
namespace {

// Where an interrupted trial keeps the player's own choice; -1 when none is pending. Start-up reads them.
constexpr std::string_view kPreCharacter = "preCharacter";
constexpr std::string_view kPreCharacterSkin = "preCharacterSkin";
constexpr std::string_view kPreHelmet = "preHelmet";
constexpr int kNoTrial = -1;

struct RunLengthBucket {
    float bound;  // Seconds.
    const char* counter;
};

// Upper bounds included.
constexpr RunLengthBucket kNewPlayerBuckets[] = {
    {30, "pass_0_30s"},     {60, "pass_30_60s"},    {90, "pass_60_90s"},    {120, "pass_90_120s"},
    {180, "pass_120_180s"}, {240, "pass_180_240s"}, {300, "pass_240_300s"},
};
// Upper bounds excluded.
constexpr RunLengthBucket kNormalBuckets[] = {
    {30, "play_time_0_30s"},  {60, "play_time30_60s"},  {120, "play_time1_2min"}, {180, "play_time2_3min"},
    {300, "play_time3_5min"}, {360, "play_time5_6min"}, {420, "play_time6_7min"},
};

int Band(float level) {
    return static_cast<int>(std::floor(level));
}

// Through the character collection when there is one, so that the runner on the stage changes too;
// straight into the profile otherwise.
void SelectCharacter(int characterType, int themeId, bool throughCollection) {
    const ProfileServices& services = ProfileServices::Instance();
    if (throughCollection && services.selectCharacterForPlay) {
        services.selectCharacterForPlay(static_cast<Characters::CharacterType>(characterType), themeId);
        return;
    }
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentCharacter(characterType);
    profile.SetCurrentThemeIndex(themeId);
}

}  // namespace

bool& Game::isPopRating() {
    struct Flag {
        bool value = false;
    };
    return Shared<Flag>().value;
}

bool Game::IsInTest() const {
    return IsTestChar || IsTestHelm;
}

void Game::TestCharacter(int characterType, int themeId) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // A second trial keeps the choice the first one put aside.
    if (!IsTestChar) {
        preCharacter = profile.currentCharacter();
        preCharacterSkin = profile.currentThemeIndex();
        Preferences::SetInt(kPreCharacter, preCharacter);
        Preferences::SetInt(kPreCharacterSkin, preCharacterSkin);
    }
    IsTestChar = true;
    SelectCharacter(characterType, themeId, true);
}

void Game::TestHelmet(int helmType) {
    PlayerInfo& profile = PlayerInfo::Instance();
    if (!IsTestHelm) {
        preHelmet = static_cast<int>(profile.currentHelmet());
        Preferences::SetInt(kPreHelmet, preHelmet);
    }
    IsTestHelm = true;
    profile.SetCurrentHelmet(static_cast<PlayerInfo::HelmType>(helmType));
}

// On the way out of the game the screens may be gone already: the profile is set directly then.
void Game::ResetTest(bool quit) {
    PlayerInfo& profile = PlayerInfo::Instance();
    if (IsTestChar) {
        IsTestChar = false;
        Preferences::SetInt(kPreCharacter, kNoTrial);
        Preferences::SetInt(kPreCharacterSkin, kNoTrial);
        SelectCharacter(preCharacter, preCharacterSkin, !quit);
    }
    if (IsTestHelm) {
        IsTestHelm = false;
        Preferences::SetInt(kPreHelmet, kNoTrial);
        profile.SetCurrentHelmet(static_cast<PlayerInfo::HelmType>(preHelmet));
    }
}

std::map<LevelExpManager::LevelAwardType, int> Game::GetTaskLevelRewards(float level) {
    return LevelExpManager::GetTaskLevelRewards(Band(level));
}

LevelExpManager::PrizeEntry Game::GetLevelFreeViewBox(float level) {
    return LevelExpManager::GetLevelFreeViewBox(Band(level));
}

float Game::GetExpCoefficient(int level) {
    return static_cast<float>(LevelExpManager::GetExpCoefficient(level));
}

float Game::GetExpCoefficient() {
    return GetExpCoefficient(PlayerInfo::Instance().amountOfLevel());
}

void Game::NewPlayerRunDuration() {
    const float length = Time::Now() - startTime;
    const char* counter = "pass_300s_";
    for (const RunLengthBucket& bucket : kNewPlayerBuckets)
        if (length <= bucket.bound) {
            counter = bucket.counter;
            break;
        }
    PostAppCounter(counter);
}

void Game::NormalPlayerRunDuration() {
    const float length = Time::Now() - startTime;
    const char* counter = "play_time7_min";
    for (const RunLengthBucket& bucket : kNormalBuckets)
        if (length < bucket.bound) {
            counter = bucket.counter;
            break;
        }
    PostAppCounter(counter);
}

// Counts the character the run is played with; the collection may be showing one only browsed.
void Game::SendRunCharCount() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    int owned = 0;
    for (const auto& [type, model] : Characters::characterData())
        if (profile.IsCollectionComplete(type)) ++owned;
    if (owned < 2) return;
    const auto& order = Characters::characterOrder();
    for (std::size_t position = 0; position < order.size() && position < 13; ++position)
        if (static_cast<int>(order[position]) == profile.currentCharacter()) {
            PostAppCounter(fmt::format("roles_run_roles{:02}", position + 1));
            return;
        }
}

}  // namespace game
