/*
 * Feeds the game the messages and events the platform would send, such as payments, shares, ads
 * and recordings, and checks what they change in the profile, the run and the posted counters.
 * Payment and ad results enter as text through VeskSdkListener::Receive, with fields split by
 * bars; trials and run counters are called on the game itself. Several tests put their own
 * functions into shared service objects and must take them out again before the locals those
 * functions use are gone.
 */
#include "engine/host/preferences.h"
#include "game/core/global_init.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/catalogues.h"
#include "game/economy/characters.h"
#include "game/economy/level_exp_manager.h"
#include "game/platform/app_counter.h"
#include "game/run/run_services.h"
#include "game/run/save_me_manager.h"
#include "platform_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using RunHooks = PlatformTest;

// Collects the counters posted during its own lifetime, in order. The handler captures this, so
// the object must stay at one address; tests make a new one wherever they need an empty list.
struct Counters : Tracked {
    Counters() {
        OnAppCounter().Subscribe(this, [this](std::string name) { posted.push_back(std::move(name)); });
    }
    std::vector<std::string> posted;
};

TEST_F(RunHooks, EveryProductGrantsOnceAndIsSavedAtOnce) {
    struct Case {
        int bill;
        bool subscribed;
        int coins, gems;
    };
    // A subscriber gets half as many gems again: pack 5 gives 15 instead of 10, pack 8 gives 450
    // instead of 300. Bill 10005 grants the same as 5. Bills 14 and 15 give both coins and gems,
    // and also remove the ads.
    const Case cases[] = {
        {0, false, 7500, 0},    {1, false, 18000, 0},     {2, false, 30000, 0}, {3, false, 45000, 0},
        {4, false, 100000, 0},  {5, false, 0, 10},        {6, false, 0, 25},    {7, false, 0, 80},
        {8, false, 0, 300},     {5, true, 0, 15},         {8, true, 0, 450},    {10005, false, 0, 10},
        {14, false, 10000, 20}, {15, false, 100000, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bill);
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.SetHasSubscribed(c.subscribed);
        profile.SetHasRemoveAd(false);
        profile.SetAmountOfCoins(100);
        profile.SetAmountOfKeys(1);
        // Writes the setup's own changes first, so that anything unsaved after the payment comes
        // from the payment.
        profile.SaveIfDirty();
        VeskSdkListener::Instance()->Receive("onPaymentResult", fmt::format("1|{}", c.bill));
        EXPECT_FALSE(profile.Dirty()) << "saved at once";
        EXPECT_EQ(profile.amountOfCoins(), 100 + c.coins);
        EXPECT_EQ(profile.amountOfKeys(), 1 + c.gems);
        // A subscriber reads as free of ads even though the setup has just cleared the flag.
        EXPECT_EQ(profile.hasRemoveAd(), c.bill == 14 || c.bill == 15 || c.subscribed);
        // A failed or cancelled payment, or a result without a bill, grants nothing.
        for (const char* answer : {"2|{}", "3|{}", "1|", "x|{}", "1|{}|9"})
            VeskSdkListener::Instance()->Receive("onPaymentResult",
                                                 fmt::format(fmt::runtime(answer), c.bill));
        // The totals stay where the one good payment left them. Even a message that starts with a
        // valid status and bill is refused when a third field follows.
        EXPECT_EQ(profile.amountOfCoins(), 100 + c.coins);
        EXPECT_EQ(profile.amountOfKeys(), 1 + c.gems);
    }
}

// The store's confirmation waits for the payment's answer; gems bought to be revived decide the revive.
TEST_F(RunHooks, APaymentsAnswerClosesTheConfirmationAndDecidesARevivePaidWithGems) {
    // Here closed is how many times a popup must be closed, and endsPurchase tells whether the
    // answer settles the purchase begun from save-me, which clears its flag.
    struct Case {
        const char* answer;
        bool inRun, fromSaveMe;
        int closed, keys;
        bool endsPurchase;
        std::vector<std::pair<std::string, int>> counted;
    };
    using Counted = std::vector<std::pair<std::string, int>>;
    // In the paid revive, pack 6 brings 25 gems and the revive takes 2, which leaves 23; the popup
    // of the shop and one more are closed. A refused or cancelled gem pack also settles the revive
    // and closes two, but grants and counts nothing. Bill 10006 is treated as a gem pack just like
    // 6.
    const Case cases[] = {
        {"1|3", false, false, 1, 0, false, Counted{{"get_coins_shop_buy", 45000}}},
        {"1|6", false, false, 1, 25, false, Counted{{"get_gems_shop_buy", 25}}},
        {"1|9", false, false, 1, 0, false, Counted{}},  // No product: the popup closes all the same.
        {"3|6", false, false, 0, 0, false, Counted{}},  // Cancelled in the shop: the popup stays.
        // The revive spends the save-me price out of the pack just bought, and closes one more.
        {"1|6", true, true, 2, 23, true,
         Counted{{"get_gems_shop_buy", 25}, {"spend_gems_int_game_revive", 2}}},
        {"2|6", true, true, 2, 0, true, Counted{}},
        {"3|10006", true, true, 2, 0, true, Counted{}},
        {"2|3", true, true, 0, 0, false, Counted{}},   // Coins never revive.
        {"2|6", false, true, 0, 0, false, Counted{}},  // Not in a run: nothing to skip.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.answer << (c.inRun ? " in a run" : "") << (c.fromSaveMe ? " from save-me" : ""));
        int closed = 0;
        Counted counted;
        RunServices& screens = RunServices::Instance();
        screens.hasScreenController = [] { return true; };
        screens.closePopup = [&closed] { ++closed; };
        // The name of the top screen is how a case says whether a run is going on.
        screens.topScreenName = [&c] { return std::string(c.inRun ? "IngameUI" : "FrontUI"); };
        ProfileServices::Instance().countOnAppServer = [&counted](std::string_view name, int number) {
            counted.emplace_back(std::string(name), number);
        };
        // Each case starts with fresh save-me state, since the paid revive expects a price of 2
        // whatever ran before it.
        SaveMeManager::ResetSaveMeForNewRun();
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME() = c.fromSaveMe;
        PlayerInfo& profile = PlayerInfo::Instance();
        // A subscription would raise the 25 gems of pack 6, and starting from no keys makes the
        // expected number the whole balance.
        profile.SetHasSubscribed(false);
        profile.SetAmountOfKeys(0);
        VeskSdkListener::Instance()->Receive("onPaymentResult", c.answer);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(profile.amountOfKeys(), c.keys);
        // The flag survives only if it was set and the answer left the purchase open: "2|3" keeps
        // it, while "2|6" in a run clears it.
        EXPECT_EQ(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME(), c.fromSaveMe && !c.endsPurchase);
        // These functions refer to locals of this pass, while the service objects live on, so they
        // are removed before the pass ends.
        screens.closePopup = nullptr;
        screens.topScreenName = nullptr;
        screens.hasScreenController = nullptr;
        ProfileServices::Instance().countOnAppServer = nullptr;
    }
}

TEST_F(RunHooks, TheSubscriptionIsInTheSaveFileEvenIfTheGameIsKilledAtOnce) {
    // No frame is stepped and no save is asked for between the payments and the kill, so what is
    // found afterwards was written by the payments themselves.
    VeskSdkListener::Instance()->Receive("onPaymentResult", "1|13");
    VeskSdkListener::Instance()->Receive("onPaymentResult", "1|2");
    KillAndRelaunch();
    EXPECT_TRUE(PlayerInfo::Instance().hasSubscribed());
    // The balance before the payment is not set here, so only the 30000 of pack 2 can be counted
    // on.
    EXPECT_GE(PlayerInfo::Instance().amountOfCoins(), 30000);
}

TEST_F(RunHooks, ASharePaysEightHundredFirstThenAHundred) {
    Counters counters;
    PlayerInfo& profile = PlayerInfo::Instance();
    const int coins = profile.amountOfCoins();
    // Saving to the album and failing pay nothing, and they also post no counter and do not raise
    // the share count, as the totals at the end show.
    VeskSdkListener::OnShareEvent()(DouYinShareResult::SaveAlbum);
    VeskSdkListener::OnShareEvent()(DouYinShareResult::Fail);
    EXPECT_EQ(profile.amountOfCoins(), coins);
    VeskSdkListener::OnShareEvent()(DouYinShareResult::Success);
    EXPECT_EQ(profile.amountOfCoins(), coins + 800);
    VeskSdkListener::OnShareEvent()(DouYinShareResult::Success);
    // The second share adds 100 to the 800 of the first, so the total gain is 900.
    EXPECT_EQ(profile.amountOfCoins(), coins + 900);
    EXPECT_EQ(profile.videoRecordShareCount(), 2);
    // The counter for the amount is posted before the general one.
    EXPECT_THAT(counters.posted, ElementsAre("share800", "shareSuccess", "share100", "shareSuccess"));
    EXPECT_THAT(bridge->Events("shareSuccess"), ElementsAre("type,video", "type,video"));
}

TEST_F(RunHooks, AdEventsAreCountedAndTheRecordingOutcomeKept) {
    // The position and reason set here are expected again in the ad's event, where 免费宝箱, Chinese
    // for free treasure chest, is the type that goes with video_box.
    game->ad_position = "video_box";
    game->ad_reason = "watchfreeviewpopup";
    game->closePopupOnAdEvent = true;
    const Ref<VeskSdkListener> ads = VeskSdkListener::Instance();
    ads->Receive("onAdShow", "2|passlevel");
    EXPECT_FALSE(game->closePopupOnAdEvent);
    ads->Receive("onReceiveReward", "0|18|passlevel");
    EXPECT_THAT(
        bridge->Events("gt_ad_show"),
        ElementsAre("ad_type,videoad,ad_position,video_box,ad_reason,watchfreeviewpopup,ad_reasonid,0,"
                    "ad_position_type,免费宝箱,code_id,0,lev,1",
                    testing::_));
    EXPECT_TRUE(bridge->Events("gt_ad_send").empty());

    // A path means the recording was kept and an empty one means it failed; a later result
    // replaces the earlier one.
    ads->Receive("onRecordingStoped", "/clips/a.avi");
    EXPECT_EQ(game->haveVideoRecorded, ScreenRecordResult::Success);
    ads->Receive("onRecordingStoped", "");
    EXPECT_EQ(game->haveVideoRecorded, ScreenRecordResult::Fail);
}

TEST_F(RunHooks, RecordingUnlocksByDaysSinceInstallAndRunsToday) {
    struct Case {
        int days, runs;
        bool unlocked;
    };
    // The runs needed today fall with the days since the install: five on the first day, two on
    // the next, none from the second day on. An install date in the future, as after the clock was
    // set back, unlocks as well.
    for (const Case& c : {Case{0, 4, false}, Case{0, 5, true}, Case{1, 1, false}, Case{1, 2, true},
                          Case{2, 0, true}, Case{-1, 0, true}}) {
        // The flag still holds the last case's outcome, and checkvideorecord would leave a true
        // one looking like a new unlock.
        game->firstrecordshowed = false;
        PlayerInfo::Instance().SetFirstInstallDate(DateTime::UtcNow().AddDays(-c.days));
        PlayerInfo::Instance().SetNumberOfRunsPerDay(c.runs);
        game->checkvideorecord();
        EXPECT_EQ(game->firstrecordshowed, c.unlocked) << c.days << " days, " << c.runs << " runs";
    }
}

TEST_F(RunHooks, ATrialLendsTheBoardAndCharacterAndGivesTheOwnChoiceBackEvenAfterACrash) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentHelmet(Helmets::HelmType::normal);
    game->TestHelmet(static_cast<int>(Helmets::HelmType::bouncer));
    game->TestHelmet(3);  // A second trial keeps the board the player chose.
    EXPECT_TRUE(game->IsInTest());
    // The preference keeps the board from before the first trial, not the one lent by it;
    // otherwise the reset would hand back a lent board.
    EXPECT_EQ(Preferences::GetInt("preHelmet"), static_cast<int>(Helmets::HelmType::normal));
    game->ResetTest(false);
    EXPECT_EQ(profile.currentHelmet(), Helmets::HelmType::normal);
    EXPECT_FALSE(game->IsInTest());
    // A value of -1 marks that no board is waiting to be given back.
    EXPECT_EQ(Preferences::GetInt("preHelmet"), -1);

    const int own = profile.currentCharacter();
    game->TestCharacter(own + 1, 1);
    EXPECT_EQ(profile.currentCharacter(), own + 1);
    EXPECT_EQ(Preferences::GetInt("preCharacter"), own);
    game->ResetTest(true);
    EXPECT_EQ(profile.currentCharacter(), own);
    game->ResetTest(false);  // Nothing to end.
    EXPECT_EQ(profile.currentCharacter(), own);

    // With a character collection the choice goes through it, except on the way out of the game.
    std::vector<std::pair<int, int>> selected;
    ProfileServices::Instance().selectCharacterForPlay = [&selected](Characters::CharacterType type,
                                                                     int theme) {
        selected.emplace_back(static_cast<int>(type), theme);
    };
    // This is the player's own theme, and it must come back with the own character: the reset
    // selects the pair of own and 0.
    profile.SetCurrentThemeIndex(0);
    game->TestCharacter(own + 1, 2);
    game->ResetTest(false);
    game->TestCharacter(own + 1, 2);
    // Passing true puts the character back in the profile without calling the collection, so the
    // list ends with the second trial and has three entries, not four.
    game->ResetTest(true);
    EXPECT_THAT(selected, ElementsAre(std::pair{own + 1, 2}, std::pair{own, 0}, std::pair{own + 1, 2}));
    EXPECT_EQ(profile.currentCharacter(), own);
    ProfileServices::Instance().selectCharacterForPlay = nullptr;

    // A killed process leaves the lent board in the save file; start-up puts the own one back.
    game->TestHelmet(static_cast<int>(Helmets::HelmType::bouncer));
    // Saved in the middle of the trial, so the file holds the lent board while the own one is
    // known only from the preference.
    profile.SaveIfDirty();
    KillAndRelaunch();
    // The instance is fetched again because the relaunch comes between; the lent board is expected
    // here, before the restore runs.
    EXPECT_EQ(PlayerInfo::Instance().currentHelmet(), Helmets::HelmType::bouncer);
    Node::Create("start").Add<GlobalInit>().RestoreAfterTrial();
    EXPECT_EQ(PlayerInfo::Instance().currentHelmet(), Helmets::HelmType::normal);
}

TEST_F(RunHooks, EachRunPostsOneRunLengthCounter) {
    struct Case {
        float seconds;
        const char* newPlayer;
        const char* normal;
    };
    // The two scales treat their edges differently. A run of exactly 30 s still belongs to 0 to 30
    // for new players but already to 30 to 60 in the normal scale. Likewise 300 s is the last of
    // 240 to 300 in one and the first of 5 to 6 minutes in the other.
    for (const Case& c :
         {Case{5, "pass_0_30s", "play_time_0_30s"}, Case{30, "pass_0_30s", "play_time30_60s"},
          Case{100, "pass_90_120s", "play_time1_2min"}, Case{300, "pass_240_300s", "play_time5_6min"},
          Case{301, "pass_300s_", "play_time5_6min"}, Case{420, "pass_300s_", "play_time7_min"}}) {
        Counters counters;
        // The run's length is made by moving its start back from the present, so no time has to
        // pass.
        game->startTime = Time::Now() - c.seconds;
        game->NewPlayerRunDuration();
        game->NormalPlayerRunDuration();
        EXPECT_THAT(counters.posted, ElementsAre(c.newPlayer, c.normal)) << c.seconds;
    }
}

// Which character runs is counted only once the player has a choice, by its place in the catalogue.
TEST_F(RunHooks, TheRunCharacterCounterNeedsTwoOwnedAndNamesTheRunnersPlace) {
    using Characters::CharacterType;
    // The catalogue has to be loaded before the price of valmira can be read from it below.
    LoadCatalogues();
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentCharacter(static_cast<int>(CharacterType::slick));
    {
        Counters counters;
        game->SendRunCharCount();
        EXPECT_TRUE(counters.posted.empty()) << "only the free character is owned";
    }
    // Collecting as many symbols as the price is what makes the character owned, which gives the
    // player a second one.
    profile.CollectSymbol(CharacterType::valmira, Characters::Get(CharacterType::valmira).Price);
    for (const auto& [type, counter] : {std::pair{CharacterType::slick, "roles_run_roles01"},
                                        std::pair{CharacterType::valmira, "roles_run_roles13"}}) {
        Counters counters;
        profile.SetCurrentCharacter(static_cast<int>(type));
        game->SendRunCharCount();
        EXPECT_THAT(counters.posted, ElementsAre(counter));
    }
}

}  // namespace
}  // namespace game
