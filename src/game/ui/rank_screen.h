// The weekly leaderboard screen: the board's first hundred rows in a recycling list, the player's own
// row with its name editor, the time left in the week, and the loading popup that covers the screen
// while a pull runs. The pull itself and what each row shows are the list's rules (rank_board.h).
#pragma once

#include <string>
#include <vector>

#include "game/online/server_manager.h"
#include "game/prelude.h"
#include "game/ui/scroll_view_recycle.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Button;
class Label;
class Sprite;
class TextInput;
class TouchArea;
class TweenAlpha;
class UiTexture;
}  // namespace engine

namespace game {

class GlobalScrollView;
class TimeLeft;

class TopRunToggle : public Component {
public:
    Ref<Sprite> on_bg, on_icon;
    Ref<Label> titleLbl;
    Color titleLblColor = kWhite;

    void Toggle(bool on);

protected:
    void Awake() override;
};

class RankToggles : public Component {
public:
    Ref<TopRunToggle> global, vip, friend_;

    void GlobalAction();

protected:
    void Awake() override;
};

// A row of the board. A missing entry takes the row away.
class RankCell : public Component {
public:
    virtual void RefreshUI(const TopRun* /*topRun*/) {}
};

class TopRunCell : public RankCell {
public:
    Ref<Sprite> rankSpr;
    Ref<Label> rankLbl;
    Ref<Sprite> fillTopSpr, fillSpr, avatarTopSpr, avatarSpr;
    Ref<UiTexture> headTopTxt, headTxt;
    Ref<Label> playerNameToplbl, playerNamelbl, scroeTopLbl, scroeLbl, playerLevelLbl;
    Ref<Sprite> countrySpr, vipTip;

    void RefreshUI(const TopRun* topRun) override;
    // Shows the cached picture of the row's own entry, when there is one.
    void RefreshAvatar();
    const TopRun& data() const { return _data; }

protected:
    void Awake() override;

private:
    TopRun _data;
    TopRunInfo _info;
};

class RankCellScrollView : public ScrollViewRecycle<RankCell, TopRun> {
public:
    void RefreshUI(int cellIndex, const TopRun& topRun) override;
};

class RankScreen;

class MyRankCell : public Component {
public:
    Ref<Label> rankLbl, scoreLbl, playerNameLbl, playerLevelLbl;
    Ref<UiTexture> headTxt;
    Ref<Sprite> vipSpr, coutrySpr;
    Ref<Node> changeNameBtn;
    Ref<Node> inputGo;
    Ref<TextInput> inputField;
    Ref<TouchArea> changeNameCollider;

    void Refresh();
    // Opens the name panel by itself once per profile.
    void AutoShowChangeName();
    void OnChangeNameClick();
    void SubmitNameClick();
    void OnChangeNameCloseClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenNamePanel();
    void RefreshName();
    void RefreshAvatar();
    void RefreshScore();
    void RefreshRank();
};

class RankScreen : public UIBaseScreen {
public:
    enum class RankPopupType { HighScore = 0, VIP = 1, Friends = 2, None = 3 };
    static constexpr int kRows = 100;

    Ref<Label> titleLbl, globalLbl, vipLbl, friendLbl, changeNameLbl, submitLbl;
    Ref<MyRankCell> myRankCell;
    Ref<TimeLeft> timeLeft;
    Ref<GlobalScrollView> highScore;
    Ref<RankToggles> toggles;
    Ref<Node> facebookGo, vipGo;
    Ref<Sprite> buttomBG;
    Ref<Node> myCellGo;
    RankPopupType currentType = RankPopupType::None;

    // The board's table: the row template, the recycling list and the rows' parent, the separator
    // below the first three rows, and the rows made so far.
    Template rankcellTemplate;
    Ref<RankCellScrollView> scrollView;
    Ref<Node> table;
    Ref<Node> _separateGo;
    std::vector<Ref<TopRunCell>> _cacheCells = std::vector<Ref<TopRunCell>>(kRows);
    // The places shown empty under the rows, from the first down; those the entries take are hidden.
    std::vector<Ref<Node>> openPlaces;

    void Init() override;
    void Show() override;
    void Hide() override;

    void ToggleGlobalScrollView();
    void ChangeState(RankPopupType type);

private:
    void FillTable(const std::vector<const TopRun*>& rows);
    void PictureArrived(int cookie);
};

class RankLoadingPopup : public UIBaseScreen {
public:
    static constexpr const char* kName = "RankLoadingPopup";
    // How long the text stays after its fade-in.
    static constexpr float kTipSeconds = 4;

    Ref<Button> bgBtn;
    Ref<Label> tipLbl;
    Ref<TweenAlpha> ta;

    void Init() override;
    void Show() override;
    void Hide() override;

protected:
    void Update() override;

private:
    Routine ShowTip();
    RoutineHandle tip_;
};

}  // namespace game
