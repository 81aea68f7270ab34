#include "game/platform/video_loading_popup.h"

#include "engine/widgets/widgets.h"
#include "game/core/strings.h"
#include "game/platform/platform_screens.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game.h"

namespace game {
namespace {

constexpr int kWaitForClip = 0;  // The result screen waits for a clip being finished.

void SendRequest(std::string_view adType, const VideoLoadingPopup::Statics& latest) {
    VeskSdk::Instance().TrackEvent("gt_ad_request",
                                   Format("ad_type,{0},ad_position,{1},ad_reason,{2},ad_reasonid,0", adType,
                                          latest.ad_position, latest.ad_reason));
}

}  // namespace

VideoLoadingPopup::Statics& VideoLoadingPopup::Latest() {
    return Shared<Statics>();
}

void VideoLoadingPopup::Request(int adType, int rewardId, std::string_view position,
                                std::string_view reason) {
    Statics& latest = Latest();
    latest = {adType, rewardId, std::string(position), std::string(reason)};
    if (const Ref<Game> game = Game::Instance()) {
        // The run controller names the advert in its analytics by the latest request.
        game->ad_position = latest.ad_position;
        game->ad_reason = latest.ad_reason;
    }
    PlatformScreens::Instance().Push(kName);
}

void VideoLoadingPopup::Show() {
    UIBaseScreen::Show();
    shown_ = true;
    if (content) content->SetText(Strings::Get("UI_POPUP_VIDEO_LOADING"));
    if (const Ref<Game> game = Game::Instance()) game->closePopupOnAdEvent = true;
    frame = 0;
    delay = Random::Range(min_delay, max_delay);
    // A wait for a clip ends with the recorder's answer, not after half a minute.
    VeskSdkListener::OnRecordEvent().Unsubscribe(this);
    if (Latest().adType == kWaitForClip)
        VeskSdkListener::OnRecordEvent().Subscribe(this, [](ScreenRecordResult result, std::string) {
            if (result == ScreenRecordResult::Success || result == ScreenRecordResult::Fail)
                PlatformScreens::Instance().Close(kName);
        });
}

void VideoLoadingPopup::Hide() {
    UIBaseScreen::Hide();
    shown_ = false;
    VeskSdkListener::OnRecordEvent().Unsubscribe(this);
    if (const Ref<Game> game = Game::Instance()) game->closePopupOnAdEvent = false;
}

void VideoLoadingPopup::Update() {
    if (!shown_) return;
    if (frame >= max) {
        shown_ = false;
        PlatformScreens::Instance().Close(kName);
        return;
    }
    // The pause of the run, not a time scale of 0: a video asked for from the save-me popup runs
    // while the game's clock stands still.
    if (const Ref<Game> game = Game::Instance(); game && game->isPaused()) return;
    if (++frame != delay) return;
    const Statics& latest = Latest();
    if (latest.adType == VeskSdk::ADTYPE_INTERTITIAL) {
        SendRequest("fullad", latest);
        VeskSdk::Instance().ShowAd(VeskSdk::M_PASSLEVEL);
    } else if (latest.adType == VeskSdk::ADTYPE_VIDEO) {
        SendRequest("videoad", latest);
        VeskSdk::Instance().ShowRewardAd(latest.rewardId);
    }
}

}  // namespace game
