// Celebrated rewards, badges, chest prizes, update rewards and the trial rotation.
#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/core/strings.h"
#include "game/economy/catalogues.h"
#include "game/economy/chests_data.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/notifications_observer.h"
#include "game/economy/online_reward_manager.h"
#include "game/economy/reward_manager.h"
#include "game/economy/trial_manager.h"
#include "support/app_test.h"

namespace game {
namespace {

using Characters::CharacterType;

// Shared set-up for the reward tests, and the base of the trial tests further down. Texts and
// catalogues are loaded before the test body runs.
class Rewards : public AppTest {
protected:
    Rewards() {
        Strings::SetDocumentFormat(Strings::DocumentFormat::CSV);
        Strings::SetLanguage("english");
        LoadCatalogues();
    }
    static PlayerInfo& player() { return PlayerInfo::Instance(); }
};

// Builds a reward with just its origin and type set. It records nothing: a test has to pass the
// result to RewardManager, and every other field keeps its default.
CelebrationReward Unlock(CelebrationRewardOrigin origin, CelebrationRewardType type) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = origin;
    reward.rewardType = type;
    return reward;
}

// Follows the pending list through adding, querying, a relaunch and a payout. The high score goes
// in first on purpose, so that finding the board at the front proves the reordering.
TEST_F(Rewards, PendingCelebrationsKeepTheHighScoreLastAndSurviveARelaunch) {
    CelebrationReward score = Unlock(CelebrationRewardOrigin::NewHighScore, CelebrationRewardType::highscore);
    RewardManager::AddRewardToUnlock(score);
    CelebrationReward board =
        Unlock(CelebrationRewardOrigin::HelmetUnlock, CelebrationRewardType::specialHelm);
    RewardManager::AddRewardToUnlock(board);
    RewardManager::AddRewardToUnlock(board);
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 2) << "the same reward is recorded once";
    EXPECT_EQ(player().pendingRewards().front().CelebrationRewardOrigin,
              CelebrationRewardOrigin::HelmetUnlock);
    RewardManager::AddRewardToUnlock(
        Unlock(CelebrationRewardOrigin::NewHighScore, CelebrationRewardType::highscore));
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 2) << "a new high score replaces the old";
    // A reward without an origin is logged and dropped. The count of two after the relaunch
    // confirms that it never reached the list.
    RewardManager::AddRewardToUnlock(Unlock(CelebrationRewardOrigin::Notset, CelebrationRewardType::coins));
    EXPECT_TRUE(Logged("You can't add a not set reward to unlock"));

    EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration().size(), 1u) << "only the last one added";
    // The accessor returns a reference to the flag itself, so assigning to it changes what the
    // next query returns: the whole list instead of the last one added.
    RewardManager::canShowMultipleQueuedCelebrations() = true;
    EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration().size(), 2u);

    // The test makes no save call of its own here, yet both entries have to be back afterwards.
    Relaunch();
    LoadCatalogues();
    ASSERT_EQ(RewardManager::rewardsToUnlockCount(), 2);
    RewardManager::RewardPayedOut(player().pendingRewards().front());
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
}

// Covers the two ways a payout finds its entry: chests are matched by origin, other rewards by
// Uid. The board is added first, so removing simply the front entry would fail the test.
TEST_F(Rewards, APaidChestTakesTheFirstOfItsOriginAndClearsTheLastAdded) {
    CelebrationReward board =
        Unlock(CelebrationRewardOrigin::HelmetUnlock, CelebrationRewardType::specialHelm);
    RewardManager::AddRewardToUnlock(board);
    CelebrationReward chest = Unlock(CelebrationRewardOrigin::SuperChest, CelebrationRewardType::coins);
    RewardManager::AddRewardToUnlock(chest);
    ASSERT_TRUE(player().lastAddedReward);
    // The payout knows the chest by its origin only: a copy without its identity.
    RewardManager::RewardPayedOut(Unlock(CelebrationRewardOrigin::SuperChest, CelebrationRewardType::coins));
    ASSERT_EQ(RewardManager::rewardsToUnlockCount(), 1);
    EXPECT_EQ(player().pendingRewards().front().Uid, board.Uid);
    // The chest was also the last reward added, so paying it has to clear that record too, or it
    // would be celebrated again.
    EXPECT_FALSE(player().lastAddedReward);
    // With no last added reward, the query falls back to the pending list, where the board is
    // still waiting.
    EXPECT_EQ(RewardManager::GetRewardsToUnlockForCelebration().front().Uid, board.Uid);
    // Any other kind is paid by its identity alone.
    RewardManager::RewardPayedOut(
        Unlock(CelebrationRewardOrigin::HelmetUnlock, CelebrationRewardType::specialHelm));
    // The reward just passed has the board's origin and type but not its Uid, so nothing is
    // removed.
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
}

// Each registered kind has a stored value that changes only when that kind is notified. The test
// flips the source values and checks that the dots follow the stored ones.
TEST_F(Rewards, ADotShowsWhenAnyKindInItsMaskIsTrue) {
    Node& menu = app->scene.Top().AddChild("menu");
    Notification& badge = menu.Add<Notification>();
    for (int i = 0; i < 3; ++i) badge.dots.push_back(Ref<Node>(&menu.AddChild("dot")));
    // Each id is a bit mask for the dot at the same index. Dot 0 has 9 = 8 + 1 and so listens to
    // two kinds, while 2 and 4 belong to dots 1 and 2. The fourth id has no dot to drive.
    badge.ids = {9, 2, 4, 8};
    NotificationsObserver& observer = NotificationsObserver::Instance();
    observer.RegisterNotificationAction(Ref<Node>(&menu));
    bool achievement = false, buyable = false;
    // The callbacks refer to local variables, so they may be called only while this test is
    // running.
    observer.RegisterUpdateNotificationValue(NotificationType::AchiementFinished,
                                             [&] { return achievement; });
    observer.RegisterUpdateNotificationValue(NotificationType::CharacterCanUnlock, [&] { return buyable; });
    // Without an argument the call recomputes the registered kinds together. Both are false, so
    // the dot starts hidden.
    observer.NotifyNotificationDataChange();
    EXPECT_FALSE(badge.dots[0]->ActiveSelf());
    buyable = true;
    observer.NotifyNotificationDataChange(NotificationType::CharacterCanUnlock);
    EXPECT_TRUE(badge.dots[0]->ActiveSelf());
    EXPECT_FALSE(badge.dots[1]->ActiveSelf());
    EXPECT_FALSE(badge.dots[2]->ActiveSelf());
    buyable = false;
    achievement = true;
    // Now buyable is false and achievement true, but only the first is recomputed. The stored
    // achievement value is still false, so the dot goes out until the next call refreshes it.
    observer.NotifyNotificationDataChange(NotificationType::CharacterCanUnlock);
    EXPECT_FALSE(badge.dots[0]->ActiveSelf()) << "the achievement kind was not recomputed";
    observer.NotifyNotificationDataChange(NotificationType::AchiementFinished);
    EXPECT_TRUE(badge.dots[0]->ActiveSelf());
}

TEST_F(Rewards, PrizesPayByTheirTemplate) {
    std::vector<std::string> counters;
    ProfileServices::Instance().countOnAppServer = [&](std::string_view name, int number) {
        counters.push_back(std::string(name) + " " + std::to_string(number));
    };
    PrizeEntryTemplate experience;
    experience.isExp = true;
    experience.ExpPoint = 10;
    experience.PayoutReward(ChestType::View, 3);
    // Three times 10 points make 30. If they carry the player past level 1, the 8 points that
    // level takes are gone from the balance, so they are added back: 22 + 8 = 30.
    EXPECT_EQ(player().amountOfExp() + (player().amountOfLevel() > 1 ? 8 : 0), 30);
    EXPECT_EQ(counters.back(), "get_exp_shop_video_box 30");

    // The count before the payout is the baseline, so the test does not depend on how many boards
    // a new profile owns.
    const int boards = player().GetUpgradeAmount(PropType::helmet);
    // A copy, so that making it both a token and a prop prize does not alter the shared catalogue.
    // The token side must win, and the board count must stay put.
    PrizeEntryTemplate both = *ChestsData::GetPrizeEntryTemplate(PrizeEntryType::LeeSymbol);
    both.isProp = true;
    both.propType = PropType::helmet;
    both.PayoutReward(ChestType::Normal, 4);
    EXPECT_EQ(player().GetCollectedSymbols(CharacterType::lee), 4);
    EXPECT_EQ(player().GetUpgradeAmount(PropType::helmet), boards) << "tokens only";
    EXPECT_EQ(both.Have(), 4);
    EXPECT_EQ(both.Total(), 30);

    FreeRewardManager::PayReward(RewardType::coins, 500);
    FreeRewardManager::PayReward(RewardType::helmet, 2);
    EXPECT_EQ(player().amountOfCoins(), 500);
    EXPECT_EQ(player().GetUpgradeAmount(PropType::helmet), boards + 2);
}

// Contrasts two grants. The first pays its 500 coins at once, so its popup data says there is
// nothing left to pay. The second pays nothing yet and leaves the five keys and the payReward flag
// for the popup.
TEST_F(Rewards, AGrantEitherPaysAtOnceOrLeavesItToThePopup) {
    FreeRewardManager& rewards = FreeRewardManager::Instance();
    rewards.SetRewardType(RewardType::coins, "video", "get_coins_video", 500, {});
    EXPECT_EQ(player().amountOfCoins(), 500);
    EXPECT_FALSE(rewards.GetRewardPopupData().payReward);
    DailyLandingAward gems;
    gems.type = DailyLandingAward::DailyLandingRewardType::Keys;
    gems.Amount = 5;
    rewards.SetDailyLandingAward(gems, "daily", {});
    EXPECT_EQ(player().amountOfKeys(), 0);
    EXPECT_TRUE(rewards.GetRewardPopupData().payReward);
    EXPECT_EQ(rewards.GetRewardPopupData().num, 5);
    EXPECT_EQ(rewards.GetRewardPopupData().rewardType, RewardType::keys);
    EXPECT_EQ(DefaultWheelDisplayRewards().size(), DefaultWheelRewards().size());
}

TEST_F(Rewards, UpdateRewardsWrapAroundTheList) {
    UpdateRewardManager updates;
    updates.updateRewards.resize(3);
    // The stored index may run past the list: 7 % 3 = 1 picks the second entry. The returned value
    // is the next position, also wrapped, so 1 gives 2 and 2 gives 0.
    player().SetUpdateRewardIndex(7);
    const UpdateReward *one = nullptr, *two = nullptr;
    EXPECT_EQ(updates.GetUpdateRewardInfo(one, two), 2);
    EXPECT_EQ(one, &updates.updateRewards[1]);
    player().SetUpdateRewardIndex(2);
    EXPECT_EQ(updates.GetUpdateRewardInfo(one, two), 0);
    EXPECT_EQ(one, &updates.updateRewards[2]);

    // The reward's own amount is multiplied by the second argument: 2 chests times 2 are 4.
    UpdateReward chests{UpdateReward::UpdateRewardType::Chest, 2};
    updates.GetReward(&chests, 2);
    EXPECT_EQ(player().GetUpgradeAmount(PropType::chest), 4);
    const auto zones = OnlineRewardManager::DefaultZones();
    ASSERT_EQ(zones.size(), std::size_t(OnlineRewardManager::NUMBER_OF_ONLINEZONE));
    for (std::size_t i = 1; i < zones.size(); ++i) EXPECT_LT(zones[i - 1].deadline, zones[i].deadline);
}

class Trials : public Rewards {
protected:
    // Three board offers of three days each, so that ownership is one call away.
    TrialManager& Make(int daysBack, bool isContinue) {
        // Cut to midnight, so the age of the rotation is a whole number of calendar days.
        const DateTime start = (now - TimeSpan::FromDays(daysBack)).Date();
        Node& node = app->scene.Top().AddChild("trials");
        // The node stays inactive until the offers and the start date are set. Activating it is
        // what makes the manager work out the current trial, so anything set later would come too
        // late.
        node.SetActive(false);
        TrialManager& trials = node.Add<TrialManager>();
        trials.infos.clear();
        for (const auto board :
             {Helmets::HelmType::bouncer, Helmets::HelmType::miami, Helmets::HelmType::rome}) {
            TrialInfo offer;
            offer.type = TrialInfo::TrialType::Helmet;
            offer.helmetType = board;
            offer.days = 3;
            trials.infos.push_back(offer);
        }
        trials.isContinue = isContinue;
        trials.year = start.Year();
        trials.month = start.Month();
        trials.day = start.Day();
        node.SetActive(true);
        return trials;
    }
};

// The offers last three days each and started ten days ago. The running total goes 3, 6, 9, 12,
// and 12 is the first to reach today. That is the fourth offer, which in a rotation of three is
// index 0 again.
TEST_F(Trials, ExpiredOffersAddTheirDaysUntilOneReachesToday) {
    TrialManager& trials = Make(10, false);
    ASSERT_TRUE(trials.currentTrialInfo);
    EXPECT_EQ(player().currentTrialIndex(), 0);
    EXPECT_EQ(player().totalTrialDays(), 12);
    EXPECT_EQ(Preferences::GetInt("NewTrialOrder1"), 1);
    EXPECT_EQ(trials.CurrentTrialIndex(), 0);
}

TEST_F(Trials, OwnedOffersAreSkippedAndAllOwnedMeansNoTrial) {
    player().UnlockHelmet(Helmets::HelmType::bouncer);
    TrialManager& some = Make(36, false);  // four rounds of the rotation
    ASSERT_TRUE(some.currentTrialInfo) << "two offers are still open";
    EXPECT_FALSE(some.nothingElse);

    player().UnlockHelmet(Helmets::HelmType::miami);
    player().UnlockHelmet(Helmets::HelmType::rome);
    // Clears the index left by the first manager. After that, -1 shows that the second manager
    // chose nothing, rather than keeping an old choice.
    player().SetCurrentTrialIndex(-1);
    TrialManager& none = Make(0, true);
    EXPECT_FALSE(none.currentTrialInfo);
    EXPECT_TRUE(none.nothingElse);
    EXPECT_EQ(player().currentTrialIndex(), -1);
    EXPECT_EQ(none.CurrentTrialIndex(), -1);
    // Progress may be reported while no trial exists, so the call has to cope with index -1.
    player().IncreaseTrialProgress(1000);  // nothing to credit
}

TEST_F(Trials, ATrialRunWearsTheOfferAndPutsTheOwnChoiceBack) {
    TrialManager& trials = Make(0, true);
    ASSERT_TRUE(trials.currentTrialInfo);
    const Helmets::HelmType offered = trials.currentTrialInfo->helmetType;
    // Begin puts the offered board on the player, and End has to restore the one worn before, here
    // the normal board.
    trials.Begin();
    EXPECT_TRUE(trials.IsInTest());
    EXPECT_EQ(player().currentHelmet(), offered);
    trials.End();
    EXPECT_FALSE(trials.IsInTest());
    EXPECT_EQ(player().currentHelmet(), Helmets::HelmType::normal);
    EXPECT_TRUE(trials.preUseTryRole);
    EXPECT_FALSE(trials.CheckOnMainScreen());

    // Replaces the current offer directly, past the rotation, to reach the outfit case. Theme 2
    // belongs to slick.
    TrialInfo outfit;
    outfit.characterType = CharacterType::slick;
    outfit.characterThemeId = 2;
    trials.currentTrialInfo = outfit;
    trials.Begin();
    EXPECT_EQ(Preferences::GetInt("preCharacter"), 0);
    // Switching the node off without calling End must also finish the trial. The saved character
    // and skin go back to -1, meaning that nothing is waiting to be restored.
    trials.node().SetActive(false);
    EXPECT_EQ(Preferences::GetInt("preCharacter"), -1);
    EXPECT_EQ(Preferences::GetInt("preCharacterSkin"), -1);
}

}  // namespace
}  // namespace game
