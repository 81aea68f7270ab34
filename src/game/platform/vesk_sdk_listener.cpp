/*
 * Turns the native side's text messages into typed events. Receive looks the message name up in a
 * table and calls the matching handler, which splits the text at '|', checks it as far as it needs
 * and raises one of the events held in a shared ListenerEvents. Advert messages mostly go through
 * two helpers, RaiseTagged for a fixed kind and RaiseByKind for a kind named in the text. Handlers
 * raise nothing when nobody is subscribed, so a message that arrives before its subscriber is
 * lost, not queued.
 */
#include "game/platform/vesk_sdk_listener.h"

#include <functional>
#include <map>

namespace game {
namespace {

using AdEvent = VeskSdk::AdEventType;
// Stands in the tag argument whenever a message carries no tag, so subscribers get a name even
// then.
constexpr const char* kDefaultTag = "Default";

// Kept outside the component so that the static accessors work without a listener in the scene,
// and subscriptions do not depend on one listener's life.
struct ListenerEvents {
    Event<VeskSdk::AdEventType, int, std::string, int> ad;
    Event<VeskSdk::DouYinShareResult> share;
    Event<VeskSdk::ScreenRecordResult, std::string> record;
    Event<VeskSdk::AIVideoEditorShareResult, std::string> aiVideo;
    Event<VeskSdk::RequestPhotoWritepermitResult> photoPermission;
    Event<VeskSdk::PaymentResult, int> payment;
};

ListenerEvents& Events() {
    return Shared<ListenerEvents>();
}

// A field that should be a number but is not; the message is dropped.
struct BadField {
    std::string field;
};

// Leaves by exception so that one bad field abandons the whole message. Call it only where
// BadField is caught, as in onReceiveReward.
int Strict(const std::string& field) {
    const std::optional<int> value = ParseInt(field);
    if (!value) throw BadField{field};
    return *value;
}

}  // namespace

Ref<VeskSdkListener> VeskSdkListener::Instance() {
    return SceneInstanceOrCreate<VeskSdkListener>("VeskSdkListener");
}

Event<VeskSdk::AdEventType, int, std::string, int>& VeskSdkListener::OnAdEvent() {
    return Events().ad;
}
Event<VeskSdk::DouYinShareResult>& VeskSdkListener::OnShareEvent() {
    return Events().share;
}
Event<VeskSdk::ScreenRecordResult, std::string>& VeskSdkListener::OnRecordEvent() {
    return Events().record;
}
Event<VeskSdk::AIVideoEditorShareResult, std::string>& VeskSdkListener::OnAIVideoEvnet() {
    return Events().aiVideo;
}
Event<VeskSdk::RequestPhotoWritepermitResult>& VeskSdkListener::OnRequestPhotoWritepermitEvnet() {
    return Events().photoPermission;
}
Event<VeskSdk::PaymentResult, int>& VeskSdkListener::OnPaymentEvent() {
    return Events().payment;
}

// The name must match exactly, including case. True means only that a handler was called: it may
// still have dropped the text as malformed or found no subscriber.
bool VeskSdkListener::Receive(std::string_view message, std::string_view data) {
    using Handler = void (VeskSdkListener::*)(std::string_view);
    // Built once, at the first call. The keys are views of string literals, which live as long as
    // the program, so they cannot dangle; a key made from a temporary string would.
    static const std::map<std::string_view, Handler> handlers = {
        {"onReceiveReward", &VeskSdkListener::onReceiveReward},
        {"onFullAdClosed", &VeskSdkListener::onFullAdClosed},
        {"onFullAdClicked", &VeskSdkListener::onFullAdClicked},
        {"onVideoAdClosed", &VeskSdkListener::onVideoAdClosed},
        {"onBannerAdClicked", &VeskSdkListener::onBannerAdClicked},
        {"onCrossAdClicked", &VeskSdkListener::onCrossAdClicked},
        {"onAdShow", &VeskSdkListener::onAdShow},
        {"onAdClicked", &VeskSdkListener::onAdClicked},
        {"onRecordingStoped", &VeskSdkListener::onRecordingStoped},
        {"onEditVideoComplete", &VeskSdkListener::onEditVideoComplete},
        {"onRecordVideoEditComplete", &VeskSdkListener::onRecordVideoEditComplete},
        {"onSharePhotosSuccess", &VeskSdkListener::onSharePhotosSuccess},
        {"onShareVideosSuccess", &VeskSdkListener::onShareVideosSuccess},
        {"onSharePhotosFailure", &VeskSdkListener::onSharePhotosFailure},
        {"onShareVideosFailure", &VeskSdkListener::onShareVideosFailure},
        {"onPaymentResult", &VeskSdkListener::onPaymentResult},
        {"requestPhotoWritePermissionResult", &VeskSdkListener::requestPhotoWritePermissionResult},
    };
    const auto handler = handlers.find(message);
    if (handler == handlers.end()) return false;
    (this->*handler->second)(data);
    return true;
}

// Reads "code|rewardId|tag|number", the last two optional. "0|5" raises RewardAdShowFinished with
// reward 5 and tag "Default"; "1|5|shop" raises RewardAdLoadFailed with reward 5 and tag "shop".
void VeskSdkListener::onReceiveReward(std::string_view data) {
    if (!OnAdEvent().HasSubscribers()) return;
    const std::vector<std::string> fields = data.empty() ? std::vector<std::string>{} : Split(data, '|');
    // A text without a reward id still raises a failure, with -1 as the id, so a waiting screen
    // gets an answer. A field that is present but no integer is different: it is logged and no
    // event follows.
    if (fields.size() < 2) {
        OnAdEvent()(AdEvent::RewardAdLoadFailed, -1, kDefaultTag, VeskSdk::ADTYPE_VIDEO);
        return;
    }
    try {
        const int code = Strict(fields[0]);
        const int rewardId = Strict(fields[1]);
        const std::string tag = fields.size() >= 3 ? fields[2] : kDefaultTag;
        // Only checked: a fourth field that is no integer drops the message, but its value is not
        // used and the kind raised stays ADTYPE_VIDEO.
        if (fields.size() >= 4) Strict(fields[3]);
        OnAdEvent()(code == 0 ? AdEvent::RewardAdShowFinished : AdEvent::RewardAdLoadFailed, rewardId, tag,
                    VeskSdk::ADTYPE_VIDEO);
    } catch (const BadField& bad) {
        Log::Error("onReceiveReward: \"{}\" is no integer in \"{}\"", bad.field, data);
    }
}

// For messages whose kind is known from their name. The tag is the text up to the first '|', so
// "shop|3" gives "shop"; -1 says that no reward is involved.
void VeskSdkListener::RaiseTagged(std::string_view data, AdEvent type, int adKind) {
    if (!OnAdEvent().HasSubscribers()) return;
    const std::string tag = data.empty() ? kDefaultTag : Split(data, '|')[0];
    OnAdEvent()(type, -1, tag, adKind);
}

void VeskSdkListener::onFullAdClosed(std::string_view data) {
    RaiseTagged(data, AdEvent::FullAdClosed, VeskSdk::ADTYPE_INTERTITIAL);
}
void VeskSdkListener::onFullAdClicked(std::string_view data) {
    RaiseTagged(data, AdEvent::FullAdClicked, VeskSdk::ADTYPE_INTERTITIAL);
}
void VeskSdkListener::onVideoAdClosed(std::string_view data) {
    RaiseTagged(data, AdEvent::RewardAdClosed, VeskSdk::ADTYPE_VIDEO);
}
void VeskSdkListener::onBannerAdClicked(std::string_view data) {
    RaiseTagged(data, AdEvent::BannerAdClicked, VeskSdk::ADTYPE_BANNER);
}
void VeskSdkListener::onCrossAdClicked(std::string_view data) {
    RaiseTagged(data, AdEvent::CrossAdClicked, VeskSdk::ADTYPE_OTHER);
}

// Reads "kind|tag" and picks the event from the caller's table, whose size of exactly five the
// compiler checks through the array reference. "3|top" takes byKind[2] and passes tag "top" and
// kind 3. With fewer than two fields the text is ignored and the message counts as an interstitial
// with the default tag.
void VeskSdkListener::RaiseByKind(std::string_view data, const AdEvent (&byKind)[5]) {
    if (!OnAdEvent().HasSubscribers()) return;
    int kind = VeskSdk::ADTYPE_INTERTITIAL;
    std::string tag = kDefaultTag;
    if (const std::vector<std::string> fields = Split(data, '|'); fields.size() >= 2) {
        // Text that is no number becomes 0, which lies outside 1 to 5, instead of dropping the
        // message as onReceiveReward does.
        kind = ParseInt(fields[0]).value_or(0);
        tag = fields[1];
    }
    // The range check keeps kind - 1 inside the table. The kind itself is passed on to subscribers
    // as it was received.
    const AdEvent type = kind >= 1 && kind <= 5 ? byKind[kind - 1] : AdEvent::FullAdClicked;
    OnAdEvent()(type, -1, tag, kind);
}

void VeskSdkListener::onAdShow(std::string_view data) {
    // Ordered by the ADTYPE constants, interstitial 1 to native 5. Banner, icon and native share
    // AdShown, so a subscriber tells them apart by the last argument.
    static constexpr AdEvent kByKind[5] = {AdEvent::FullAdShown, AdEvent::RewardAdShown, AdEvent::AdShown,
                                           AdEvent::AdShown, AdEvent::AdShown};
    RaiseByKind(data, kByKind);
}

void VeskSdkListener::onAdClicked(std::string_view data) {
    // Same order as in onAdShow, but each kind has its own event; renumbering the ADTYPE constants
    // means reordering both tables.
    static constexpr AdEvent kByKind[5] = {AdEvent::FullAdClicked, AdEvent::RewardAdClicked,
                                           AdEvent::BannerAdClicked, AdEvent::IconAdClicked,
                                           AdEvent::NativeAdClicked};
    RaiseByKind(data, kByKind);
}

// An empty text is the only sign of failure; any other text counts as success and is handed on
// unchanged.
void VeskSdkListener::onRecordingStoped(std::string_view data) {
    if (!OnRecordEvent().HasSubscribers()) return;
    OnRecordEvent()(data.empty() ? VeskSdk::ScreenRecordResult::Fail : VeskSdk::ScreenRecordResult::Success,
                    std::string(data));
}

void VeskSdkListener::onEditVideoComplete(std::string_view data) {
    if (OnAIVideoEvnet().HasSubscribers())
        OnAIVideoEvnet()(VeskSdk::AIVideoEditorShareResult::Success, std::string(data));
}

void VeskSdkListener::onRecordVideoEditComplete(std::string_view data) {
    if (OnAIVideoEvnet().HasSubscribers())
        OnAIVideoEvnet()(VeskSdk::AIVideoEditorShareResult::RecordVideoEditSuccess, std::string(data));
}

// Photos and videos raise the same event and the text is ignored, so a subscriber cannot tell
// which of the two was shared.
void VeskSdkListener::onSharePhotosSuccess(std::string_view) {
    if (OnShareEvent().HasSubscribers()) OnShareEvent()(VeskSdk::DouYinShareResult::Success);
}
void VeskSdkListener::onShareVideosSuccess(std::string_view) {
    if (OnShareEvent().HasSubscribers()) OnShareEvent()(VeskSdk::DouYinShareResult::Success);
}
void VeskSdkListener::onSharePhotosFailure(std::string_view) {
    if (OnShareEvent().HasSubscribers()) OnShareEvent()(VeskSdk::DouYinShareResult::Fail);
}
void VeskSdkListener::onShareVideosFailure(std::string_view) {
    if (OnShareEvent().HasSubscribers()) OnShareEvent()(VeskSdk::DouYinShareResult::Fail);
}

void VeskSdkListener::requestPhotoWritePermissionResult(std::string_view data) {
    // Logged ahead of the subscriber check, so the answer is on record even when nobody listens.
    Log::Error("requestPhotoWritepermitResult===={}", data);
    if (!OnRequestPhotoWritepermitEvnet().HasSubscribers()) return;
    // Only the exact texts "0" and "1" raise an event; anything else ends with the log line.
    if (data == "0") OnRequestPhotoWritepermitEvnet()(VeskSdk::RequestPhotoWritepermitResult::Fail);
    if (data == "1") OnRequestPhotoWritepermitEvnet()(VeskSdk::RequestPhotoWritepermitResult::Success);
}

// Accepts exactly two integers: "1|204" reports bill 204 as paid, while "1" or "1|204|x" is logged
// and dropped.
void VeskSdkListener::onPaymentResult(std::string_view data) {
    if (!OnPaymentEvent().HasSubscribers()) return;
    const std::vector<std::string> fields = Split(data, '|');
    const std::optional<int> result = fields.size() == 2 ? ParseInt(fields[0]) : std::nullopt;
    const std::optional<int> billId = fields.size() == 2 ? ParseInt(fields[1]) : std::nullopt;
    // The empty cases come first because the comparisons dereference result. The bounds keep a
    // number outside the enum's span from being cast into it.
    if (!result || !billId || *result < static_cast<int>(VeskSdk::PaymentResult::Success) ||
        *result > static_cast<int>(VeskSdk::PaymentResult::PaymentSystemValid)) {
        Log::Error("onPaymentResult: \"{}\" is no result and bill id", data);
        return;
    }
    OnPaymentEvent()(static_cast<VeskSdk::PaymentResult>(*result), *billId);
}

}  // namespace game
