/*
 * Checks the comma-terminated text form in which a celebration reward is saved. One test writes a
 * reward, reads it back and compares the two texts; the other feeds text that must be refused.
 */
#include "game/economy/celebration_reward.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CelebrationRewardText, RoundTripsTheSaveForm) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    reward.rewardType = CelebrationRewardType::character;
    reward.characterType = Characters::CharacterType::lee;
    reward.Uid = 42;
    // Eleven fields, each closed by a comma, the last included; the Uid 42 is the ninth.
    EXPECT_EQ(reward.ToString(), "CharacterUnlock,character,0,lee,0,normal,helmPower,_notset,42,1,0,");

    const std::optional<CelebrationReward> read = CelebrationReward::FromString(reward.ToString());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToString(), reward.ToString());
}

TEST(CelebrationRewardText, RefusesShortOrUnknownTextAndKeepsDefaults) {
    CelebrationReward reward;
    reward.amount = 5;
    // A refused read still resets the object: the 5 set above becomes 0.
    EXPECT_FALSE(reward.PopulateFromString("Chest,coins,5,"));
    EXPECT_EQ(reward.amount, 0);
    EXPECT_FALSE(CelebrationReward::FromString("Chest,gold,5,lee,0,normal,helmPower,_notset,1,1,0,"));
    EXPECT_FALSE(CelebrationReward::FromString("Chest,coins,x,lee,0,normal,helmPower,_notset,1,1,0,"));
}

}  // namespace
}  // namespace game
