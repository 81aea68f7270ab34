// The daily login rewards: one tile per day of the cycle, the days of the streak ticked, and today's
// reward collected once, or twice over for a rewarded video. During a new player's first week days
// 4 and 7 give a character or outfit, shown on two special tiles, and a tip tells how many days are
// left to it.
#pragma once

#include <string>
#include <vector>

#include "game/economy/character_type.h"
#include "game/economy/daily_landing_awards.h"
#include "game/platform/sdk_results.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class CheckRewardVideo;
struct VideoPlacement;

class DailyLandingHelp : public Component {
public:
    int dayIndex = 0;  // from 1
    Ref<Label> dayLbl, rewardLbl;
    Ref<Sprite> checkMskSpr, backgroundInactive, backgroundActive;
    Ref<Sprite> rewardIcon;  // the award's kind: coins, gems, a chest or the character
    DailyLandingAward award;

    void Init(int dayId, bool first7Day);
    void Refresh();
    void Show();
    void Hide() { node().SetActive(false); }

private:
    bool hasAward_ = false;
};

class DailyLandingPopup : public UIBaseScreen {
public:
    static constexpr int kRewardId = 15;
    static constexpr Vec3 kQuestDayGetPosition{0, -405, 0};

    Ref<Label> titleLbl, getLbl, tomorrowLbl, adLbl;
    Ref<Node> closeSpr;
    std::vector<Ref<DailyLandingHelp>> helps;
    Ref<DailyLandingHelp> help_4, help_7;
    Ref<Node> getGo, viewGo;
    Ref<CheckRewardVideo> m_checkrewardvideo;
    bool _showTipPopup = false;

    static const VideoPlacement& Placement();
    // The 0-based cycle day shown as today: the streak, or the day collected today.
    static int TodayIndex(int inRow, bool isToday, int cycle);

    void Init() override;
    void Show() override;
    void Refresh();
    void OnReceiceClick();
    void OnDoubleClick();
    void OnFreeView(AdEventType type, int rewardId, std::string tag, int eventType);
    void ShowCloseButton();
    void OnCloseClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshTiles();
    Vec3 getOrigin_{};
};

class DailyLandingTipPopup : public UIBaseScreen {
public:
    Ref<Label> titleLbl, knowLbl;

    static int& remainDays();
    static Characters::CharacterType& characterType();
    static int& characterThemeId();

    void Show() override;
    void OnKnowClick();
};

}  // namespace game
