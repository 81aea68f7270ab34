// Rewards for time spent in the game today: the menu's online button with its badge while a reached
// zone is unpaid, and the popup with the running clock, the bar across the zones, one row per zone
// and the collect button that pays the first reached unpaid zone.
#pragma once

#include <string>
#include <vector>

#include "game/economy/online_reward_manager.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class ParticleSystem;
class Sprite;
class TouchArea;
class Tweener;
}  // namespace engine

namespace game {

class MainScreen;
class OnlineRewardsPopup;
class ProgressBar;

class OnlineButton : public Component {
public:
    Ref<Node> tip;  // the badge
    Ref<MainScreen> mainScreen;
    int onlineTime = 0;
    int lastIndex = 0;  // zones counted as reached

protected:
    void OnEnable() override;
    void Update() override;

private:
    static void AdvanceTutorial();
};

class OnLineRewardHelper : public Component {
public:
    Ref<Sprite> icon;
    Ref<Label> number;

    void SetIcomAndNumber(const std::string& iconName, int amount);
};

class OnlineRewardLine : public Component {
public:
    int index = 0;  // the zone
    Ref<Sprite> box_closed_Spr, box_opened_Spr, signSpr, maskSpr;
    Ref<Node> rewardsParent;
    std::vector<Ref<OnLineRewardHelper>> rewardHelpers;
    Ref<Label> timeLbl;
    Ref<OnlineRewardsPopup> onlineRewardsPopup;
    const OnlineZone* zone = nullptr;
    const OnlineZone* lastZone = nullptr;

    void Init(OnlineRewardsPopup& popup);
    void Show(bool expanded);
    void RefreshSign();
    void RefreshMask(bool on);
    void GetRewards();
    void OnClick();
};

class OnlineRewardsPopup : public UIBaseScreen {
public:
    std::vector<Ref<OnlineRewardLine>> rewardLines;
    Ref<Label> time, titleLbl, getLbl;
    Ref<Node> getGo;
    Ref<Sprite> getSpr;
    Ref<Tweener> getTween;
    Ref<TouchArea> getCollider;
    Ref<ProgressBar> slider;
    Ref<ParticleSystem> coinPS, keyPS, headstartPS, scoreboostPS;
    Color getLblOriginColor = kWhite;
    std::vector<int> deadLines;
    int onlineTime = 0;
    int _recentIndex = 0;

    // "mm:ss" up to an hour, "hh:mm:ss" above.
    static std::string ClockText(int seconds);
    // The bar: an equal share per zone, the zone under way by the part of its interval passed.
    static float SliderValue(const std::vector<int>& deadlines, int seconds);
    // The burst for one reward: coins one per 25, at most 50; the others one per item.
    static int ParticlesFor(OnlineReward::OnlineRewardType type, int number);

    void Init() override;
    void Show() override;
    void OnGetClick();
    void RefreshRewardsShowed(int index);
    void RefreshGetButton();

protected:
    void Awake() override;
    void Update() override;

private:
    bool getReady_ = false;  // what the collect button shows
};

}  // namespace game
