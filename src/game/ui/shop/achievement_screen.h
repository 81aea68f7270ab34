// The achievements screen: every achievement with its icon, text, progress and reward, the ones ready
// to claim first and the claimed ones last. A claim pays through the reward popup.
#pragma once

#include <vector>

#include "game/ui/scroll_view_recycle.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
class Table;
class Tweener;
}  // namespace engine

namespace game {

class FatButton;
class ProgressBar;

class AchievementCell : public Component {
public:
    Ref<Label> getRewardLbl, context, progressLabel, hasGetRewardLbl, rewardLbl;
    Ref<Sprite> fillWhilte, fillGreen, iconSpr, checkMark, rewardIconSpr;
    Ref<Node> getRewardBtn, hasGetReward;
    Ref<ProgressBar> progressSlider;
    Color unColor = kWhite, getColor = kWhite, unConcentColor = kBlack, getContentColor = kBlack;
    Ref<Tweener> ts;            // The claim button's pulse.
    Ref<Sprite> rewardFillSpr;  // The claim button's sprite.

    int index = -1;

    void RefreshUI(int achievement);
    void RefreshSlider();
    void ResetBtn();
    void OnClick();
};

// The achievements on the recycling list: pool cell `cellIndex` shows achievement `achievement`. The
// screen itself lays out a cell for every achievement in its table.
class AchievementScrollView : public ScrollViewRecycle<AchievementCell, int> {
public:
    void RefreshUI(int cellIndex, const int& achievement) override;
};

class AchievementScreen : public UIBaseScreen {
public:
    Ref<Label> titleLbl;
    Ref<ScrollView> scrollView;
    Ref<Table> table;
    Template achievementCellTemplate;
    std::vector<Ref<AchievementCell>> achievementCells;
    std::vector<int> orders;

    // 3 claimed, 1 complete and unclaimed, 2 still open.
    static int GetState(int achievement);
    // Claimable first, then open, then claimed, each in number order.
    static std::vector<int> Ordered();

    void Init() override;
    void Show() override;
};

}  // namespace game
