/*
 * Works out how the next wheel spin is paid for and runs the payment. Reload picks one of Free,
 * Video, Coins or None, keeps it in type_ and shows the matching parts; OnClick then acts on type_
 * alone. A video ends in RewardAdSuc, which pays out through Grant, as coins do. The flag force_
 * from the last Reload picks the result-screen or menu placement for both the request and its
 * answer. Paying leaves type_ as it was, so the owner has to call Reload before the button can
 * offer another way. A small helper polls for the badge.
 */
#include "game/ui/popups/lottery_button_help.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/purchase_handler.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/online/brenn_app.h"
#include "game/platform/app_counter.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game_stats.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/kit_widgets.h"

namespace game {
namespace {

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

// The level sent with ad and coin reports, never below 1 even if the player's stored level is 0.
int Level() {
    return std::max(1, PlayerInfo::Instance().amountOfLevel());
}

// Both placements carry the same reward id and differ in counters, position and labels, so the id
// alone does not tell a menu spin from a result-screen spin.
const VideoPlacement& Placement(bool gameOver) {
    static const VideoPlacement menu{LotteryButtonHelp::kRewardId,
                                     "click_video_lottery",
                                     "show_video_lottery",
                                     "lottery",
                                     "wheelsurfpopup",
                                     "主界面转盘"};
    static const VideoPlacement result{LotteryButtonHelp::kRewardId,
                                       "click_video_lottery_endless",
                                       "show_video_lottery_endless",
                                       "lottery",
                                       "gameoverscreen",
                                       "结算转盘"};
    return gameOver ? result : menu;
}

}  // namespace

void LotteryButtonHelp::Awake() {
    if (usecoinAmound) usecoinAmound->SetText(std::to_string(amount));
}

void LotteryButtonHelp::OnEnable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    // Unsubscribing first leaves one subscription however often the button is enabled. Two would
    // run RewardAdSuc twice for one video.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &LotteryButtonHelp::RewardAdSuc);
    if (nextLbl) nextLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_LOTTERY_NEXT_FREE_SPIN_TIME));
    if (adLbl) adLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_LOTTERY_AD_SPIN_TIP));
    if (m_checkrewardvideo)
        m_checkrewardvideo->Show(false, "lottery", "wheelsurfpopup", "免费转盘",
                                 AppConfig::Instance().videoAdCodeId, Level());
}

// From here on an ad result no longer reaches this button, so the button has to stay enabled until
// the video has paid.
void LotteryButtonHelp::OnDisable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

// With look set, the string is used as a colour name and the plain sprite is left alone. Both
// branches also switch the face back on, which undoes the dead state Reload gives the button when
// the result screen has no spins left.
void LotteryButtonHelp::SetFill(const std::string& sprite) {
    if (look) {
        look->SetInteractable(true);
        look->SetColor(sprite);
        return;
    }
    if (!fill) return;
    fill->SetEnabled(true);
    fill->spriteName = sprite;
    fill->color = kWhite;
}

void LotteryButtonHelp::Reload(bool force) {
    force_ = force;
    if (force) {
        // The count is read here but not raised in this class. With kGameOverSpins at 2, counts 0
        // and 1 offer a video, and 2 leads to the dead button below.
        if (GameStats::Instance().gameOverPlayLotteryCount() < kGameOverSpins) {
            if (GameStats::Instance().gameOverPlayLotteryCount() == 1 && freeVideoLabel)
                freeVideoLabel->SetText(Strings::Get(LanguageKey::UI_POPUP_LOTTERY_BUTTON_SPIN_FREE_AGAIN));
            type_ = Video;
            RefreshVideoButton(m_checkrewardvideo, Placement(true));
            Show(watchVideo, true);
            Show(free, false);
            Show(usePay, false);
            SetFill(freeFillSpriteName);
            if (tweenScale) tweenScale->PlayForward();
        } else {
            if (m_checkrewardvideo) m_checkrewardvideo->SetVideoBtnBoxCollider(true);
            Show(watchVideo, false);
            Show(free, false);
            Show(usePay, false);
            if (look)
                look->SetInteractable(false);
            else if (fill)
                fill->SetEnabled(false);
            // OnClick has no case for None, so a press that still gets through does nothing.
            type_ = None;
        }
        Show(nextFreeTimeGo, false);
        // Stops Update from running the free-spin countdown or reloading while the button is on
        // the result screen.
        isActive_ = false;
        return;
    }
    if (m_checkrewardvideo) m_checkrewardvideo->SetVideoBtnBoxCollider(true);
    isActive_ = true;
    if (tweenScale) tweenScale->PlayForward();
    PlayerInfo& player = PlayerInfo::Instance();
    // The order is the price order: a waiting free spin wins over a video, and coins are asked for
    // when neither is left. Each branch sets all three nodes, because the last Reload may have
    // left another one showing.
    if (player.CheckIfLotteryCanFree()) {
        Show(free, true);
        Show(watchVideo, false);
        Show(usePay, false);
        SetFill(freeFillSpriteName);
        if (freeLabel) freeLabel->SetText(Strings::Get(LanguageKey::UI_POPUP_LOTTERY_BUTTON_SPIN_FREE));
        Show(nextFreeTimeGo, false);
        type_ = Free;
    } else if (player.CheckIfLotteryCanWatchFreeView()) {
        Show(watchVideo, true);
        Show(free, false);
        Show(usePay, false);
        SetFill(freeFillSpriteName);
        type_ = Video;
        RefreshVideoButton(m_checkrewardvideo, Placement(false));
    } else {
        Show(usePay, true);
        Show(watchVideo, false);
        Show(free, false);
        SetFill(payFillSpriteName);
        type_ = Coins;
    }
}

// While the player waits, the countdown text is rewritten each frame. Once the wait ends, one
// Reload sets type_ to Free, and that stops further reloads.
void LotteryButtonHelp::Update() {
    if (!isActive_) return;
    PlayerInfo& player = PlayerInfo::Instance();
    if (!player.CheckIfLotteryCanFree()) {
        Show(nextFreeTimeGo, true);
        if (timeLbl) timeLbl->SetText(player.LotteryFreeTimeSpan());
    } else if (type_ != Free) {
        Reload(force_);
    }
}

// The tween is stopped before the callback, so a callback that calls Reload, which plays the
// tween, has the last word.
void LotteryButtonHelp::Grant() {
    if (tweenScale) tweenScale->SetEnabled(false);
    if (OnButtonClick) OnButtonClick();
}

void LotteryButtonHelp::OnClick() {
    PlayerInfo& player = PlayerInfo::Instance();
    switch (type_) {
        case Free:
            // The callback runs before the free spin is marked as used, so the player's data still
            // holds the spin while it runs.
            if (OnButtonClick) OnButtonClick();
            if (tweenScale) tweenScale->SetEnabled(false);
            player.UseLotteryFree();
            player.SaveIfDirty();
            break;
        case Video: RequestSpinVideo(); break;
        case Coins:
            // Having exactly the price is enough: with amount at 500, 500 coins pay and leave 0,
            // while 499 go to the purchase handler and return without a spin.
            if (player.amountOfCoins() < amount) {
                PurchaseHandler::Instance().PurchaseCoinsIfNeeded(amount);
                return;
            }
            // Taken before the reports, so coin_left is the balance after paying: 1,200 coins are
            // reported as 700. The save comes before Grant, so the spin starts with its price
            // already stored.
            player.SetAmountOfCoins(player.amountOfCoins() - amount);
            TasksManager::Instance().PlayerDidThis(TaskTarget::SpendCoin, amount);
            BrennApp::Instance().Statistics("", "", "spend_coins_menu_lottery", 0, amount);
            VeskSdk::Instance().TrackEvent(
                "gt_cost_coins", Format("coin_type,coin,method,lottery,coin_num,{0},coin_left,{1},lev,{2}",
                                        amount, player.amountOfCoins(), Level()));
            player.SaveIfDirty();
            Grant();
            break;
        default: break;
    }
}

// As the other video buttons, except that the interstitial fallback reports its click before
// posting the counter.
void LotteryButtonHelp::RequestSpinVideo() {
    if (!m_checkrewardvideo) return;
    const VideoPlacement& placement = Placement(force_);
    // The state decides between a rewarded video and the full-screen fallback; for other states
    // this method does nothing more. The spin is not granted here but in RewardAdSuc, when the ad
    // event arrives.
    const Globals::RewardVideoState state = m_checkrewardvideo->ClickCheckVideoState();
    if (state == Globals::RewardVideoState::Hasvideo) {
        PostAppCounter(placement.clickCounter);
        m_checkrewardvideo->ShowVideoByloading(2, kRewardId, placement.position, placement.reason,
                                               placement.label, AppConfig::Instance().videoAdCodeId, Level());
    } else if (state == Globals::RewardVideoState::HasFullAD) {
        VeskSdk::Instance().TrackEvent("gt_ad_button_click",
                                       Format("ad_type,videoad,ad_position,{0},ad_reason,{1},ad_reasonid,0,"
                                              "ad_position_type,{2},code_id,{3},lev,{4}",
                                              placement.position, placement.reason, placement.label,
                                              AppConfig::Instance().generalAdCodeId, Level()));
        PostAppCounter(placement.clickCounter);
        m_checkrewardvideo->ShowADbyNOVideo();
    }
}

void LotteryButtonHelp::RewardAdSuc(VeskSdk::AdEventType type, int id, std::string, int) {
    // The event is shared by the game's ad users, so results that PaysPlacement does not match to
    // this button's current placement are dropped.
    if (!PaysPlacement(m_checkrewardvideo, Placement(force_), type, id)) return;
    if (force_) {
        if (freeVideoLabel)
            freeVideoLabel->SetText(Strings::Get(LanguageKey::UI_POPUP_LOTTERY_BUTTON_SPIN_FREE_AGAIN));
    } else {
        // A menu video uses up one of the player's daily views, saved before the spin is granted.
        // The result screen leaves that allowance alone, since its limit is the count in
        // GameStats.
        PlayerInfo::Instance().UseLotteryWatchView();
        PlayerInfo::Instance().SaveIfDirty();
    }
    Grant();
}

// Checks at once, so the badge does not show an old state until the first interval has passed.
void LotteryHelper::OnEnable() {
    frame_ = 0;
    Check();
}

void LotteryHelper::Update() {
    // The counter is raised before the comparison, so with interval at 30 the check falls on the
    // 31st update after the last one.
    if (++frame_ > interval) {
        Check();
        frame_ = 0;
    }
}

void LotteryHelper::Check() {
    if (tip) tip->SetEnabled(PlayerInfo::Instance().CheckIfLotteryCanFree());
}

}  // namespace game
