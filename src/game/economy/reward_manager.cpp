/*
 * Works on the pending rewards held by the profile and keeps no list of its own; the only state
 * here is the shared flag that lets several celebrations show at once. A reward is added, fetched
 * for the popup, and then removed through RewardPayedOut; fetching alone leaves it pending.
 */
#include "game/economy/reward_manager.h"

#include <limits>

#include "game/core/player_info.h"

namespace game::RewardManager {
namespace {

struct CelebrationState {
    bool canShowMultipleQueuedCelebrations = false;
};

// The random spread makes it unlikely that two rewards created at the same clock reading share a
// Uid.
std::int64_t FreshUid() {
    const std::int64_t spread = Random::Source().Next() % std::numeric_limits<std::int32_t>::max();
    return DateTime::LocalNow().ticks + spread;
}

}  // namespace

bool& canShowMultipleQueuedCelebrations() {
    return Shared<CelebrationState>().canShowMultipleQueuedCelebrations;
}

void AddRewardToUnlock(CelebrationReward& celebrationReward, bool shouldSaveToDisk) {
    if (celebrationReward.CelebrationRewardOrigin == CelebrationRewardOrigin::Notset ||
        celebrationReward.rewardType == CelebrationRewardType::_notset) {
        Log::Warning("RewardManager You can't add a not set reward to unlock");
        return;
    }
    PlayerInfo& player = PlayerInfo::Instance();
    bool pending = false;
    for (const CelebrationReward& reward : player.pendingRewards()) pending |= reward.Find(celebrationReward);
    // A reward not yet pending gets a fresh Uid even if it brought one. This must precede the add,
    // so that the stored record carries it.
    if (celebrationReward.Uid <= 0 || !pending) celebrationReward.Uid = FreshUid();
    if (!pending) player.AddPendingReward(celebrationReward);
    if (shouldSaveToDisk) player.SaveIfDirty();
}

std::vector<CelebrationReward> GetRewardsToUnlockForCelebration() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Returns copies, so paying rewards out while walking the result does not disturb it.
    if (player.lastAddedReward && !canShowMultipleQueuedCelebrations()) return {*player.lastAddedReward};
    return player.pendingRewards();
}

void RewardPayedOut(const CelebrationReward& reward) {
    PlayerInfo::Instance().RemovePendingReward(reward);
}

int rewardsToUnlockCount() {
    return static_cast<int>(PlayerInfo::Instance().pendingRewards().size());
}

}  // namespace game::RewardManager
