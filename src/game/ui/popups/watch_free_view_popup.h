// Small rewards for a rewarded video: the free experience box of the menu, a few times a day, and
// the free gems button of the character and hoverboard screens, shown while a video is ready.
#pragma once

#include <string>

#include "game/economy/level_exp_manager.h"
#include "game/economy/reward_type.h"
#include "game/platform/sdk_results.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class CheckRewardVideo;
struct VideoPlacement;

class WatchFreeViewPopup : public UIBaseScreen {
public:
    static constexpr int kRewardId = 18;

    Ref<Label> titleLbl, contentLbl, freeRewardLbl, remainTimeLbl;
    Ref<Node> btn;  // the video button
    Ref<Node> remainGo;
    Ref<CheckRewardVideo> m_checkrewardvideo;

    static const VideoPlacement& Placement();
    // The experience box a prize entry gives, and how many: min up to max, max left out.
    static RewardType BoxOf(LevelExpManager::PrizeEntryType kind);
    static int AmountOf(const LevelExpManager::PrizeEntry& prize);

    void Show() override;
    void RefreshLabel();
    void OnFreeViewClick();
    void OnFreeReward(AdEventType type, int rewardId, std::string tag, int eventType);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class FreeRewardButton : public Component {
public:
    static constexpr int kRewardId = 2;

    Ref<Label> tipLbl;
    Ref<Node> child;

    void RefreshUI();
    void OnClick();
    void OnFreeReward(AdEventType type, int rewardId, std::string tag, int eventType);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
