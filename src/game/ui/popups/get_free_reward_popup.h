// "GetFreeRewardPopup": tells the player what a grant gave. It shows the icon and amount of the data
// its opener prepared with FreeRewardManager; Get flies the icon to the top bar (or, for experience,
// flies sparks into a level bar that counts up), sends the grant's analytics, pays it when the data
// says so, closes itself and calls the opener back. A level-up reward names its level, chains the
// reward of the next level when several were gained at once, and may be doubled by a video.
#pragma once

#include <array>

#include "game/economy/free_reward_manager.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class ParticleSystem;
class Sprite;
class UiTexture;
}  // namespace engine

namespace game {

class CheckRewardVideo;
class Fly;
class FlyHelper;
class ProgressBar;
struct PrizeEntryTemplate;

class GetFreeRewardPopup : public UIBaseScreen {
public:
    static constexpr int kDoubleRewardId = 19;

    Ref<Node> hideGo;
    Ref<Label> getLbl, doubleLbl;
    Ref<Fly> fly;
    Ref<FlyHelper> flyHelper;
    // One icon per reward kind.
    Ref<Node> coinIcon, keyIcon, headstartIcon, scoreboosterIcon, leeIcon, turtlefokIcon, helmetIcon, sebIcon,
        mebIcon, lebIcon;
    Ref<Label> amountOfItemLbl;
    Ref<Node> bgPs;  // what plays behind the reward while it is shown
    Ref<Node> anchor;
    Ref<ParticleSystem> coinPs, keyPs, propPs, coinBoomPs, keyBoomPs, propBoomPs;
    float fly_duration = 1;
    Ref<Node> topLeft, topRight;
    Ref<UiTexture> headTexture;
    Ref<Label> levelLabel, expLabel;
    Ref<ProgressBar> expSlider;
    Ref<Label> sharetip;
    Ref<Node> doubleGo;
    Ref<CheckRewardVideo> m_checkrewardvideo;
    // Where the icon flies: the coin or gem counter of the top bar, else the bar's middle.
    Ref<Node> coinEnd, keyEnd, itemEnd;
    Ref<Node> getButton;  // centred when there is no double offer beside it

    bool isRewardShowing = false;
    int oriExp = 0, oriLevel = 1;
    FreeRewardPopupData popupData;

    void Init() override;
    void Show() override;
    void Hide() override;

    void GetBtnOnClick();
    void OnFreeViewClick();
    void OnFreeReward(AdEventType type, int id, std::string tag, int eventType);
    void RefreshHeadUI();
    void RefreshLbal();
    void RefreshExp(int level, int amount);
    void RefreshLevel(int level);
    void AddExps(int add);
    // The icon of a reward kind; an empty handle for a kind without one.
    Ref<Node> IconOf(RewardType type);
    // The ten icons, in the order of RewardType from coins to leb.
    std::array<Ref<Node>*, 10> Icons();

    // Where an experience bar starts when `gained` points are already in the profile: the level and
    // points the player had before them, walking back over levels as needed.
    static std::pair<int, int> LevelBefore(int level, int exp, int gained);
    // The level and points shown after counting `add` onto a bar that started at (level, exp).
    static std::pair<int, int> LevelAfter(int level, int exp, int add);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLevelUp();
    void LayOutButtons();
    // Pays (when the data asks) and reports the grant; for experience, opens the level-up.
    static void PayReward(const FreeRewardPopupData& data);
    Routine FlyExp(FreeRewardPopupData data, RoutineHandle countUp);
    Routine CountUp(int amount);
    int ExpPoint() const;
    void Finish(const FreeRewardPopupData& data);

    const PrizeEntryTemplate* template_ = nullptr;
    RoutineHandle flyExp_, countUp_;
};

}  // namespace game
