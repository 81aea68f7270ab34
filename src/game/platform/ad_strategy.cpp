/*
 * Applies the ad placement rules and reports each request to analytics just before the SDK is
 * asked for the ad. At game over the rating popup is decided first and takes the interstitial's
 * place; after that the remote config, the time since the last request, a revive by video and the
 * length of the run can each hold the ad back. ShowPasslevelAd stamps lastShowAdTime itself, so a
 * caller that uses it directly restarts the same wait. The banner is guarded by its own flag, the
 * native ad by hasRemoveAd on both opening and closing.
 */
#include "game/platform/ad_strategy.h"

#include <cmath>

#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/platform/video_loading_popup.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"

namespace game {
namespace {

constexpr std::string_view kPreShowRatingLevel = "PreShowRatingLevel";
constexpr float kAspectTolerance = 0.01f;
constexpr float kDesignHeight = 1280;

void SendRequest(std::string_view adType, std::string_view position, std::string_view reason) {
    VeskSdk::Instance().TrackEvent(
        "gt_ad_request",
        Format("ad_type,{0},ad_position,{1},ad_reason,{2},ad_reasonid,0", adType, position, reason));
}

// The casts come before the division: as integers, 720 by 1280 would give 0 and not 0.5625.
float Aspect() {
    const VeskSdk& sdk = VeskSdk::Instance();
    return static_cast<float>(sdk.GetScreenWidth()) / static_cast<float>(sdk.GetScreenHeight());
}

// The rating popup comes first: on the first beaten best, then on each sixth level with a beaten best.
bool DecideRatingPopup() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    if (profile.hasRated()) return false;
    const GameStats& stats = GameStats::Instance();
    // Coins are converted and added before the comparison, so a run can beat the best through its
    // coins alone.
    const int total = stats.score() + GameStats::CoinToScoreConversion(stats.coins());
    const bool beaten = total > profile.highestScore();
    if (profile.showRatingPopupCount() == 0 && beaten && profile.numberOfRuns() >= 1) return true;
    const int level = profile.amountOfLevel();
    // With nothing stored the bound is 1, so level 6 passes, while level 0, also a multiple of 6,
    // does not. Once 6 is stored, level 6 fails and 12 is the next that can pass.
    if (beaten && profile.showRatingPopupCount() >= 1 && level % AdStrategy::kRatingLevelStep == 0 &&
        level > Preferences::GetInt(kPreShowRatingLevel, 1)) {
        // Stored at the decision, so that another beaten best on the same level brings no second
        // popup.
        Preferences::SetInt(kPreShowRatingLevel, level);
        return true;
    }
    return false;
}

}  // namespace

Ref<AdStrategy> AdStrategy::Instance() {
    return SceneInstanceOrCreate<AdStrategy>("AdStrategy");
}

bool& AdStrategy::showRatingPopup() {
    // The local struct gives the flag a type of its own in Shared, apart from any other shared
    // bool.
    struct Flag {
        bool value = false;
    };
    return Shared<Flag>().value;
}

void AdStrategy::ShowGameOverFullAd() {
    PlayerInfo& profile = PlayerInfo::Instance();
    if (profile.hasRemoveAd()) return;
    showRatingPopup() = DecideRatingPopup();
    if (showRatingPopup()) return;
    if (VeskSdk::Instance().GetRemoteConfigString("ad_test") != "B") return;
    // With no runs counted yet, the wait, the revive and the run length are not looked at; only
    // the checks above apply.
    if (profile.numberOfRuns() != 0) {
        // lastShowAdTime starts at 0, so the first 120 game seconds count as a wait too: at second
        // 90 the difference is 90 and no ad is asked for.
        if (Time::Now() - lastShowAdTime < kMinSecondsBetweenInterstitials) return;
        if (reviveByView) return;
        const Ref<Game> game = Game::Instance();
        // Without a game in the scene there is no duration to judge, which counts as too short.
        if (!game || game->GetDuration() < kMinRunSeconds) return;
    }
    // Counts requests, not ads that were seen: it goes up before the SDK is called.
    profile.SetGameOverFullAdCount(profile.gameOverFullAdCount() + 1);
    ShowPasslevelAd("custom", "show_interstitial_endless", "die", "gameoverscreen", VeskSdk::FullAdType::once,
                    false);
}

void AdStrategy::ShowPasslevelAd(std::string_view tag, std::string_view showAd, std::string_view event1,
                                 std::string_view event2, VeskSdk::FullAdType /*adType*/, bool /*loading*/) {
    // Outside a run there may be no game to mark; the request still goes out.
    if (const Ref<Game> game = Game::Instance()) {
        game->closePopupOnAdEvent = false;
        game->SetlastShowAd(std::string(showAd));
        game->ad_position = event1;
        game->ad_reason = event2;
    }
    // The latest request names this placement, as the loading popup's own requests do.
    VideoLoadingPopup::Statics& latest = VideoLoadingPopup::Latest();
    latest.ad_position = event1;
    latest.ad_reason = event2;
    SendRequest("fullad", event1, event2);
    VeskSdk::Instance().ShowAd(tag);
    lastShowAdTime = Time::Now();
}

void AdStrategy::ShowBanner(int pos, std::string_view position, std::string_view reason) {
    // While a banner is up, further calls are dropped along with their position; moving it takes
    // CloseBanner first.
    if (isShowingBanner) return;
    isShowingBanner = true;
    SendRequest("bannerad", position, reason);
    VeskSdk::Instance().ShowBanner(pos);
}

void AdStrategy::CloseBanner() {
    if (!isShowingBanner) return;
    isShowingBanner = false;
    VeskSdk::Instance().CloseBanner();
}

void AdStrategy::ShowNativeAd(std::string_view event1, std::string_view event2, bool /*isRaceGameover*/) {
    if (PlayerInfo::Instance().hasRemoveAd()) return;
    SendRequest("nativead", event1, event2);
    struct Layout {
        float aspect;
        int x;
        const char* name;
    };
    // The first row is also the fallback. 768 by 1024 gives 0.75 and takes the third row; 1080 by
    // 2340 gives about 0.46, matches none and keeps the first. The rows lie further apart than
    // twice the tolerance, so at most one can match.
    static constexpr Layout kLayouts[] = {
        {0.5625f, 37, "config9-16"}, {0.6667f, 103, "config2-3"}, {0.75f, 157, "config3-4"}};
    const float aspect = Aspect();
    Layout chosen = kLayouts[0];
    for (const Layout& layout : kLayouts)
        if (std::abs(aspect - layout.aspect) <= kAspectTolerance) {
            chosen = layout;
            break;
        }
    VeskSdk::Instance().ShowNativeAd("loading", chosen.x, 33, chosen.name);
}

void AdStrategy::CloseNativeAd() {
    if (!PlayerInfo::Instance().hasRemoveAd()) VeskSdk::Instance().CloseNativeAd("loading");
}

void AdStrategy::ShowYummexIconAd(std::string_view event1, std::string_view event2) {
    VeskSdk& sdk = VeskSdk::Instance();
    if (!sdk.HasYummexAd()) return;
    SendRequest("crossad", event1, event2);
    const float aspect = Aspect();
    // Positions and sizes below are for a screen 1280 high. At 1920 the scale is 1.5, and the 130
    // square becomes 195.
    const float scale = static_cast<float>(sdk.GetScreenHeight()) / kDesignHeight;
    // Cut-offs between the three shapes, with no tolerance, so a screen of any shape gets a
    // layout: 0.5625 falls below 0.6, 0.6667 below 0.7, and 0.75 takes the last.
    const char* layout = aspect < 0.6f ? "yummex9-16" : aspect < 0.7f ? "yummex2-3" : "yummex3-4";
    sdk.ShowYummexIconAd(20 * scale, 250 * scale, 130 * scale, 130 * scale, layout);
}

void AdStrategy::CloseYummexIconAd() {
    VeskSdk::Instance().CloseYummexIconAd();
}

void AdStrategy::Quit() {
    VeskSdk::Instance().OnExit();
}

void AdStrategy::StartRecord() {
    VeskSdk::Instance().ScreenRecordStart();
}

void AdStrategy::StopRecord() {
    VeskSdk::Instance().ScreenRecordStop(false);
}

void AdStrategy::ShareRecentRecordVideo() {
    VeskSdk::Instance().ShareRecentRecordVideo();
}

}  // namespace game
