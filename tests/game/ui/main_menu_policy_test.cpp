// The main menu's own rules at each showing: the reset of the day's counts on the first visit of a
// UTC day, and the popups that open by themselves, in their order and with what excludes what.
#include <algorithm>

#include "engine/host/http.h"
#include "engine/host/preferences.h"
#include "game/core/app_config.h"
#include "game/core/profile_services.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/trial_manager.h"
#include "game/platform/platform_fixture.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/main_screen.h"

namespace game {
namespace {

// Starts from a menu that has no reason to open a popup by itself, so each test sets only the
// conditions of the rule it checks. Visit then gives one showing of the menu and returns the names
// it queued.
class MainMenuPolicy : public CollectionTest {
protected:
    void SetUp() override { Prepare(true); }

    // Closes off the automatic popups one by one: the stored date is today, so no new day begins;
    // no free video is left; the network tip counts as shown; no trial is on offer. Only the daily
    // reward depends on the argument, and it stays open when that is false.
    void Prepare(bool dailyRewardTaken) {
        Open();
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetTutorialStep(13);
        player.SetTutorialCompleted(true);
        player.SetIsNewPlayer(false);
        player.SetFirstInstallDate(now.AddDays(-10));
        player.SetGameOverFullAdDate(now.Date());
        player.SetWatchFreeVideoTime(0);
        if (dailyRewardTaken) player.ReceiveDailyLandingPayout(1, nullptr);
        Preferences::SetInt("ShowNotifyNetwork", 1);
        if (const Ref<TrialManager> trials = TrialManager::Instance()) trials->currentTrialInfo.reset();
        ClearPopups();
    }

    // Closing one popup can bring up the next, so it waits after each and stops after eight rather
    // than looping for ever. The assertion ends only this function; a caller such as Visit carries
    // on after a failure.
    void ClearPopups() {
        for (int i = 0; i < 8 && !screens->IsPopupQueueEmpty(); ++i) {
            screens->ClosePopup();
            Wait(0.4f);
        }
        ASSERT_TRUE(screens->IsPopupQueueEmpty());
    }

    // One showing of the menu, as a return from another screen gives; the popups it queued.
    std::vector<std::string> Visit() {
        ClearPopups();
        // The menu must come back from another screen to count as a new showing, so HelmScreen
        // goes on top first if the menu is already there. If another screen is on top, pushing the
        // menu is enough.
        if (screens->GetTopScreenName() == "FrontUI") Push("HelmScreen");
        Push("FrontUI");
        return screens->popupQueue();
    }

    static bool Has(const std::vector<std::string>& queue, const std::string& popup) {
        return std::find(queue.begin(), queue.end(), popup) != queue.end();
    }

    // Makes a trial available, creating the manager if the scene has none; the Step lets the new
    // component start before Instance is asked for again. A default TrialInfo is enough, as the
    // menu's rules here turn on there being one.
    void OfferATrial() {
        if (!TrialManager::Instance()) {
            Node::Create("trials").Add<TrialManager>();
            Step();
        }
        const Ref<TrialManager> trials = TrialManager::Instance();
        ASSERT_TRUE(trials);
        trials->nothingElse = false;
        trials->preUseTryRole = false;
        trials->currentTrialInfo = TrialInfo{};
    }
};

TEST_F(MainMenuPolicy, TheFirstVisitOfAUtcDayResetsTheDaysCountsAndABackwardClockCountsToo) {
    PlayerInfo& player = PlayerInfo::Instance();
    // The stored date is yesterday, then tomorrow. The second stands for a clock set back, so the
    // rule must be that the date differs from today, not that it is earlier.
    for (const int days : {-1, 1}) {
        player.SetGameOverFullAdDate(now.Date().AddDays(days));
        // All counts start above zero, so a zero afterwards can only come from the reset.
        player.SetNumberOfRunsPerDay(6);
        player.SetVideoRecordShareCount(2);
        player.SetNumberOfRecord(3);
        player.SetGameOverFullAdCount(2);
        player.SetShowTrialPopupCount(3);
        player.SetOpenFreeViewChestCountPerDay(1);
        player.SetClickGameOverChestButtonCountPerDay(1);
        Visit();
        EXPECT_EQ(player.gameOverFullAdDate(), now.Date()) << days;
        EXPECT_EQ(player.watchFreeVideoTime(), 8) << days;
        for (const int count :
             {player.numberOfRunsPerDay(), player.videoRecordShareCount(), player.numberOfRecord(),
              player.gameOverFullAdCount(), player.showTrialPopupCount(),
              player.openFreeViewChestCountPerDay(), player.clickGameOverChestButtonCountPerDay()})
            EXPECT_EQ(count, 0) << days;
    }
    // Later visits of the same day change nothing.
    player.SetNumberOfRunsPerDay(4);
    // The visit before stored today's date, so this one finds the same day and 4 stays.
    Visit();
    EXPECT_EQ(player.numberOfRunsPerDay(), 4);
}

// Holds the app server's counters, by name with their numbers.
class CounterTransport : public HttpTransport {
public:
    // Keeps the pair from the form fields event3 and num_count, and ignores requests without an
    // event3. The request is marked done at once, so nothing is left for Poll to finish.
    void Send(std::shared_ptr<HttpRequest> request) override {
        std::string name, number;
        for (const auto& [key, value] : request->form) {
            if (key == "event3") name = value;
            if (key == "num_count") number = value;
        }
        if (!name.empty()) counters.emplace_back(name, number);
        request->isDone = true;
    }
    void Poll() override {}
    std::vector<std::pair<std::string, std::string>> counters;
};

// The level counter leaves once a UTC day, from its first visit, named by the band of ten levels
// with the level within it; every counter the menu sends by itself has its own name.
TEST_F(MainMenuPolicy, TheFirstVisitOfADaySendsThePlayersLevelBandOnceAndTheAutomaticOffersAreCounted) {
    const auto transport = std::make_shared<CounterTransport>();
    app->host.http = transport;
    AppConfig::Instance().appServer = "http://apps.invalid";
    PlayerInfo& player = PlayerInfo::Instance();
    // Level 23 falls in the band 20 to 30 with 3 within it, giving player_level_20_30 and "3".
    // Level 30 below opens the next band, giving player_level_30_40 and "0".
    player.SetAmountOfLevel(23);
    player.SetGameOverFullAdDate(now.Date().AddDays(-1));
    OfferATrial();
    EXPECT_TRUE(Has(Visit(), "TryHoverboardPopup"));
    using Counter = std::pair<std::string, std::string>;
    EXPECT_THAT(transport->counters, testing::UnorderedElementsAre(Counter{"player_level_20_30", "3"},
                                                                   Counter{"Try_popup_auto", "0"}));

    transport->counters.clear();
    // The level changes as well, which shows that the day, not a new level, decides whether the
    // counter is sent.
    player.SetAmountOfLevel(30);
    Visit();
    EXPECT_TRUE(transport->counters.empty()) << "the same day again";

    player.SetGameOverFullAdDate(now.Date().AddDays(-1));
    Visit();
    EXPECT_THAT(transport->counters, testing::Contains(Counter{"player_level_30_40", "0"}));
    // The app outlives this test's local pointer, so the transport is taken out again.
    app->host.http = nullptr;
}

// Today's reward not yet taken.
class MainMenuDailyReward : public MainMenuPolicy {
protected:
    void SetUp() override { Prepare(false); }
};

TEST_F(MainMenuDailyReward, OpensByItselfFromTheSecondVisitOfTheFirstDayAndOnEveryVisitAfter) {
    PlayerInfo& player = PlayerInfo::Instance();
    ASSERT_TRUE(player.DailyLandingPayOut());
    player.SetFirstInstallDate(now.AddSeconds(-2 * 3600));
    // Without the key the count of first-day visits starts from zero: the first visit makes it 1
    // and opens nothing, the second makes it 2 and opens the reward.
    Preferences::DeleteKey("NewPlayBackMainTimes");
    EXPECT_FALSE(Has(Visit(), "DailyRewardsPopup")) << "the first visit of the first day";
    EXPECT_EQ(Preferences::GetInt("NewPlayBackMainTimes"), 1);
    EXPECT_TRUE(Has(Visit(), "DailyRewardsPopup"));
    EXPECT_EQ(Preferences::GetInt("NewPlayBackMainTimes"), 2);

    player.SetFirstInstallDate(now.AddDays(-3));
    EXPECT_TRUE(Has(Visit(), "DailyRewardsPopup")) << "after the first day, on every visit";
    // Still 2, because visits are counted only during the first day.
    EXPECT_EQ(Preferences::GetInt("NewPlayBackMainTimes"), 2);
}

TEST_F(MainMenuPolicy, TheTrialOfferOpensOnANewDayOrAfterFourGameOverAdvertsAtMostFiveTimesADay) {
    PlayerInfo& player = PlayerInfo::Instance();
    OfferATrial();
    player.SetGameOverFullAdDate(now.Date().AddDays(-1));
    EXPECT_TRUE(Has(Visit(), "TryHoverboardPopup")) << "the first visit of a new day";
    // The new day first sets the count to zero, then the offer raises it to 1.
    EXPECT_EQ(player.showTrialPopupCount(), 1);
    EXPECT_FALSE(Has(Visit(), "TryHoverboardPopup"));

    OfferATrial();
    // The date is today now, so only the advert count can bring the offer. Showing it sets that
    // count back to zero, and four more are needed for the next.
    player.SetGameOverFullAdCount(4);
    EXPECT_TRUE(Has(Visit(), "TryHoverboardPopup")) << "four game-over adverts since the last visit";
    EXPECT_EQ(player.gameOverFullAdCount(), 0);
    EXPECT_EQ(player.showTrialPopupCount(), 2);

    OfferATrial();
    // A trial is offered again before each refusal, so that the refusal comes from the count and
    // not from having nothing to offer.
    player.SetGameOverFullAdCount(3);
    EXPECT_FALSE(Has(Visit(), "TryHoverboardPopup")) << "three are not enough";

    OfferATrial();
    player.SetShowTrialPopupCount(5);
    // Six adverts would be enough by themselves; the five offers already made today hold it back.
    player.SetGameOverFullAdCount(6);
    EXPECT_FALSE(Has(Visit(), "TryHoverboardPopup")) << "five offers today already";

    // A new player is offered none on the first visit of the day.
    OfferATrial();
    player.SetIsNewPlayer(true);
    player.SetGameOverFullAdDate(now.Date().AddDays(-1));
    EXPECT_FALSE(Has(Visit(), "TryHoverboardPopup"));
}

TEST_F(MainMenuPolicy, TheFreeVideoOfferOpensOncePerLevelFromLevelThreeNearTheNextLevel) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Prepare left no videos, which alone would keep the offer closed.
    player.SetWatchFreeVideoTime(3);
    player.SetAmountOfLevel(3);
    const int needed = LevelExpManager::ExpToPass(3);
    player.SetAmountOfExp(needed * 7 / 10);
    EXPECT_FALSE(Has(Visit(), "WatchVideoPopup")) << "70 % of the way";
    // The product is divided as an integer, so the added 1 puts the experience above 80 % even
    // after rounding down: of 103 points, 82 + 1 = 83 is past 82.4.
    player.SetAmountOfExp(needed * 8 / 10 + 1);
    EXPECT_TRUE(Has(Visit(), "WatchVideoPopup"));
    EXPECT_EQ(Preferences::GetInt("lastAutoShowWatchVideoPopupPlayerLevel"), 3);
    EXPECT_FALSE(Has(Visit(), "WatchVideoPopup")) << "once per level";

    // The level-system tip takes the visit: nothing after it opens by itself.
    Preferences::SetInt("lastAutoShowWatchVideoPopupPlayerLevel", 0);
    // A stored level below the player's 3 brings the tip, and the visit then stores 3. The offer's
    // own level was cleared above, so only the tip can be what holds the video popup back.
    Preferences::SetInt("PlayerHasLevel", 2);
    const std::vector<std::string> withTip = Visit();
    EXPECT_TRUE(Has(withTip, "NewLevelVersionTip"));
    EXPECT_FALSE(Has(withTip, "WatchVideoPopup"));
    EXPECT_EQ(Preferences::GetInt("PlayerHasLevel"), 3);

    // The tip has been shown and the offer's stored level is still 0, so the missing videos are
    // the only thing left to stop the popup.
    player.SetWatchFreeVideoTime(0);
    EXPECT_FALSE(Has(Visit(), "WatchVideoPopup")) << "no video left today";
}

TEST_F(MainMenuPolicy, OfflineTheTipOpensOnceAndThenTheCharacterScreenIsShownOnce) {
    bool online = false;
    // The lambda refers to a local variable, so it must be removed before the test returns; the
    // last line does that.
    ProfileServices::Instance().hasNetwork = [&online] { return online; };
    Preferences::DeleteKey("ShowNotifyNetwork");
    EXPECT_TRUE(Has(Visit(), "NoNetworkTipPopup"));
    EXPECT_FALSE(Has(Visit(), "NoNetworkTipPopup")) << "once per installation";

    PlayerInfo& player = PlayerInfo::Instance();
    player.SetShouldShowPlayerMenuPopup(true);
    player.SetHasShownPlayerMenuPopup(false);
    // The menu hands over to the character screen and flips both flags, so the next visit stays on
    // the menu.
    Visit();
    EXPECT_EQ(screens->GetTopScreenName(), "CharacterScreen");
    EXPECT_TRUE(player.hasShownPlayerMenuPopup());
    EXPECT_FALSE(player.shouldShowPlayerMenuPopup());
    Visit();
    EXPECT_EQ(screens->GetTopScreenName(), "FrontUI");
    ProfileServices::Instance().hasNetwork = {};
}

TEST_F(MainMenuPolicy, TheCrossPromotionIconShowsWithTheMenuAndItsAdvertIsCounted) {
    const auto bridge = std::make_shared<RecordingBridge>();
    bridge->answers["hasYummexAd"] = true;
    // The bridge and its answer must be in place before Init and before the menu is shown, since
    // the icon is requested during the visit.
    VeskSdk::Instance().SetBridge(bridge);
    VeskSdk::Instance().Init();
    AppConfig::Instance().crossAdCodeId = "7788";
    // The label, the code id and the level set here come back in the gt_ad_show event below.
    AppConfig::Instance().crossAdPositionLabel = "menu icon";
    PlayerInfo::Instance().SetAmountOfLevel(5);
    Visit();
    EXPECT_FALSE(bridge->Named("showYummexIconAd").empty());
    EXPECT_THAT(bridge->Events("gt_ad_request"),
                testing::Contains("ad_type,crossad,ad_position,cross,ad_reason,mainscreen,ad_reasonid,0"));
    screens->PushScreen("HelmScreen");
    EXPECT_FALSE(bridge->Named("closeYummexIconAd").empty()) << "gone with the menu";
    Push("FrontUI");

    // The SDK says the cross-promotion advert was shown; other kinds are not the menu's.
    const Ref<VeskSdkListener> listener = VeskSdkListener::Instance();
    listener->Receive("onAdShow", "4|icon");
    // The number before the bar is the kind of advert: 4 is counted and 3 is not. ElementsAre
    // fails if the banner adds a second event.
    listener->Receive("onAdShow", "3|banner");
    EXPECT_THAT(
        bridge->Events("gt_ad_show"),
        testing::ElementsAre("ad_type,crossad,ad_position,mainscreen,ad_reason,mainscreen,ad_reasonid,0,"
                             "ad_position_type,menu icon,code_id,7788,lev,5"));
    // Goes straight to the event callback with kind 4; a completed load is reported as gt_ad_send,
    // without the label, code id and level that a showing carries.
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::AdLoadCompleted, -1, "icon", 4);
    EXPECT_THAT(
        bridge->Events("gt_ad_send"),
        testing::ElementsAre("ad_type, crossad,ad_position,mainscreen,ad_reason,mainscreen,ad_reasonid,0"));
}

}  // namespace
}  // namespace game
