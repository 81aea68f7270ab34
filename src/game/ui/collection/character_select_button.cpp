/*
 * Works out what the big button offers for the shown character and outfit, paints it, and carries
 * out the click. ReloadButton copies the manager's shown pair and the catalogue rows into fields,
 * ChooseState picks a state from them, and ShowState paints it and stores it for OnClick.
 * InitButton must come first, since ReloadButton and OnClick do nothing until then. Two further
 * buttons request reward videos, whose results come back through the ad event to OnFreeReward
 * while the button is enabled.
 */
#include "game/ui/collection/character_select_button.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/notifications_observer.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/trial_manager.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game.h"
#include "game/ui/collection/character_screen_manager.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/screen_links.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

using Characters::CharacterType;
using CharUnlock = Characters::UnlockType;
using State = CharacterScreenSelectButton::ButtonStates;

// The character that wears the subscription's badge.
constexpr CharacterType kSubscriptionCharacter = CharacterType::strong;
// New profiles win this character from the seven-day login rewards; it is never sold to them.
constexpr CharacterType kDailyCharacter = CharacterType::nijia;
constexpr int kNewProfileVersion = 1;
// Videos towards a token character before it is won; each one before pays this many gems.
constexpr int kVideosToUnlock = 100;
constexpr int kGemsPerUnlockVideo = 2;

void SlideIn(const std::string& text) {
    if (const Ref<UISliderInController> slider = UISliderInController::Instance())
        slider->OnErrorMessage(text);
}

}  // namespace

// Built on the first call and shared from then on, so the request, the refresh and the reward
// check all compare against the same placement.
const VideoPlacement& CharacterScreenSelectButton::TryPlacement() {
    static const VideoPlacement placement{5,         "click_video_try_role", "show_video_try_role",
                                          "tryrole", "characterscreen",      "tryrole"};
    return placement;
}

const VideoPlacement& CharacterScreenSelectButton::UnlockPlacement() {
    static const VideoPlacement placement{14,
                                          "click_video_try_unlock_role",
                                          "show_video_role_free_gems",
                                          "tryunlockrole",
                                          "characterscreen",
                                          "unlockrole"};
    return placement;
}

std::unique_ptr<Component> CharacterScreenSelectButton::Copy() const {
    return std::make_unique<CharacterScreenSelectButton>(*this);
}

// Copy duplicates the members as they are, so the widget references of a clone still point into
// the source until they are redirected here. A new reference to a widget inside the button must be
// added to this list, or the clone will paint the source's widget.
void CharacterScreenSelectButton::Remap(const ::engine::CloneMap& map) {
    Component::Remap(map);
    map.Apply(fill, selectedLabel, buyPriceLabel, buyKeySprite, buyCoinSprite, lockedThemeCoin,
              lockedThemeKey, lockedThemeAmount, lockedThemeFeedback, lockedSymbolToken, lockedSymbolProgress,
              watchLbl, tryLbl, findLbl, inLbl, levelLbl, dailyLbl, buy, select, exclusive, lockedTheme,
              lockedSymbol, tryButton, vip, Level, daily, rightGo,
              rightLbl);  // The video buttons lie outside the button.
}

void CharacterScreenSelectButton::InitButton() {
    ReportVideoButtonShown(m_checkrewardvideo_5try, TryPlacement());
    ReportVideoButtonShown(m_checkrewardvideo_right, TryPlacement());
    // Both this flag and the manager pointer must be set before ReloadButton below, which returns
    // without the one and dereferences the other.
    _hasInited = true;
    _managerInstance = &CharacterScreenManager::Instance();
    // InitButton may run again to refresh the button; the click handlers are still subscribed only
    // once.
    if (!_wired) {
        _wired = true;
        if (tryButton)
            if (const Ref<Button> button = tryButton->Get<Button>())
                button->onClick.Subscribe(this, &CharacterScreenSelectButton::OnTry);
        if (rightGo)
            if (const Ref<Button> button = rightGo->Get<Button>())
                button->onClick.Subscribe(this, &CharacterScreenSelectButton::OnRight);
    }
    ReloadButton();
}

void CharacterScreenSelectButton::OnEnable() {
    ResetVideoButton(m_checkrewardvideo_5try);
    ResetVideoButton(m_checkrewardvideo_right);
    // Unsubscribing first keeps a single subscription even if enabling happens twice without a
    // disable between; a second one could pay the same video twice.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &CharacterScreenSelectButton::OnFreeReward);
    PlayerInfo::Instance().OnSubscribed.Unsubscribe(this);
    // A subscription can change what the player owns, so the button is worked out again as soon as
    // one starts.
    PlayerInfo::Instance().OnSubscribed.Subscribe(this, &CharacterScreenSelectButton::ReloadButton);
}

void CharacterScreenSelectButton::OnDisable() {
    ResetVideoButton(m_checkrewardvideo_5try);
    ResetVideoButton(m_checkrewardvideo_right);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    PlayerInfo::Instance().OnSubscribed.Unsubscribe(this);
}

// First match wins. "An outfit row" is a catalogue row for the shown outfit: the base look has none.
CharacterScreenSelectButton::ButtonStates CharacterScreenSelectButton::ChooseState(bool hasOutfitRow) const {
    const PlayerInfo& player = PlayerInfo::Instance();
    // An outfit needs both the character and the outfit to be owned, while the base look needs
    // only the character. With the character owned and a listed outfit not, the tests below
    // decide.
    if (unlockType == CharUnlock::free || (isCharacterOwned && (isThemeOwned || !hasOutfitRow)))
        return State::select;
    // Tested ahead of the locks, so an unowned outfit of this character shows the daily state too,
    // not a price.
    if (player.Version() == kNewProfileVersion && currentlyShownModelType == kDailyCharacter)
        return State::daily;
    // An outfit cannot be bought before its character. Past this line the player either looks at
    // the base look or owns the character.
    if (!isCharacterOwned && hasOutfitRow) return State::lockedTheme;
    if (unlockType == CharUnlock::symbols) return State::lockedSymbol;
    // The level is the character's own, also when an outfit is being bought. With a required level
    // of 10, a player at 9 gets the level state and one at 10 may buy.
    if (player.amountOfLevel() < modelData.Level) return State::level;
    return State::buy;
}

// Must run after each change of the shown character or outfit, because OnClick and the video
// rewards use the fields filled here and do not ask the manager again.
void CharacterScreenSelectButton::ReloadButton() {
    if (!_hasInited) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    currentlyShownModelType = _managerInstance->currenCharacterShown();
    currentlyShownThemeIndex = _managerInstance->currentCThemeShownIndex;
    modelData = Characters::Get(currentlyShownModelType);
    modelTheme = CharacterThemes::GetThemeForCharacter(currentlyShownModelType, currentlyShownThemeIndex);
    const bool hasOutfitRow = modelTheme != nullptr;

    // ChooseState and the price icons have no case for a subscription, so such a character is
    // offered for coins and, below, such an outfit for keys.
    unlockType = modelData.unlockType == CharUnlock::subscription ? CharUnlock::coins : modelData.unlockType;
    isCharacterOwned = player.IsCollectionComplete(currentlyShownModelType);
    isThemeOwned = false;
    unlockPrice = modelData.Price;
    // The outfit's type and price replace the character's together. A character at 5000 coins with
    // an outfit at 20 keys shows 20 beside the key icon; at the base look it shows 5000 beside the
    // coin.
    if (hasOutfitRow) {
        unlockType =
            modelTheme->unlockType == CharUnlock::subscription ? CharUnlock::keys : modelTheme->unlockType;
        isThemeOwned = player.IsThemeUnlockedForCharacter(currentlyShownModelType, currentlyShownThemeIndex);
        unlockPrice = modelTheme->price;
    }
    ShowState(ChooseState(hasOutfitRow));
    UpdateVideoButtons(hasOutfitRow);
}

// Refines the state, stores it and repaints the panels from it. It relies on the fields
// ReloadButton has just filled.
void CharacterScreenSelectButton::ShowState(ButtonStates state) {
    const PlayerInfo& player = PlayerInfo::Instance();
    // ChooseState only says that the pair may be used. Here it is split: select means it is
    // already the player's choice, unselect that a click would choose it.
    if (state == State::select) {
        const Ref<UIModelController> stage = UIModelController::Instance();
        // The stage knows which outfit the figure really wears; the index copied from the manager
        // serves when there is no stage.
        const int shownOutfit = stage ? stage->currentCThemeShownIndex() : currentlyShownThemeIndex;
        const bool chosen = player.currentCharacter() == static_cast<int>(currentlyShownModelType) &&
                            player.currentThemeIndex() == shownOutfit;
        if (!chosen) state = State::unselect;
    }
    // Stored after the split above, because OnClick must tell an already chosen character from one
    // that can be chosen.
    _activeState = state;
    // Both states share one panel and differ only in colour, text and outline.
    const bool selectPanel = state == State::select || state == State::unselect;
    SetActive(buy, state == State::buy);
    SetActive(select, selectPanel);
    SetActive(lockedTheme, state == State::lockedTheme);
    SetActive(lockedSymbol, state == State::lockedSymbol);
    SetActive(Level, state == State::level);
    SetActive(daily, state == State::daily);
    SetActive(exclusive, false);

    const auto color = [&](const char* name) {
        if (fill) fill->SetColor(name);
    };
    // For any other unlock type both are false and neither currency icon is shown.
    const bool coins = unlockType == CharUnlock::coins, keys = unlockType == CharUnlock::keys;
    switch (state) {
        case State::select:
        case State::unselect: {
            const bool chosen = state == State::select;
            color(chosen ? "green" : "yellow");
            SetText(selectedLabel, Strings::Get(chosen ? LanguageKey::UICHARACTER_SELECT_BUTTON_SELECTED
                                                       : LanguageKey::UICHARACTER_SELECT_BUTTON_SELECT));
            if (selectedLabel)
                selectedLabel->effectColor = chosen ? selectedOutlineColor : selectOutlineColor;
            break;
        }
        case State::daily:
            color("grey");
            SetText(dailyLbl, Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_UNLOCK_DAILY));
            break;
        case State::lockedTheme:
            color("grey");
            SetText(lockedThemeAmount, std::to_string(unlockPrice));
            SetActive(lockedThemeCoin ? Ref<Node>(&lockedThemeCoin->node()) : Ref<Node>(), coins);
            SetActive(lockedThemeKey ? Ref<Node>(&lockedThemeKey->node()) : Ref<Node>(), keys);
            // The row can be dereferenced here because ChooseState returns lockedTheme only when
            // there is one. An empty hint leaves the label's present text in place.
            if (const std::string hint = Strings::Get(modelTheme->unlockDescription); !hint.empty())
                SetText(lockedThemeFeedback, hint);
            break;
        case State::lockedSymbol:
            color("grey");
            // Reads as collected over needed: 12 tokens towards a price of 50 give "12/50".
            SetText(lockedSymbolProgress,
                    std::to_string(player.GetCollectedSymbols(currentlyShownModelType)) + "/" +
                        std::to_string(unlockPrice));
            if (lockedSymbolToken) lockedSymbolToken->spriteName = modelData.symbolSprite2dName;
            SetText(findLbl, Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_FIND));
            SetText(inLbl, Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_IN));
            break;
        case State::level:
            color("grey");
            SetText(levelLbl, Format(Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_LEVELLOCK),
                                     modelData.Level));
            break;
        case State::buy:
        case State::exclusive:
            color("yellow");
            SetText(buyPriceLabel, std::to_string(unlockPrice));
            SetActive(buyCoinSprite ? Ref<Node>(&buyCoinSprite->node()) : Ref<Node>(), coins);
            SetActive(buyKeySprite ? Ref<Node>(&buyKeySprite->node()) : Ref<Node>(), keys);
            break;
    }
}

// Sets the extras around the main button. They depend on ownership and trials, not on the chosen
// state, so a try can be offered beside a price or a lock.
void CharacterScreenSelectButton::UpdateVideoButtons(bool hasOutfitRow) {
    const Ref<TrialManager> trials = TrialManager::Instance();
    const bool trial = trials && trials->HasTrialCharacter(currentlyShownModelType);
    // At the base look the character must be unowned; for an outfit only the outfit counts, so the
    // owner of a character can still try an outfit not yet won.
    const bool tryShown = trial && ((!isCharacterOwned && !hasOutfitRow) || (hasOutfitRow && !isThemeOwned));
    SetActive(tryButton, tryShown);
    if (tryShown) RefreshVideoButton(m_checkrewardvideo_5try, TryPlacement());
    SetText(watchLbl, Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_WATCH));
    SetText(tryLbl, Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_TRY));
    SetActive(vip, currentlyShownModelType == kSubscriptionCharacter);
    UpdateRightButton(hasOutfitRow);
}

// Kept apart from UpdateVideoButtons so that reward14 can refresh this button alone after a video.
void CharacterScreenSelectButton::UpdateRightButton(bool hasOutfitRow) {
    SetText(rightLbl, Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_VIDEO_FORCED_UNLOCK));
    // Uses the character's own unlock type, since unlockType may hold the outfit's. The button is
    // therefore limited to the base look of a token character not yet won.
    const bool shown = modelData.unlockType == CharUnlock::symbols && !isCharacterOwned && !hasOutfitRow;
    SetActive(rightGo, shown);
    if (shown) RefreshVideoButton(m_checkrewardvideo_right, UnlockPlacement());
}

// Acts on the state last painted, so the click does what the player saw, even if the profile has
// changed since.
void CharacterScreenSelectButton::OnClick() {
    if (!_hasInited) return;
    PlayerInfo& player = PlayerInfo::Instance();
    switch (_activeState) {
        case State::buy:
            // The guide's step moves from 1 to 2 before the purchase starts, so it advances
            // whatever the outcome, and a later click does not report it again.
            if (player.tutorialStep() == 1) {
                player.SetTutorialStep(2);
                VeskSdk::Instance().TrackEvent(
                    "gt_guide",
                    Format("guide_id,1,guide_name,characterguide,lev,{0}", player.amountOfLevel()));
                if (const Ref<UIScreenController> screens = UIScreenController::Instance())
                    screens->HideTutorial();
            }
            // Serves characters and outfits alike. The manager ignores the call while another
            // purchase is running, so quick repeated clicks start only one.
            _managerInstance->PurchaseCharacter(currentlyShownModelType, currentlyShownThemeIndex);
            break;
        // The pair is already in use, so the click only says so.
        case State::select: SlideIn(Strings::Get(LanguageKey::UI_TOP_TIP_HAD_SELECT)); break;
        case State::lockedTheme:
            SlideIn(Strings::Get(modelTheme ? modelTheme->unlockDescription : LanguageKey{}));
            break;
        case State::lockedSymbol:
            if (const Ref<UISliderInController> slider = UISliderInController::Instance())
                slider->OnNeedEnoughSymbol(Strings::Get(modelData.symbolName));
            break;
        case State::level:
            if (const Ref<UISliderInController> slider = UISliderInController::Instance())
                slider->OnNeedEnoughLevel(modelData.Level);
            break;
        case State::daily:
            // The text depends on whether an outfit or the base look is shown.
            SlideIn(Strings::Get(modelTheme ? LanguageKey::UI_TOP_TIP__CHARACTER_UNLOCK_DAILY_7
                                            : LanguageKey::UI_TOP_TIP__CHARACTER_UNLOCK_DAILY_4));
            break;
        case State::unselect:
        case State::exclusive:
            // Nothing is repainted here; the manager raises onCharacterSelected, and the button
            // shows the new state at the next ReloadButton.
            _managerInstance->SelectCharacter(currentlyShownModelType, currentlyShownThemeIndex);
            break;
    }
}

void CharacterScreenSelectButton::OnTry() {
    RequestRewardVideo(m_checkrewardvideo_5try, TryPlacement());
}

void CharacterScreenSelectButton::OnRight() {
    RequestRewardVideo(m_checkrewardvideo_right, UnlockPlacement());
}

// Matches an ad event to the video that was requested and pays at most one reward for it. Events
// that fit neither placement are ignored.
void CharacterScreenSelectButton::OnFreeReward(AdEventType eventType, int id, std::string, int) {
    // The event goes to every subscribed button, so a guide copy must stay out or it would pay the
    // reward alongside the real button.
    if (guideCopy) return;
    // A closed full ad is checked against the video button that asked for it; other event types
    // are checked by placement alone, with an empty button.
    if (eventType == AdEventType::FullAdClosed) {
        if (PaysPlacement(m_checkrewardvideo_5try, TryPlacement(), eventType, id)) {
            reward5();
        } else if (PaysPlacement(m_checkrewardvideo_right, UnlockPlacement(), eventType, id)) {
            reward14();
        }
    } else if (PaysPlacement({}, UnlockPlacement(), eventType, id)) {
        reward14();
    } else if (PaysPlacement({}, TryPlacement(), eventType, id)) {
        reward5();
    }
}

// One run in the shown character and outfit; nothing is unlocked.
void CharacterScreenSelectButton::reward5() {
    // Done before the check for a game, so the offer disappears even when no run can be started.
    SetActive(tryButton, false);
    const Ref<Game> game = Game::Instance();
    if (!game) return;
    // The character must be set before StartNewRun, so that the new run begins with it.
    game->TestCharacter(static_cast<int>(currentlyShownModelType), currentlyShownThemeIndex);
    game->StartNewRun(false);
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->PushScreen("IngameUI");
    if (const auto& reset = ScreenLinks::Instance().resetSaveMeForNewRun) reset();
}

// Counts one video towards the shown token character. Below the limit it pays gems; at the limit
// it completes the character and sends it through the same path as a purchase.
void CharacterScreenSelectButton::reward14() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Held in a local because the unlock below raises events, and a handler that reloads the
    // button could change the shown character before the last lines run.
    const CharacterType character = currentlyShownModelType;
    const int watched = player.AddWatchCountForCharacterType(character);
    // A count of 99 still pays two gems; 100 takes the unlock branch.
    if (watched < kVideosToUnlock) {
        // Paid before the event is tracked, so the reported balance includes the reward: from 10
        // keys it sends 2 gained and 12 left.
        player.SetAmountOfKeys(player.amountOfKeys() + kGemsPerUnlockVideo);
        VeskSdk::Instance().TrackEvent(
            "gt_get_coins", Format("coin_type,key,method,tryunlockrole,coin_num,{0},coin_left,{1},lev,{2}",
                                   kGemsPerUnlockVideo, player.amountOfKeys(), player.amountOfLevel()));
        if (const Ref<UIScreenController> screens = UIScreenController::Instance())
            screens->PushPopup("RoleVideoUnlockPopup");
    } else {
        // Hands over the full price in tokens, whatever was collected before. It must come before
        // the success call and the ownership check below, which expect a completed character.
        player.CollectSymbol(character, Characters::Get(character).Price);
        TasksManager::Instance().PlayerDidThis(TaskTarget::HaveCharacters, 1);
        NotificationsObserver::Instance().NotifyNotificationDataChange(NotificationType::CharacterCanUnlock);
        // CharacterPurchaseSuccessful returns at once unless the guard is up, and no
        // PurchaseCharacter call has raised it on this path.
        _managerInstance->BeginUnlock();
        // Index 0 is the base look, as the videos win the character and not an outfit.
        _managerInstance->CharacterPurchaseSuccessful(character, 0);
    }
    // Ownership is read again so that the video button disappears once the character is won and
    // stays while videos are still needed.
    isCharacterOwned = player.IsCollectionComplete(character);
    UpdateRightButton(CharacterThemes::GetThemeForCharacter(character, currentlyShownThemeIndex) != nullptr);
}

}  // namespace game
