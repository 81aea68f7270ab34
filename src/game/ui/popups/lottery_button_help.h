// The lottery wheel's spin button, which decides how the next spin is paid for and grants it
// through OnButtonClick: on the menu free once the wait is over, else by video (two a day), else
// for coins; on the result screen two spins by video. And the badge on the menu's wheel button,
// lit while a free spin is waiting.
#pragma once

#include <functional>
#include <string>

#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
class Tweener;
}  // namespace engine

namespace game {

class CheckRewardVideo;
class FatButton;

class LotteryButtonHelp : public Component {
public:
    static constexpr int kRewardId = 7;
    static constexpr int kGameOverSpins = 2;
    enum Type { None = -1, Coins = 0, Video = 1, Free = 2 };

    Ref<Sprite> fill;
    // When set, the fill names are the fat button's colours, and its lip follows the face.
    Ref<FatButton> look;
    Ref<Label> nextLbl, adLbl, timeLbl;
    std::string freeFillSpriteName = "btn_face_green", payFillSpriteName = "btn_face_yellow";
    Ref<Node> nextFreeTimeGo;
    Ref<Node> watchVideo, usePay, free;
    Ref<Label> usecoinAmound;
    int amount = 500;  // Coins a paid spin costs.
    Ref<Label> freeLabel, freeVideoLabel;
    Ref<Tweener> tweenScale;
    Ref<CheckRewardVideo> m_checkrewardvideo;
    std::function<void()> OnButtonClick;

    void Reload(bool force);
    void OnClick();
    void RewardAdSuc(VeskSdk::AdEventType type, int id, std::string tag, int eventType);

    int type() const { return type_; }
    bool force() const { return force_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Grant();
    void RequestSpinVideo();
    void SetFill(const std::string& sprite);

    bool force_ = false;
    int type_ = None;
    bool isActive_ = false;
};

class LotteryHelper : public Component {
public:
    Ref<Sprite> tip;
    int interval = 30;  // Frames between checks.

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Check();
    int frame_ = 0;
};

}  // namespace game
