// The rewarded videos of the run, its results, the collection screens and the shop, each asked for by
// a touch on the owner's own button in the whole game, with the desktop's stand-in for the phone
// answering: a skipped or failed video pays nothing and leaves the offer standing, a finished one
// pays once. The wheel, the upgrades, the chest preview, the missions' wait and the level-up double
// are held to the same in RewardOwners, with their popups open and the videos sent to them.
#include <bit>
#include <functional>

#include "engine/widgets/button.h"
#include "game/core/player_info.h"
#include "game/economy/celebration_reward.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/in_app.h"
#include "game/economy/prop_type.h"
#include "game/economy/purchase_handler.h"
#include "game/economy/trial_manager.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/save_me_manager.h"
#include "game/ui/collection/helmet_popup.h"
#include "game/ui/game_over_new_ui.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/ui_finish_panel.h"
#include "play/stand_in_journey.h"

namespace content {
namespace {

using game::PlayerInfo;
using Outcome = desktop::StandInSdk::VideoOutcome;
using CharacterType = game::Characters::CharacterType;
using HelmType = game::Helmets::HelmType;

const char* Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Finish: return "finished";
        case Outcome::Skip: return "skipped";
        case Outcome::Fail: return "failed";
    }
    return "";
}

// An owner of a video: how to bring its button on screen, the button, and what one payment moves.
struct Owner {
    const char* name;
    int rewardId;
    std::function<void()> reach;
    std::string button;
    std::function<int()> probe;
    std::function<int()> once;
};

std::function<int()> Fixed(int amount) {
    return [amount] { return amount; };
}

class RewardVideos : public StandInJourney {
protected:
    int VideosAskedFor(int rewardId) const {
        int count = 0;
        for (const auto& call : sdk->Calls())
            if (call.operation == "showRewardAd" && !call.arguments.empty() &&
                std::get_if<std::int32_t>(&call.arguments.back()) &&
                std::get<std::int32_t>(call.arguments.back()) == rewardId)
                ++count;
        return count;
    }

    // Taps the owner's button once for each way a video can end, the finished one last.
    void Expect(const Owner& owner) {
        SCOPED_TRACE(owner.name);
        for (const Outcome outcome : {Outcome::Skip, Outcome::Fail, Outcome::Finish}) {
            SCOPED_TRACE(Name(outcome));
            owner.reach();
            if (HasFatalFailure()) return;
            const int before = owner.probe();
            const int asked = VideosAskedFor(owner.rewardId);
            sdk->scriptedVideo = outcome;
            Do("tap " + owner.button);
            Do("wait 2");
            EXPECT_EQ(VideosAskedFor(owner.rewardId), asked + 1) << "the tap asked for its own video";
            EXPECT_EQ(owner.probe() - before, outcome == Outcome::Finish ? owner.once() : 0);
        }
        EXPECT_EQ(State()["faults"], 0);
    }

    // From the menu, a run that the runner soon crashes out of, up to the save-me offer, with coins
    // collected for the results to pay.
    void DieInARun() {
        if (Popup() == "SaveMePopup") return;
        BackToTheMenu();
        Do("tap start");
        Do("until SaveMePopup 60");
        game::GameStats::Instance().SetCoins(kRunCoins);
        Do("wait 1");
    }

    // The save-me offer let go, then the results counted up to their payout buttons.
    void ReachThePayout() {
        DieInARun();
        Do("wait 1");
        Do("tap close");
        Do("until GameoverUI 5");
        for (int turn = 0; turn < 20 && !CanTap("double"); ++turn) Do("wait 0.5");
    }

    game::UIFinishPanel& ChestPanel() const {
        return *Screens()
                    ->GetScreenFromCache("Box_Open")
                    ->node()
                    .GetAllInChildren<game::UIFinishPanel>()
                    .at(0);
    }

    game::GameOverNewUI& Results() const { return *Cached<game::GameOverScreen>("GameoverUI")->selectUI; }

    static constexpr int kRunCoins = 40;
    static constexpr int kCelebratedCoins = 300;
};

int Gems() {
    return PlayerInfo::Instance().amountOfKeys();
}
int Coins() {
    return PlayerInfo::Instance().amountOfCoins();
}

int InTrial() {
    const engine::Ref<game::Game> run = game::Game::Instance();
    const engine::Ref<game::TrialManager> offers = game::TrialManager::Instance();
    return (run && run->IsInTest()) || (offers && offers->IsInTest()) ? 1 : 0;
}

TEST_F(RewardVideos, TheCollectionsTriesAndUnlockAndTheOfferedTrialPayOnceForAFinishedVideoOnly) {
    // A collection screen from the menu, its carousel centred on the item as browsing would.
    const auto browse = [this](const char* screenName, std::string item) {
        return [this, screenName, item] {
            BackToTheMenu();
            Screens()->PushScreen(screenName);
            Do("wait 1");
            ASSERT_EQ(Top(), screenName);
            CentreOn(screenName, item);
            Do("wait 1");
        };
    };
    const Owner owners[] = {
        {"a character tried for a run", 5, browse("CharacterScreen", "clown"), "try", InTrial, Fixed(1)},
        {"a video towards a character", 14, browse("CharacterScreen", "lee"), "unlock", Gems, Fixed(2)},
        {"a hoverboard tried for a run", 13, browse("HelmScreen", "snowhelm"), "try", InTrial, Fixed(1)},
        {"the offered trial", 11,
         [this] {
             if (Popup() == "TryHoverboardPopup") return;
             BackToTheMenu();
             Screens()->PushPopup("TryHoverboardPopup");
             Do("wait 1");
         },
         "try", InTrial, Fixed(1)},
    };
    for (const Owner& owner : owners) Expect(owner);
}

// Each owner's offer stands through the skipped and failed videos: the save-me clock still runs, the
// payout's confirmation stays open, and the trial button stays.
TEST_F(RewardVideos, EachOwnerOfTheRunAndItsResultsPaysOnceForAFinishedVideoOnly) {
    const Owner owners[] = {
        {"a revive", 3, [this] { DieInARun(); }, "videoButton",
         [] {
             return std::countr_zero(static_cast<unsigned>(game::SaveMeManager::GetNumberOfKeysToSaveMe()));
         },
         Fixed(1)},
        {"the run's coins multiplied", 4,
         [this] {
             if (Popup() == "ConfirmPopup") return;
             BackToTheMenu();
             ReachThePayout();
             Do("tap double");
             Do("wait 1");
             ASSERT_EQ(Popup(), "ConfirmPopup");
         },
         "watch", Coins, [this] { return kRunCoins * Results().rate(); }},
        // Nothing in play shows the trial button of the results; its offer is tried as it would work.
        {"a trial offered by the results", 10,
         [this] {
             if (Top() != "GameoverUI" || !Popup().empty() || Results().paid()) {
                 BackToTheMenu();
                 ReachThePayout();
                 Do("tap claim");
                 Do("wait 2");
             }
             ASSERT_TRUE(Results().upGo->ActiveSelf());
             Results().tryCharacterGo->node().SetActive(true);
             Do("wait 0.5");
         },
         "try", InTrial, Fixed(1)},
        // A mystery box's coins, celebrated between the run and its results.
        {"a celebrated reward doubled", 20,
         [this] {
             if (Popup() == "CelebrationPopup") return;
             DieInARun();
             game::CelebrationReward coins;
             coins.CelebrationRewardOrigin = game::CelebrationRewardOrigin::Chest;
             coins.rewardType = game::CelebrationRewardType::coins;
             coins.amount = kCelebratedCoins;
             coins.Uid = 7001;
             PlayerInfo::Instance().AddPendingReward(coins);
             Do("tap close");
             Do("until CelebrationPopup 5");
             for (int turn = 0; turn < 20 && !CanTap("watchDouble"); ++turn) {
                 if (CanTap("openButton")) Do("tap openButton");
                 Do("wait 0.5");
             }
         },
         "watchDouble", Coins, Fixed(kCelebratedCoins)},
        // Chests picked up in the run, opened between the run and its results; the double is offered
        // for modest prizes only, so runs are played until the chests bring some.
        {"a run's chest doubled", 9,
         [this] {
             if (Popup() == "Box_Open" && CanTap("double")) return;
             for (int run = 0; run < 8 && !(Popup() == "Box_Open" && CanTap("double")); ++run) {
                 BackToTheMenu();
                 DieInARun();
                 game::GameStats::Instance().SetChestPickups(3);
                 Do("tap close");
                 Do("until Box_Open 5");
                 for (int turn = 0; turn < 30 && !CanTap("double") && !CanTap("collect"); ++turn) {
                     for (const char* open : {"open", "continue", "skip"})
                         if (CanTap(open)) Do(std::string("tap ") + open);
                     Do("wait 0.5");
                 }
             }
             ASSERT_TRUE(CanTap("double")) << "no chest of eight offered its double";
         },
         "double", [this] { return ChestPanel().doubled() ? 1 : 0; }, Fixed(1)},
    };
    for (const Owner& owner : owners) Expect(owner);
}

// The shop's and the collection's offers reached as a player would, by the screen or the popup that holds
// each button.
TEST_F(RewardVideos, EachOfferOfTheShopAndTheCollectionPaysOnceForAFinishedVideoOnly) {
    const game::FreeRewardManager& free = game::FreeRewardManager::Instance();
    const auto popup = [this](const char* name) {
        return [this, name] {
            if (Popup() == name) return;
            BackToTheMenu();
            Screens()->PushPopup(name);
            Do("wait 1");
            ASSERT_EQ(Popup(), name);
        };
    };
    const Owner owners[] = {
        {"the shop's free reward", 1,
         [this] {
             if (Top() == "CoinsUI_shop" && Popup().empty()) return;
             BackToTheMenu();
             Screens()->PushScreen("CoinsUI_shop");
             Do("wait 1");
         },
         "FreeRewardVideo",
         [&free] { return Coins() / free.freeViewCoinReward + Gems() / free.freeViewGemReward; }, Fixed(1)},
        {"the free gems of the collection screens", 2,
         [this] {
             if (Top() == "CharacterScreen" && Popup().empty()) return;
             BackToTheMenu();
             Screens()->PushScreen("CharacterScreen");
             Do("wait 1");
         },
         "freeGemsButton", Gems, Fixed(free.freeViewGemReward)},
        {"hoverboards for a video", 12, popup("HelmetPopup"), "video",
         [] { return PlayerInfo::Instance().GetUpgradeAmount(game::PropType::helmet); },
         Fixed(game::BuyHelmetButton::kVideoBoards)},
        {"the free experience box", 18, popup("WatchVideoPopup"), "watch",
         [] { return -PlayerInfo::Instance().watchFreeVideoTime(); }, Fixed(1)},
        {"the gift for a shortfall", 6,
         [this] {
             if (Popup() == "NotEnoughCurencyPopup") return;
             BackToTheMenu();
             PlayerInfo::Instance().SetAmountOfCoins(100);
             game::InAppManager::instance().SetupNativePopup(101, false, game::PurchaseHandler::kCoins);
             Do("wait 1");
         },
         "free", Coins, Fixed(600)},
    };
    for (const Owner& owner : owners) Expect(owner);
}

// The next day's login award, doubled by a video from the popup that the menu opens for it.
TEST_F(RewardVideos, TheLoginAwardIsDoubledOnceForAFinishedVideoOnly) {
    driver.reset();
    app->Quit();
    now = now.AddSeconds(86400);
    KillAndRelaunch();
    Launch();
    Do("until DailyRewardsPopup 10");
    Expect({"the login award doubled", 15, [] {}, "double",
            [] { return PlayerInfo::Instance().DailyLandingPayOut() ? 0 : 1; }, Fixed(1)});
}

}  // namespace
}  // namespace content
