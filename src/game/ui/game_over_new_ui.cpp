#include "game/ui/game_over_new_ui.h"

#include "engine/scene/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/reward_type.h"
#include "game/online/brenn_app.h"
#include "game/platform/vesk_sdk.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"

namespace game {
namespace {

constexpr const char* kConfirmPopup = "ConfirmPopup";

int RunCoins() {
    return GameStats::Instance().coins();
}
int Subscriber() {
    return PlayerInfo::Instance().hasSubscribed() ? 2 : 1;
}

void Play(const Ref<Tweener>& tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

void GameOverNewUI::Init(GameOverScreen& screen) {
    gameOverScreen = Ref<GameOverScreen>(screen);
    if (claimGo) claimGo->onClick.Subscribe(this, &GameOverNewUI::OnClaimClick);
    if (doubleViewGo) doubleViewGo->onClick.Subscribe(this, &GameOverNewUI::OnDoubleClick);
    showTryRole = false;
}

void GameOverNewUI::Show() {
    node().SetActive(true);
    if (downGo) downGo->SetActive(false);
    isAfterDoubleClick = false;
    paid_ = false;
    footerShown_ = false;
    showConfirmPopup = false;
    if (closeSpr) closeSpr->SetEnabled(RunCoins() == 0);
    if (footGo) footGo->SetActive(false);
    if (chestBtn) chestBtn->SetActive(PlayerInfo::Instance().tutorialStep() > 2);
    GameStats::Instance().SetGameOverPlayLotteryCount(0);
    if (claimLbl) claimLbl->SetText(Strings::Get(LanguageKey::UI_SCREEN_GAME_OVER_BUTTON_CLAIM));
    if (adDoubleViewLbl) adDoubleViewLbl->SetText(Strings::Get(LanguageKey::UI_SCREEN_GAME_OVER_AD_MORE_TIP));
}

void GameOverNewUI::Hide() {
    node().SetActive(false);
}

// The lower panel's entrance also brings back the payout button, which shrank when it was last used.
void GameOverNewUI::ShowDownGo(bool tryRole, int coins) {
    if (downGo) downGo->SetActive(true);
    if (doubleViewGo) doubleViewGo->node().SetLocalScale(1);
    Play(anim);
    showTryRole = tryRole;
    gameOverDoubleCoinViewRate = PlayerInfo::Instance().CheckGameOverDoubleCoinViewRate(coins);
    if (label_claim) label_claim->SetText(std::to_string(coins));
    if (label_double) label_double->SetText(std::to_string(gameOverDoubleCoinViewRate * coins));
    if (rateLabel) rateLabel->SetText("x" + std::to_string(gameOverDoubleCoinViewRate));
    if (sprite_doubleRate) {
        sprite_doubleRate->spriteName = "icon_X" + std::to_string(gameOverDoubleCoinViewRate);
        sprite_doubleRate->MakePixelPerfect();
    }
}

bool GameOverNewUI::TakePayout() {
    if (paid_) return false;
    paid_ = true;
    return true;
}

void GameOverNewUI::OnClaimClick() {
    if (!TakePayout()) return;
    isAfterDoubleClick = false;
    const int paid = RunCoins() * Subscriber();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(player.amountOfCoins() + paid);
    BrennApp::Instance().Statistics("", "", "get_coins_in_game_run", 0, paid);
    VeskSdk::Instance().TrackEvent(
        "gt_get_coins", Format("coin_type,coin,method,claim,coin_num,{0},coin_left,{1},lev,{2}", paid,
                               player.amountOfCoins(), std::max(1, player.amountOfLevel())));
    player.DonotClickDoubleCoinView();
    player.SaveIfDirty();  // A killed process must not lose the run's coins.
    HideDown();
}

void GameOverNewUI::OnDoubleClick() {
    if (paid_) return;
    VeskSdk& sdk = VeskSdk::Instance();
    if (!sdk.HasRewardAd()) {
        if (const Ref<UISliderInController> banners = UISliderInController::Instance())
            banners->OnNoFreeViewPickedUp();
        return;
    }
    if (!PlayerInfo::Instance().gameOverDoubleConfirmNoRemind()) {
        if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
            showConfirmPopup = true;
            screens->PushPopup(kConfirmPopup);
            return;
        }
    }
    BrennApp::Instance().Statistics("", "", "click_video_double", 0, 0);
    WatchDoubleVideo();
}

void GameOverNewUI::WatchDoubleVideo() {
    if (doubleViewGo) doubleViewGo->node().SetLocalScale(0);
    VeskSdk::Instance().ShowRewardAd(kDoubleCoinsRewardId);
}

void GameOverNewUI::AfterDoubleCoins(int coins) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!TakePayout()) return;
    isAfterDoubleClick = true;
    if (coins <= 0) {
        player.ResetGameOverDoubleCoinViewRate();
        HideDown();
        return;
    }
    const int amount = coins * gameOverDoubleCoinViewRate * Subscriber();
    const Ref<GameOverNewUI> self(this);
    FreeRewardManager::Instance().SetRewardType(RewardType::coins, "doubleCoin", "get_coins_in_game_run",
                                                amount, [self] {
                                                    if (self) self->HideDown();
                                                });
    player.ResetGameOverDoubleCoinViewRate();
    player.SaveIfDirty();
    // The reward popup hands back through its callback; without one the footer comes at once.
    if (!Resources::Instance().FindTemplate(std::string(UIScreenController::kPopupsFolder) +
                                            std::string(FreeRewardManager::kPopup)))
        HideDown();
}

void GameOverNewUI::HideDown() {
    if (footerShown_) return;
    if (showConfirmPopup) {
        showConfirmPopup = false;
        if (const Ref<UIScreenController> screens = UIScreenController::Instance())
            if (screens->GetCurrentPopupName() == kConfirmPopup) screens->ClosePopup();
    }
    if (downGo) downGo->SetActive(false);
    PlayFootAnim();
    if (closeSpr) closeSpr->SetEnabled(true);
}

void GameOverNewUI::PlayFootAnim() {
    footerShown_ = true;
    if (footGo) footGo->SetActive(true);
    Play(foot_anim);
}

void GameOverDoubleConfirmPopup::Init() {
    UIBaseScreen::Init();
    if (confirmGo) confirmGo->onClick.Subscribe(this, &GameOverDoubleConfirmPopup::OnDoubleClick);
    if (toggle) toggle->onChange.Subscribe(this, [this](bool) { OnToggleChange(); });
}

void GameOverDoubleConfirmPopup::Show() {
    UIBaseScreen::Show();
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.firstGameOverNoRemind()) {
        player.SetFirstGameOverNoRemind(false);
        player.SetGameOverDoubleConfirmNoRemind(true);
    }
    if (toggle) toggle->Set(player.gameOverDoubleConfirmNoRemind());
    if (titleLbl) titleLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_CONFIRM_TITLE));
    if (descriptionLbl) descriptionLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_CONFIRM_CONTENT));
    if (watchLbl) watchLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_CONFIRM_BUTTON_WATCH));
    if (reminderLbl) reminderLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_CONFIRM_NO_REMINDER));
}

void GameOverDoubleConfirmPopup::OnToggleChange() {
    if (toggle) PlayerInfo::Instance().SetGameOverDoubleConfirmNoRemind(toggle->value());
}

void GameOverDoubleConfirmPopup::OnDoubleClick() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const Ref<GameOverScreen> over =
        screens ? screens->GetScreenFromCache("GameoverUI").As<GameOverScreen>() : Ref<GameOverScreen>();
    if (over && over->selectUI) over->selectUI->WatchDoubleVideo();
}

}  // namespace game
