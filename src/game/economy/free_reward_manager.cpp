/*
 * Pays rewards into the player's profile and prepares what the reward popup shows for them. The
 * grant methods build a FreeRewardPopupData and pass it to Open, which either pushes the popup at
 * once or queues a showing; the popup then collects its data through TakeRewardPopupData. Where
 * payment happens differs by grant: video and level-up grants pay before opening, while the daily
 * award sets `payReward` and leaves it to the popup. Whoever adds a grant must choose one of the
 * two, or the reward is paid twice or not at all.
 */
#include "game/economy/free_reward_manager.h"

#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/economy/chests_data.h"
#include "game/economy/economy_screens.h"
#include "game/economy/level_exp_manager.h"

namespace game {
namespace {

// Boxes turn into experience at the rate in the chest tables: 2 boxes of a kind whose ExpPoint is
// 50 add 100. A kind without a prize template pays nothing, so those tables must be loaded first.
void PayExperience(PrizeEntryType box, int amount) {
    const PrizeEntryTemplate* prize = ChestsData::GetPrizeEntryTemplate(box);
    if (!prize) return;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfExp(player.amountOfExp() + amount * prize->ExpPoint);
}

struct WheelMapping {
    RewardType rewardType;
    const char* inFront;
    const char* gameOver;
};

WheelMapping MappingOf(WheelReward::WheelRewardType type) {
    using W = WheelReward::WheelRewardType;
    switch (type) {
        case W::Coin: return {RewardType::coins, "get_coins_menu_lottery", "get_coins_game_over_lottery"};
        case W::Key: return {RewardType::keys, "get_gems_menu_lottery", "get_gems_game_over_lottery"};
        case W::Scorebooster: return {RewardType::scorebooster, "", ""};
        case W::Headstart: return {RewardType::headstart2000, "", ""};
        case W::LeeSymbol: return {RewardType::leeSymbol, "", ""};
        case W::TurtlefokSymbol: return {RewardType::turtlefokSymbol, "", ""};
        case W::SEB: return {RewardType::seb, "get_exp_menu_lottery", "get_exp_game_over_lottery"};
        case W::MEB: return {RewardType::meb, "get_exp_menu_lottery", "get_exp_game_over_lottery"};
        case W::LEB: return {RewardType::leb, "get_exp_menu_lottery", "get_exp_game_over_lottery"};
    }
    // Reached only by a value outside the enumerators; PayReward does nothing for notset.
    return {RewardType::notset, "", ""};
}

WheelReward Prize(WheelReward::WheelRewardType type, const char* icon, int count, float weight) {
    return {type, icon, count, weight};
}

}  // namespace

// Slot for slot this holds the same prizes, icons and counts as DefaultWheelRewards, so one slot
// index fits both tables; keep them aligned when editing. Only some weights differ: the 2 keys
// weigh 8 here and 4 there, the 300 coins 20 and 30. The weights of each table add up to 100.
std::vector<WheelReward> DefaultWheelDisplayRewards() {
    using W = WheelReward::WheelRewardType;
    return {Prize(W::Coin, "jinbi", 300, 20),
            Prize(W::Key, "diamond", 2, 8),
            Prize(W::Headstart, "icon_upgrades_headstart", 1, 10),
            Prize(W::LeeSymbol, "token_lee", 2, 12),
            Prize(W::Coin, "jinbi", 1000, 10),
            Prize(W::SEB, "exp_box_small", 2, 14),
            Prize(W::Scorebooster, "icon_upgrades_scorebooster", 1, 10),
            Prize(W::TurtlefokSymbol, "token_turtlefok", 2, 16)};
}

std::vector<WheelReward> DefaultWheelRewards() {
    using W = WheelReward::WheelRewardType;
    return {Prize(W::Coin, "jinbi", 300, 30),
            Prize(W::Key, "diamond", 2, 4),
            Prize(W::Headstart, "icon_upgrades_headstart", 1, 10),
            Prize(W::LeeSymbol, "token_lee", 2, 12),
            Prize(W::Coin, "jinbi", 1000, 6),
            Prize(W::SEB, "exp_box_small", 2, 14),
            Prize(W::Scorebooster, "icon_upgrades_scorebooster", 1, 10),
            Prize(W::TurtlefokSymbol, "token_turtlefok", 2, 14)};
}

FreeRewardManager& FreeRewardManager::Instance() {
    return Shared<FreeRewardManager>();
}

void FreeRewardManager::PayReward(RewardType rewardType, int amount) {
    PlayerInfo& player = PlayerInfo::Instance();
    switch (rewardType) {
        case RewardType::coins: player.SetAmountOfCoins(player.amountOfCoins() + amount); break;
        case RewardType::keys: player.SetAmountOfKeys(player.amountOfKeys() + amount); break;
        case RewardType::headstart2000: player.IncreaseUpgradeAmount(PropType::headstart2000, amount); break;
        case RewardType::scorebooster: player.IncreaseUpgradeAmount(PropType::scorebooster, amount); break;
        case RewardType::leeSymbol: player.CollectSymbol(Characters::CharacterType::lee, amount); break;
        case RewardType::turtlefokSymbol:
            player.CollectSymbol(Characters::CharacterType::turtlefok, amount);
            break;
        case RewardType::helmet: player.IncreaseUpgradeAmount(PropType::helmet, amount); break;
        case RewardType::seb: PayExperience(PrizeEntryType::SEB, amount); break;
        case RewardType::meb: PayExperience(PrizeEntryType::MEB, amount); break;
        case RewardType::leb: PayExperience(PrizeEntryType::LEB, amount); break;
        case RewardType::notset: break;
    }
}

void FreeRewardManager::Open(FreeRewardPopupData data, bool queue) {
    if (queue) {
        // Goes to the front because QueueNext places the new showing ahead of those already
        // waiting. Queue A, then B: the deque holds B, A, and the popups are to appear in that
        // order too.
        queued_.push_front(std::move(data));
        EconomyScreens::Instance().QueueNext(kPopup);
        return;
    }
    // The data is in place before the push, so a popup that reads it while being pushed already
    // finds this grant.
    data_ = std::move(data);
    fresh_ = true;
    EconomyScreens::Instance().Push(kPopup);
}

// Call once per showing, since each call uses up a grant. A pushed grant goes first and clears its
// mark, so the next call moves on to the queue. With nothing pushed or queued, the last data is
// returned again.
FreeRewardPopupData FreeRewardManager::TakeRewardPopupData() {
    if (std::exchange(fresh_, false)) return data_;
    if (!queued_.empty()) {
        data_ = std::move(queued_.front());
        queued_.pop_front();
    }
    return data_;
}

void FreeRewardManager::SetRewardType(RewardType type, std::string method, std::string event3, int amount,
                                      std::function<void()> callback) {
    PayReward(type, amount);
    // The members are filled by position, so reordering FreeRewardPopupData would break this line.
    // `payReward` is false because the line above has already paid.
    Open({std::move(method), std::move(event3), type, amount, false, std::move(callback)}, false);
}

void FreeRewardManager::SetFreeViewReward(RewardType type, std::string method, std::string event3,
                                          std::function<void()> callback) {
    // Any type other than coins gets the gem amount.
    const int amount = type == RewardType::coins ? freeViewCoinReward : freeViewGemReward;
    SetRewardType(type, std::move(method), std::move(event3), amount, std::move(callback));
}

// Unlike SetLevelupRewardFor, this neither checks nor records a level, so every call pays.
void FreeRewardManager::SetLevelupReward(int amount, bool queue) {
    PayReward(RewardType::keys, amount);
    Open({"levelup", "get_gems_level_up_reward", RewardType::keys, amount, false, {}}, queue);
}

int FreeRewardManager::LastPayedoutRewardLevel() {
    // The default of 1 means level 1 is never paid; on a fresh profile the first level that can
    // pay is 2.
    return Preferences::GetInt(kLastPayedoutRewardLevel, 1);
}

int FreeRewardManager::LevelupRewardOf(int level) {
    for (const auto& [key, band] : LevelExpManager::levelExpDatas())
        if (band.Contains(level)) return band.levelupReward;
    return LevelExpManager::kDefaultLevelupReward;
}

// The level is marked paid together with the payment, so that a second level-up before this
// showing, or a relaunch, cannot pay it again.
bool FreeRewardManager::SetLevelupRewardFor(int level, bool queue) {
    // Only the highest paid level is stored. After a payment for level 6, a call for level 5
    // returns false even if 5 was never paid, so several levels gained at once must be passed in
    // ascending order.
    if (level <= LastPayedoutRewardLevel()) return false;
    Preferences::SetInt(kLastPayedoutRewardLevel, level);
    const int amount = LevelupRewardOf(level);
    PayReward(RewardType::keys, amount);
    FreeRewardPopupData data{"levelup", "get_gems_level_up_reward", RewardType::keys, amount, false, {}};
    data.level = level;
    Open(std::move(data), queue);
    return true;
}

void FreeRewardManager::SetDailyLandingAward(const DailyLandingAward& award, std::string method,
                                             std::function<void()> callback) {
    FreeRewardPopupData data;
    data.method = std::move(method);
    // Nothing is paid here; the popup pays `num` of `rewardType` on collect. Only Keys and Coins
    // fill those in, while other kinds leave notset and 0.
    data.payReward = true;
    data.getCallback = std::move(callback);
    using Kind = DailyLandingAward::DailyLandingRewardType;
    if (award.type == Kind::Keys) {
        data.rewardType = RewardType::keys;
        data.num = award.Amount;
        data.event3 = "get_gems_menu_daily";
    } else if (award.type == Kind::Coins) {
        data.rewardType = RewardType::coins;
        data.num = award.Amount;
        data.event3 = "get_coins_daily";
    }
    Open(std::move(data), false);
}

void FreeRewardManager::SetWheelReward(const WheelReward& reward, std::string method, bool inFront,
                                       std::function<void()> callback) {
    // This call pays nothing itself and marks the data as already paid. `inFront` only picks the
    // counter: a coin prize sends "get_coins_menu_lottery" when true and
    // "get_coins_game_over_lottery" when false.
    const WheelMapping mapping = MappingOf(reward.type);
    Open({std::move(method), inFront ? mapping.inFront : mapping.gameOver, mapping.rewardType, reward.count,
          false, std::move(callback)},
         false);
}

}  // namespace game
