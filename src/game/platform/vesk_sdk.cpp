/*
 * Turns typed method calls into named operations on the native SdkBridge and turns the boxed
 * answers back into plain values. Init must come first: it takes over the pending bridge and opens
 * the file cache. Without a bridge, commands do nothing and queries answer false, zero or a
 * fallback text, so callers need no check of their own. The class also keeps the timing state that
 * OnPause and OnResume share to decide on an advert when the player returns. Downloads go through
 * the file cache and do not touch the bridge.
 */
#include "game/platform/vesk_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/host/host.h"
#include "engine/host/screen.h"
#include "engine/text/digest.h"
#include "game/platform/vesk_sdk_listener.h"

namespace game {
namespace {

// A tick is 100 nanoseconds, so 10,000 ticks make one millisecond.
constexpr double kMillisecondsPerTick = 1e-4;
constexpr int kCacheCapacity = 20;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1 January 1970 in ticks from year 1.

// The held type must match exactly, as std::get_if does not convert: an int32 answer read as int64
// or double counts as no answer. An operation that answers nothing holds std::monostate and also
// gives nullopt.
template <class T>
std::optional<T> As(const SdkValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    return std::nullopt;
}

}  // namespace

void VeskSdk::Init() {
    // The second flag matters after a failed start-up: bridge_ is null again then, yet a further
    // Init must not repeat the work.
    if (bridge_ || initialised_) return;
    initialised_ = true;
    VeskSdkListener::Instance()->SetEnabled(true);
    // Ownership moves here, so the pending bridge has to be set before the first Init; a later
    // call returns early and would not pick it up. With none pending, bridge_ stays null and no
    // error is logged.
    bridge_ = std::move(pendingBridge_);
    if (bridge_ && !bridge_->OnCreate()) {
        Log::Error("VeskSdk Init Error:::\nthe native start-up failed");
        // Dropping the bridge sends later calls down the same path as having none, so nothing
        // reaches a platform that did not start.
        bridge_ = nullptr;
    }
    // Without a data directory there is no cache, and DownloadFile and LoadLocalFile answer with
    // an empty result instead.
    if (!TheHost().dataDirectory.empty())
        lruCache_ = std::make_unique<FileLRUCache>(TheHost().dataDirectory, kCacheCapacity);
}

SdkValue VeskSdk::Call(std::string_view operation, SdkArguments arguments) {
    if (!bridge_) return {};
    return bridge_->Call(operation, arguments);
}

// False can mean a real no, a missing bridge, an unknown operation or an answer that is not a
// bool; callers cannot tell these apart.
bool VeskSdk::CallBool(std::string_view operation, SdkArguments arguments) {
    return As<bool>(Call(operation, std::move(arguments))).value_or(false);
}

// The fallback stands in for a missing or non-text answer. An empty string from the bridge is a
// valid answer and is returned as it is.
std::string VeskSdk::CallText(std::string_view operation, SdkArguments arguments, std::string_view fallback) {
    if (!bridge_) return std::string(fallback);
    return As<std::string>(Call(operation, std::move(arguments))).value_or(std::string(fallback));
}

int VeskSdk::GetScreenWidth() const {
    return Screen::Width();
}

int VeskSdk::GetScreenHeight() const {
    return Screen::Height();
}

void VeskSdk::ShowBanner(int pos) {
    // The bridge receives no parameter names, so it has to tell overloads of one operation apart
    // by their arguments: showBanner comes with a position, a tag and position, or a tag, position
    // and animate value.
    Call("showBanner", {pos});
    Log::Warning("showBanner");
}

void VeskSdk::CloseBanner() {
    Call("closeBanner");
}

void VeskSdk::ShowAd(std::string_view tag) {
    Stamp();
    // SdkValue has no string_view alternative, so text is copied into a std::string before it is
    // boxed.
    Call("showFullAd", {std::string(tag)});
}

void VeskSdk::ShowAd(std::string_view tag, FullAdType adType) {
    Stamp();
    // Sets how old the last recorded interruption must be before OnPause allows a back-home
    // advert: 2 seconds after a back advert, 60 seconds after another type. The overload without a
    // type leaves the current gap alone.
    homeAdMinDeltaMillisecond = adType == FullAdType::back ? 2000 : 60000;
    lastFullAdType = adType;
    Call("showFullAd", {std::string(tag)});
}

bool VeskSdk::HasInterstitial(std::string_view tag) {
    return CallBool("hasFull", {std::string(tag)});
}

bool VeskSdk::HasRewardAd() {
    return CallBool("hasRewardAd");
}

void VeskSdk::ShowRewardAd(int rewardId) {
    Stamp();
    Call("showRewardAd", {rewardId});
}

void VeskSdk::OnExit() {
    Stamp();
    Call("onQuit");
}

void VeskSdk::Pay(int billingId) {
    Stamp();
    Call("pay", {billingId});
}

// The data is one string; the shop panel, for instance, passes alternating keys and values
// separated by commas.
void VeskSdk::TrackEvent(std::string_view category, std::string_view keyValueData) {
    Call("trackEvent", {std::string(category), std::string(keyValueData)});
}

void VeskSdk::Rate() {
    Stamp();
    Call("rate");
}

bool VeskSdk::ShowNativeAd(std::string_view tag, int xPixel, int yPixel, std::string_view configJson) {
    return CallBool("showNativeBanner", {std::string(tag), xPixel, yPixel, std::string(configJson)});
}

void VeskSdk::CloseNativeAd(std::string_view tag) {
    Call("closeNativeBanner", {std::string(tag)});
}

void VeskSdk::ShowYummexIconAd(float x, float y, float w, float h, std::string_view configJson) {
    Call("showYummexIconAd", {x, y, w, h, std::string(configJson)});
}

void VeskSdk::CloseYummexIconAd() {
    Call("closeYummexIconAd");
}

bool VeskSdk::HasYummexAd() {
    return CallBool("hasYummexAd");
}

bool VeskSdk::IsLogin() {
    return CallBool("isLogin");
}

std::string VeskSdk::Me() {
    return CallText("me", {}, "");
}

std::string VeskSdk::GetFriends() {
    return CallText("friends", {}, "");
}

std::string VeskSdk::GetPaymentDatas() {
    // The fallback is an empty JSON object, so a caller that parses the text still gets valid
    // JSON.
    return CallText("getPaymentDatas", {}, "{}");
}

std::string VeskSdk::GetConfig(int configId) {
    return CallText("getConfig", {configId}, "0");
}

void VeskSdk::GetApp(std::string_view packageName) {
    Call("getApp", {std::string(packageName)});
}

std::string VeskSdk::GetRemoteConfigString(std::string_view remoteKey) {
    return CallText("getRemoteConfigString", {std::string(remoteKey)}, "");
}

// Zero, a negative number and a missing remote value all give the default: with a default of 30, a
// remote 0 returns 30 and a remote 45 returns 45.
int VeskSdk::Getrecordtime(int defaultValue) {
    const int remote = As<std::int32_t>(Call("getRemoteConfigInt", {std::string("recordtime")})).value_or(0);
    return remote > 0 ? remote : defaultValue;
}

bool VeskSdk::CheckSupScreenRecord() {
    return CallBool("isRecordingSupported");
}

bool VeskSdk::IsRecording() {
    return CallBool("isRecording");
}

void VeskSdk::ScreenRecordStart() {
    Call("startRecording");
}

// autoEdit is not forwarded, so true and false have the same effect.
void VeskSdk::ScreenRecordStop(bool /*autoEdit*/) {
    Call("stopRecording");
}

void VeskSdk::ShareRecentRecordVideo() {
    Call("shareRecentRecordVideo");
}

void VeskSdk::OpenSettingPage() {
    Call("openSettingPage");
}

void VeskSdk::RequestPhotoWritePermission() {
    Call("requestPhotoWritePermission");
}

bool VeskSdk::HasPhotoWritePermission() {
    return CallBool("hasPhotoWritePermission");
}

// Sends the same operation as UM_setPlayerLevel; calling both reports the level twice.
void VeskSdk::OnEventUpdateLevel(int level) {
    Call("UM_setPlayerLevel", {level});
}

// The rest of the vocabulary.

void VeskSdk::ShowBanner(std::string_view tag, int pos) {
    Call("showBanner", {std::string(tag), pos});
    Log::Warning("showBanner");
}

void VeskSdk::ShowBanner(std::string_view tag, int pos, int animate) {
    Call("showBanner", {std::string(tag), pos, animate});
    Log::Warning("showBanner");
}

bool VeskSdk::HasBanner(std::string_view tag) {
    return CallBool("hasBanner", {std::string(tag)});
}

void VeskSdk::ShowMore() {
    Stamp();
    Call("moreGame");
}

bool VeskSdk::HasRewardAd(std::string_view tag) {
    return CallBool("hasRewardAd", {std::string(tag)});
}

void VeskSdk::ShowRewardAd(std::string_view tag, int rewardId) {
    Stamp();
    Call("showRewardAd", {std::string(tag), rewardId});
}

void VeskSdk::ShowNativeAd(std::string_view tag, int yPercent) {
    Call("showNative", {std::string(tag), yPercent});
}

// Shares the operation name with ShowNativeAd(tag, xPixel, yPixel, configJson), but sends six
// arguments instead of four, with the coordinates boxed as float rather than int32.
bool VeskSdk::ShowNativeAdWithFrame(std::string_view tag, float xPixel, float yPixel, float width,
                                    float height, std::string_view configJson) {
    return CallBool("showNativeBanner",
                    {std::string(tag), xPixel, yPixel, width, height, std::string(configJson)});
}

void VeskSdk::HideNativeAd(std::string_view tag) {
    Call("hideNative", {std::string(tag)});
}

bool VeskSdk::HasNativeAd(std::string_view tag) {
    return CallBool("hasNative", {std::string(tag)});
}

void VeskSdk::ShowYummexBannerAd(float x, float y, float w, float h, std::string_view configJson) {
    Call("showYummexBannerAd", {x, y, w, h, std::string(configJson)});
}

void VeskSdk::CloseYummexBannerAd() {
    Call("closeYummexBannerAd");
}

void VeskSdk::ShowYummexVideoAd(std::string_view configJson) {
    Call("showYummexVideoAd", {std::string(configJson)});
}

// The back-home interstitial: an advert on coming back from the background, when the app was away
// long enough and no other interruption came just before.
void VeskSdk::OnPause() {
    Call("onPause");
    if (!BACK_HOME_AD_ENABLE) return;
    const double now = GetCurrentTimeInMills();
    // Decided on pause, while the last interruption can still be compared with the moment of
    // leaving. With a gap of 60000, one 45 seconds ago refuses the advert and one 61 seconds ago
    // allows it. A time of 0 passes, since the clock counts from 1970.
    canShowBackHomeAd = now - BACK_HOME_AD_TIME > homeAdMinDeltaMillisecond;
    // Zeroing marks the start of the absence, so a positive value in OnResume must have been
    // written after this pause. When the advert is refused the old time stays, and the next pause
    // measures from it again.
    if (canShowBackHomeAd) BACK_HOME_AD_TIME = 0;
    pauseTime = now;
}

void VeskSdk::OnResume() {
    Call("onResume");
    if (!BACK_HOME_AD_ENABLE || !canShowBackHomeAd) return;
    if (BACK_HOME_AD_TIME > 0) return;  // Something interrupted since the pause.
    // Cleared before the length check, so one pause gives at most one advert and a second resume
    // without a new pause shows none.
    canShowBackHomeAd = false;
    // The absence must be strictly longer than the minimum: with 5000, four seconds away shows
    // nothing and six seconds shows the advert. Showing it as a back advert also shortens the next
    // gap to 2 seconds.
    if (GetCurrentTimeInMills() - pauseTime > homeAdMinPauseMillisecond)
        ShowAd(BACK_HOME_ADPOS, FullAdType::back);
}

void VeskSdk::OnStart() {
    Call("onStart");
}

void VeskSdk::OnStop() {
    Call("onStop");
}

void VeskSdk::OnDestroy() {
    Call("onDestroy");
}

// Stores the position and the minimum absence only; the advert also needs enableBackHomeAd(true).
void VeskSdk::InitBackHomeAd(std::string_view adPos, int minPauseMillisecond) {
    BACK_HOME_ADPOS = std::string(adPos);
    homeAdMinPauseMillisecond = minPauseMillisecond;
}

// Both OnPause and OnResume read this flag, so switching it off while the app is away still stops
// the advert.
void VeskSdk::enableBackHomeAd(bool enabled) {
    BACK_HOME_AD_ENABLE = enabled;
}

// The value holds until the next ShowAd with an ad type, which replaces it with 2000 or 60000.
void VeskSdk::BackHomeAdTimeDelta(int minAdTimeDelta) {
    homeAdMinDeltaMillisecond = minAdTimeDelta;
}

// Returns nothing: it sends the query and drops the bridge's direct answer.
void VeskSdk::HasPaid(int billingId) {
    Call("query", {billingId});
}

std::string VeskSdk::GetPaymentData(int billingId) {
    return CallText("getPaymentData", {billingId}, "{}");
}

bool VeskSdk::IsPaymentValid() {
    return CallBool("isPaymentValid");
}

void VeskSdk::TrackEvent(std::string_view category, std::string_view action, std::string_view label,
                         int value) {
    Call("trackEvent", {std::string(category), std::string(action), std::string(label), value});
}

void VeskSdk::TrackFinishLevel(std::string_view level) {
    Call("logFinishLevel", {std::string(level)});
}

void VeskSdk::TrackFinishAchievement(std::string_view achievement) {
    Call("logFinishAchievement", {std::string(achievement)});
}

void VeskSdk::TrackFinishTutorial(std::string_view tutorial) {
    Call("logFinishTutorial", {std::string(tutorial)});
}

void VeskSdk::SetUserTag(std::string_view tag) {
    Call("setUserTag", {std::string(tag)});
}

void VeskSdk::SetUserProperty(std::string_view key, std::string_view value) {
    Call("setUserProperty", {std::string(key), std::string(value)});
}

void VeskSdk::UM_setPlayerLevel(int level) {
    Call("UM_setPlayerLevel", {level});
}

void VeskSdk::UM_onEvent(std::string_view eventId) {
    Call("UM_onEvent", {std::string(eventId)});
}

void VeskSdk::UM_onEvent(std::string_view eventId, std::string_view eventLabel) {
    Call("UM_onEvent", {std::string(eventId), std::string(eventLabel)});
}

// The bridge has no map type: the entries follow the event id, each as its key and then its value.
void VeskSdk::UM_onEventValue(std::string_view eventId, const std::map<std::string, std::string>& mapStr) {
    // The id comes first, then the pairs in key order, since std::map is sorted. Event "e" with
    // b=2 and a=1 sends e, a, 1, b, 2; an empty map sends the id alone.
    SdkArguments arguments{std::string(eventId)};
    for (const auto& [key, value] : mapStr) {
        arguments.emplace_back(key);
        arguments.emplace_back(value);
    }
    // A standard exception from the bridge is logged and swallowed here; the other wrappers let it
    // pass to their caller.
    try {
        Call("UM_onEventValue", std::move(arguments));
    } catch (const std::exception& error) {
        Log::Error("UM_onEventValue Exception msg:\n{}", error.what());
    }
}

void VeskSdk::UM_onPageStart(std::string_view pageName) {
    Call("UM_onPageStart", {std::string(pageName)});
}

void VeskSdk::UM_onPageEnd(std::string_view pageName) {
    Call("UM_onPageEnd", {std::string(pageName)});
}

void VeskSdk::UM_startLevel(std::string_view level) {
    Call("UM_startLevel", {std::string(level)});
}

void VeskSdk::UM_failLevel(std::string_view level) {
    Call("UM_failLevel", {std::string(level)});
}

void VeskSdk::UM_finishLevel(std::string_view level) {
    Call("UM_finishLevel", {std::string(level)});
}

void VeskSdk::UM_pay(double money, std::string_view itemName, int number, double price) {
    Call("UM_pay", {money, std::string(itemName), number, price});
}

void VeskSdk::UM_buy(std::string_view itemName, int count, double price) {
    Call("UM_buy", {std::string(itemName), count, price});
}

void VeskSdk::UM_use(std::string_view itemName, int number, double price) {
    Call("UM_use", {std::string(itemName), number, price});
}

void VeskSdk::UM_bonus(std::string_view itemName, int number, double price, int trigger) {
    Call("UM_bonus", {std::string(itemName), number, price, trigger});
}

// A stored 0 and a missing key look the same to the caller.
int VeskSdk::GetRemoteConfigInt(std::string_view remoteKey) {
    return As<std::int32_t>(Call("getRemoteConfigInt", {std::string(remoteKey)})).value_or(0);
}

// The bridge must box an int64; an int32 answer gives 0.
std::int64_t VeskSdk::GetRemoteConfigLong(std::string_view remoteKey) {
    return As<std::int64_t>(Call("getRemoteConfigLong", {std::string(remoteKey)})).value_or(0);
}

double VeskSdk::GetRemoteConfigDouble(std::string_view remoteKey) {
    return As<double>(Call("getRemoteConfigDouble", {std::string(remoteKey)})).value_or(0);
}

bool VeskSdk::GetRemoteConfigBoolean(std::string_view remoteKey) {
    return CallBool("getRemoteConfigBoolean", {std::string(remoteKey)});
}

// Without an answer this gives an empty string, while the overload that takes just the id gives
// "0".
std::string VeskSdk::GetConfig(std::string_view packageName, int configId) {
    return CallText("getConfig", {std::string(packageName), configId}, "");
}

void VeskSdk::Login() {
    Call("login");
}

void VeskSdk::Logout() {
    Call("logout");
}

void VeskSdk::Invite() {
    Call("invite");
}

void VeskSdk::Challenge(std::string_view title, std::string_view message) {
    Call("challenge", {std::string(title), std::string(message)});
}

void VeskSdk::Like() {
    Call("like");
}

void VeskSdk::Share() {
    Stamp();
    Call("share");
}

std::string VeskSdk::GetMePictureURL() {
    const std::string me = Me();
    // Covers the empty text that Me() gives without a bridge, and skips parsing for other very
    // short answers.
    if (me.size() < 6) return "";
    // The false argument turns off exceptions: bad JSON gives a discarded value, which fails the
    // is_object test below.
    const nlohmann::json parsed = nlohmann::json::parse(me, nullptr, false);
    // The key has to be checked first, because operator[] on a const json object must not be used
    // with a missing key.
    if (!parsed.is_object() || !parsed.contains("picture")) return "";
    const nlohmann::json& picture = parsed["picture"];
    // A string is returned without its quotes, which dump() would add. Another kind of value comes
    // back as JSON text: a picture of {"w":1} returns {"w":1}.
    return picture.is_string() ? picture.get<std::string>() : picture.dump();
}

bool VeskSdk::IsGoogleLogin() {
    return CallBool("isGoogleLogin");
}

void VeskSdk::SilentLoginGoogle() {
    Call("silentLoginGoogle");
}

void VeskSdk::LoginGoogle() {
    Call("loginGoogle");
}

void VeskSdk::LogoutGoogle() {
    Call("logoutGoogle");
}

// The score is boxed as int64 even when it is small, so the bridge has to read that type.
void VeskSdk::UpdateGoogleLeaderBoard(std::string_view leaderBoardId, std::int64_t value) {
    Call("updateGoogleLeaderBoard", {std::string(leaderBoardId), value});
}

void VeskSdk::ShowGoogleLeaderBoards() {
    Call("showGoogleLeaderBoards");
}

void VeskSdk::ShowGoogleLeaderBoards(std::string_view leaderBoardId) {
    Call("showGoogleLeaderBoards", {std::string(leaderBoardId)});
}

void VeskSdk::UpdateGoogleAchievement(std::string_view achievementId, int step) {
    Call("updateGoogleAchievement", {std::string(achievementId), step});
}

void VeskSdk::ShowGoogleAchievements() {
    Stamp();
    Call("showGoogleAchievements");
}

bool VeskSdk::HasApp(std::string_view packageName) {
    return CallBool("hasApp", {std::string(packageName)});
}

void VeskSdk::LaunchApp(std::string_view packageName) {
    Call("launchApp", {std::string(packageName)});
}

std::string VeskSdk::CacheUrl(std::string_view url) {
    return CallText("cacheUrl", {std::string(url)}, "");
}

// The tagged form returns nothing, unlike the overload above, which returns the bridge's text.
void VeskSdk::CacheUrl(int tag, std::string_view url) {
    Call("cacheUrl", {tag, std::string(url)});
}

std::string VeskSdk::GetExtraData() {
    return CallText("getExtraData", {}, "");
}

std::string VeskSdk::EncodeParams(std::string_view dataStr) {
    return CallText("encodeParams", {std::string(dataStr)}, "");
}

void VeskSdk::Alert(std::string_view title, std::string_view message) {
    Stamp();
    Call("alert", {std::string(title), std::string(message)});
}

void VeskSdk::Toast(std::string_view message) {
    Call("toast", {std::string(message)});
}

bool VeskSdk::IsNetworkConnected() {
    return CallBool("isNetworkConnected");
}

bool VeskSdk::HasGDPR() {
    return CallBool("hasGDPR");
}

void VeskSdk::ResetGDPR() {
    Call("resetGDPR");
}

void VeskSdk::Suport(std::string_view email, std::string_view data) {
    // The operation is spelled "support", unlike the method; the bridge matches on this string.
    Call("support", {std::string(email), std::string(data)});
}

void VeskSdk::PushNotification(std::string_view key, std::string_view title, std::string_view content,
                               int pushTime, bool localTimeZone, std::string_view fbIds,
                               std::string_view uuids, std::string_view topics, int iosBadge, bool useSound,
                               std::string_view soundName, std::string_view userInfo) {
    // Twelve values go by position alone, so their order is part of the agreement with the bridge.
    // The local form below sends eight, with interval after pushTime.
    Call("pushMessage", {std::string(key), std::string(title), std::string(content), pushTime, localTimeZone,
                         std::string(fbIds), std::string(uuids), std::string(topics), iosBadge, useSound,
                         std::string(soundName), std::string(userInfo)});
}

void VeskSdk::PushLocalNotification(std::string_view key, std::string_view title, std::string_view content,
                                    int pushTime, int interval, bool useSound, std::string_view soundName,
                                    std::string_view userInfo) {
    Call("pushLocalMessage", {std::string(key), std::string(title), std::string(content), pushTime, interval,
                              useSound, std::string(soundName), std::string(userInfo)});
}

void VeskSdk::DownloadFile(std::string url, FileLRUCache::ResultEvent resultEvent) {
    if (lruCache_) {
        lruCache_->DownloadFile(std::move(url), std::move(resultEvent));
        // This return is needed: url and resultEvent have been moved from and must not be used
        // again below.
        return;
    }
    // Without a cache the callback still gets an answer, with the url and an empty result, so a
    // waiting caller is not left hanging.
    FileLRUCache::AnswerLater(std::move(url), {}, std::move(resultEvent));
}

void VeskSdk::LoadLocalFile(std::filesystem::path filePath, FileLRUCache::ResultEvent resultEvent) {
    if (lruCache_) {
        lruCache_->LoadLocalFile(std::move(filePath), std::move(resultEvent));
        return;
    }
    FileLRUCache::AnswerLater(filePath.string(), {}, std::move(resultEvent));
}

// Computed in the game itself, so it works without a bridge.
std::string VeskSdk::CalculateMD5Hash(std::string_view input) {
    return Md5Hex(input);
}

double VeskSdk::GetCurrentTimeInMills() {
    // The integer subtraction comes before the conversion to double, which keeps the rounding
    // small. The count follows the local clock, so it suits differences between two calls, such as
    // the length of a pause, rather than UTC timestamps.
    return static_cast<double>(DateTime::LocalNow().ticks - kUnixEpochTicks) * kMillisecondsPerTick;
}

}  // namespace game
