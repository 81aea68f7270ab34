/*
 * Fills the default tables of online and update rewards, and pays an update reward into the
 * profile. A caller asks GetUpdateRewardInfo for two neighbouring entries and hands one back to
 * GetReward with a multiple; GetReward changes the profile first and then sends the analytics
 * event. The two entries are pointers into updateRewards, so they hold only while that vector is
 * left unchanged. Nothing here moves the profile's update index, so paying a reward does not by
 * itself bring up the next pair.
 */
#include "game/economy/online_reward_manager.h"

#include "game/core/player_info.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

using Online = OnlineReward::OnlineRewardType;
using Update = UpdateReward::UpdateRewardType;

// The balance is the one after the grant; the caller reads it back from the profile once the
// setter has run.
void TrackCurrency(const char* coinType, int amount, int balance) {
    VeskSdk::Instance().TrackEvent(
        "gt_get_coins", Format("coin_type,{0},method,update,coin_num,{1},coin_left,{2},lev,{3}", coinType,
                               amount, balance, PlayerInfo::Instance().amountOfLevel()));
}

void TrackItem(const char* itemType, const char* itemName, int amount) {
    VeskSdk::Instance().TrackEvent(
        "gt_get_item", Format("item_type,{0},item_name,{1},method,update,item_num,{2},lev,{3}", itemType,
                              itemName, amount, PlayerInfo::Instance().amountOfLevel()));
}

}  // namespace

// Deadlines are running totals for the day, not gaps: the second zone falls due at 900 seconds,
// ten minutes after the first at 300. The four rows match NUMBER_OF_ONLINEZONE, so change both
// together.
std::vector<OnlineZone> OnlineRewardManager::DefaultZones() {
    return {{5 * 60, {{Online::Coins, 200, "jinbi"}}},
            {15 * 60, {{Online::HeadSprint, 1, "icon_upgrades_headstart"}}},
            {30 * 60, {{Online::Coins, 600, "jinbi"}}},
            {60 * 60, {{Online::Keys, 3, "diamond"}}}};
}

std::vector<UpdateReward> UpdateRewardManager::DefaultUpdateRewards() {
    return {{Update::Coins, 1000, "", "jinbi", Color::Hex(0xFFD23C)},
            {Update::Keys, 5, "", "diamond", Color::Hex(0x5AD2FF)},
            {Update::Helmet, 3, "", "icon_upgrades_helmet", Color::Hex(0x8CE65A)},
            {Update::LeeToken, 5, "", "token_lee", Color::Hex(0xFF8C5A)}};
}

int UpdateRewardManager::GetUpdateRewardInfo(const UpdateReward*& one, const UpdateReward*& two) const {
    one = two = nullptr;
    const int count = static_cast<int>(updateRewards.size());
    if (count == 0) return -1;
    // The double remainder keeps a negative index in range, since % keeps the sign in C++: with 4
    // entries, -1 becomes -1, then 3, and stays 3, while 5 becomes 1.
    const int first = ((PlayerInfo::Instance().updateRewardIndex() % count) + count) % count;
    // With a single entry this wraps to the same one, so both pointers are equal.
    const int second = (first + 1) % count;
    one = &updateRewards[static_cast<std::size_t>(first)];
    two = &updateRewards[static_cast<std::size_t>(second)];
    return second;
}

void UpdateRewardManager::GetReward(const UpdateReward* reward, int multiple) const {
    if (!reward) return;
    PlayerInfo& player = PlayerInfo::Instance();
    const int amount = multiple * reward->number;
    switch (reward->rewardType) {
        case Update::Coins:
            player.SetAmountOfCoins(player.amountOfCoins() + amount);
            // Coins also count towards the earning missions; the other rewards make no mission
            // report here.
            TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, amount);
            TrackCurrency("coin", amount, player.amountOfCoins());
            break;
        case Update::Keys:
            player.SetAmountOfKeys(player.amountOfKeys() + amount);
            TrackCurrency("key", amount, player.amountOfKeys());
            break;
        case Update::HeadSprint:
            player.IncreaseUpgradeAmount(PropType::headstart2000, amount);
            TrackItem("powerup", "headstart2000", amount);
            break;
        case Update::ScoreBooster:
            player.IncreaseUpgradeAmount(PropType::scorebooster, amount);
            TrackItem("powerup", "scorebooster", amount);
            break;
        case Update::Helmet:
            player.IncreaseUpgradeAmount(PropType::helmet, amount);
            TrackItem("powerup", "helmet", amount);
            break;
        case Update::Chest: player.IncreaseUpgradeAmount(PropType::chest, amount); break;
        case Update::LeeToken:
            player.CollectSymbol(Characters::CharacterType::lee, amount);
            TrackItem("symbol", "leeSymbol", amount);
            break;
        case Update::TurtlefokToken:
            player.CollectSymbol(Characters::CharacterType::turtlefok, amount);
            TrackItem("symbol", "turtlefokSymbol", amount);
            break;
        case Update::Notset: break;
    }
}

}  // namespace game
