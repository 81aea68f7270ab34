// The gateway from game code to the phone's native SDK: ads, payments, analytics, recording, remote
// configuration. Every operation forwards one call by name to the bridge; without a bridge each one
// does nothing and returns its default, so the game runs unchanged on a desktop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/platform/sdk_bridge.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"

namespace game {

class VeskSdk {
public:
    enum class FullAdType { once, back, flash, settle, none };
    using AdEventType = game::AdEventType;
    using ScreenRecordResult = game::ScreenRecordResult;
    using DouYinShareResult = game::DouYinShareResult;
    enum class AIVideoEditorShareResult { Fail, Success, EditingProgress, RecordVideoEditSuccess };
    using RequestPhotoWritepermitResult = game::RequestPhotoWritepermitResult;
    using PaymentResult = game::PaymentResult;

    // The bridge's ad kinds, the last argument of every ad event.
    static constexpr int ADTYPE_OTHER = -1, ADTYPE_INTERTITIAL = 1, ADTYPE_VIDEO = 2, ADTYPE_BANNER = 3,
                         ADTYPE_ICON = 4, ADTYPE_NATIVE = 5;
    // Placement tags.
    static constexpr const char* M_START = "start";
    static constexpr const char* M_PAUSE = "pause";
    static constexpr const char* M_PASSLEVEL = "passlevel";
    static constexpr const char* M_PASSLEVEL_1 = "passlevel1";
    static constexpr const char* M_CUSTOM = "custom";
    // Payment results, the first field of "onPaymentResult".
    static constexpr int PAYMENT_RESULT_SUCCESS = 1, PAYMENT_RESULT_FAILS = 2, PAYMENT_RESULT_CANCEL = 3;
    // Configuration ids for GetConfig.
    static constexpr int CONFIG_KEY_APP_ID = 1, CONFIG_KEY_VERSION_CODE = 8, CONFIG_KEY_PACKAGE_NAME = 10;

    static VeskSdk& Instance() { return Shared<VeskSdk>(); }

    // The platform hands its bridge in before Init; none means every operation keeps its default.
    void SetBridge(std::shared_ptr<SdkBridge> bridge) { pendingBridge_ = std::move(bridge); }
    bool HasBridge() const { return bridge_ != nullptr; }

    // Binds the bridge, makes the callback receiver and calls the native start-up. Once only.
    void Init();

    int GetScreenWidth() const;
    int GetScreenHeight() const;
    void ShowBanner(int pos);
    void CloseBanner();
    void ShowAd(std::string_view tag);
    void ShowAd(std::string_view tag, FullAdType adType);
    bool HasInterstitial(std::string_view tag);
    bool HasRewardAd();
    void ShowRewardAd(int rewardId);
    void OnExit();
    void Pay(int billingId);
    void TrackEvent(std::string_view category, std::string_view keyValueData);
    void Rate();
    bool ShowNativeAd(std::string_view tag, int xPixel, int yPixel, std::string_view configJson);
    void CloseNativeAd(std::string_view tag);
    void ShowYummexIconAd(float x, float y, float w, float h, std::string_view configJson);
    void CloseYummexIconAd();
    bool HasYummexAd();
    bool IsLogin();
    std::string Me();
    std::string GetFriends();
    std::string GetPaymentDatas();
    std::string GetConfig(int configId);
    void GetApp(std::string_view packageName);
    std::string GetRemoteConfigString(std::string_view remoteKey);
    int Getrecordtime(int defaultValue);
    bool CheckSupScreenRecord();
    bool IsRecording();
    void ScreenRecordStart();
    void ScreenRecordStop(bool autoEdit);
    void ScreenRecordPause() {}
    void ScreenRecordResume() {}
    void ShareRecentRecordVideo();
    void OpenSettingPage();
    void RequestPhotoWritePermission();
    bool HasPhotoWritePermission();
    void OnEventUpdateLevel(int level);

    static std::string CalculateMD5Hash(std::string_view input);
    // Milliseconds since 1970 by the local clock.
    static double GetCurrentTimeInMills();

    bool paymentSystemValid = false;
    std::string BACK_HOME_ADPOS = M_CUSTOM;
    bool BACK_HOME_AD_ENABLE = false;
    double BACK_HOME_AD_TIME = 0;  // Milliseconds; when a full-screen interruption last began.
    int homeAdMinPauseMillisecond = 1000;
    int homeAdMinDeltaMillisecond = 1000;
    FullAdType lastFullAdType = FullAdType::none;

private:
    void Stamp() { BACK_HOME_AD_TIME = GetCurrentTimeInMills(); }
    SdkValue Call(std::string_view operation, SdkArguments arguments = {});
    bool CallBool(std::string_view operation, SdkArguments arguments = {});
    std::string CallText(std::string_view operation, SdkArguments arguments, std::string_view fallback);

    std::shared_ptr<SdkBridge> pendingBridge_;
    std::shared_ptr<SdkBridge> bridge_;
    bool initialised_ = false;
};

}  // namespace game
