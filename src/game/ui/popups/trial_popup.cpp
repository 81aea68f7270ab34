/*
 * Shows the current trial offer and carries out the ways to leave it: a rewarded video begins the
 * trial and starts a run, a purchase unlocks the character or board, and closing may start the
 * next run. Show copies the offer from TrialManager into `_trialInfo`, and drawing, the model
 * stage and buying all work from that copy. The shared startNewGame flag decides both the button
 * layout and whether Hide starts a run, so the video path clears it before closing. A board
 * purchase reports back through PurchaseSuccessful, a character purchase through a callback.
 */
#include "game/ui/popups/trial_popup.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/helmets.h"
#include "game/platform/app_counter.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/popups/reward_effects.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

// Indexed by position in Helmets::helmOrder(), so the two must keep the same order. The null entry
// makes the first board post no counter.
constexpr const char* kHelmetCounters[] = {nullptr,         "get_helmet2nd", "get_helmet3rd", "get_helmet4th",
                                           "get_helmet5th", "get_helmet6th", "get_helmet7th"};
// Indexed by position in Characters::characterOrder(): position 2 posts "get_roles3rd", and a
// position past 12 posts nothing.
constexpr const char* kRoleCounters[] = {"get_roles1st", "get_roles2nd",  "get_roles3rd",  "get_roles4th",
                                         "get_roles5th", "get_roles6th",  "get_roles7th",  "get_roles8th",
                                         "get_roles9th", "get_roles10th", "get_roles11th", "get_roles12th",
                                         "get_roles13th"};

struct TrialFlags {
    bool startNewGame = false;
};

// Takes any widget and switches its whole node, so children go with it; a null widget is ignored.
template <class W>
void SetActive(const Ref<W>& widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}

Ref<UIModelController> Stage() {
    return UIModelController::Instance();
}

// The array's size is deduced as N, so adding a name widens the range by itself. Callers pass -1
// for an item that is not in its order list, and the range test turns that into no post.
template <std::size_t N>
void PostPositionCounter(const char* const (&names)[N], int position) {
    if (position >= 0 && position < static_cast<int>(N) && names[position]) PostAppCounter(names[position]);
}

}  // namespace

bool& TrialPopup::startNewGame() {
    return Shared<TrialFlags>().startNewGame;
}

const VideoPlacement& TrialPopup::Placement() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Showing, requesting and paying all use this one placement, which keeps the
    // reward id the same from the click to the payout.
    static const VideoPlacement placement{
        kRewardId, "click_video_Try_Popup", "show_video_try_popup", "trial", "trialpopup", "试玩角色"};
    return placement;
}

std::string TrialPopup::TimeText(TimeSpan left) {
    // Only a negative span counts as over. With 2 days, 5 hours and 40 minutes left the text shows
    // 2 and 5, and the last hour reads as 0 and 0.
    if (left.ticks < 0) return "----";
    return std::to_string(left.Days()) + Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_TIME_D) + " " +
           std::to_string(left.Hours()) + Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_TIME_H);
}

std::vector<std::string> TrialPopup::SlotSprites(int current, int aim, int slots) {
    std::vector<std::string> sprites;
    for (int i = 0; i < slots; ++i) {
        // For 2 runs done of 5 and 7 slots: bar1, bar2, bg2, bg2, bg3, then two empty names. The
        // ending 1 is the left end, 3 the slot at the aim and 2 the ones between; with an aim of 1
        // the single slot takes 1, since that test comes first.
        const char* kind = i < current ? "Try_progress_bar" : "Try_progress_bg";
        // A slot past the aim is hidden unless it is already filled, so a count above the aim
        // still shows its filled slots.
        if (i >= aim && i >= current)
            sprites.emplace_back();
        else
            sprites.push_back(kind + std::to_string(i == 0 ? 1 : i == aim - 1 ? 3 : 2));
    }
    return sprites;
}

// Records the positions and sizes as laid out, before Show, FitSkillBox or RefreshSlots change
// them. Those methods work from these values and not from the current ones, so showing the popup
// again does not add one shift to another.
void TrialPopup::Init() {
    if (tryGo) {
        if (const Ref<Button> button = tryGo->Get<Button>())
            button->onClick.Subscribe(this, &TrialPopup::OnTryClick);
        _tryLocalPos = tryGo->LocalPosition();
    }
    if (buyGo) _buyLocalPos = buyGo->LocalPosition();
    if (slotBg) slotBgOriginWidth = slotBg->size.x;
    if (skillBox) _skillBoxHeight = skillBox->size.y;
    if (skillLbl) _skillLblLocalPos = skillLbl->node().LocalPosition();
    UIBaseScreen::Init();
}

void TrialPopup::OnEnable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    // Removed before it is added, so that enabling twice cannot leave two subscriptions and answer
    // one video with two runs.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &TrialPopup::OnFreeReward);
}

void TrialPopup::OnDisable() {
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
}

void TrialPopup::CloseSelf() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->CloseOwnPopup(screenName);
}

void TrialPopup::Show() {
    ReportVideoButtonShown(m_checkrewardvideo, Placement());
    UIBaseScreen::Show();
    // When a run is waiting, the try button stands alone in the middle at x = 0. The other branch
    // has to put both buttons back, because an earlier showing may have moved one and hidden the
    // other.
    if (startNewGame()) {
        if (tryGo) tryGo->SetLocalPosition({0, _tryLocalPos.y, 0});
        SetActive(buyGo, false);
    } else {
        if (tryGo) tryGo->SetLocalPosition(_tryLocalPos);
        if (buyGo) buyGo->SetLocalPosition(_buyLocalPos);
        SetActive(buyGo, true);
    }
    const Ref<TrialManager> trials = TrialManager::Instance();
    // A copy, so that clearing the manager's offer later does not empty the popup while it is
    // open. Without a manager there is no offer.
    _trialInfo = trials ? trials->currentTrialInfo : std::nullopt;
    // The offer may have been cleared while this waited in the queue.
    if (!_trialInfo) {
        CloseSelf();
        // Leaves before ReloadUI, which reads `_trialInfo` without testing it.
        return;
    }
    const UITuning& atlas = UIPosScalesAndAtlas::Values();
    int price = 0;
    if (_trialInfo->type == TrialInfo::TrialType::Helmet) {
        if (const Helmets::Helm* board = Helmets::Find(_trialInfo->helmetType)) {
            // Only coins and keys have an icon here; for other unlock types the icon stays as it
            // was.
            if (buyIcon && board->unlockType == Helmets::UnlockType::coins) buyIcon->spriteName = atlas.coin;
            if (buyIcon && board->unlockType == Helmets::UnlockType::keys) buyIcon->spriteName = atlas.key;
            price = board->price;
        }
    } else if (const Characters::Model* role = Characters::Find(_trialInfo->characterType)) {
        Characters::UnlockType unlock = role->unlockType;
        price = role->Price;
        // An outfit has its own price and currency, which replace the character's: a 5000 coin
        // character in a 30 key outfit shows 30 with the key icon.
        if (const CharacterTheme* outfit = CharacterThemes::GetThemeForCharacter(
                _trialInfo->characterType, _trialInfo->characterThemeId)) {
            unlock = outfit->unlockType;
            price = outfit->price;
        }
        if (buyIcon && unlock == Characters::UnlockType::keys) buyIcon->spriteName = atlas.key;
        if (buyIcon && unlock == Characters::UnlockType::coins) buyIcon->spriteName = atlas.coin;
    }
    SetText(priceLbl, std::to_string(price));
    ReloadUI();
    ReloadTime();
}

// Needs `_trialInfo` to be set. A board has two fixed skill lines, while a character has at most
// one, its free revives.
void TrialPopup::ReloadUI() {
    using K = LanguageKey;
    const bool board = _trialInfo->type == TrialInfo::TrialType::Helmet;
    SetText(titleLbl,
            Strings::Get(board ? K::UI_POPUP_TRY_HOVERBOARD_TITLE_H : K::UI_POPUP_TRY_HOVERBOARD_TITLE_R));
    SetText(skillLbl, Strings::Get(board ? K::UI_POPUP_TRY_HOVERBOARD_SKILL_TITLE_H
                                         : K::UI_POPUP_TRY_HOVERBOARD_SKILL_TITLE_R));
    if (board) {
        SetText(skill1Lbl, Strings::Get(K::UI_POPUP_TRY_HOVERBOARD_SKILL1_H));
        SetText(skill2Lbl, Strings::Get(K::UI_POPUP_TRY_HOVERBOARD_SKILL2_H));
        if (skill1Icon) skill1Icon->spriteName = "Try_h_skill_icon1";
        if (skill2Icon) skill2Icon->spriteName = "Try_h_skill_icon2";
        SetActive(skill1Icon, true);
        SetActive(skill2Icon, true);
        FitSkillBox(true);
    } else {
        const Characters::Model* role = Characters::Find(_trialInfo->characterType);
        // With 2 free revives the line is formatted with 2 and its icon shows. With 0, or a
        // character that is not found, the line is blank, the icon is hidden and the box closes up
        // around its heading.
        const int revives = role ? role->freeReviveCount : 0;
        SetText(skill1Lbl,
                revives > 0 ? Format(Strings::Get(K::UI_POPUP_TRY_HOVERBOARD_SKILL1_R), revives) : "");
        if (skill1Icon) skill1Icon->spriteName = "Try_r_skill_icon1";
        SetActive(skill1Icon, revives > 0);
        SetText(skill2Lbl, "");
        SetActive(skill2Icon, false);
        FitSkillBox(revives > 0);
    }
    SetText(tipTitleLbl, Strings::Get(K::UI_POPUP_TRY_HOVERBOARD_FILL_TITLE));
    SetText(tipOneLbl, Strings::Get(board ? K::UI_POPUP_TRY_HOVERBOARD_FILL_H_CONTENT1
                                          : K::UI_POPUP_TRY_HOVERBOARD_FILL_R_CONTENT1));
    SetText(tipTwoLbl, Strings::Get(board ? K::UI_POPUP_TRY_HOVERBOARD_FILL_H_CONTENT2
                                          : K::UI_POPUP_TRY_HOVERBOARD_FILL_R_CONTENT2));
    SetText(tipThreeLbl, Strings::Get(board ? K::UI_POPUP_TRY_HOVERBOARD_FILL_H_CONTENT3
                                            : K::UI_POPUP_TRY_HOVERBOARD_FILL_R_CONTENT3));
    SetText(tryLbl, Strings::Get(K::UI_POPUP_TRY_HOVERBOARD_FREE));
    SetText(messageLbl, Format(Strings::Get(K::UI_POPUP_TRY_HOVERBOARD_BOTTOM_INFO), _trialInfo->aim));
    // An offer whose own picture is not in the atlas shows the character's portrait, else the menu's
    // icon of its kind: a stranger's face in the corner of a clown's offer told nothing.
    if (thingIcon) {
        const Characters::Model* role = board ? nullptr : Characters::Find(_trialInfo->characterType);
        SetSpriteOr(*thingIcon, role ? role->buttonIconSpriteName : "",
                    board ? "menu_hoverboard" : "menu_character");
        // Two passes: the first settles on the portrait or the menu icon, the second tries the
        // offer's own picture with that result as its fallback. The name is copied out because the
        // second pass writes to the field it came from.
        const std::string portrait = thingIcon->spriteName;
        SetSpriteOr(*thingIcon, _trialInfo->icon, portrait);
    }
    RefreshSlots(PlayerInfo::Instance().CurrentTrialInfoLevel(), _trialInfo->aim);
    RefreshVideoButton(m_checkrewardvideo, Placement());
}

// A runner with no skill lines shows its heading alone, in a well closed up around it, not above an
// empty one.
void TrialPopup::FitSkillBox(bool hasLines) {
    // The closed-up height is 0 unless the layout sets it, and then the box keeps its full size.
    if (!skillBox || !skillLbl || skillBoxHeadingOnlyHeight <= 0) return;
    skillBox->size.y = hasLines ? _skillBoxHeight : skillBoxHeadingOnlyHeight;
    skillLbl->node().SetLocalPosition(hasLines ? _skillLblLocalPos : Vec3{_skillLblLocalPos.x, 0, 0});
}

void TrialPopup::RefreshSlots(int current, int aim) {
    // The result has one entry for each slot, so the same index serves both lists. Slots missing
    // from the layout are skipped but still hold their place in the count.
    const std::vector<std::string> sprites = SlotSprites(current, aim, static_cast<int>(slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        SetActive(slots[i], !sprites[i].empty());
        if (!sprites[i].empty()) slots[i]->spriteName = sprites[i];
    }
    // The background ends at the last slot used.
    if (slotBg && !slots.empty() && aim >= 1 && aim <= static_cast<int>(slots.size()) && slots.back() &&
        slots[static_cast<std::size_t>(aim - 1)]) {
        // The distance from the aim's slot to the last one. With slots at 60 apart, 7 slots and an
        // aim of 5, it is 120, and a 400 wide background becomes 280.
        const float cut = slots.back()->node().LocalPosition().x -
                          slots[static_cast<std::size_t>(aim - 1)]->node().LocalPosition().x;
        // Cut from the width recorded in Init, so a new aim can widen the background again, and
        // rounded down to whole units.
        slotBg->size.x = static_cast<float>(static_cast<int>(slotBgOriginWidth - cut));
    }
    SetText(sliderLbl, std::to_string(current) + "/" + std::to_string(aim));
}

void TrialPopup::ReloadTime() {
    const Ref<TrialManager> trials = TrialManager::Instance();
    if (!trials) return;
    // The trial days are counted from the rotation's start: 3 days from the 1st end on the 4th at
    // the same hour. The end is compared with UTC, so the start must be in UTC too. Once it has
    // passed, the span is negative and TimeText gives "----".
    const DateTime end = trials->begainDateTime.AddDays(PlayerInfo::Instance().totalTrialDays());
    SetText(timeLbl, TimeText(end - DateTime::UtcNow()));
}

void TrialPopup::AfterShow() {
    const Ref<UIModelController> stage = Stage();
    // Show may have closed the popup for want of an offer, so the offer is tested again here.
    if (!stage || !_trialInfo) return;
    if (_trialInfo->type == TrialInfo::TrialType::Helmet)
        stage->ActivateTrailHelmetModel(_trialInfo->helmetType);
    else
        stage->ActivateTrailRoleModel(_trialInfo->characterType, _trialInfo->characterThemeId);
}

// Touches and the model stage are switched together, here and in LooseFocus, so that a popup on
// top gets neither this one's touches nor its model.
void TrialPopup::GainFocus() {
    Collider(true);
    if (const Ref<UIModelController> stage = Stage()) stage->ActivateTutorialPopup(true);
}

void TrialPopup::LooseFocus() {
    Collider(false);
    if (const Ref<UIModelController> stage = Stage()) stage->ActivateTutorialPopup(false);
}

// The tip covers the same popup, so no focus change happens; the stage is switched off by hand
// here and on again in OnQuestionClose.
void TrialPopup::OnQuestionClick() {
    if (const Ref<UIModelController> stage = Stage()) stage->ActivateTutorialPopup(false);
    if (tipGo && !tipGo->ActiveSelf()) tipGo->SetActive(true);
}

void TrialPopup::OnQuestionClose() {
    if (const Ref<UIModelController> stage = Stage()) stage->ActivateTutorialPopup(true);
    if (tipGo && tipGo->ActiveSelf()) tipGo->SetActive(false);
}

void TrialPopup::OnTryClick() {
    // Only asks for the video. The trial and the run start in OnFreeReward, when the ad event
    // reports back.
    RequestRewardVideo(m_checkrewardvideo, Placement());
}

// Shared by the video path and by Hide. The save-me state is reset before the run starts, so
// nothing carries over from the last one.
void TrialPopup::StartRun() {
    SaveMeManager::ResetSaveMeForNewRun();
    if (const Ref<Game> game = Game::Instance()) game->StartNewRun(false);
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->PushScreen("IngameUI");
}

void TrialPopup::OnFreeReward(AdEventType type, int rewardId, std::string, int) {
    // The event is shared with other video placements, so one that belongs elsewhere, or that
    // arrives while this popup is not active, must not grant a trial.
    if (!isActive || !PaysPlacement(m_checkrewardvideo, Placement(), type, rewardId)) return;
    // Begun before StartRun, so that the trial is already in place when the run starts.
    if (const Ref<TrialManager> trials = TrialManager::Instance()) trials->Begin();
    startNewGame() = false;  // so that hiding does not start a second run
    CloseSelf();
    StartRun();
}

void TrialPopup::OnBuyClick() {
    // Buying is also refused while a run is waiting, in line with Show, which hides the buy button
    // then.
    if (!_trialInfo || startNewGame()) return;
    if (_trialInfo->type == TrialInfo::TrialType::Helmet) {
        PurchaseHandler::Instance().PurchaseHelmet(_trialInfo->helmetType, *this);
        return;
    }
    // The callback may run after the popup has closed or been shown with another offer, so it
    // works from this copy and tests `self` before closing it.
    const TrialInfo info = *_trialInfo;
    const Ref<TrialPopup> self(this);
    PurchaseHandler::Instance().PurchaseCharacter(
        info.characterType, info.characterThemeId, true, [self, info] {
            const std::vector<Characters::CharacterType>& order = Characters::characterOrder();
            const auto at = std::ranges::find(order, info.characterType);
            PostPositionCounter(kRoleCounters, at == order.end() ? -1 : static_cast<int>(at - order.begin()));
            if (self) self->CloseSelf();
            if (const Ref<UIScreenController> screens = UIScreenController::Instance())
                screens->ShowUnlockAnimationForCharacter(info.characterType, info.characterThemeId);
            if (const Ref<UIModelController> stage = Stage())
                stage->SelectCharacterForPlay(info.characterType, info.characterThemeId);
            // The bought character is no longer on offer. Until the manager sets another offer,
            // Show finds none and closes itself.
            if (const Ref<TrialManager> trials = TrialManager::Instance()) trials->currentTrialInfo.reset();
        });
}

// Reached for boards only, since OnBuyClick passes this handler just to PurchaseHelmet. It follows
// the same steps as the character callback: counter, close, unlock animation, selection, then
// clearing the offer.
void TrialPopup::PurchaseSuccessful() {
    if (!_trialInfo) return;
    const Helmets::HelmType board = _trialInfo->helmetType;
    const std::vector<Helmets::HelmType>& order = Helmets::helmOrder();
    const auto at = std::ranges::find(order, board);
    PostPositionCounter(kHelmetCounters, at == order.end() ? -1 : static_cast<int>(at - order.begin()));
    CloseSelf();
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->ShowUnlockAnimationForHelmet(board);
    PlayerInfo::Instance().SetCurrentHelmet(board);
    if (const Ref<TrialManager> trials = TrialManager::Instance()) trials->currentTrialInfo.reset();
}

void TrialPopup::PrepareHide() {
    // Takes down the model that AfterShow put on the stage.
    if (const Ref<UIModelController> stage = Stage()) stage->ClearModels();
}

void TrialPopup::Hide() {
    if (startNewGame()) {
        // Cleared before StartRun, so that if pushing the run's screen leads back into Hide, no
        // second run starts.
        startNewGame() = false;
        StartRun();
    }
    startNewGame() = false;
    UIBaseScreen::Hide();
}

void RoleVideoUnlockPopup::OnEnable() {
    if (titleLbl) titleLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_ROLE_VIDEO_UNLOCK_TITLE));
    if (tipLbl) tipLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_ROLE_VIDEO_UNLOCK_INFO));
}

}  // namespace game
