// What the profile asks of the parts of the game around it that report, show or count: the run, the
// screens, the servers, the mission engine and the trial manager. Each is filled in by the part that
// answers it; an empty one does nothing or gives the stated fallback, so the profile works alone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/economy/character_type.h"
#include "game/economy/daily_landing_awards.h"
#include "game/economy/helm_type.h"
#include "game/economy/task_target.h"
#include "game/prelude.h"

namespace game {

// The trial in play, as the profile needs it.
struct ProfileTrial {
    enum class Type { Character, Helmet };

    Type type = Type::Character;
    Characters::CharacterType characterType = Characters::CharacterType::slick;
    int characterThemeId = 0;
    Helmets::HelmType helmetType = Helmets::HelmType::normal;
    int aim = 0;      // Bars to fill.
    int taskAim = 0;  // Progress per bar; a character trial counts it in thousandths.
};

struct ProfileServices {
    static ProfileServices& Instance() { return Shared<ProfileServices>(); }

    // The run: whether its score boosters are on, and whether the rating popup showed in this process.
    std::function<bool()> scoreBooster5Activated;
    std::function<bool()> scoreBooster10Activated;
    std::function<bool()> ratingPopupShown;

    // The servers: uploads the level, as decimal text, to the current server user if there is one;
    // counts one named event on the app server.
    std::function<void(std::string_view level)> uploadPlayerLevel;
    std::function<void(std::string_view counter, int number)> countOnAppServer;
    std::function<bool()> hasNetwork;  // True when empty.

    // Stand-ins for the mission engine's reports, for tests that watch them; empty ones reach the
    // engine itself.
    std::function<void(TaskTarget target, int magnitude)> playerDidThis;
    std::function<void(TaskTarget target)> removeProgressForThis;

    // The trial manager: the slot in play (0 when empty) and the trial in play; clearing ends it.
    std::function<int()> currentTrialIndex;
    std::function<std::optional<ProfileTrial>()> currentTrialInfo;
    std::function<void()> clearCurrentTrialInfo;

    // The screens.
    std::function<void(const DailyLandingAward& award, std::string_view method, std::function<void()> done)>
        setDailyLandingAward;
    std::function<void(Characters::CharacterType type, int outfit)> showUnlockAnimationForCharacter;
    std::function<void(Helmets::HelmType type)> addUnlockForHelmetToReward;
    std::function<void(Characters::CharacterType type, int outfit)> addUnlockForCharacterToReward;
    std::function<void(Characters::CharacterType type, int outfit)> selectCharacterForPlay;

    void Count(std::string_view counter, int number = 0) const {
        if (countOnAppServer) countOnAppServer(counter, number);
    }
    void PlayerDidThis(TaskTarget target, int magnitude) const;
    void RemoveProgressForThis(TaskTarget target) const;
    template <class... Args>
    static void Call(const std::function<void(Args...)>& hook, Args... args) {
        if (hook) hook(args...);
    }
};

}  // namespace game
