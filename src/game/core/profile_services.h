// What the profile asks of the parts of the game around it: the run, the servers, the catalogues.
// Each is filled in by the part that answers it; an empty one gives the stated fallback, so the
// profile works alone, as in tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/economy/task_target.h"
#include "game/prelude.h"

namespace game {

struct ProfileServices {
    static ProfileServices& Instance() { return Shared<ProfileServices>(); }

    // The sizes of the character catalogue and of the achievement table, which size the profile's
    // token and achievement arrays; both are loaded before the profile is made.
    std::function<int()> characterCount;
    std::function<int()> achievementCount;
    // The experience coefficient of the level band that holds `level`; 29 without a level table.
    std::function<float(int level)> expCoefficient;
    // Whether the run's score boosters are on; false outside a run.
    std::function<bool()> scoreBooster5Activated;
    std::function<bool()> scoreBooster10Activated;
    // Whether the rating popup was shown in this process.
    std::function<bool()> ratingPopupShown;
    // Uploads the level, as decimal text, to the current server user, if there is one.
    std::function<void(std::string_view level)> uploadPlayerLevel;
    // Counts one named event on the app server.
    std::function<void(std::string_view counter, int number)> countOnAppServer;
    // Whether the device has a network.
    std::function<bool()> hasNetwork;

    float ExpCoefficient(int level) const {
        return expCoefficient ? expCoefficient(level) : kDefaultExpCoefficient;
    }
    int CharacterCount() const { return characterCount ? characterCount() : kCharacters; }
    int AchievementCount() const { return achievementCount ? achievementCount() : 0; }
    void Count(std::string_view counter, int number = 0) const {
        if (countOnAppServer) countOnAppServer(counter, number);
    }

    static constexpr float kDefaultExpCoefficient = 29;
    static constexpr int kCharacters = 13;  // Every character but `none`.
};

}  // namespace game
