// The screen after a run ("GameoverUI"): the final score with the best-score badge, the coin
// count-up that the result panel's entrance starts when it ends, and then the payout panels
// (GameOverNewUI) with the plain claim and the multiplied payout by video. Celebrations and the
// run's chests play first; the controller hands back through SetupAfterChest.
//
// UIGameOverScreenButton is its play-again button.
#pragma once

#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_buttons.h"
#include "game/ui/ui_screen_controller.h"

namespace engine {
class Label;
class Sprite;
class Tweener;
}  // namespace engine

namespace game {

class CheckRewardVideo;
class GameOverNewUI;
class NumberSprite;
class ScoreCounterSoundPlayer;

class GameOverScreen : public UIBaseScreen, public ChestResultReceiver {
public:
    Ref<Label> scoreTitleLabel, scoreLabel, collectedCoinLabel, vipLbl;
    Ref<NumberSprite> multipleNumber;
    Ref<Label> levelLabel;  // The level in plain type, where there are no digit sprites.
    Ref<Node> showGo;
    // The result panel's entrance; its end starts the coin count-up.
    Ref<Tweener> show_anim;
    // The subscriber's bonus: its line, the line's entrance and the coins that burst from the count.
    Ref<Node> vipGo;
    Ref<Tweener> vip_anim;
    Ref<Node> coinEffectAnr;
    Ref<GameOverNewUI> selectUI;
    Ref<CheckRewardVideo> m_checkrewardvideo;  // The multiplied payout's video button.
    Ref<Node> hightScoreTip;
    Ref<ScoreCounterSoundPlayer> scoreCounterSoundPlayer;  // The count-up's ticks; found at Init.
    Color yellow = Color(1, 223 / 255.0f, 12 / 255.0f, 1);

    void GainFocus() override;
    void Hide() override;
    void Init() override;
    void LooseFocus() override;
    void Show() override;

    void SetupBeforeChest();
    void SetupAfterChest() override;
    void StartCountUpCoins();
    bool IsCountingUpCoins() const { return countingUpCoins; }
    bool showsBanner() const { return mShowBanner; }
    void RewardAdSuc(VeskSdk::AdEventType type, int id, std::string tag, int eventType);
    void DoubleCoinsSet();

    int finalScore() const { return scoreTo; }

    // Count-up time for an amount of coins: 0.3 s for none, 3 s from 200 up.
    static float CountUpSeconds(int coins);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountUpCoins();
    Routine CountUp(int scoreFrom, int scoreTo, int coinsFrom, int coinsTo);
    void AskForRatingIfDue();

    int collectedCoinsFrom = 0, collectedCoinsTo = 0;
    bool countingUpCoins = false;
    bool mShowBanner = false;  // This screen asked for the banner, so it alone closes and reshows it.
    bool hasBeenSetupAfterAGame = false;
    int scoreFrom = 0, scoreTo = 0;
    bool showTryRole = false;
    bool countUpStarted_ = false;
    bool ratingDue_ = false;  // This run brings the rating prompt, once its results are up.
};

class UIGameOverScreenButton : public UIButtonGame {
public:
    void Send() override;
};

}  // namespace game
