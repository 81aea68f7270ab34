/*
 * Turns the player's profile and the board in view into one of three button states, and acts on
 * that state when pressed. UpdateSelectState caches the board's type, its row and the state;
 * clicks, purchases and the try video then work on those cached values, so it must run whenever
 * another board comes into view. InitButton has to come first, because updates and clicks return
 * early until it has run. Purchases answer through the IPurchaseHandler callbacks and videos
 * through the shared ad event.
 */
#include "game/ui/collection/helmet_select_button.h"

#include <algorithm>
#include <array>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/trial_manager.h"
#include "game/platform/app_counter.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/screen_links.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

// Posted when the board in display position 1 to 6 is bought; the first board is everyone's.
constexpr std::array<const char*, 6> kBoardCounters{"get_helmet2nd", "get_helmet3rd", "get_helmet4th",
                                                    "get_helmet5th", "get_helmet6th", "get_helmet7th"};

// Sprites are switched through the node they sit on; an unset one is skipped.
void SetActive(const Ref<Sprite>& sprite, bool active) {
    if (sprite) sprite->node().SetActive(active);
}

}  // namespace

// Each call here that takes a placement takes this one, so the button, the request and the payment
// check agree.
const VideoPlacement& HelmetSelectButton::TryPlacement() {
    static const VideoPlacement placement{13,          "click_video_try_helmet", "show_video_try_helmet",
                                          "tryhelmet", "helmetscreen",           "滑板试玩"};
    return placement;
}

void HelmetSelectButton::InitButton(HelmScreen*) {
    // Must be set before the UpdateSelectState below, which otherwise returns without drawing
    // anything.
    isInited = true;
    // InitButton may be called again; _wired keeps the try button from getting a second click
    // handler.
    if (!_wired && tryGo) {
        _wired = true;
        if (const Ref<Button> button = tryGo->Get<Button>())
            button->onClick.Subscribe(this, &HelmetSelectButton::OnTryClick);
    }
    UpdateSelectState(PlayerInfo::Instance().currentHelmet());
}

void HelmetSelectButton::OnEnable() {
    ResetVideoButton(m_checkrewardvideo);
    // Dropping an earlier subscription first means one finished video can't start the run twice.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &HelmetSelectButton::OnFreeReward);
}

void HelmetSelectButton::OnDisable() {
    ResetVideoButton(m_checkrewardvideo);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

// Exactly one of the three groups is switched on, and OnClick branches on the same value, so what
// is seen and what a press does stay in step.
void HelmetSelectButton::SetState(State state) {
    activeState = state;
    SetActive(select, state == State::select);
    SetActive(level, state == State::level);
    SetActive(buyGo, state == State::buy);
}

void HelmetSelectButton::UpdateSelectState(Helmets::HelmType type) {
    if (!isInited) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    helmunlocked = player.IsHelmetUnlocked(type);
    currentHelm = Helmets::Get(type);
    currentHelmtype = type;
    // Ownership is tested before level, so an owned board can be equipped whatever its level. For
    // a locked board of level 5, a player at level 4 gets the level state and one at level 5 gets
    // buy.
    if (helmunlocked) {
        SetState(State::select);
    } else if (player.amountOfLevel() < currentHelm.level) {
        SetState(State::level);
    } else {
        SetState(State::buy);
    }
    const auto color = [&](const std::string& name) {
        if (fillSprite) fillSprite->SetColor(name);
    };
    switch (activeState) {
        case State::select: {
            const bool equipped = player.currentHelmet() == type;
            // OnClick reads this in the select state only: 0 shows the "already selected" tip, 1
            // equips the board.
            selectInt = equipped ? 0 : 1;
            color(equipped ? blueBtnSpriteName : greenBtnSpriteName);
            if (selectLabel) {
                selectLabel->SetText(Strings::Get(equipped ? LanguageKey::HOVERBOARD_SELCTECT_BUTTON_SELECTED
                                                           : LanguageKey::HOVERBOARD_SELCTECT_BUTTON_SELECT));
                selectLabel->effectColor = equipped ? selectedOutlineColor : selectOutlineColor;
            }
            break;
        }
        case State::level:
            color(grayBtnSpriteName);
            if (levelLabel)
                levelLabel->SetText(
                    Format(Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_LEVELLOCK),
                           currentHelm.level));
            break;
        case State::buy:
            color(greenBtnSpriteName);
            // One icon goes with the price, by the board's currency; an unlock type other than
            // coins or keys shows neither.
            SetActive(buycoinSprite, currentHelm.unlockType == Helmets::UnlockType::coins);
            SetActive(buykeySprite, currentHelm.unlockType == Helmets::UnlockType::keys);
            if (buypriceSprite) buypriceSprite->SetText(std::to_string(currentHelm.price));
            break;
    }
    ReportVideoButtonShown(m_checkrewardvideo, TryPlacement());
    const Ref<TrialManager> trials = TrialManager::Instance();
    // Being below the board's level doesn't matter here: a board still in the level state can be
    // tried as long as it has a trial and isn't owned.
    const bool tryShown = trials && trials->HasHelmetTrial(type) && !helmunlocked;
    SetActive(tryGo, tryShown);
    if (tryShown) RefreshVideoButton(m_checkrewardvideo, TryPlacement());
    if (watchLbl) watchLbl->SetText(Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_WATCH));
    if (tryLbl) tryLbl->SetText(Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_TRY));
}

void HelmetSelectButton::OnClick() {
    if (!isInited) return;
    switch (activeState) {
        case State::level:
            if (const Ref<UISliderInController> slider = UISliderInController::Instance())
                slider->OnNeedEnoughLevel(currentHelm.level);
            break;
        case State::select:
            if (selectInt == 0) {
                if (const Ref<UISliderInController> slider = UISliderInController::Instance())
                    slider->OnErrorMessage(Strings::Get(LanguageKey::UI_TOP_TIP_HAD_SELECT));
            } else {
                PlayerInfo::Instance().SetCurrentHelmet(currentHelmtype);
                // Redraws the button as equipped, which also sets selectInt to 0, so the next
                // press only shows the tip.
                UpdateSelectState(currentHelmtype);
            }
            break;
        case State::buy:
            if (_purchaseInProgress) return;
            // Blocks a second press until either callback clears it. It is set before the call
            // because an answer given within the call would otherwise be overwritten and leave the
            // button blocked.
            _purchaseInProgress = true;
            PurchaseHandler::Instance().PurchaseHelmetTheme(currentHelmtype, *this);
            break;
    }
}

void HelmetSelectButton::PurchaseFailure() {
    _purchaseInProgress = false;
}

void HelmetSelectButton::PurchaseSuccessful() {
    const auto& order = Helmets::helmOrder();
    const auto at = std::find(order.begin(), order.end(), currentHelmtype);
    const auto position = at - order.begin();
    // The order's first board has no counter, so position 1 posts entry 0 and position 6 posts
    // entry 5. A board missing from the order, or past the sixth position, posts nothing.
    if (at != order.end() && position >= 1 && position <= static_cast<long>(kBoardCounters.size()))
        PostAppCounter(kBoardCounters[static_cast<std::size_t>(position - 1)]);
    _purchaseInProgress = false;
    // An owned board needs no trial, so a current trial of this one is dropped; a trial of another
    // board stays.
    if (const Ref<TrialManager> trials = TrialManager::Instance();
        trials && trials->IsCurrentHelmetTrial(currentHelmtype))
        trials->currentTrialInfo.reset();
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->ShowUnlockAnimationForHelmet(currentHelmtype);
}

void HelmetSelectButton::OnTryClick() {
    RequestRewardVideo(m_checkrewardvideo, TryPlacement());
}

// One run on the board shown.
void HelmetSelectButton::OnFreeReward(AdEventType eventType, int id, std::string, int) {
    // Ad events for other placements arrive here too and must not start a run.
    if (!PaysPlacement(m_checkrewardvideo, TryPlacement(), eventType, id)) return;
    SetActive(tryGo, false);
    const Ref<Game> game = Game::Instance();
    if (!game) return;
    // The trial board is handed over before the run starts; the other way round, StartNewRun would
    // begin without knowing of it.
    game->TestHelmet(static_cast<int>(currentHelmtype));
    game->StartNewRun(false);
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->PushScreen("IngameUI");
    // An optional hook, called only if it has been set.
    if (const auto& reset = ScreenLinks::Instance().resetSaveMeForNewRun) reset();
}

}  // namespace game
