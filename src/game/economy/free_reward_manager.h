// Rewards handed out outside purchases: videos, shares, level-ups, daily logins, the lottery wheel,
// achievements. Each grant either pays at once or leaves paying to the reward popup, which reads the
// data prepared last.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/daily_landing_awards.h"
#include "game/economy/reward_type.h"
#include "game/prelude.h"

namespace game {

struct FreeRewardPopupData {
    std::string method;  // the analytics word of the grant, as "levelup"
    std::string event3;  // the app-server counter sent when the reward is collected
    RewardType rewardType = RewardType::notset;
    int num = 0;
    bool payReward = false;  // true: the popup pays on collect; false: already paid
    std::function<void()> getCallback;
    int level = 0;  // for a level-up reward, the level it is for
};

struct WheelReward {
    enum class WheelRewardType : std::int32_t {
        Coin = 0,
        Key = 1,
        Scorebooster = 2,
        Headstart = 3,
        LeeSymbol = 4,
        TurtlefokSymbol = 5,
        SEB = 6,
        MEB = 7,
        LEB = 8,
    };

    WheelRewardType type = WheelRewardType::Coin;
    std::string icon;
    int count = 0;
    float probability = 0;  // weight
};

// The two prize tables of the lottery wheel: what it shows and what it draws, slot for slot.
std::vector<WheelReward> DefaultWheelDisplayRewards();
std::vector<WheelReward> DefaultWheelRewards();

class FreeRewardManager {
public:
    static FreeRewardManager& Instance();

    // The free video's amounts, from the UI tuning table.
    int freeViewCoinReward = 400;
    int freeViewGemReward = 2;

    static void PayReward(RewardType rewardType, int amount);
    void SetRewardType(RewardType type, std::string method, std::string event3, int amount,
                       std::function<void()> callback);
    void SetFreeViewReward(RewardType type, std::string method, std::string event3,
                           std::function<void()> callback);
    void SetLevelupReward(int amount, bool queue);
    // The gems for reaching `level`, paid at once and shown next (right behind the popup on screen
    // when queued). Each level's reward is paid once: false, paying nothing, when the last level paid
    // is `level` or above.
    bool SetLevelupRewardFor(int level, bool queue);
    // Gems for reaching a level: its band's, the first in table order that holds it; 2 without one.
    static int LevelupRewardOf(int level);
    static int LastPayedoutRewardLevel();
    void SetDailyLandingAward(const DailyLandingAward& award, std::string method,
                              std::function<void()> callback);
    void SetWheelReward(const WheelReward& reward, std::string method, bool inFront,
                        std::function<void()> callback);
    const FreeRewardPopupData& GetRewardPopupData() const { return data_; }
    // What a showing of the popup presents: the data of the grant that pushed it, else that of the
    // next queued showing. Each queued showing keeps its own data, so a later grant cannot replace it.
    FreeRewardPopupData TakeRewardPopupData();
    std::size_t queuedShowings() const { return queued_.size(); }

    static constexpr std::string_view kPopup = "GetFreeRewardPopup";
    static constexpr std::string_view kLastPayedoutRewardLevel = "LastPayedoutRewardLevel";

private:
    void Open(FreeRewardPopupData data, bool queue);

    FreeRewardPopupData data_;
    bool fresh_ = false;  // data_ was set by a push and not yet shown
    std::deque<FreeRewardPopupData> queued_;
};

}  // namespace game
