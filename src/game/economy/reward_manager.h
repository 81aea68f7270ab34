// The front of the profile's pending celebrated rewards: adds them with a fresh identity, hands the
// celebration popup what to show, and removes what has been paid. The list is saved with the profile.
#pragma once

#include <vector>

#include "game/economy/celebration_reward.h"

namespace game {

namespace RewardManager {

// Set while the game-over screen lets several queued celebrations show at once.
bool& canShowMultipleQueuedCelebrations();

// Refuses, with a warning, a reward without origin or type; saves the profile otherwise.
// The reward keeps the identity it was given, so adding the same record again changes nothing.
void AddRewardToUnlock(CelebrationReward& celebrationReward, bool shouldSaveToDisk = true);
inline void AddRewardToUnlock(CelebrationReward&& celebrationReward, bool shouldSaveToDisk = true) {
    AddRewardToUnlock(celebrationReward, shouldSaveToDisk);
}
std::vector<CelebrationReward> GetRewardsToUnlockForCelebration();
void RewardPayedOut(const CelebrationReward& reward);
int rewardsToUnlockCount();

}  // namespace RewardManager
}  // namespace game
