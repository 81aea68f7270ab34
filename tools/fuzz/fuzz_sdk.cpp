// The messages the platform SDK sends the game: the first byte picks the operation and the rest is
// its text. Every event has a listener, so that each message is read all the way.
#include <vector>

#include "fuzz_app.h"
#include "game/platform/vesk_sdk_listener.h"

namespace {

using game::VeskSdkListener;

const std::vector<std::string_view> kMessages = {
    "onReceiveReward",
    "onFullAdClosed",
    "onFullAdClicked",
    "onVideoAdClosed",
    "onBannerAdClicked",
    "onCrossAdClicked",
    "onAdShow",
    "onAdClicked",
    "onRecordingStoped",
    "onEditVideoComplete",
    "onRecordVideoEditComplete",
    "onSharePhotosSuccess",
    "onShareVideosSuccess",
    "onSharePhotosFailure",
    "onShareVideosFailure",
    "onPaymentResult",
    "requestPhotoWritePermissionResult",
    "noSuchMessage",
};

struct Listener : engine::Tracked {};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::TheApp();
    static Listener listener;
    VeskSdkListener::OnAdEvent().Subscribe(&listener, [](auto, int, std::string, int) {});
    VeskSdkListener::OnShareEvent().Subscribe(&listener, [](auto) {});
    VeskSdkListener::OnRecordEvent().Subscribe(&listener, [](auto, std::string) {});
    VeskSdkListener::OnAIVideoEvnet().Subscribe(&listener, [](auto, std::string) {});
    VeskSdkListener::OnRequestPhotoWritepermitEvnet().Subscribe(&listener, [](auto) {});
    VeskSdkListener::OnPaymentEvent().Subscribe(&listener, [](auto, int) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    VeskSdkListener::Instance()->Receive(kMessages[data[0] % kMessages.size()],
                                         fuzz::Bytes(data + 1, size - 1));
    return 0;
}
