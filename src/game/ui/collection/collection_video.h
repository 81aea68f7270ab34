// The rewarded videos of the collection screens' try and unlock buttons: one placement each, asked
// for by a tap and paid when the video reports it finished with the placement's reward id, or when
// the interstitial shown in its place closes.
#pragma once

#include <string>

#include "game/platform/sdk_results.h"
#include "game/prelude.h"

namespace game {

class CheckRewardVideo;

struct VideoPlacement {
    int rewardId = 0;
    std::string clickCounter;  // The app-server counter of a tap.
    std::string showCounter;   // ... and of the button being shown.
    std::string position;
    std::string reason;
    std::string label;  // The placement's short text in the analytics.
};

// Reports the button as shown to the player.
void ReportVideoButtonShown(const Ref<CheckRewardVideo>& video, const VideoPlacement& placement);
void RefreshVideoButton(const Ref<CheckRewardVideo>& video, const VideoPlacement& placement);
// Asks for the video, or for an interstitial when only that is ready; nothing otherwise.
void RequestRewardVideo(const Ref<CheckRewardVideo>& video, const VideoPlacement& placement);
// Whether an ad event pays this placement; clears the interstitial mark it pays on.
bool PaysPlacement(const Ref<CheckRewardVideo>& video, const VideoPlacement& placement, AdEventType type,
                   int rewardId);
// Back to the plain look and no pending interstitial.
void ResetVideoButton(const Ref<CheckRewardVideo>& video);

}  // namespace game
