// The ad placement rules: when a game-over interstitial, a banner, the pause screen's native ad and
// the menu's cross-promotion icon are asked of the SDK; also the quit, record and share requests.
#pragma once

#include <string>
#include <string_view>

#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"

namespace game {

class AdStrategy : public Component {
public:
    static Ref<AdStrategy> Instance();

    static constexpr float kMinSecondsBetweenInterstitials = 120;
    static constexpr float kMinRunSeconds = 10;
    static constexpr int kRatingLevelStep = 6;

    // Whether the game-over screen opens the rating popup after this run; decided here, because a
    // run that brings the rating popup brings no interstitial.
    static bool& showRatingPopup();

    void ShowGameOverFullAd();
    void ShowPasslevelAd(std::string_view tag, std::string_view showAd, std::string_view event1,
                         std::string_view event2, VeskSdk::FullAdType adType, bool loading);
    // A revive was paid by a video: no game-over interstitial for the rest of the app's life.
    void Revive() { reviveByView = true; }
    void ShowBanner(int pos, std::string_view position, std::string_view reason);
    void CloseBanner();
    void ShowNativeAd(std::string_view event1, std::string_view event2, bool isRaceGameover);
    void CloseNativeAd();
    void ShowYummexIconAd(std::string_view event1, std::string_view event2);
    void CloseYummexIconAd();
    void Quit();
    void StartRecord();
    void StopRecord();
    void ShareRecentRecordVideo();

    bool reviveByView = false;
    bool isShowingBanner = false;
    float lastShowAdTime = 0;  // Game seconds.
};

}  // namespace game
