/*
 * Runs the no-network toast, the offline tip and the new-version popup. The toast is driven by two
 * routines: Show starts one that fades in, waits and asks the screen controller to close it, and
 * Hide starts another that fades out and only then calls the base Hide. The new-version popup asks
 * UpdateRewardManager for two rewards and an index, gives the rewards to its two helpers to draw,
 * and on collecting has those helpers pay what they drew before it stores the index.
 */
#include "game/ui/popups/system_popups.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

struct UpdateFlags {
    bool showUpdate = false;
};

}  // namespace

void NoNetworkPopup::Init() {
    UIBaseScreen::Init();
    if (!tweenAlpha) tweenAlpha = node().GetInChildren<TweenAlpha>(Search::IncludeInactive);
    // Only an alpha tween has a start value to apply here, so another kind of tweener is passed
    // over. Setting it now keeps the sprite from showing at full strength before the first fade.
    if (const Ref<TweenAlpha> fade = tweenAlpha.As<TweenAlpha>())
        if (const Ref<Sprite> sprite = fade->node().Get<Sprite>()) sprite->SetAlpha(fade->from);
}

float NoNetworkPopup::FadeSeconds() const {
    // Zero without a tween: the fade loops are then skipped, which also keeps them from dividing
    // by zero.
    return tweenAlpha ? tweenAlpha->duration : 0;
}

void NoNetworkPopup::Show() {
    UIBaseScreen::Show();
    // Cleared on each showing, or Hide would return early after the first time and the toast would
    // stay up.
    closing_ = false;
    StartRoutine(ShowFor());
}

// Real time, so that a paused game does not hold the toast.
Routine NoNetworkPopup::ShowFor() {
    if (tweenAlpha) tweenAlpha->PlayForward();
    const float fade = FadeSeconds();
    float elapsed = 0;
    while (elapsed < fade) {
        // With a fade of 0.4 seconds, 0.1 seconds in gives 0.1 + 0.7 * 0.1 / 0.4 = 0.275.
        if (background) background->SetAlpha(kFaintAlpha + (kFullAlpha - kFaintAlpha) * elapsed / fade);
        co_await NextFrame{};
        elapsed += Time::RealDelta();
    }
    // `elapsed` runs on from the fade: of 1.5 seconds in all, a 0.4 second fade leaves 1.1 to
    // wait.
    while (elapsed < duartion) {
        co_await NextFrame{};
        elapsed += Time::RealDelta();
    }
    // Only this toast: another popup may have come on top meanwhile.
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->CloseOwnPopup(screenName);
}

void NoNetworkPopup::Hide() {
    // A second Hide during the fade is dropped, or two routines would fade the background and each
    // call the base Hide.
    if (closing_) return;
    closing_ = true;
    StartRoutine(FadeOut());
}

Routine NoNetworkPopup::FadeOut() {
    const float fade = FadeSeconds();
    float elapsed = 0;
    while (elapsed < fade) {
        if (background) background->SetAlpha(kFullAlpha - (kFullAlpha - kFaintAlpha) * elapsed / fade);
        co_await NextFrame{};
        elapsed += Time::RealDelta();
    }
    if (tweenAlpha) tweenAlpha->SetEnabled(false);
    UIBaseScreen::Hide();
}

void NoNetworkTipPopup::OnEnable() {
    SetText(titleLbl, Strings::Get(LanguageKey::UI_POPUP_NO_NETWORK_TIP_TITLE));
    SetText(tipLbl, Strings::Get(LanguageKey::UI_POPUP_NO_NETWORK_TIP_INFO));
}

void UIRewardHelper::RefreshUI(const UpdateReward* shown) {
    if (!shown) return;
    // Kept as a pointer for GetReward to pay out, so the reward must outlive its use here.
    reward = shown;
    if (Icon) Icon->spriteName = shown->icon;
    if (Number) {
        Number->SetText("X " + std::to_string(shown->number));
        Number->color = shown->color;
    }
}

void UIRewardHelper::GetReward(int multiple) {
    if (!reward) return;
    if (const Ref<UpdateRewardManager> manager = UpdateRewardManager::Instance())
        manager->GetReward(reward, multiple);
}

bool& NewUpdatePopup::ShowUpdate() {
    return Shared<UpdateFlags>().showUpdate;
}

void NewUpdatePopup::Show() {
    UIBaseScreen::Show();
    updateReward1 = updateReward2 = nullptr;
    if (const Ref<UpdateRewardManager> manager = UpdateRewardManager::Instance())
        index = manager->GetUpdateRewardInfo(updateReward1, updateReward2);
    if (uiReward1) uiReward1->RefreshUI(updateReward1);
    if (uiReward2) uiReward2->RefreshUI(updateReward2);
    // True gives the invitation, with the update and close buttons; false gives the collect form,
    // with the reward button alone.
    const bool update = ShowUpdate();
    using K = LanguageKey;
    SetText(titleLbl,
            Strings::Get(update ? K::UI_POPUP_NEWUPDATE_TITLE : K::UI_POPUP_NEWUPDATE_REWARD_TITLE));
    SetText(contentLbl,
            Strings::Get(update ? K::UI_POPUP_NEWUPDATE_EXPLAIN : K::UI_POPUP_NEWUPDATE_REWARD_EXPLAIN));
    SetActive(updateGo, update);
    SetActive(getRewardGo, !update);
    SetActive(closeGo, update);
    SetText(updateLbl, Strings::Get(K::UI_POPUP_NEWUPDATE_BUTTON_UPDATEB));
    SetText(rewardLbl, Strings::Get(K::UI_POPUP_GET_FREE_REWARD_TITLE));
}

void NewUpdatePopup::GetApp() {
    VeskSdk& sdk = VeskSdk::Instance();
    sdk.GetApp(sdk.GetConfig(VeskSdk::CONFIG_KEY_PACKAGE_NAME));
}

// The next update offers the second reward of this pair first.
void NewUpdatePopup::GetReward() {
    if (uiReward1) uiReward1->GetReward(1);
    if (uiReward2) uiReward2->GetReward(1);
    // A negative index is not stored, so the player's place in the rewards stays where it was.
    if (index >= 0) PlayerInfo::Instance().SetUpdateRewardIndex(index);
    if (getRewardPs) getRewardPs->Emit(30);
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->CloseOwnPopup(screenName);
}

}  // namespace game
