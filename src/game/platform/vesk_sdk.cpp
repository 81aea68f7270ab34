#include "game/platform/vesk_sdk.h"

#include "engine/host/screen.h"
#include "engine/text/digest.h"
#include "game/platform/vesk_sdk_listener.h"

namespace game {
namespace {

constexpr double kMillisecondsPerTick = 1e-4;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1 January 1970 in ticks from year 1.

template <class T>
std::optional<T> As(const SdkValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    return std::nullopt;
}

}  // namespace

void VeskSdk::Init() {
    if (bridge_ || initialised_) return;
    initialised_ = true;
    VeskSdkListener::Instance()->SetEnabled(true);
    bridge_ = std::move(pendingBridge_);
    if (bridge_ && !bridge_->OnCreate()) {
        Log::Error("VeskSdk Init Error:::\nthe native start-up failed");
        bridge_ = nullptr;
    }
}

SdkValue VeskSdk::Call(std::string_view operation, SdkArguments arguments) {
    if (!bridge_) return {};
    return bridge_->Call(operation, arguments);
}

bool VeskSdk::CallBool(std::string_view operation, SdkArguments arguments) {
    return As<bool>(Call(operation, std::move(arguments))).value_or(false);
}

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
    Call("showBanner", {pos});
    Log::Warning("showBanner");
}

void VeskSdk::CloseBanner() {
    Call("closeBanner");
}

void VeskSdk::ShowAd(std::string_view tag) {
    Stamp();
    Call("showFullAd", {std::string(tag)});
}

void VeskSdk::ShowAd(std::string_view tag, FullAdType adType) {
    Stamp();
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

void VeskSdk::OnEventUpdateLevel(int level) {
    Call("UM_setPlayerLevel", {level});
}

std::string VeskSdk::CalculateMD5Hash(std::string_view input) {
    return Md5Hex(input);
}

double VeskSdk::GetCurrentTimeInMills() {
    return static_cast<double>(DateTime::LocalNow().ticks - kUnixEpochTicks) * kMillisecondsPerTick;
}

}  // namespace game
