/*
 * Fills the labels, bar and avatar of the two level popups from the player's profile when they
 * open. PlayerLevelPopup sets its texts in OnEnable, NewLevelVersionTip in Show. Both listen for
 * the picture event while enabled and drop it when disabled, so an avatar that arrives late still
 * appears, and both draw it through ShowAvatar.
 */
#include "game/ui/popups/player_level_popup.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/level_exp_manager.h"
#include "game/online/server_manager.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/level_up_popup.h"
#include "game/world/city.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr Color kCyan{0, 1, 1, 1};

// Switches the label's parent, so that whatever sits beside the text under that node goes with it;
// a label without a parent is left alone.
void SetActive(const Ref<Label>& label, bool active) {
    if (label && label->node().Parent()) label->node().Parent()->SetActive(active);
}

}  // namespace

void ShowAvatar(const Ref<UiTexture>& headTexture) {
    if (!headTexture) return;
    if (const PictureUrl* picture = ServerManager::Instance().GetPictureUrl())
        if (std::shared_ptr<Texture> image = picture->Image()) headTexture->SetMainTexture(std::move(image));
}

void PlayerLevelPopup::OnEnable() {
    RefreshInfo();
    // The picture comes when its download ends; an open popup takes it then.
    ServerManager::Instance().onPictureURLChange.Subscribe(this, &PlayerLevelPopup::RefreshHeadUI);
    if (tip) tip->SetText(Strings::Get(LanguageKey::UI_POPUP_PLAYER_LEVEL_INFO));
    if (scoretip) scoretip->SetText(Strings::Get(LanguageKey::UI_POPUP_PLAYER_LEVEL_SCORE_MULTIPLE));
    if (expDescripe) expDescripe->SetText(Strings::Get(LanguageKey::UI_POPUP_PLAYER_LEVEL_EXP_DESCRIPTION));
    const int level = PlayerInfo::Instance().amountOfLevel();
    const Ref<TrackController> track = TrackController::Instance();
    const City* city = track ? track->NextTaskSetWithUnlockCity(level) : nullptr;
    // With no city to announce, both rows are hidden and lockBg keeps the colour it had.
    if (!city) {
        SetActive(lockDescripe, false);
        SetActive(unlockDescripe, false);
        return;
    }
    const std::string name = Strings::Get(city->cityName);
    if (lockDescripe) lockDescripe->SetText(Format(Strings::Get(LanguageKey::TASK_POPUP_LOCK_LABEL), name));
    if (unlockDescripe)
        unlockDescripe->SetText(Format(Strings::Get(LanguageKey::TASK_POPUP_UNLOCK_LABEL), name));
    // At level 4 a city with lockedTaskSet 5 shows the lock row and cyan; at level 5 the unlock
    // row and white. Both rows and the colour are set each time, because an earlier opening may
    // have left the other state.
    const bool locked = level < city->lockedTaskSet;
    SetActive(lockDescripe, locked);
    SetActive(unlockDescripe, !locked);
    if (lockBg) lockBg->color = locked ? kCyan : kWhite;
}

void PlayerLevelPopup::Show() {
    UIBaseScreen::Show();
    // Takes a picture that arrived before the subscription; the event alone would miss it.
    RefreshHeadUI();
}

void PlayerLevelPopup::OnDisable() {
    // Pairs with OnEnable; left subscribed, the event would call into a popup that is closed or
    // gone.
    ServerManager::Instance().onPictureURLChange.Unsubscribe(this);
}

void PlayerLevelPopup::RefreshInfo() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const int level = player.amountOfLevel();
    const int need = LevelExpManager::ExpToPass(level);
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    if (expSlider) expSlider->SetValue(static_cast<float>(player.amountOfExp()) / static_cast<float>(need));
    if (expLabel) expLabel->SetText(std::to_string(player.amountOfExp()) + "/" + std::to_string(need));
    if (nowLevel) nowLevel->SetText("LV. " + std::to_string(level));
    ShowDigits(scoreMultiple, level);
}

void NewLevelVersionTip::Show() {
    UIBaseScreen::Show();
    RefreshHeadUI();
    const int level = PlayerInfo::Instance().amountOfLevel();
    if (levelLabel) levelLabel->SetText("LV. " + std::to_string(level));
    // Shown as 0 whatever the profile holds, in line with the empty bar set below.
    if (expLabel) expLabel->SetText("0/" + std::to_string(LevelExpManager::ExpToPass(level)));
    if (expSlider) expSlider->SetValue(0);
    if (expPlanLabel) expPlanLabel->SetText(Strings::Get(LanguageKey::UI_POPUP_NEWVERSIONTIP_DESCRIPTION));
    if (titleLabel) titleLabel->SetText(Strings::Get(LanguageKey::UI_POPUP_NEWVERSIONTIP_TITLE));
    if (scoreMultiple) scoreMultiple->SetLevelNumber(level);
    if (scoreMulite) scoreMulite->SetText(Strings::Get(LanguageKey::UI_POPUP_PLAYER_LEVEL_SCORE_MULTIPLE));
}

void NewLevelVersionTip::OnEnable() {
    ServerManager::Instance().onPictureURLChange.Subscribe(this, &NewLevelVersionTip::RefreshHeadUI);
}

void NewLevelVersionTip::OnDisable() {
    ServerManager::Instance().onPictureURLChange.Unsubscribe(this);
}

}  // namespace game
