/*
 * Runs the results panel after a run: it pays out the run's coins once, plain or multiplied in
 * return for an ad, and then replaces the lower panel with the footer. Show resets the state,
 * ShowDownGo fills the lower panel, and either OnClaimClick or AfterDoubleCoins takes the payout;
 * both lead to HideDown. paid_ and footerShown_ hold from then until the next Show, so late or
 * repeated calls change nothing. showConfirmPopup remembers that the confirmation was opened from
 * here, so that it can be closed with the payout. GameOverDoubleConfirmPopup is that confirmation,
 * and asks for the ad itself.
 */
#include "game/ui/game_over_new_ui.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/tween.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/reward_type.h"
#include "game/online/brenn_app.h"
#include "game/platform/ad_strategy.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/platform/video_loading_popup.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/popups/wheel_surf_popup.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"

namespace game {
namespace {

constexpr const char* kConfirmPopup = "ConfirmPopup";
constexpr float kShrinkSeconds = 0.2f;  // The payout button, once its video is asked for.

float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}
// The share texts are the platform's own, as its share sheet is.
constexpr const char* kFirstShareText = "每日首次分享可得";
constexpr const char* kFirstShareReward = "800";
constexpr const char* kShareText = "分享到抖音可得";
constexpr const char* kShareReward = "100";

int RunCoins() {
    return GameStats::Instance().coins();
}
// Payout factor used by both the plain and the multiplied claim: a run of 150 coins pays a
// subscriber 300 on a plain claim.
int Subscriber() {
    return PlayerInfo::Instance().hasSubscribed() ? 2 : 1;
}

// Rewinds first, so that a tween which has already run to its end plays again at the next game
// over. Unset tweens are skipped.
void Play(const Ref<Tweener>& tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

void GameOverNewUI::Init(GameOverScreen& screen) {
    // Has to be set before DropPayoutPulse below, which finds the payout video through this
    // screen.
    gameOverScreen = Ref<GameOverScreen>(screen);
    if (claimGo) claimGo->onClick.Subscribe(this, &GameOverNewUI::OnClaimClick);
    if (doubleViewGo) doubleViewGo->onClick.Subscribe(this, &GameOverNewUI::OnDoubleClick);
    if (tryCharacterGo) tryCharacterGo->onClick.Subscribe(this, &GameOverNewUI::OnTryClick);
    if (lotteryGo) lotteryGo->onClick.Subscribe(this, &GameOverNewUI::OnLotteryClick);
    if (recordGo) recordGo->onClick.Subscribe(this, &GameOverNewUI::OnShareClick);
    if (shareTipConfirm) shareTipConfirm->onClick.Subscribe(this, &GameOverNewUI::OnShareConfirmClick);
    showTryRole = false;
    DropPayoutPulse();
}

// The payout button shrinks away with a scale tween of its own once its video is asked for; the video
// look's pulse would share that tween and play the shrink again at the next game over.
void GameOverNewUI::DropPayoutPulse() {
    const Ref<CheckRewardVideo> video = PayoutVideo();
    if (!video || !video->btn_tween) return;
    // Disabled while it can still be reached; once btn_tween is empty, further calls return at the
    // test above.
    video->btn_tween->SetEnabled(false);
    video->btn_tween = {};
}

// If the panel is enabled before Init, PayoutVideo is still null and the pulse stays, which is why
// Init drops it as well.
void GameOverNewUI::OnEnable() {
    DropPayoutPulse();
    GameStats::Instance().OnGameOverPlayLotteryCountIncreased.Subscribe(
        this, &GameOverNewUI::OnGameOverPlayLotteryCountIncreased);
    VeskSdkListener::OnRecordEvent().Subscribe(this, &GameOverNewUI::OnRecordEvent);
}

// Mirrors OnEnable, so a disabled panel hears neither event.
void GameOverNewUI::OnDisable() {
    GameStats::Instance().OnGameOverPlayLotteryCountIncreased.Unsubscribe(this);
    VeskSdkListener::OnRecordEvent().Unsubscribe(this);
}

// Success alone turns the marker off; after other results it stays as PrepareShare set it.
void GameOverNewUI::OnRecordEvent(VeskSdk::ScreenRecordResult result, std::string /*path*/) {
    if (result == VeskSdk::ScreenRecordResult::Success && circleSpr) circleSpr->node().SetActive(false);
}

// Takes the offer panel away once the count goes up. Show sets the count back to 0, and
// ShowLotteryBtn brings the panel back after the next plain claim.
void GameOverNewUI::OnGameOverPlayLotteryCountIncreased() {
    if (upGo) upGo->SetActive(false);
}

// Clears what the last game over left behind, above all paid_ and footerShown_, without which the
// new run could be neither paid nor closed. The lower panel stays off until ShowDownGo.
void GameOverNewUI::Show() {
    node().SetActive(true);
    if (downGo) downGo->SetActive(false);
    isAfterDoubleClick = false;
    paid_ = false;
    footerShown_ = false;
    showConfirmPopup = false;
    // With coins to collect, closing has to wait until HideDown enables it; a run with 0 coins can
    // be left at once.
    if (closeSpr) closeSpr->SetEnabled(RunCoins() == 0);
    if (footGo) footGo->SetActive(false);
    // Step 3 of the tutorial is the first at which the chest is shown.
    if (chestBtn) chestBtn->SetActive(PlayerInfo::Instance().tutorialStep() > 2);
    GameStats::Instance().SetGameOverPlayLotteryCount(0);
    if (upGo) upGo->SetActive(false);
    if (claimLbl) claimLbl->SetText(Strings::Get(LanguageKey::UI_SCREEN_GAME_OVER_BUTTON_CLAIM));
    if (adDoubleViewLbl) adDoubleViewLbl->SetText(Strings::Get(LanguageKey::UI_SCREEN_GAME_OVER_AD_MORE_TIP));
    if (adTrialCharLbl) adTrialCharLbl->SetText(Strings::Get(LanguageKey::UI_SCREEN_GAME_OVER_AD_TRY_TIP));
    if (luckyWheelLbl) luckyWheelLbl->SetText(Strings::Get(LanguageKey::UI_SCREEN_GAME_OVER_BUTTON_LOTTERY));
    if (tryItWatchLbl) tryItWatchLbl->SetText(Strings::Get(LanguageKey::UI_SCREEN_GAME_OVER_BUTTON_TRY));
    PrepareShare();
}

// Shown only for a recorded run; the marker stays on while the recording is still being edited.
void GameOverNewUI::PrepareShare() {
    // Both are switched off first, so each early return below leaves the share offer hidden.
    if (recordGo) recordGo->node().SetActive(false);
    if (shareTipGo) shareTipGo->SetActive(false);
    const Ref<Game> game = Game::Instance();
    if (!recordGo || !game || game->haveVideoRecorded == VeskSdk::ScreenRecordResult::Fail) return;
    recordGo->node().SetActive(true);
    Play(record_anim);
    if (circleSpr)
        circleSpr->node().SetActive(game->haveVideoRecorded == VeskSdk::ScreenRecordResult::EditingProgress);
    // A share count of 0 picks the first-share texts; these lines set labels and grant nothing.
    const bool first = PlayerInfo::Instance().videoRecordShareCount() == 0;
    if (shareLbl) shareLbl->SetText(first ? kFirstShareText : kShareText);
    if (shareRewardLbl) shareRewardLbl->SetText(first ? kFirstShareReward : kShareReward);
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
    // Kept in a member because AfterDoubleCoins multiplies by it later. At rate 3 and 120 coins
    // the labels read 120, 360 and x3, and the sprite is icon_X3, so each possible rate needs a
    // sprite of that name.
    gameOverDoubleCoinViewRate = PlayerInfo::Instance().CheckGameOverDoubleCoinViewRate(coins);
    if (label_claim) label_claim->SetText(std::to_string(coins));
    if (label_double) label_double->SetText(std::to_string(gameOverDoubleCoinViewRate * coins));
    if (rateLabel) rateLabel->SetText("x" + std::to_string(gameOverDoubleCoinViewRate));
    if (sprite_doubleRate) {
        sprite_doubleRate->spriteName = "icon_X" + std::to_string(gameOverDoubleCoinViewRate);
        // Called after the name is changed, since the size is taken from the new sprite.
        sprite_doubleRate->MakePixelPerfect();
    }
    if (const Ref<CheckRewardVideo> video = PayoutVideo()) video->RefreshvideoBtn("show_video_double");
}

// Gives true to the first caller after Show and false to later ones. Both payouts go through it,
// so a second tap, or an ad that ends after a plain claim, pays nothing.
bool GameOverNewUI::TakePayout() {
    if (paid_) return false;
    paid_ = true;
    return true;
}

void GameOverNewUI::OnClaimClick() {
    if (!TakePayout()) return;
    // HideDown reads this to decide on the lottery offer, which follows a plain claim and not a
    // multiplied one.
    isAfterDoubleClick = false;
    const int paid = RunCoins() * Subscriber();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(player.amountOfCoins() + paid);
    BrennApp::Instance().Statistics("", "", "get_coins_in_game_run", 0, paid);
    // The balance is read after the coins were added: 500 owned plus 120 paid logs coin_left 620.
    // Levels below 1 are logged as 1.
    VeskSdk::Instance().TrackEvent(
        "gt_get_coins", Format("coin_type,coin,method,claim,coin_num,{0},coin_left,{1},lev,{2}", paid,
                               player.amountOfCoins(), std::max(1, player.amountOfLevel())));
    player.DonotClickDoubleCoinView();
    player.SaveIfDirty();  // A killed process must not lose the run's coins.
    if (ps_claim) ps_claim->Play();
    HideDown();
}

// Null until Init has set the screen, so callers test the result.
Ref<CheckRewardVideo> GameOverNewUI::PayoutVideo() const {
    return gameOverScreen ? gameOverScreen->m_checkrewardvideo : Ref<CheckRewardVideo>();
}

// The payout button's video: at once once the confirmation was turned off, or by way of it.
void GameOverNewUI::OnDoubleClick() {
    // Checked but not taken here: AfterDoubleCoins takes the payout, so until then OnClaimClick
    // can still pay.
    if (paid_) return;
    const Ref<CheckRewardVideo> video = PayoutVideo();
    if (!video) return;
    const Globals::RewardVideoState state = video->ClickCheckVideoState();
    // Goes on with either a reward video or the full-screen ad that can replace it; in other
    // states the click ends here.
    if (state != Globals::RewardVideoState::Hasvideo && state != Globals::RewardVideoState::HasFullAD) return;
    if (!PlayerInfo::Instance().gameOverDoubleConfirmNoRemind()) {
        // This click opens the confirmation and asks for no video, so the mark is taken back.
        // showConfirmPopup lets HideDown close the popup after the payout.
        video->clickVideoBtn = false;
        showConfirmPopup = true;
        if (const Ref<UIScreenController> screens = UIScreenController::Instance())
            screens->PushPopup(kConfirmPopup);
        return;
    }
    BrennApp::Instance().Statistics("", "", "click_video_double", 0, 0);
    const int level = std::max(1, PlayerInfo::Instance().amountOfLevel());
    if (doubleViewGo)
        TweenScale::Begin(doubleViewGo->node(), kShrinkSeconds, Vec3(0)).animationCurve = EaseInOut;
    showConfirmPopup = false;
    if (state == Globals::RewardVideoState::Hasvideo) {
        video->ShowVideoByloading(VeskSdk::ADTYPE_VIDEO, kDoubleCoinsRewardId, "doublecoin", "gameoverscreen",
                                  AppConfig::Instance().doubleCoinsVideoLabel,
                                  AppConfig::Instance().videoAdCodeId, level);
        return;
    }
    VeskSdk::Instance().TrackEvent(
        "gt_ad_button_click",
        Format("ad_type,videoad,ad_position,doublecoins,ad_reason,gameoverscreen,ad_reasonid,0,"
               "ad_position_type,{0},code_id,{1},lev,{2}",
               AppConfig::Instance().doubleCoinsVideoLabel, AppConfig::Instance().generalAdCodeId, level));
    // Raised before the ad is asked for, so that it is already set whenever the ad ends.
    if (const Ref<Game> game = Game::Instance()) game->GameOverDoubleShowAD = true;
    video->ShowADbyNOVideo();
}

// Pays the multiplied coins after the ad. With nothing to pay it still takes the payout and resets
// the rate, then goes straight to the footer.
void GameOverNewUI::AfterDoubleCoins(int coins) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!TakePayout()) return;
    isAfterDoubleClick = true;
    if (coins <= 0) {
        player.ResetGameOverDoubleCoinViewRate();
        HideDown();
        return;
    }
    // 120 coins at rate 3 come to 360, or 720 for a subscriber. The amount is fixed here, before
    // the player's rate is reset below.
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

// Can be reached more than once for a payout, from the reward callback and directly; footerShown_
// lets the first call through and stops the rest.
void GameOverNewUI::HideDown() {
    if (footerShown_) return;
    // ClosePopup takes no name, so the current popup is checked first; otherwise another popup on
    // top would be closed instead.
    if (showConfirmPopup) {
        showConfirmPopup = false;
        if (const Ref<UIScreenController> screens = UIScreenController::Instance())
            if (screens->GetCurrentPopupName() == kConfirmPopup) screens->ClosePopup();
    }
    if (downGo) downGo->SetActive(false);
    PlayFootAnim();
    if (closeSpr) closeSpr->SetEnabled(true);
    if (!isAfterDoubleClick) ShowLotteryBtn(false);
}

void GameOverNewUI::ShowLotteryBtn(bool /*unused*/) {
    if (lotteryVideo) lotteryVideo->ShowSpecail();
    const Ref<TrialManager> trials = TrialManager::Instance();
    // Chosen here and kept for AfterTryCharacter; without a manager there is no trial. An empty
    // icon name leaves the sprite as it was.
    trialInfo = trials ? trials->SelectValidlyTrialInfo() : std::nullopt;
    if (trialInfo && tryIconSpr && !trialInfo->icon.empty()) tryIconSpr->spriteName = trialInfo->icon;
    if (upGo) upGo->SetActive(true);
    Play(up_anim);
    // The try and lottery buttons share the upper panel, and this path shows the lottery one.
    if (tryCharacterGo) tryCharacterGo->node().SetActive(false);
    if (lotteryGo) lotteryGo->node().SetActive(true);
    if (ps_lotter_try) ps_lotter_try->Play();
}

void GameOverNewUI::OnLotteryClick() {
    // Set before the push, because PushPopup passes on nothing but the name and the popup could
    // not tell from it where it was opened.
    WheelSurfPopup::screenUI() = WheelSurfPopup::ScreenUI::GameOverUI;
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->PushPopup(WheelSurfPopup::kName);
}

void GameOverNewUI::OnTryClick() {
    const int level = std::max(1, PlayerInfo::Instance().amountOfLevel());
    // Counted before the checks below, so a tap counts even if there is no network or no ad to
    // show.
    BrennApp::Instance().Statistics("", "", "click_video_try_endless", 0, 0);
    VeskSdk::Instance().TrackEvent(
        "gt_ad_button_click",
        Format("ad_type,videoad,ad_position,trial,ad_reason,gameoverscreen,ad_reasonid,0,ad_position_type,"
               "结算试玩,code_id,{0},lev,{1}",
               AppConfig::Instance().videoAdCodeId, level));
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (screens && !screens->CheckNetwork()) {
        screens->PushPopup("NoNetworkPopup");
        return;
    }
    // Without a loaded reward ad the player gets a banner notice, and no video is requested.
    if (!VeskSdk::Instance().HasRewardAd()) {
        if (const Ref<UISliderInController> banners = UISliderInController::Instance())
            banners->OnNoFreeViewPickedUp();
        return;
    }
    VideoLoadingPopup::Request(2, kTrialRewardId, "trial", "gameoverscreen");
}

// Starts the trial that ShowLotteryBtn picked, as a board or as a character with its outfit. With
// no trial picked nothing starts, but the confirmation and the upper panel are still closed.
void GameOverNewUI::AfterTryCharacter() {
    if (trialInfo) {
        if (const Ref<Game> game = Game::Instance()) {
            if (trialInfo->type == TrialInfo::TrialType::Helmet)
                game->TestHelmet(static_cast<int>(trialInfo->helmetType));
            else
                game->TestCharacter(static_cast<int>(trialInfo->characterType), trialInfo->characterThemeId);
        }
    }
    if (showConfirmPopup) {
        showConfirmPopup = false;
        if (const Ref<UIScreenController> screens = UIScreenController::Instance())
            if (screens->GetCurrentPopupName() == kConfirmPopup) screens->ClosePopup();
    }
    if (upGo) upGo->SetActive(false);
}

void GameOverNewUI::OnShareClick() {
    VeskSdk::Instance().TrackEvent("clickShare", "position,gameover");
    BrennApp::Instance().Statistics("", "", "clickShare", 0, 0);
    // The first share stops at a tip and goes on from OnShareConfirmClick; if the tip is not set
    // up, it is shared directly. The click is logged above, so confirming does not log it again.
    if (PlayerInfo::Instance().videoRecordShareCount() == 0 && shareTipGo) {
        shareTipGo->SetActive(true);
        return;
    }
    Share();
}

void GameOverNewUI::OnShareConfirmClick() {
    if (shareTipGo) shareTipGo->SetActive(false);
    Share();
}

// A finished recording is shared at once; one still being made is waited for under the loading popup.
void GameOverNewUI::Share() {
    const Ref<Game> game = Game::Instance();
    if (game &&
        (game->haveVideoRecorded == VeskSdk::ScreenRecordResult::Success || game->haveAIRecordEditored)) {
        // The button goes away with the share and comes back when PrepareShare next finds a
        // recording.
        if (recordGo) recordGo->node().SetActive(false);
        if (const Ref<AdStrategy> ads = AdStrategy::Instance()) ads->ShareRecentRecordVideo();
        return;
    }
    VideoLoadingPopup::Request(0, 0, "share", "gameoverscreen");
}

void GameOverNewUI::PlayFootAnim() {
    // From here on HideDown returns at once, so the footer's entrance is not restarted.
    footerShown_ = true;
    if (footGo) footGo->SetActive(true);
    Play(foot_anim);
}

void GameOverDoubleConfirmPopup::Init() {
    UIBaseScreen::Init();
    if (confirmGo) confirmGo->onClick.Subscribe(this, &GameOverDoubleConfirmPopup::OnDoubleClick);
    // The new value passed in is ignored, as OnToggleChange reads it from the toggle.
    if (toggle) toggle->onChange.Subscribe(this, [this](bool) { OnToggleChange(); });
}

void GameOverDoubleConfirmPopup::Show() {
    UIBaseScreen::Show();
    PlayerInfo& player = PlayerInfo::Instance();
    // On the first opening "do not remind" is switched on before the toggle is filled, so it
    // appears ticked and, unless the player unticks it, the next click on the payout button skips
    // this popup. Clearing the first-time flag keeps a later untick from being overridden.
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

// Stored as soon as the toggle changes, so the choice holds even if the popup is closed without
// asking for the video.
void GameOverDoubleConfirmPopup::OnToggleChange() {
    if (toggle) PlayerInfo::Instance().SetGameOverDoubleConfirmNoRemind(toggle->value());
}

// With a video ready it is asked for; without one an interstitial pays in its place. The
// confirmation stays open under the loading popup and closes with the payout.
void GameOverDoubleConfirmPopup::OnDoubleClick() {
    // Asked anew, since the ad that let GameOverNewUI open this popup may no longer be ready.
    if (VeskSdk::Instance().HasRewardAd()) {
        VideoLoadingPopup::Request(VeskSdk::ADTYPE_VIDEO, GameOverNewUI::kDoubleCoinsRewardId, "doublecoin",
                                   "gameoverdoubleconfirmpopup");
        return;
    }
    // Goes up before the request, in the same order as on GameOverNewUI's own ad path.
    if (const Ref<Game> game = Game::Instance()) game->GameOverDoubleShowAD = true;
    VideoLoadingPopup::Request(VeskSdk::ADTYPE_INTERTITIAL, 1, "video_box", "watchfreeviewpopup");
}

}  // namespace game
