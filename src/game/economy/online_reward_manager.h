// The scene's tables of rewards for time spent in the game today, and of the rewards offered after
// an update. Both are scene data; the members start with the designed tables.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

struct OnlineReward {
    enum class OnlineRewardType : std::int32_t {
        Coins = 0,
        Keys = 1,
        HeadSprint = 2,
        ScoreBooster = 3,
        Notset = 4
    };

    OnlineRewardType rewardType = OnlineRewardType::Notset;
    int number = 0;
    std::string icon;
};

struct OnlineZone {
    int deadline = 0;  // seconds of online time today
    std::vector<OnlineReward> rewards;
};

class OnlineRewardManager : public Component {
public:
    static constexpr int NUMBER_OF_ONLINEZONE = 4;

    static Ref<OnlineRewardManager> Instance() { return SceneInstance<OnlineRewardManager>(); }

    // Deadlines ascending, one reward a zone.
    std::vector<OnlineZone> zones = DefaultZones();
    int PayedOut = 0;  // zones the online button has found due; kept in memory only

    const std::vector<OnlineZone>& Zones() const { return zones; }
    static std::vector<OnlineZone> DefaultZones();
};

struct UpdateReward {
    enum class UpdateRewardType : std::int32_t {
        Coins = 0,
        Keys = 1,
        HeadSprint = 2,
        ScoreBooster = 3,
        Helmet = 4,
        Chest = 5,
        LeeToken = 6,
        TurtlefokToken = 7,
        Notset = 8,
    };

    UpdateRewardType rewardType = UpdateRewardType::Notset;
    int number = 0;
    std::string description;
    std::string icon;
    Color color;
};

class UpdateRewardManager : public Component {
public:
    static Ref<UpdateRewardManager> Instance() { return SceneInstance<UpdateRewardManager>(); }

    std::vector<UpdateReward> updateRewards = DefaultUpdateRewards();

    // Entries i and i + 1 (wrapping) for i = the profile's update index; answers the second index.
    int GetUpdateRewardInfo(const UpdateReward*& one, const UpdateReward*& two) const;
    void GetReward(const UpdateReward* reward, int multiple) const;

    static std::vector<UpdateReward> DefaultUpdateRewards();
};

}  // namespace game
