// The SDK's event and result kinds that the run controller stores or takes as arguments, declared apart from
// the wrapper so that game.h need not include it.
#pragma once

namespace game {

enum class AdEventType {
    FullAdLoadCompleted = 1,
    FullAdLoadFailed = 2,
    RewardAdLoadFailed = 3,
    RewardAdLoadCompleted = 4,
    RewardAdShown = 5,
    RewardAdShowFinished = 6,
    RewardAdShowFailed = 7,
    RewardAdClosed = 8,
    RewardAdClicked = 9,
    FullAdClosed = 10,
    FullAdShown = 11,
    FullAdClicked = 12,
    BannerAdClicked = 13,
    CrossAdClicked = 14,
    AdLoadCompleted = 15,
    AdLoadFailed = 16,
    AdShown = 17,
    AdClosed = 18,
    AdClicked = 19,
    IconAdClicked = 20,
    NativeAdClicked = 21,
};
enum class DouYinShareResult { Fail, Success, SaveAlbum };
enum class RequestPhotoWritepermitResult { Fail, Success };
enum class ScreenRecordResult { Fail, Success, EditingProgress, AutoStopRecod };
enum class PaymentResult {
    Success = 1,
    Failed = 2,
    Cancel = 3,
    PaymentSystemError = 4,
    PaymentSystemValid = 5
};

}  // namespace game
