#include <sstream>

#include "content/content.h"
#include "drive/driver.h"
#include "engine/host/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/core/strings.h"
#include "game/economy/characters.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/reward_manager.h"
#include "game/online/highest_score_system.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/popups/celebration_label.h"
#include "game/ui/popups/celebration_popup.h"
#include "game/ui/ui_screen_controller.h"
#include "game/world/city.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content {
namespace {

using game::CelebrationPopup;
using game::CelebrationReward;
using game::CelebrationRewardOrigin;
using game::CelebrationRewardType;

// The reward popups in the shipped game, reached the way play reaches them: experience that gains
// two levels, a character and a board bought, chests waiting in the profile. Each step is checked for
// what the player must see; with UNDERTUBE_PICTURES set, the frames are written for a person to judge.
class RewardPopupPictures : public GlTest {
protected:
    void Open(const std::string& language) {
        Register();
        Scene::Current().Load(kFirstScene);
        while (!LoadScene::finished()) Step();
        Strings::SetLanguage(language);
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetTutorialStep(13);
        player.SetTutorialCompleted(true);
        Preferences::SetInt("ShowNotifyNetwork", 1);  // the menu's offline tip was shown before
        {
            // Today's login reward was taken before: the menu offers it no more.
            game::ProfileServices& services = game::ProfileServices::Instance();
            const auto show = std::exchange(services.setDailyLandingAward, nullptr);
            player.ReceiveDailyLandingPayout(1, {});
            services.setDailyLandingAward = show;
        }
        player.SetAmountOfCoins(3200);
        player.SetAmountOfKeys(14);
        player.SetAmountOfLevel(1);
        player.SetAmountOfExp(0);
        player.hadLevelup = false;
        Wait(2);
        screens = UIScreenController::Instance();
        ASSERT_TRUE(screens);
        driver.emplace(*app, out, 1);

        prefix = "reward_" + language + "_";
    }

    void Shot(const std::string& name) {
        const Image image = Draw(540, 960);
        if (const auto directory = PictureDirectory()) WritePng(image, *directory / (prefix + name + ".png"));
    }

    void Tap(const std::string& button) { ASSERT_EQ(driver->Run("tap " + button), "") << button; }
    void Until(const std::string& popup) { ASSERT_EQ(driver->Run("until " + popup + " 10"), "") << popup; }

    Ref<CelebrationPopup> Celebration() const {
        return screens->GetScreenFromCache("CelebrationPopup").As<CelebrationPopup>();
    }

    // A reward waiting in the profile for the celebration to show.
    static void AddReward(CelebrationRewardOrigin origin, CelebrationRewardType type, int amount) {
        CelebrationReward reward;
        reward.CelebrationRewardOrigin = origin;
        reward.rewardType = type;
        reward.amount = amount;
        game::RewardManager::AddRewardToUnlock(reward);
    }

    // The reveal, frame by frame, until it waits for the closing tap.
    void Strip(const std::string& name, std::initializer_list<float> at) {
        float waited = 0;
        int i = 0;
        for (const float t : at) {
            Wait(t - waited);
            waited = t;
            Shot(name + "_" + std::to_string(i++));
        }
    }

    std::ostringstream out;
    std::optional<drive::Driver> driver;
    Ref<UIScreenController> screens;
    std::string prefix;
};

TEST_F(RewardPopupPictures, LevelUpsCharacterAndChestRewards) {
    bool first = true;
    for (const char* language : {"english", "japanese"}) {
        if (!first) Relaunch();
        first = false;
        Open(language);
        PlayerInfo& player = PlayerInfo::Instance();
        Preferences::SetInt(game::FreeRewardManager::kLastPayedoutRewardLevel, 1);

        // Only the first city is laid in this world: for these pictures it stands for one that level 3 opens.
        game::City& city = *TrackController::Instance()->trackDict.front().second->city;
        city.order = 2;
        city.lockedTaskSet = 3;

        // Two large experience boxes from a free video: levels 1 to 3.
        game::FreeRewardManager::Instance().SetRewardType(RewardType::leb, "freeview", "get_exp_free_view", 2,
                                                          {});
        ASSERT_EQ(player.amountOfLevel(), 3);
        Until("GetFreeRewardPopup");
        Wait(0.6f);
        Shot("exp");
        Tap("get");
        Wait(0.8f);
        Shot("exp_counting");
        Until("LevelUpPopup");
        Wait(0.3f);
        Shot("levelup_0");
        Wait(0.6f);
        Shot("levelup_1");
        const int gems = player.amountOfKeys();
        Tap("ok");
        Until("GetFreeRewardPopup");
        Wait(0.6f);
        Shot("level2_reward");
        EXPECT_EQ(player.amountOfKeys(), gems + 4) << "levels 2 and 3 pay 2 gems each, both at once";
        EXPECT_EQ(Preferences::GetInt(game::FreeRewardManager::kLastPayedoutRewardLevel, 1), 3);
        Tap("get");
        Wait(1.6f);
        Until("GetFreeRewardPopup");
        Wait(0.6f);
        Shot("level3_reward");
        Tap("get");
        Wait(1.6f);
        EXPECT_EQ(player.amountOfKeys(), gems + 4) << "the rewards shown are not paid again";

        // The city that level 3 opens is announced once, after the rewards.
        Until("UnlockNewScreenPopup");
        Wait(0.5f);
        Shot("new_city");
        EXPECT_EQ(player.forceNextCityOrder(), -2) << "forced for the next run, and marked as told";
        Tap("ok");
        Wait(0.6f);
        EXPECT_TRUE(screens->IsPopupQueueEmpty()) << screens->GetCurrentPopupName();
        // Told already: a second showing closes at once, and what waits behind it comes on.
        screens->QueuePopup("UnlockNewScreenPopup");
        screens->QueuePopup("NewLevelVersionTip");
        Wait(0.6f);
        EXPECT_EQ(screens->GetCurrentPopupName(), "NewLevelVersionTip");
        Tap("ok");
        Wait(0.6f);
        city.order = 0;
        city.lockedTaskSet = 0;
        player.SetForceNextCityOrder(0);

        // A share reward, paid already, is collected with the opener called back once.
        int calledBack = 0;
        game::FreeRewardManager::Instance().SetRewardType(RewardType::coins, "share", "get_coins_share", 200,
                                                          [&calledBack] { ++calledBack; });
        Until("GetFreeRewardPopup");
        Wait(0.6f);
        Shot("share");
        Tap("get");
        Wait(1.8f);
        EXPECT_EQ(calledBack, 1);
        EXPECT_TRUE(screens->IsPopupQueueEmpty()) << screens->GetCurrentPopupName();

        // A character bought: the celebration brings it on the stage.
        player.CollectSymbol(Characters::CharacterType::spike,
                             Characters::Get(Characters::CharacterType::spike).Price);
        screens->ShowUnlockAnimationForCharacter(Characters::CharacterType::spike, 0);
        Until("CelebrationPopup");
        Strip("character", {0.1f, 0.4f, 0.8f, 1.4f, 2.2f});
        ASSERT_TRUE(Celebration()->labelBlock());
        EXPECT_NE(Celebration()->labelBlock()->bigLabel->text().find(
                      Strings::Get(Characters::Get(Characters::CharacterType::spike).name)),
                  std::string::npos);
        EXPECT_TRUE(Celebration()->waitingForInput());
        ASSERT_EQ(driver->Run("tap 270 300"), "");
        Wait(1);
        EXPECT_TRUE(screens->IsPopupQueueEmpty());

        // A board bought.
        player.UnlockHelmet(Helmets::HelmType::bouncer);
        screens->ShowUnlockAnimationForHelmet(Helmets::HelmType::bouncer);
        Until("CelebrationPopup");
        Strip("board", {0.5f, 1.5f});
        ASSERT_EQ(driver->Run("tap 270 300"), "");
        Wait(1);

        // Chests waiting in the profile: each box is tapped open in turn.
        game::RewardManager::canShowMultipleQueuedCelebrations() = true;
        AddReward(CelebrationRewardOrigin::Chest, CelebrationRewardType::coins, 2500);
        CelebrationReward tokens;
        tokens.CelebrationRewardOrigin = CelebrationRewardOrigin::SuperChest;
        tokens.rewardType = CelebrationRewardType::symbol;
        tokens.characterType = Characters::CharacterType::lee;
        tokens.amount = 5;
        game::RewardManager::AddRewardToUnlock(tokens);
        const int coinsBefore = player.amountOfCoins();
        screens->QueuePopup("CelebrationPopup");
        Until("CelebrationPopup");
        Wait(1);
        Shot("chest_waiting");
        Tap("openButton");
        Strip("chest_coins", {0.3f, 0.9f, 1.8f, 2.6f, 4.2f});
        EXPECT_EQ(player.amountOfCoins(), coinsBefore + 2500);
        Wait(2);
        ASSERT_EQ(driver->Run("tap 270 300"), "");
        Wait(1);
        Tap("openButton");
        Strip("chest_tokens", {1.0f, 2.6f, 4.4f});
        Wait(2);
        ASSERT_EQ(driver->Run("tap 270 300"), "");
        Wait(1);
        EXPECT_TRUE(screens->IsPopupQueueEmpty());
        EXPECT_EQ(game::RewardManager::rewardsToUnlockCount(), 0);

        // Over the results, a chest's gems may be doubled by a video: paid once more when it ends.
        if (std::string(language) == "english") {
            ProfileServices::Instance().hasNetwork = [] { return true; };
            screens->PushScreen("GameoverUI");
            Wait(1);
            AddReward(CelebrationRewardOrigin::ChestMini, CelebrationRewardType::keys, 6);
            screens->QueuePopup("CelebrationPopup");
            Until("CelebrationPopup");
            Wait(1);
            const int keysBefore = player.amountOfKeys();
            Tap("openButton");
            Wait(5);
            Shot("double_offer");
            ASSERT_TRUE(Celebration()->doubleOffer());
            EXPECT_EQ(player.amountOfKeys(), keysBefore + 6);
            VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished,
                                         CelebrationPopup::kDoubleRewardId, "", 2);
            Wait(0.3f);
            Shot("doubled");
            EXPECT_EQ(player.amountOfKeys(), keysBefore + 12);
            EXPECT_EQ(Celebration()->labelBlock()->bigLabel->text(), "12 gems");
            EXPECT_FALSE(Celebration()->doubleOffer());
            ASSERT_EQ(driver->Run("tap 270 300"), "");
            Wait(1);
            EXPECT_TRUE(screens->IsPopupQueueEmpty());
            screens->SwitchScreen("FrontUI");
            Wait(1);
        }

        // The level details from the menu's badge, and the introduction to levels.
        Tap("levelBadge");
        Until("PlayerLevelPopup");
        Wait(0.5f);
        Shot("player_level");
        Tap("ok");
        Wait(0.6f);
        screens->QueuePopup("NewLevelVersionTip");
        Until("NewLevelVersionTip");
        Wait(0.5f);
        Shot("new_level_tip");
        Tap("ok");
        Wait(0.6f);
    }
}

// A new high score that passed a rival of the week: the board's two rows trade places above the
// cheering figure, whose head stays clear of them through the cheer.
TEST_F(RewardPopupPictures, TheNewHighScoresRowsStandAboveTheCheeringFigure) {
    Open("english");
    const Ref<game::HighestScoreSystem> rivals = game::HighestScoreSystem::Instance();
    ASSERT_TRUE(rivals);
    rivals->lastBeatenTopRun = game::TopRun{"Kofi", 1500, 3};
    screens->PushScreen("GameoverUI");
    Wait(1);
    AddReward(CelebrationRewardOrigin::NewHighScore, CelebrationRewardType::highscore, 1624);
    screens->QueuePopup("CelebrationPopup");
    Until("CelebrationPopup");
    const Ref<game::UIModelController> models = game::UIModelController::Instance();
    ASSERT_TRUE(models && models->TutorialPopupAnchor);
    float rowsBottom = 1e9f, headTop = -1e9f;
    for (int frame = 0; frame < 40; ++frame) {
        Wait(0.1f);
        if (frame == 20) Shot("new_high_score");
        for (const char* name : {"other", "me"}) {
            const Ref<Node> row = Celebration()->overlay->FindDeep(name);
            ASSERT_TRUE(row) << name;
            const Ref<Sprite> back = row->Find("back")->Get<Sprite>();
            for (const Vec3& corner : back->WorldCorners()) rowsBottom = std::min(rowsBottom, corner.y);
        }
        for (const Ref<SkinnedMeshRenderer>& body :
             models->TutorialPopupAnchor->GetAllInChildren<SkinnedMeshRenderer>())
            headTop = std::max(headTop, body->WorldBounds().max.y);
    }
    EXPECT_GT(rowsBottom, headTop);
}

// Two chests' gems wait after a run; the first is doubled by a video. The second stays pending, so
// that a game closed before its box is opened still holds it, and it is paid once when opened.
TEST_F(RewardPopupPictures, ADoubledChestRewardLeavesTheNextChestPending) {
    Open("english");
    PlayerInfo& player = PlayerInfo::Instance();
    ProfileServices::Instance().hasNetwork = [] { return true; };
    screens->PushScreen("GameoverUI");
    Wait(1);
    game::RewardManager::canShowMultipleQueuedCelebrations() = true;
    for (const int amount : {6, 9}) {
        AddReward(CelebrationRewardOrigin::Chest, CelebrationRewardType::keys, amount);
    }
    const int keysBefore = player.amountOfKeys();
    screens->QueuePopup("CelebrationPopup");
    Until("CelebrationPopup");
    Wait(1);
    Tap("openButton");
    Wait(5);
    ASSERT_TRUE(Celebration()->doubleOffer());
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished,
                                 CelebrationPopup::kDoubleRewardId, "", 2);
    Wait(0.3f);
    EXPECT_EQ(player.amountOfKeys(), keysBefore + 12);
    ASSERT_EQ(game::RewardManager::rewardsToUnlockCount(), 1);
    EXPECT_EQ(player.pendingRewards().front().amount, 9);

    ASSERT_EQ(driver->Run("tap 270 300"), "");
    Wait(1);
    Tap("openButton");
    Wait(5);
    EXPECT_EQ(player.amountOfKeys(), keysBefore + 21);
    EXPECT_EQ(game::RewardManager::rewardsToUnlockCount(), 0);
}

// The back key stands in for each tap of a chest's show: it opens the waiting box, speeds the reveal
// up and ends the wait for the closing tap; a box held while the game is away opens when it comes
// back. Only the celebration's own finished video doubles, any other withdraws the offer unpaid,
// and no offer is made but over the results and online. Without the multiple showing only the
// reward added last is shown; the others stay pending.
TEST_F(RewardPopupPictures, TheCelebrationAnswersTheBackKeyAResumeAndOnlyItsOwnVideo) {
    Open("english");
    PlayerInfo& player = PlayerInfo::Instance();
    const auto Pending = [](int amount) {
        AddReward(CelebrationRewardOrigin::Chest, CelebrationRewardType::keys, amount);
    };
    const auto Key = [this] { ASSERT_EQ(driver->Run("key escape"), ""); };

    Pending(3);
    screens->QueuePopup("CelebrationPopup");
    Until("CelebrationPopup");
    Wait(1);
    ASSERT_TRUE(Celebration()->openButton->Enabled()) << "the box waits to be opened";
    Key();
    EXPECT_FALSE(Celebration()->openButton->Enabled()) << "opened";
    Wait(0.6f);
    Key();
    EXPECT_EQ(Time::Scale(), 4) << "sped up";
    for (int i = 0; i < 600 && !Celebration()->waitingForInput(); ++i) Step();
    ASSERT_TRUE(Celebration()->waitingForInput());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Celebration()->doubleOffer()) << "over the menu nothing is doubled";
    Key();
    Wait(0.5f);
    EXPECT_TRUE(screens->IsPopupQueueEmpty()) << screens->GetCurrentPopupName();

    // Over the results and online: offered, then withdrawn by another popup's finished video.
    ProfileServices::Instance().hasNetwork = [] { return true; };
    screens->PushScreen("GameoverUI");
    Wait(1);
    Pending(4);
    screens->QueuePopup("CelebrationPopup");
    Until("CelebrationPopup");
    Wait(1);
    // The box held down while the game is away starts its reveal when the game comes back.
    Celebration()->OnPressed();
    app->SetPaused(true);
    app->SetPaused(false);
    Step();
    EXPECT_FALSE(Celebration()->openButton->Enabled()) << "opened on resume";
    for (int i = 0; i < 600 && !Celebration()->waitingForInput(); ++i) Step();
    ASSERT_TRUE(Celebration()->doubleOffer());
    const int keys = player.amountOfKeys();
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished, 16, "", 2);
    EXPECT_FALSE(Celebration()->doubleOffer());
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished,
                                 CelebrationPopup::kDoubleRewardId, "", 2);
    EXPECT_EQ(player.amountOfKeys(), keys) << "withdrawn, so the celebration's own video pays nothing";
    Key();
    Wait(0.5f);

    // Offline: no offer either.
    ProfileServices::Instance().hasNetwork = [] { return false; };
    Pending(5);
    screens->QueuePopup("CelebrationPopup");
    Until("CelebrationPopup");
    Wait(1);
    Key();
    for (int i = 0; i < 600 && !Celebration()->waitingForInput(); ++i) Step();
    EXPECT_FALSE(Celebration()->doubleOffer());
    Key();
    Wait(0.5f);
    screens->SwitchScreen("FrontUI");
    Wait(1);

    // Two waiting, shown one at a time: the last added only.
    game::RewardManager::canShowMultipleQueuedCelebrations() = false;
    Pending(6);
    Pending(7);
    const int before = player.amountOfKeys();
    screens->QueuePopup("CelebrationPopup");
    Until("CelebrationPopup");
    Wait(1);
    Key();
    for (int i = 0; i < 600 && !Celebration()->waitingForInput(); ++i) Step();
    Key();
    Wait(0.5f);
    EXPECT_TRUE(screens->IsPopupQueueEmpty()) << screens->GetCurrentPopupName();
    EXPECT_EQ(player.amountOfKeys(), before + 7);
    ASSERT_EQ(game::RewardManager::rewardsToUnlockCount(), 1);
    EXPECT_EQ(player.pendingRewards().front().amount, 6);
}

}  // namespace
}  // namespace content
