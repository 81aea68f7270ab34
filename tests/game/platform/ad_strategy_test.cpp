/*
 * Checks which ad requests AdStrategy lets through to the platform bridge, and what it reports and
 * remembers when it does. Each test sets the player's profile, the ad times or screen size and the
 * bridge's answers, calls AdStrategy, then reads the recorded calls back by name. That state lasts
 * through a test, so the loops clear the call record and set the fields their cases depend on
 * again.
 */
#include "game/platform/ad_strategy.h"

#include "engine/host/preferences.h"
#include "engine/host/screen.h"
#include "game/core/player_info.h"
#include "platform_fixture.h"

namespace game {
namespace {

using Placement = PlatformTest;

TEST_F(Placement, TheGameOverInterstitialFollowsItsRules) {
    // The defaults describe a run that passes the rules, so a row names just what it changes and a
    // failure points at that rule.
    struct Case {
        const char* name;
        std::string adTest = "B";
        int runs = 3;
        float runSeconds = 60;
        float sinceLastAd = 500;
        bool removeAd = false;
        bool revivedByVideo = false;
        bool shown = true;
    };
    // Both limits are inclusive: a 10 s run and a 120 s gap pass, while 9.9 and 119.9 do not. With
    // no runs on record the length, gap and revive rules are waived: the last row breaks all three
    // and still gets its ad.
    const Case cases[] = {
        {.name = "all rules met"},
        {.name = "ads removed", .removeAd = true, .shown = false},
        {.name = "remote switch lower case", .adTest = "b", .shown = false},
        {.name = "remote switch with a space", .adTest = "B ", .shown = false},
        {.name = "remote switch empty", .adTest = "", .shown = false},
        {.name = "run of 9.9 s", .runSeconds = 9.9f, .shown = false},
        {.name = "run of 10 s", .runSeconds = 10},
        {.name = "119.9 s after the last", .sinceLastAd = 119.9f, .shown = false},
        {.name = "120 s after the last", .sinceLastAd = 120},
        {.name = "revived by a video", .revivedByVideo = true, .shown = false},
        {.name = "first run ever, short and soon",
         .runs = 0,
         .runSeconds = 2,
         .sinceLastAd = 1,
         .revivedByVideo = true},
    };
    PlayerInfo& profile = PlayerInfo::Instance();
    // A rating popup takes the interstitial's place, as the next test shows, so the player counts
    // as having rated already.
    profile.SetHasRated(true);
    Wait(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge->calls.clear();
        bridge->answers["getRemoteConfigString"] = c.adTest;
        profile.SetNumberOfRuns(c.runs);
        profile.SetHasRemoveAd(c.removeAd);
        Ref<AdStrategy> rules = AdStrategy::Instance();
        rules->reviveByView = c.revivedByVideo;
        // This field and startTime hold moments, not ages, so the case's seconds are taken off the
        // present. No frame is stepped before the call, so the rules see those same ages.
        rules->lastShowAdTime = Time::Now() - c.sinceLastAd;
        game->startTime = Time::Now() - c.runSeconds;
        // The counter runs on from case to case, so it is compared with its value just before the
        // call.
        const int counted = profile.gameOverFullAdCount();

        rules->ShowGameOverFullAd();
        EXPECT_EQ(bridge->Named("showFullAd").size(), c.shown ? 1u : 0u);
        EXPECT_EQ(profile.gameOverFullAdCount(), counted + (c.shown ? 1 : 0));
        if (c.shown) {
            EXPECT_EQ(std::get<std::string>(bridge->Named("showFullAd")[0].arguments[0]), "custom");
            EXPECT_THAT(bridge->Events("gt_ad_request"),
                        testing::ElementsAre(
                            "ad_type,fullad,ad_position,die,ad_reason,gameoverscreen,ad_reasonid,0"));
            EXPECT_EQ(rules->lastShowAdTime, Time::Now());
            EXPECT_EQ(game->lastShowAd(), "show_interstitial_endless");
            EXPECT_FALSE(game->closePopupOnAdEvent);
        }
    }
}

TEST_F(Placement, ARunThatBringsTheRatingPopupBringsNoInterstitial) {
    bridge->answers["getRemoteConfigString"] = std::string("B");
    PlayerInfo& profile = PlayerInfo::Instance();
    // With no runs on record even a short, early run gets an ad, so its absence below is the
    // popup's doing.
    profile.SetNumberOfRuns(0);
    profile.SetHighestScore(100);
    GameStats::Instance().SetScore(500);
    GameStats::Instance().SetCoins(0);
    profile.SetShowRatingPopupCount(1);
    profile.SetAmountOfLevel(12);
    Preferences::SetInt("PreShowRatingLevel", 6);

    AdStrategy::Instance()->ShowGameOverFullAd();
    EXPECT_TRUE(AdStrategy::showRatingPopup());
    // Forcing the popup stores the level it was forced at: 6 becomes 12.
    EXPECT_EQ(Preferences::GetInt("PreShowRatingLevel"), 12);
    EXPECT_TRUE(bridge->Named("showFullAd").empty());

    // At the same level again the rating is not forced and the interstitial goes out.
    AdStrategy::Instance()->ShowGameOverFullAd();
    EXPECT_FALSE(AdStrategy::showRatingPopup());
    EXPECT_EQ(bridge->Named("showFullAd").size(), 1u);

    // The first beaten best of a player never asked to rate wins over the interstitial too.
    profile.SetShowRatingPopupCount(0);
    profile.SetNumberOfRuns(1);
    // The ad just shown set this to the present; moving it far back keeps the gap rule from being
    // what stops the next one.
    AdStrategy::Instance()->lastShowAdTime = -1000;
    AdStrategy::Instance()->ShowGameOverFullAd();
    EXPECT_TRUE(AdStrategy::showRatingPopup());
    // The call record is not cleared in this test, so the 1 is still the ad of the step before.
    EXPECT_EQ(bridge->Named("showFullAd").size(), 1u);
}

TEST_F(Placement, TheNativeAndIconAdsFitTheScreen) {
    struct Case {
        int width, height, x;
        const char* layout;
    };
    // The layout follows the shape of the screen: 1440 by 2160 is 2:3 and 1536 by 2048 is 3:4. The
    // last case, 1080 by 2340, is taller than 9:16 and still gets that layout, with the same x as
    // 1080 by 1920.
    for (const Case& c : {Case{1080, 1920, 37, "config9-16"}, Case{1440, 2160, 103, "config2-3"},
                          Case{1536, 2048, 157, "config3-4"}, Case{1080, 2340, 37, "config9-16"}}) {
        bridge->calls.clear();
        Screen::Instance().Resize(c.width, c.height);
        AdStrategy::Instance()->ShowNativeAd("native", "pausescreen", false);
        const auto shown = bridge->Named("showNativeBanner");
        ASSERT_EQ(shown.size(), 1u) << c.width;
        EXPECT_EQ(std::get<std::int32_t>(shown[0].arguments[1]), c.x);
        EXPECT_EQ(std::get<std::int32_t>(shown[0].arguments[2]), 33);
        EXPECT_EQ(std::get<std::string>(shown[0].arguments[3]), c.layout);
    }

    // The loop ends on the tall screen; the icon's numbers below are for 9:16.
    Screen::Instance().Resize(1080, 1920);
    bridge->calls.clear();
    AdStrategy::Instance()->ShowYummexIconAd("cross", "mainscreen");
    EXPECT_TRUE(bridge->Named("showYummexIconAd").empty()) << "no icon ad to show";
    EXPECT_TRUE(bridge->Events("gt_ad_request").empty());
    bridge->answers["hasYummexAd"] = true;
    AdStrategy::Instance()->ShowYummexIconAd("cross", "mainscreen");
    const auto icon = bridge->Named("showYummexIconAd");
    ASSERT_EQ(icon.size(), 1u);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_THAT(
        (std::vector<float>{std::get<float>(icon[0].arguments[0]), std::get<float>(icon[0].arguments[1]),
                            std::get<float>(icon[0].arguments[2]), std::get<float>(icon[0].arguments[3])}),
        testing::ElementsAre(30, 375, 195, 195));
    EXPECT_EQ(std::get<std::string>(icon[0].arguments[4]), "yummex9-16");

    PlayerInfo::Instance().SetHasRemoveAd(true);
    bridge->calls.clear();
    AdStrategy::Instance()->ShowNativeAd("native", "pausescreen", false);
    AdStrategy::Instance()->CloseNativeAd();
    EXPECT_TRUE(bridge->calls.empty()) << "no native ad for a player without ads";
}

TEST_F(Placement, OneBannerAtATime) {
    Ref<AdStrategy> rules = AdStrategy::Instance();
    // Starts from no banner whatever came before. This call must send nothing itself, since the
    // count of closeBanner at the end covers all three closes and is 1.
    rules->CloseBanner();
    rules->ShowBanner(0, "ingame", "ingame");
    rules->ShowBanner(0, "ingame", "ingame");
    EXPECT_EQ(bridge->Named("showBanner").size(), 1u);
    EXPECT_THAT(bridge->Events("gt_ad_request"),
                testing::ElementsAre("ad_type,bannerad,ad_position,ingame,ad_reason,ingame,ad_reasonid,0"));
    rules->CloseBanner();
    rules->CloseBanner();
    EXPECT_EQ(bridge->Named("closeBanner").size(), 1u);
}

}  // namespace
}  // namespace game
