// The payout panels of the game-over screen. After the count-up the lower panel offers the plain
// claim and the multiplied payout by rewarded video (the run's coins times 2, 3, 5 or 10); after
// either, the footer with play-again and menu slides in. One game over pays once, whatever the ad
// events that come late. After a plain claim the upper panel offers the lottery wheel (and a trial by
// video, which nothing shows); a recorded run gets a share button.
//
// GameOverDoubleConfirmPopup ("ConfirmPopup") asks before the first multiplied payout.
#pragma once

#include <optional>

#include "game/economy/trial_manager.h"
#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Button;
class ParticleSystem;
class Label;
class Sprite;
class Toggle;
class Tweener;
}  // namespace engine

namespace game {

class CheckRewardVideo;
class GameOverScreen;

class GameOverNewUI : public Component {
public:
    static constexpr int kDoubleCoinsRewardId = 4;
    static constexpr int kTrialRewardId = 10;

    Ref<Label> claimLbl, adDoubleViewLbl;
    Ref<Node> downGo;
    Ref<Tweener> anim;  // The lower panel's entrance.
    Ref<Button> claimGo, doubleViewGo;
    Ref<Label> label_claim, label_double;
    Ref<Sprite> sprite_doubleRate;
    Ref<Label> rateLabel;  // The rate in plain type, beside or instead of its badge sprite.
    Ref<Node> footGo;
    Ref<Tweener> foot_anim;
    Ref<Sprite> closeSpr;
    Ref<Node> chestBtn;

    // The upper panel.
    Ref<Node> upGo;
    Ref<Tweener> up_anim;
    Ref<Button> lotteryGo, tryCharacterGo;
    Ref<Label> luckyWheelLbl, tryItWatchLbl, adTrialCharLbl;
    Ref<Sprite> tryIconSpr;
    Ref<CheckRewardVideo> lotteryVideo;
    Ref<ParticleSystem> ps_claim, ps_lotter_try;

    // The share button for the run's recording, with the tip shown before the first share.
    Ref<Button> recordGo;
    Ref<Node> shareTipGo;
    Ref<Button> shareTipConfirm;
    Ref<Sprite> circleSpr;
    Ref<Label> shareLbl, shareRewardLbl;
    Ref<Tweener> record_anim;

    void Init(GameOverScreen& screen);
    void Show();
    void Hide();
    void ShowDownGo(bool showTryRole, int coins);
    void AfterDoubleCoins(int coins);
    void PlayFootAnim();
    void OnClaimClick();
    void OnDoubleClick();
    void ShowLotteryBtn(bool unused);
    void OnLotteryClick();
    void OnTryClick();
    // Starts the offered trial for the next run, once its video has paid.
    void AfterTryCharacter();
    void OnShareClick();
    void OnShareConfirmClick();

    int rate() const { return gameOverDoubleCoinViewRate; }
    bool paid() const { return paid_; }
    bool footerShown() const { return footerShown_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideDown();
    void DropPayoutPulse();
    bool TakePayout();
    Ref<CheckRewardVideo> PayoutVideo() const;
    void PrepareShare();
    void Share();
    void OnGameOverPlayLotteryCountIncreased();
    void OnRecordEvent(VeskSdk::ScreenRecordResult result, std::string path);

    Ref<GameOverScreen> gameOverScreen;
    bool showTryRole = false;
    bool showConfirmPopup = false;
    bool isAfterDoubleClick = false;
    int gameOverDoubleCoinViewRate = 2;
    bool paid_ = false;
    bool footerShown_ = false;
    std::optional<TrialInfo> trialInfo;
};

class GameOverDoubleConfirmPopup : public UIBaseScreen {
public:
    Ref<Label> titleLbl, descriptionLbl, watchLbl, reminderLbl;
    Ref<Button> confirmGo;
    Ref<Toggle> toggle;

    void Init() override;
    void Show() override;
    void OnToggleChange();
    void OnDoubleClick();
};

}  // namespace game
