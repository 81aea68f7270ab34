// The main menu ("FrontUI") over the menu stage: the start button and the menu groups, the daily
// counter reset on the first visit of a UTC day, the popups that open by themselves, and the guided
// start's finger, which points at one button at a time as PlayerInfo::tutorialStep moves on.
#pragma once

#include <vector>

#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Tweener;
}  // namespace engine

namespace game {

class MainScreenTopUI;

class MainScreen : public UIBaseScreen {
public:
    Ref<Node> goTween;
    Ref<Button> goBtn;
    Ref<Sprite> goLabel;  // The start button's artwork, named per language.
    Ref<Tweener> goAnim;
    Ref<Node> charTween, charBtn;
    Ref<Tweener> charAnim;
    Ref<Node> chestTween, chestBtn;
    Ref<Tweener> chestAnim;
    Ref<Node> taskBtn, onlineBtn;
    Ref<MainScreenTopUI> topUI;
    Ref<Node> tutorialRoot, finger;
    std::vector<Ref<Node>> gameobjectsToTween;
    Ref<Label> helmetNumLabel;

    void GainFocus() override;
    void Hide() override;
    void Init() override;
    void LooseFocus() override;
    void Show() override;

    void TapStartOnClick();
    void RefreshOnlineTutorail();
    void UpdatehelmLabel();
    void OnFreeReward(VeskSdk::AdEventType type, int id, std::string tag, int kind);
    // The button the finger points at, while the guided start shows it.
    Ref<Node> PointedAt() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Target { Play, Char, Chest, Task, Online };

    void RefreshLabel();
    void triggerTween(bool active);
    bool ResetDay();
    void StatisticsPlayerLevel();
    void QueueAutomaticPopups(bool newDay);
    bool Queue(const char* popup);
    Routine CheckTutorial();
    void AdvanceStep();
    void PointAt(const Ref<Node>& button, Target entries);
    void DestroyTutorial();

    bool _hasStatisticsPlayerLevel = false;
    int _lastGameoverAdCountForTrailRole = 0;
    bool autoShowPopup = false;
    Ref<Node> _pointedAt;
};

}  // namespace game
