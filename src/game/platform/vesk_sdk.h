// The gateway from game code to the phone's native SDK: ads, payments, analytics, recording, remote
// configuration. Every operation forwards one call by name to the bridge; without a bridge each one
// does nothing and returns its default, so the game runs unchanged on a desktop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/platform/file_lru_cache.h"
#include "game/platform/sdk_bridge.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"

namespace game {

// One shared object that is used in a fixed order: the platform gives its bridge to SetBridge,
// Init binds it, and only then do the forwarding operations reach the native side. Questions are
// answered by their return value. Ads, payments, recordings and the photo permission are answered
// later through the events of VeskSdkListener, so a caller subscribes there rather than waiting
// here. Beside the bridge the object keeps a payment flag, the file cache and the times and limits
// of the back-home advert.
class VeskSdk {
public:
    // none is the starting value of lastFullAdType, so it also stands for "no full-screen advert
    // so far".
    enum class FullAdType { once, back, flash, settle, none };
    using AdEventType = game::AdEventType;
    using ScreenRecordResult = game::ScreenRecordResult;
    using DouYinShareResult = game::DouYinShareResult;
    // VeskSdkListener raises Success from onEditVideoComplete and RecordVideoEditSuccess from
    // onRecordVideoEditComplete, with the message's text beside the result.
    enum class AIVideoEditorShareResult { Fail, Success, EditingProgress, RecordVideoEditSuccess };
    using RequestPhotoWritepermitResult = game::RequestPhotoWritepermitResult;
    using PaymentResult = game::PaymentResult;
    using FileLRUCache = game::FileLRUCache;
    // The numbers run from 1 to 11, so a value-initialised SnsEventType, being 0, matches none of
    // the names.
    enum class SnsEventType {
        LoginSuccess = 1,
        LoginFailed = 2,
        InviteSuccess = 3,
        InviteFailed = 4,
        ChallengeSuccess = 5,
        ChallengeFailed = 6,
        LikeSuccess = 7,
        LikeFailed = 8,
        ShareSuccess = 9,
        ShareFailed = 10,
        ShareCancel = 11
    };
    // Numbered implicitly from 0, so SilentLoginSuccess is 0 and UpdateAchievementFailed is 9; a
    // name inserted in the middle shifts every later number.
    enum class GoogleEventType {
        SilentLoginSuccess,
        SilentLoginFailed,
        LoginSuccess,
        LoginFailed,
        LogoutSuccess,
        LogoutFailed,
        UpdateLeaderBoardSuccess,
        UpdateLeaderBoardFailed,
        UpdateAchievementSuccess,
        UpdateAchievementFailed
    };
    // Bit values.
    enum class LocalPushType {
        // Zero sets no bit, so test for it by equality, not with a mask. Day and hour together
        // would be 16 | 32 = 48; as this is a scoped enum, such a combination needs casts.
        NoCycle = 0,
        YearCycle = 4,
        MonthCycle = 8,
        DayCycle = 16,
        HourCycle = 32,
        MinuteCycle = 64,
        SecondCycle = 128,
        WeekDayCycle = 512,
        WeekDayOrDinalCycle = 1024
    };

    // The bridge's ad kinds, the last argument of every ad event.
    static constexpr int ADTYPE_OTHER = -1, ADTYPE_INTERTITIAL = 1, ADTYPE_VIDEO = 2, ADTYPE_BANNER = 3,
                         ADTYPE_ICON = 4, ADTYPE_NATIVE = 5;
    // Placement tags.
    static constexpr int POS_BANNER_LEFT_TOP = 1, POS_BANNER_LEFT_BOTTOM = 2, POS_BANNER_MIDDLE_TOP = 3,
                         POS_BANNER_MIDDLE_BOTTOM = 4, POS_BANNER_MIDDLE_MIDDLE = 5, POS_BANNER_RIGHT_TOP = 6,
                         POS_BANNER_RIGHT_BOTTOM = 7, POS_BANNER_LEFT_MIDDLE = 8, POS_BANNER_RIGHT_MIDDLE = 9;
    // Each direction has a bit of its own, so a combined value stays unambiguous: TOP with LEFT is
    // 1 | 4 = 5, which no single constant equals.
    static constexpr int ANIMATE_BANNER_NONE = 0, ANIMATE_BANNER_TOP = 1, ANIMATE_BANNER_BOTTOM = 2,
                         ANIMATE_BANNER_LEFT = 4, ANIMATE_BANNER_RIGHT = 8, ANIMATE_BANNER_ROTATION = 16;
    // Tags for ShowAd; VideoLoadingPopup asks for its interstitial under M_PASSLEVEL.
    static constexpr const char* M_START = "start";
    static constexpr const char* M_PAUSE = "pause";
    static constexpr const char* M_PASSLEVEL = "passlevel";
    static constexpr const char* M_PASSLEVEL_1 = "passlevel1";
    // Also the initial back-home placement, copied into BACK_HOME_ADPOS.
    static constexpr const char* M_CUSTOM = "custom";
    // Payment results, the first field of "onPaymentResult".
    static constexpr int PAYMENT_RESULT_SUCCESS = 1, PAYMENT_RESULT_FAILS = 2, PAYMENT_RESULT_CANCEL = 3;
    // Configuration ids for GetConfig.
    static constexpr int CONFIG_KEY_APP_ID = 1, CONFIG_KEY_LEADER_BOARD_URL = 2, CONFIG_KEY_API_VERSION = 3,
                         CONFIG_KEY_SCREEN_WIDTH = 4, CONFIG_KEY_SCREEN_HEIGHT = 5, CONFIG_KEY_LANGUAGE = 6,
                         CONFIG_KEY_COUNTRY = 7, CONFIG_KEY_VERSION_CODE = 8, CONFIG_KEY_VERSION_NAME = 9,
                         CONFIG_KEY_PACKAGE_NAME = 10, CONFIG_KEY_UUID = 11;

    // What one caller sets on this object, such as the bridge or paymentSystemValid, is seen by
    // the others, so don't construct a second one.
    static VeskSdk& Instance() { return Shared<VeskSdk>(); }

    // The platform hands its bridge in before Init; none means every operation keeps its default.
    void SetBridge(std::shared_ptr<SdkBridge> bridge) { pendingBridge_ = std::move(bridge); }
    // Looks at the bound bridge, not the pending one: after SetBridge but before Init this is
    // still false.
    bool HasBridge() const { return bridge_ != nullptr; }

    // Binds the bridge, makes the callback receiver and calls the native start-up. Once only.
    void Init();

    // The two screen getters are const while Call and its variants are not, so they cannot be
    // written with those helpers.
    int GetScreenWidth() const;
    int GetScreenHeight() const;
    void ShowBanner(int pos);
    void CloseBanner();
    void ShowAd(std::string_view tag);
    void ShowAd(std::string_view tag, FullAdType adType);
    bool HasInterstitial(std::string_view tag);
    bool HasRewardAd();
    // The outcome arrives through VeskSdkListener::OnAdEvent, as RewardAdShowFinished with the
    // reward id or as RewardAdLoadFailed, so the reward belongs in that handler and not after this
    // call.
    void ShowRewardAd(int rewardId);
    void OnExit();
    // The outcome comes back through VeskSdkListener::OnPaymentEvent with the bill id, which lets
    // a handler tell its own purchase from another.
    void Pay(int billingId);
    // The data is one text of alternating keys and values parted by commas, as VideoLoadingPopup
    // builds it: "ad_type,videoad,ad_position,...".
    void TrackEvent(std::string_view category, std::string_view keyValueData);
    void Rate();
    // The position is in pixels here; the overload with yPercent takes a percentage and reports
    // nothing back.
    bool ShowNativeAd(std::string_view tag, int xPixel, int yPixel, std::string_view configJson);
    void CloseNativeAd(std::string_view tag);
    void ShowYummexIconAd(float x, float y, float w, float h, std::string_view configJson);
    void CloseYummexIconAd();
    bool HasYummexAd();
    bool IsLogin();
    std::string Me();
    std::string GetFriends();
    std::string GetPaymentDatas();
    // The answer is text even for a numeric setting: CONFIG_KEY_SCREEN_WIDTH has to be parsed by
    // the caller, where GetScreenWidth gives an int.
    std::string GetConfig(int configId);
    void GetApp(std::string_view packageName);
    std::string GetRemoteConfigString(std::string_view remoteKey);
    int Getrecordtime(int defaultValue);
    bool CheckSupScreenRecord();
    bool IsRecording();
    void ScreenRecordStart();
    // The end of the recording is reported by VeskSdkListener::OnRecordEvent: Success with a
    // non-empty text, Fail with an empty one. VideoLoadingPopup, opened with advert type 0, closes
    // on either.
    void ScreenRecordStop(bool autoEdit);
    // Pause and resume send nothing to the bridge, so they do not interrupt a running recording.
    void ScreenRecordPause() {}
    void ScreenRecordResume() {}
    void ShareRecentRecordVideo();
    void OpenSettingPage();
    // Answered later by the permission event of VeskSdkListener, whereas HasPhotoWritePermission
    // returns its answer directly.
    void RequestPhotoWritePermission();
    bool HasPhotoWritePermission();
    void OnEventUpdateLevel(int level);

    // The rest of the bridge's vocabulary, which the game itself does not call.
    void ShowBanner(std::string_view tag, int pos);
    // animate takes the ANIMATE_BANNER values.
    void ShowBanner(std::string_view tag, int pos, int animate);
    bool HasBanner(std::string_view tag);
    void ShowMore();
    bool HasRewardAd(std::string_view tag);
    void ShowRewardAd(std::string_view tag, int rewardId);
    void ShowNativeAd(std::string_view tag, int yPercent);
    bool ShowNativeAdWithFrame(std::string_view tag, float xPixel, float yPixel, float width, float height,
                               std::string_view configJson);
    void HideNativeAd(std::string_view tag);
    bool HasNativeAd(std::string_view tag);
    void ShowYummexBannerAd(float x, float y, float w, float h, std::string_view configJson);
    void CloseYummexBannerAd();
    void ShowYummexVideoAd(std::string_view configJson);
    void OnResume();
    void OnPause();
    void OnStart();
    void OnStop();
    void OnDestroy();
    void InitBackHomeAd(std::string_view adPos, int minPauseMillisecond);
    void enableBackHomeAd(bool enabled);
    void BackHomeAdTimeDelta(int minAdTimeDelta);
    void HasPaid(int billingId);
    std::string GetPaymentData(int billingId);
    bool IsPaymentValid();
    // Reads the flag held here without asking the bridge. It starts as false, so purchases count
    // as disabled until SetPaymentSystemValid(true) or a direct write to the public field.
    bool IsPayEnabled() const { return paymentSystemValid; }
    void SetPaymentSystemValid(bool valid) { paymentSystemValid = valid; }
    // Sends nothing, so no payment event follows from it.
    void RestorePayments() {}
    void TrackEvent(std::string_view category, std::string_view action, std::string_view label, int value);
    void TrackFinishLevel(std::string_view level);
    void TrackFinishAchievement(std::string_view achievement);
    void TrackFinishTutorial(std::string_view tutorial);
    void SetUserTag(std::string_view tag);
    void SetUserProperty(std::string_view key, std::string_view value);
    void UM_setPlayerLevel(int level);
    void UM_onEvent(std::string_view eventId);
    void UM_onEvent(std::string_view eventId, std::string_view eventLabel);
    void UM_onEventValue(std::string_view eventId, const std::map<std::string, std::string>& mapStr);
    void UM_onPageStart(std::string_view pageName);
    void UM_onPageEnd(std::string_view pageName);
    void UM_startLevel(std::string_view level);
    void UM_failLevel(std::string_view level);
    void UM_finishLevel(std::string_view level);
    void UM_pay(double money, std::string_view itemName, int number, double price);
    void UM_buy(std::string_view itemName, int count, double price);
    void UM_use(std::string_view itemName, int number, double price);
    void UM_bonus(std::string_view itemName, int number, double price, int trigger);
    int GetRemoteConfigInt(std::string_view remoteKey);
    // 64 bits wide, for values beyond the 2147483647 that a 32-bit int can hold.
    std::int64_t GetRemoteConfigLong(std::string_view remoteKey);
    double GetRemoteConfigDouble(std::string_view remoteKey);
    bool GetRemoteConfigBoolean(std::string_view remoteKey);
    std::string GetConfig(std::string_view packageName, int configId);
    void Login();
    void Logout();
    void Invite();
    void Challenge(std::string_view title, std::string_view message);
    void Like();
    void Share();
    // Sends nothing, whatever it is given; only the overload without arguments forwards.
    void Share(std::string_view /*contentURL*/, std::string_view /*tag*/, std::string_view /*quote*/) {}
    std::string GetMePictureURL();
    // This and the next three getters return fixed texts whatever the login state, without asking
    // the bridge.
    std::string GetMeFirstName() const { return "FirstName"; }
    std::string GetMeLastName() const { return "LastName"; }
    std::string GetMeId() const { return "MeId"; }
    std::string GetMeName() const { return "MeName"; }
    // Empty, as is FetchScores: nothing is sent, so a caller must not wait for an answer.
    void FetchFriends(bool /*invitable*/) {}
    void FetchScores() {}
    bool IsGoogleLogin();
    void SilentLoginGoogle();
    void LoginGoogle();
    void LogoutGoogle();
    void UpdateGoogleLeaderBoard(std::string_view leaderBoardId, std::int64_t value);
    void ShowGoogleLeaderBoards();
    void ShowGoogleLeaderBoards(std::string_view leaderBoardId);
    void UpdateGoogleAchievement(std::string_view achievementId, int step);
    void ShowGoogleAchievements();
    bool HasApp(std::string_view packageName);
    void LaunchApp(std::string_view packageName);
    std::string CacheUrl(std::string_view url);
    void CacheUrl(int tag, std::string_view url);
    std::string GetExtraData();
    std::string EncodeParams(std::string_view dataStr);
    void Alert(std::string_view title, std::string_view message);
    void Toast(std::string_view message);
    bool IsNetworkConnected();
    bool HasGDPR();
    void ResetGDPR();
    void Suport(std::string_view email, std::string_view data);
    // The compiler cannot catch swapped texts here: key, title and content share one type, as do
    // fbIds, uuids and topics.
    void PushNotification(std::string_view key, std::string_view title, std::string_view content,
                          int pushTime, bool localTimeZone, std::string_view fbIds, std::string_view uuids,
                          std::string_view topics, int iosBadge, bool useSound, std::string_view soundName,
                          std::string_view userInfo);
    void PushLocalNotification(std::string_view key, std::string_view title, std::string_view content,
                               int pushTime, int interval, bool useSound, std::string_view soundName,
                               std::string_view userInfo);
    // An empty JSON object rather than an empty text, so a caller that parses it gets a valid
    // document without members.
    std::string GetPushData() const { return "{}"; }
    // From here to AIEditorVideoShare the bodies are empty: the calls have no effect and lead to
    // no share or advert event.
    void SdkLog(std::string_view /*message*/) {}
    void LoadAd(std::string_view /*tag*/) {}
    void ShowPopupIconAd() {}
    void DyPictureShare(std::string_view /*pictureFileName*/) {}
    void DyVideoShare(std::string_view /*videoFileName*/) {}
    void AIEditorVideoShare(std::string_view /*fileName*/) {}
    // Both answer in a later frame; without `Init` they answer with a failed download.
    void DownloadFile(std::string url, FileLRUCache::ResultEvent resultEvent);
    // Path and callback are taken by value because the answer comes in a later frame, when the
    // caller's own variables may be gone.
    void LoadLocalFile(std::filesystem::path filePath, FileLRUCache::ResultEvent resultEvent);
    // Lends the cache without giving it away: lruCache_ stays the owner, so the pointer must not
    // be deleted. It is null while lruCache_ is empty.
    FileLRUCache* lruCache() { return lruCache_.get(); }

    static std::string CalculateMD5Hash(std::string_view input);
    // Milliseconds since 1970 by the local clock.
    static double GetCurrentTimeInMills();

    bool paymentSystemValid = false;
    // Holds its own copy of the text, so a tag assigned from a string_view may go away afterwards.
    std::string BACK_HOME_ADPOS = M_CUSTOM;
    bool BACK_HOME_AD_ENABLE = false;
    // A double because milliseconds since 1970 are past a million million, far beyond a 32-bit
    // int, while a double holds whole numbers exactly up to 2^53.
    double BACK_HOME_AD_TIME = 0;  // Milliseconds; when a full-screen interruption last began.
    // This limit and the next are in milliseconds like the times here, so 1000 is one second and
    // no conversion is needed against a difference of times.
    int homeAdMinPauseMillisecond = 1000;
    int homeAdMinDeltaMillisecond = 1000;
    FullAdType lastFullAdType = FullAdType::none;
    bool canShowBackHomeAd = false;  // Decided at the pause, taken at the resume.
    double pauseTime = 0;            // Milliseconds; when the app last went to the background.

private:
    // Overwrites the earlier time, so only the latest interruption is remembered.
    void Stamp() { BACK_HOME_AD_TIME = GetCurrentTimeInMills(); }
    SdkValue Call(std::string_view operation, SdkArguments arguments = {});
    bool CallBool(std::string_view operation, SdkArguments arguments = {});
    // arguments has no default because the fallback after it has none, and C++ allows defaults
    // only at the end; an operation without arguments passes {}.
    std::string CallText(std::string_view operation, SdkArguments arguments, std::string_view fallback);

    // Kept apart from bridge_ so that SetBridge alone never changes the bridge in use.
    std::shared_ptr<SdkBridge> pendingBridge_;
    // Shared ownership keeps the bridge alive while it is held here, even if the platform drops
    // its own reference.
    std::shared_ptr<SdkBridge> bridge_;
    // Sole owner of what lruCache() lends; a pointer taken from there does not outlive this
    // object.
    std::unique_ptr<FileLRUCache> lruCache_;
    // Remembers that Init has run, since the start-up must not be repeated.
    bool initialised_ = false;
};

}  // namespace game
