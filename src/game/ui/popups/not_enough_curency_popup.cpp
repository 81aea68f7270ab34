/*
 * Offers a gift for a video when the player cannot afford something. Show copies the shortfall
 * from InAppManager and works out the gift from it; that copy, _popupData, is what lets a finished
 * video pay. The video's result comes back through OnFreeReward, which hands the gift to
 * FreeRewardManager, and the popup closes from the callback given there. Hide drops the copy, so a
 * result after that pays nothing.
 */
#include "game/ui/popups/not_enough_curency_popup.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/core/strings.h"
#include "game/economy/free_reward_manager.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/save_me_manager.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

constexpr int kCoinsSmallShortfall = 20000;
constexpr int kGemsSmallShortfall = 50;
constexpr int kCoinsGift[] = {600, 1200};
constexpr int kGemsGift[] = {2, 4};

}  // namespace

// The limits belong to the smaller gift: a shortfall of 20,000 coins gives 600 and 20,001 gives
// 1,200; 50 gems give 2 and 51 give 4.
int NotEnoughCurencyPopup::GiftAmount(bool isCoins, int shortfall) {
    if (isCoins) return kCoinsGift[shortfall > kCoinsSmallShortfall ? 1 : 0];
    return kGemsGift[shortfall > kGemsSmallShortfall ? 1 : 0];
}

const VideoPlacement& NotEnoughCurencyPopup::Placement() {
    static const VideoPlacement placement{kRewardId,   "click_video_not_enough", "show_video_not_enough",
                                          "notenough", "notenoughcurencypopup",  "notenough"};
    return placement;
}

void NotEnoughCurencyPopup::OnEnable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    // Dropping an earlier subscription first keeps one video from being answered twice after
    // repeated enabling.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &NotEnoughCurencyPopup::OnFreeReward);
}

void NotEnoughCurencyPopup::OnDisable() {
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
}

void NotEnoughCurencyPopup::Show() {
    ReportVideoButtonShown(m_checkrewardvideo, Placement());
    UIBaseScreen::Show();
    _popupData = InAppManager::instance().GetPopupData();
    // An empty title is the sign that there is no shortfall to show. The texts and the gift are
    // then left as they were, and hasData turns false.
    if (_popupData->popupTitle.empty()) _popupData.reset();  // nothing fell short yet
    SetText(buyLbl, Strings::Get(LanguageKey::UI_POPUP_NOT_ENOUGH_CURENCY_BUTTON_BUY));
    if (_popupData) {
        SetText(popupTitle, _popupData->popupTitle);
        SetText(popupDescription, _popupData->popupDescription);
        SetText(freeLbl, Strings::Get(LanguageKey::UI_POPUP_NOT_ENOUGH_CURENCY_BUTTON_FREE));
        const UITuning& atlas = UIPosScalesAndAtlas::Values();
        if (iconSpr) iconSpr->spriteName = _popupData->isCoins ? atlas.coin : atlas.key;
        // Fixed here and paid unchanged in OnFreeReward, so the player gets the number shown on
        // the label.
        amount = GiftAmount(_popupData->isCoins, _popupData->amount);
        SetText(amountLbl, std::to_string(amount));
        RefreshVideoButton(m_checkrewardvideo, Placement());
    }
    // Done with or without data: the buy button stays hidden, and the free button is centred at
    // kFreeY.
    if (buy) buy->SetActive(false);
    if (free) free->SetLocalPosition({0, kFreeY, 0});
}

void NotEnoughCurencyPopup::Hide() {
    _popupData.reset();
    UIBaseScreen::Hide();
}

void NotEnoughCurencyPopup::OnFreeViewClick() {
    RequestRewardVideo(m_checkrewardvideo, Placement());
}

void NotEnoughCurencyPopup::OnFreeReward(AdEventType type, int rewardId, std::string, int) {
    // Both tests are needed: the event may belong to another placement, and without _popupData the
    // currency to pay in is unknown.
    if (!PaysPlacement(m_checkrewardvideo, Placement(), type, rewardId) || !_popupData) return;
    const bool coins = _popupData->isCoins;
    // The callback holds a copy of the name instead of this popup, so it can run after the popup
    // is gone. It closes by name through whatever controller exists at that time.
    const std::string name = screenName;
    FreeRewardManager::Instance().SetRewardType(
        coins ? RewardType::coins : RewardType::keys, "notEnough",
        coins ? "get_coins_not_enough" : "get_gems_not_enough", amount, [name] {
            if (const Ref<UIScreenController> screens = UIScreenController::Instance())
                screens->CloseOwnPopup(name);
        });
}

// Declining in a run, after the save-me popup could not pay, ends the run: this popup, the save-me
// popup and whatever the purchase left under it all close.
void NotEnoughCurencyPopup::OnCancelClicked() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) return;
    screens->ClosePopup();
    // Asked after the first close, so it sees what lies beneath this popup. Unless the in-game
    // screen is on top and the purchase was begun from the run, declining closes this popup alone.
    if (screens->GetTopScreenName() == std::optional<std::string>("IngameUI") &&
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME()) {
        SaveMeManager::SkipReviveIfPurchaseFailed();
        screens->ClosePopup();
        screens->ClosePopup();
    }
}

}  // namespace game
