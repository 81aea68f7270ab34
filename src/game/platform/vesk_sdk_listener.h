// Receives the native SDK's late answers (an ad shown or finished, a recording stopped, a share done,
// a permission answered), each a message naming an operation and carrying one text, and raises them
// as events. Screens subscribe while they are active.
#pragma once

#include <string>
#include <string_view>

#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"

namespace game {

class VeskSdkListener : public Component {
public:
    // Found in the scene, or made on a node called "VeskSdkListener" that lives as long as the app;
    // the native side addresses its messages to that name.
    static Ref<VeskSdkListener> Instance();

    // (kind, reward id or -1, placement tag, the bridge's ad kind)
    static Event<VeskSdk::AdEventType, int, std::string, int>& OnAdEvent();
    static Event<VeskSdk::DouYinShareResult>& OnShareEvent();
    static Event<VeskSdk::ScreenRecordResult, std::string>& OnRecordEvent();
    static Event<VeskSdk::AIVideoEditorShareResult, std::string>& OnAIVideoEvnet();
    static Event<VeskSdk::RequestPhotoWritepermitResult>& OnRequestPhotoWritepermitEvnet();
    // (result, bill id): the outcome of a real-money purchase.
    static Event<VeskSdk::PaymentResult, int>& OnPaymentEvent();

    // Calls the message operation of that name; false for a name the receiver does not know.
    bool Receive(std::string_view message, std::string_view data);

    void onReceiveReward(std::string_view data);
    void onFullAdClosed(std::string_view data);
    void onFullAdClicked(std::string_view data);
    void onVideoAdClosed(std::string_view data);
    void onBannerAdClicked(std::string_view data);
    void onCrossAdClicked(std::string_view data);
    void onAdShow(std::string_view data);
    void onAdClicked(std::string_view data);
    void onRecordingStoped(std::string_view data);
    void onEditVideoComplete(std::string_view data);
    void onRecordVideoEditComplete(std::string_view data);
    void onSharePhotosSuccess(std::string_view data);
    void onShareVideosSuccess(std::string_view data);
    void onSharePhotosFailure(std::string_view data);
    void onShareVideosFailure(std::string_view data);
    void requestPhotoWritePermissionResult(std::string_view data);
    // "result|billId", the result being 1 paid, 2 failed or 3 cancelled.
    void onPaymentResult(std::string_view data);

private:
    void RaiseTagged(std::string_view data, VeskSdk::AdEventType type, int adKind);
    void RaiseByKind(std::string_view data, const VeskSdk::AdEventType (&byKind)[5]);
};

}  // namespace game
