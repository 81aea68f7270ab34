/*
 * Checks that the UI values read through UIPosScalesAndAtlas are defaults until a table exists in
 * the scene, then come from the first one made, and that the free-video rewards pay the amounts
 * found there.
 */
#include "game/ui/ui_pos_scales_and_atlas.h"

#include "game/core/player_info.h"
#include "game/economy/free_reward_manager.h"
#include "support/app_test.h"

namespace game {
namespace {

class UiTuning : public AppTest {};

TEST_F(UiTuning, TheFirstTableOfTheSceneServesEveryReaderAndSetsTheFreeVideosAmounts) {
    EXPECT_EQ(UIPosScalesAndAtlas::Values().freeViewCoinReward, 400) << "no table: the defaults";
    EXPECT_EQ(UIPosScalesAndAtlas::Values().key, "diamond");

    // Both tables are made before the same step, so creation order alone decides: 900 wins over
    // 50.
    Node::Instantiate([](Node& root) { root.Add<UIPosScalesAndAtlas>().freeViewCoinReward = 900; }, "first");
    Node::Instantiate([](Node& root) { root.Add<UIPosScalesAndAtlas>().freeViewCoinReward = 50; }, "second");
    Step();
    EXPECT_EQ(UIPosScalesAndAtlas::Values().freeViewCoinReward, 900);

    PlayerInfo& player = PlayerInfo::Instance();
    // Zeroed balances make the final amounts equal the rewards themselves.
    player.SetAmountOfCoins(0);
    player.SetAmountOfKeys(0);
    FreeRewardManager::Instance().SetFreeViewReward(RewardType::coins, "restore", "get_coins_shop_free",
                                                    nullptr);
    FreeRewardManager::Instance().SetFreeViewReward(RewardType::keys, "restore", "get_gems_shop_free",
                                                    nullptr);
    EXPECT_EQ(player.amountOfCoins(), 900);
    EXPECT_EQ(player.amountOfKeys(), 2);
}

}  // namespace
}  // namespace game
