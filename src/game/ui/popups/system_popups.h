// The small system popups: the toast that says there is no network, the tip about playing offline,
// and the new-version popup that either invites the update with what it brings or, after one, hands
// the update's rewards out.
#pragma once

#include "game/economy/online_reward_manager.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class ParticleSystem;
class Sprite;
class Tweener;
}  // namespace engine

namespace game {

class NoNetworkPopup : public UIBaseScreen {
public:
    Ref<Tweener> tweenAlpha;
    Ref<Sprite> background;
    float duartion = 1.5f;  // seconds on screen, the fade-in included

    static constexpr float kFaintAlpha = 0.1f, kFullAlpha = 0.8f;

    void Init() override;
    void Show() override;
    void Hide() override;

private:
    Routine ShowFor();
    Routine FadeOut();
    float FadeSeconds() const;
    bool closing_ = false;
};

class NoNetworkTipPopup : public UIBaseScreen {
public:
    Ref<Label> titleLbl, tipLbl;

protected:
    void OnEnable() override;
};

class UIRewardHelper : public Component {
public:
    Ref<Sprite> Icon;
    Ref<Label> Number;
    const UpdateReward* reward = nullptr;

    void RefreshUI(const UpdateReward* shown);
    void GetReward(int multiple);
};

class NewUpdatePopup : public UIBaseScreen {
public:
    static bool& ShowUpdate();

    Ref<Label> titleLbl, contentLbl, updateLbl, rewardLbl;
    Ref<UIRewardHelper> uiReward1, uiReward2;
    Ref<Node> updateGo, getRewardGo;
    Ref<Node> closeGo;  // the invitation may be turned down; the collect form pays on collect, so has none
    Ref<ParticleSystem> getRewardPs;
    int index = 0;
    const UpdateReward* updateReward1 = nullptr;
    const UpdateReward* updateReward2 = nullptr;

    void Show() override;
    void GetApp();
    void GetReward();
};

}  // namespace game
