// The shop's free-coins-or-gems panel: a video button whose finished video (reward id 1) pays, with
// even odds, the free video's coins or its gems, as often as a video is there.
#pragma once

#include "game/platform/sdk_results.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class CheckRewardVideo;

class RestorePurchaseHelper : public Component {
public:
    static constexpr int kRewardId = 1;

    void RefreshUI();
    void OnFreeRewardClick();
    void OnFreeReward(AdEventType type, int rewardId, std::string tag, int eventType);

    Ref<Label> titleLbl, freeLbl, collectLbl;
    Ref<Sprite> fillSpr, viewSpr;
    Ref<Button> btnGo;
    bool hasRewardAd = false;
    Color collectLblOriginColor = kWhite;
    Ref<CheckRewardVideo> m_checkrewardvideo;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pay();
};

}  // namespace game
