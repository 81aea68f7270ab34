// The rewarded videos of the collection screens' try and unlock buttons: one placement each, asked
// for by a tap and paid when the video reports it finished with the placement's reward id.
#pragma once

#include <string>

#include "game/platform/sdk_results.h"

namespace game {

struct VideoPlacement {
    int rewardId = 0;
    std::string clickCounter;  // The app-server counter of a tap.
    std::string position;
    std::string reason;
    std::string label;  // The placement's short text in the analytics.
};

// Reports the button as shown to the player.
void ReportVideoButtonShown(const VideoPlacement& placement);
// Posts the tap, sends the click analytics and asks the SDK for the video.
void RequestRewardVideo(const VideoPlacement& placement);
// Whether an ad event pays this placement.
bool PaysPlacement(const VideoPlacement& placement, AdEventType type, int rewardId);

}  // namespace game
