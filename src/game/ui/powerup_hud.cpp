/*
 * Polls the list of active power-ups every frame and hands its entries to slots, so the bars keep
 * no timers of their own: a slot's look follows from its entry's kind and time left, plus a little
 * pulse state. The offers are driven by calls instead: ShowPowerups slides in the buttons that
 * have stock, a tap travels from a button's Send to its helper by index, and the helper starts the
 * effect and spends the item. A button has to pass through InitSlideinButton first, which both
 * Awake and ShowPowerups see to. PlayerInfo holds the stock and the tutorial flags that both sides
 * read.
 */
#include "game/ui/powerup_hud.h"

#include <cmath>
#include <numbers>

#include "engine/scene/time.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/label.h"
#include "engine/widgets/spring.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_root.h"
#include "game/core/player_info.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/upgrades.h"
#include "game/platform/vesk_sdk.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

// Colour fades per second: one fade takes 1 / 8.2343, about 0.12 s, and four of them make a cycle.
constexpr float kPulseSpeed = 8.2343f;
constexpr float kSpringStrength = 10;
constexpr float kReleaseFadePerSecond = 2;
constexpr Color kCoolingGrey{0.5f, 0.5f, 0.5f, 1};

struct SlideinEvents {
    Event<> scoreBoostActivated;
};

// False when there is no game, so a missing game does not block presses.
bool RunPaused() {
    const Ref<Game> game = Game::Instance();
    return game && game->isPaused();
}

}  // namespace

// The bar's fill. A power-up without a duration (the head start's is 0) shows an empty bar.
float UIPowerupHelper::BarValue(float timeLeft, float duration) {
    // Not clamped: 5 s left of 10 gives 0.5, and the negative time of a cooling hoverboard gives a
    // negative value, on a bar that SetPowerupSlot hides in the same call.
    return duration > 0 ? timeLeft / duration : 0;
}

Ref<IngameScreen> UIPowerupHelper::Hud() {
    // Looked up again for as long as the reference is empty, so a slot that runs before the screen
    // exists still finds it later.
    if (!_ingameScreen) _ingameScreen = SceneInstance<IngameScreen>();
    return _ingameScreen;
}

// Runs every frame for a slot in use. A null power-up empties the slot but leaves its icon and bar
// as they were.
void UIPowerupHelper::SetPowerupSlot(const std::shared_ptr<ActiveProp>& p) {
    // The slots follow the list, so a slot that pulsed for the doubler may be handed another power-up
    // when the doubler ends: the label gets its own colour back then, not the pulse's last green.
    if (showsDoubler() && !(p && p->type == PropType::doubleMultiplier)) ReturnToNormal();
    // Has to follow the test above, where showsDoubler reads _powerup to learn what the slot held
    // until now.
    _powerup = p;
    if (!p) return;
    // The upgrade row's icon, or the atlas's own for the power-up when the row names one it lacks.
    // Chosen when the slot's kind changes, not every frame: the names are longer than a string holds
    // in place.
    if (icon && p->type != iconType_) {
        iconType_ = p->type;
        const Upgrade* row = Upgrades::Find(p->type);
        if (row) {
            icon->spriteName = row->iconName;
        } else {
            // Cleared so that the previous kind's name cannot pass the atlas check below and stay
            // on show.
            icon->spriteName.clear();
        }
        if (!icon->GetAtlasSprite()) icon->spriteName = "icon_" + std::string(EnumName(p->type));
    }
    if (slider) slider->SetValue(BarValue(p->timeLeft, PlayerInfo::Instance().GetPowerupDuration(p->type)));
    if (p->type == PropType::doubleMultiplier) Pulse();
    if (p->timeLeft >= 0) {
        if (slider && !slider->node().ActiveSelf()) slider->node().SetActive(true);
        // White again, as the slot may last have shown a cooling hoverboard in grey.
        if (icon) icon->color = kWhite;
        if (iconBG) iconBG->color = kWhite;
        return;
    }
    // A hoverboard cooling down after it ran out: no bar, a grey-white pulse twice a second.
    if (slider) slider->node().SetActive(false);
    // Time left runs below zero here, with a period of 0.5 s: at 0 the cosine is 1 and the blend
    // 1, white; at -0.25 it is -1 and the blend 0, grey; at -0.5 white again.
    const float blend = std::cos(p->timeLeft * 4 * std::numbers::pi_v<float>) * 0.5f + 0.5f;
    const Color pulse = Lerp(kCoolingGrey, kWhite, blend);
    if (icon) icon->color = pulse;
    if (iconBG) iconBG->color = pulse;
}

// Green, dark green, green, white: the score doubler's pulse on the multiplier, about 0.49 s a cycle.
void UIPowerupHelper::Pulse() {
    const Ref<IngameScreen> hud = Hud();
    if (!hud || !hud->multiplierLabel) return;
    FadeTarget target;
    float t;
    // One round is two fades on one counter: 0 to 1 goes to green, 1 to 2 goes to dark green or,
    // in an inverse round, to white. Subtracting 1 in the second keeps t between 0 and 1.
    if (lerpTime <= 1) {
        target = FadeTarget::green;
        t = lerpTime;
    } else if (lerpTime <= 2) {
        target = inverse ? FadeTarget::white : FadeTarget::darkgreen;
        t = lerpTime - 1;
    } else {
        inverse = !inverse;
        lerpTime = 0;
        // A long frame can jump from the green fade straight past 2. Without this reset the next
        // round's green would equal the old target, and its fade would start from an outdated
        // colour.
        oldFadeTarget = FadeTarget::none;
        return;
    }
    // Taken once as a fade begins, so that it starts from the colour the label has now; taken
    // every frame, the fade would no longer be linear.
    if (target != oldFadeTarget) storedColor = hud->multiplierLabel->color;
    // The enum's values index colorTargets, so their order must match the array. FadeTarget::none
    // has no entry there and must not get this far.
    hud->multiplierLabel->color = Lerp(storedColor, colorTargets[static_cast<int>(target)], t);
    lerpTime += Time::Delta() * kPulseSpeed;
    oldFadeTarget = target;
}

bool UIPowerupHelper::showsDoubler() const {
    return _powerup && _powerup->type == PropType::doubleMultiplier;
}

void UIPowerupHelper::ReturnToNormalIfDoubler() {
    if (showsDoubler()) ReturnToNormal();
}

void UIPowerupHelper::Release() {
    // Before the reset, because the check needs the power-up the slot still holds.
    ReturnToNormalIfDoubler();
    _powerup.reset();
}

void UIPowerupHelper::ReturnToNormal() {
    // At 1 the next Pulse has t = 1 and turns the label green at once. That also makes a leftover
    // storedColor or oldFadeTarget harmless, since the start colour has no weight then.
    lerpTime = 1;
    inverse = false;
    if (const Ref<IngameScreen> hud = Hud()) hud->ResetMultiplierLabelColour();
}

void UIPowerupHelper::setContainerPosition(float x, float y) {
    if (container) container->SetLocalPosition({x, y, 0});
}

int UIPowerupHelper::getSliderHeight() const {
    return iconBG ? static_cast<int>(iconBG->size.y) : 0;
}
int UIPowerupHelper::getHalfIconBGWidth() const {
    // Truncated first, then halved as an integer: 75.8 becomes 75, then 37.
    return iconBG ? static_cast<int>(iconBG->size.x) / 2 : 0;
}
int UIPowerupHelper::getSliderWidth() const {
    return (sliderBG ? static_cast<int>(sliderBG->size.x) : 0) + getHalfIconBGWidth();
}

void UIPowerupHandler::Awake() {
    while (static_cast<int>(_powerupSlots.size()) < MaxPowerupHelperCount) AddSlot();
}

// Even slots sit bottom left, odd ones bottom right.
void UIPowerupHandler::AddSlot() {
    if (!PowerupPrefab) return;
    Node& slot = node().InstantiateChild(PowerupPrefab, "PowerupSlot");
    const Ref<UIPowerupHelper> helper = slot.GetInChildren<UIPowerupHelper>(Search::IncludeInactive);
    if (!helper) return;
    // Out of sight until Update gives the slot a power-up and a place.
    if (helper->container) helper->container->SetLocalPosition(_offScreenPosition);
    if (helper->anchor) {
        // The size is read before the push below, so it is the index this slot will get.
        helper->anchor->side =
            _powerupSlots.size() % 2 == 0 ? Anchor::Side::BottomLeft : Anchor::Side::BottomRight;
        const Ref<UIScreenController> screens = UIScreenController::Instance();
        const bool notched = screens && screens->curDeviceType == UIScreenController::DeviceType::iPhoneX;
        helper->anchor->pixelOffset.y = notched ? 102 : 0;
    }
    _powerupSlots.push_back(helper);
}

// Slot 0 shows the newest power-up; the oldest fill the bottom row.
void UIPowerupHandler::Update() {
    const auto& active = GameStats::Instance().GetActivePowerups();
    const int n = static_cast<int>(active.size());
    for (int j = 0; j < n; ++j) {
        // Grows the list when more power-ups run than there are slots. This comes before the
        // reference below is taken, because push_back may move the vector's storage.
        if (static_cast<int>(_powerupSlots.size()) <= j) AddSlot();
        if (static_cast<int>(_powerupSlots.size()) <= j) return;
        const Ref<UIPowerupHelper>& slot = _powerupSlots[static_cast<std::size_t>(j)];
        if (!slot) continue;
        const int k = n - 1 - j;
        slot->SetPowerupSlot(active[static_cast<std::size_t>(k)]);
        // Rows count from the oldest, sides from the slot. With three running, slot 0 shows entry
        // 2 in row 1 left, slot 1 entry 1 in row 0 right, slot 2 entry 0 in row 0 left, so no two
        // share a place. A change in the count can move a power-up to the other side.
        const int row = k / 2;
        const bool left = j % 2 == 0;
        const float x = left ? static_cast<float>(slot->getHalfIconBGWidth() + _screenOffset)
                             : static_cast<float>(-(_screenOffset + slot->getSliderWidth()));
        // Integer steps: 26 / 4 is 6, so row 0 sits at 6 + 0 + 5 = 11 and, with a height of 50,
        // row 1 at 12 + 50 + 5 = 67.
        const float y = static_cast<float>((_screenOffset / 4) * (row + 1) + row * slot->getSliderHeight() +
                                           _bottomOffset);
        slot->setContainerPosition(x, y);
    }
    for (std::size_t j = static_cast<std::size_t>(n); j < _powerupSlots.size(); ++j) {
        const Ref<UIPowerupHelper>& slot = _powerupSlots[j];
        // Idle slots are moved away, not switched off, so this repeats every frame; after the
        // first time Release finds no power-up and leaves the multiplier alone.
        if (!slot || !slot->node().ActiveInHierarchy()) continue;
        slot->Release();
        slot->setContainerPosition(_offScreenPosition.x, _offScreenPosition.y);
    }
}

void SlideinPowerupButton::InitSlideinButton(SlideinPowerupHelper& owner, int i, PropType type,
                                             Vec3 position) {
    // A second call changes nothing: owner, index and kind stay those of the first.
    if (hasInit) return;
    hasInit = true;
    _helper = Ref<SlideinPowerupHelper>(owner);
    index = i;
    propType = type;
    node().SetLocalPosition(position);
    UpdateAmount();
    SetTouchable(false);
}

void SlideinPowerupButton::UpdateAmount() {
    if (_amount) _amount->SetText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(propType)));
}

void SlideinPowerupButton::SetTouchable(bool on) {
    for (const Ref<TouchArea>& area : node().GetAllInChildren<TouchArea>(Search::IncludeInactive))
        area->SetEnabled(on);
}

bool SlideinPowerupButton::touchable() const {
    // The first area found speaks for the rest, as SetTouchable switches them together.
    const Ref<TouchArea> area = node().GetInChildren<TouchArea>(Search::IncludeInactive);
    return area && area->Enabled();
}

void SlideinPowerupButton::Show(Vec3 from, Vec3 to, std::function<void(PropType)> onFinished) {
    SetTouchable(true);
    ResetPowerupButtonColor();
    node().SetLocalPosition(from);
    SpringPosition& spring = SpringPosition::Begin(node(), to, kSpringStrength);
    const PropType type = propType;
    spring.onFinished = [type, onFinished] {
        const PlayerInfo& player = PlayerInfo::Instance();
        // Judged when the slide ends, not when it starts, so a tutorial completed in between gets
        // no hint.
        const bool hintDue = (type == PropType::headstart2000 && !player.hasHeadStartTutorial()) ||
                             (type == PropType::scorebooster && !player.hasScoreboosterTutorial());
        if (hintDue && onFinished) onFinished(type);
    };
}

void SlideinPowerupButton::Hide(bool immediately, Vec3 to) {
    SetTouchable(false);
    if (immediately) {
        // A spring still running would go on moving the button away from the place set next.
        if (const Ref<SpringPosition> spring = node().Get<SpringPosition>()) spring->SetEnabled(false);
        node().SetLocalPosition(to);
    } else {
        // Arriving at the parked place must not bring up the tutorial hint.
        SpringPosition::Begin(node(), to, kSpringStrength).onFinished = nullptr;
    }
}

void SlideinPowerupButton::OnPress(bool isPressed) {
    UIButtonSender::OnPress(isPressed);
    if (isPressed)
        OnPressButton();
    else
        OnReleaseButton();
}

void SlideinPowerupButton::OnPressButton() {
    if (RunPaused() || !_background) return;
    // Update does nothing at 1, so the lit colour holds until the release sets 0 and starts the
    // fade.
    fadeBack_ = 1;
    _background->color = ACTIVE_BUTTON_BACKGROUND_COLOR;
}

void SlideinPowerupButton::OnReleaseButton() {
    if (RunPaused() || !_background) return;
    fadeBack_ = 0;
}

void SlideinPowerupButton::ResetPowerupButtonColor() {
    fadeBack_ = 1;
    if (_background) _background->color = INACTIVE_BUTTON_BACKGROUND_COLOR;
}

// Game time: the fade stands still with the run.
void SlideinPowerupButton::Update() {
    if (fadeBack_ >= 1 || !_background) return;
    fadeBack_ = std::min(1.0f, fadeBack_ + Time::Delta() * kReleaseFadePerSecond);
    _background->color = Lerp(ACTIVE_BUTTON_BACKGROUND_COLOR, INACTIVE_BUTTON_BACKGROUND_COLOR, fadeBack_);
}

void SlideinPowerupButton::Send() {
    // Set ahead of the check below, so it is raised even for a button without an owner.
    if (const Ref<Game> game = Game::Instance()) game->wasButtonClicked = true;
    if (!hasInit || !_helper) {
        Log::Error("{} was used without being initialized", node().name);
        return;
    }
    _helper->SlideinPowerupClicked(index);
}

Event<>& SlideinPowerupHelper::OnScoreBoostActivated() {
    return Shared<SlideinEvents>().scoreBoostActivated;
}

void SlideinPowerupHelper::Awake() {
    InitHelper();
    if (tutorialRoot) tutorialRoot->SetActive(false);
    const PlayerInfo& player = PlayerInfo::Instance();
    // With both hints learned the tutorial node is of no more use; the emptied reference then
    // makes OnFinished return early.
    if (tutorialRoot && player.hasHeadStartTutorial() && player.hasScoreboosterTutorial()) {
        tutorialRoot->Destroy();
        tutorialRoot = {};
    }
}

void SlideinPowerupHelper::InitHelper() {
    // Awake and ShowPowerups both come here, in either order; the flag keeps the buttons from
    // being set up and subscribed twice.
    if (_hasInited) return;
    _hasInited = true;
    for (std::size_t i = 0; i < powerupButtons.size() && i < types.size(); ++i) {
        const Ref<SlideinPowerupButton>& button = powerupButtons[i];
        if (!button) continue;
        button->InitSlideinButton(*this, static_cast<int>(i), types[i], Parked(static_cast<int>(i)));
        PlayerInfo::Instance().onPowerupAmountChanged.Subscribe(button.Get(),
                                                                &SlideinPowerupButton::UpdateAmount);
    }
}

void SlideinPowerupHelper::OnEnable() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->OnPopupShown.Subscribe(this, &SlideinPowerupHelper::OnPopupShown);
}

void SlideinPowerupHelper::OnDisable() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->OnPopupShown.Unsubscribe(this);
    if (const Ref<Game> game = Game::Instance()) game->OnGameEnded.Unsubscribe(this);
}

void SlideinPowerupHelper::OnPopupShown(std::string name) {
    if (name != "SaveMePopup") return;
    // This overload leaves the hint alone, hence the extra line below. The countdown is not
    // stopped and later hides the parked buttons once more, which changes nothing.
    HidePowerups(false);
    if (tutorialRoot) tutorialRoot->SetActive(false);
}

void SlideinPowerupHelper::ShowPowerups() {
    InitHelper();
    for (std::size_t i = 0; i < powerupButtons.size(); ++i) ShowPowerup(static_cast<int>(i));
    if (const Ref<Game> game = Game::Instance()) {
        // Dropped first so that showing the offers again does not leave two subscriptions.
        game->OnGameEnded.Unsubscribe(this);
        game->OnGameEnded.Subscribe(this, [this] { HidePowerups(); });
    }
    showDuration = kShowSeconds;
    counting_ = true;
}

void SlideinPowerupHelper::ShowPowerup(int i) {
    // Cleared even if the button is not shown, so a head start hint from an earlier round does not
    // hold back the score booster's.
    typeInTutorial = PropType::_notset;
    if (i >= static_cast<int>(powerupButtons.size()) || i >= static_cast<int>(types.size())) return;
    const Ref<SlideinPowerupButton>& button = powerupButtons[static_cast<std::size_t>(i)];
    if (!button || PlayerInfo::Instance().GetUpgradeAmount(types[static_cast<std::size_t>(i)]) < 1) return;
    button->Show(Parked(i), Shown(i), [this](PropType type) { OnFinished(type); });
}

void SlideinPowerupHelper::Update() {
    if (!counting_) return;
    showDuration -= Time::Delta();
    if (showDuration > 0) return;
    counting_ = false;
    HidePowerups();
}

void SlideinPowerupHelper::HidePowerups(bool immediately, bool hint) {
    if (const Ref<Game> game = Game::Instance()) game->OnGameEnded.Unsubscribe(this);
    for (std::size_t i = 0; i < powerupButtons.size(); ++i) HidePowerup(immediately, static_cast<int>(i));
    if (hint && tutorialRoot) tutorialRoot->SetActive(false);
}

void SlideinPowerupHelper::HidePowerup(bool immediately, int i) {
    if (i >= static_cast<int>(powerupButtons.size())) return;
    if (const Ref<SlideinPowerupButton>& button = powerupButtons[static_cast<std::size_t>(i)])
        button->Hide(immediately, Parked(i));
}

void SlideinPowerupHelper::OnFinished(PropType type) {
    if (!tutorialRoot || !finger) return;
    const UITuning& tuning = UIPosScalesAndAtlas::Values();
    for (std::size_t i = 0; i < powerupButtons.size() && i < types.size(); ++i) {
        if (types[i] != type || !powerupButtons[i]) continue;
        if (type == PropType::headstart2000) {
            tutorialRoot->SetActive(true);
            UIPosScalesAndAtlas::PlaceFinger(*finger, powerupButtons[i]->node(),
                                             tuning.ingameUIHeadStartFingerOffset,
                                             tuning.ingameUIHeadStartFingerRotZ);
            typeInTutorial = PropType::headstart2000;
        } else if (type == PropType::scorebooster && typeInTutorial == PropType::_notset) {
            // The head start has priority: if its button arrives first, this branch is skipped; if
            // it arrives second, it takes the finger over.
            tutorialRoot->SetActive(true);
            UIPosScalesAndAtlas::PlaceFinger(*finger, powerupButtons[i]->node(),
                                             tuning.ingameUIScoreboostFingerOffset,
                                             tuning.ingameUIScoreboostFingerRotZ);
        }
    }
}

void SlideinPowerupHelper::SlideinPowerupClicked(int i) {
    if (RunPaused() || i >= static_cast<int>(powerupButtons.size()) || i >= static_cast<int>(types.size()))
        return;
    const Ref<SlideinPowerupButton>& button = powerupButtons[static_cast<std::size_t>(i)];
    // Hide turns touch off at once, so a second tap during the slide out ends here and spends
    // nothing.
    if (!button || !button->touchable()) return;
    PlayerInfo& player = PlayerInfo::Instance();
    const PropType type = types[static_cast<std::size_t>(i)];
    if (type == PropType::scorebooster) {
        GameStats::Instance().SetScoreBooster5Activated(true);
        TasksManager::Instance().PlayerDidThis(TaskTarget::ScoreBooster, 1, -1);
        // The first call fetches the shared event, the second raises it.
        OnScoreBoostActivated()();
        HidePowerup(false, i);
        // The flag is set by using the offer, not by seeing the hint, so the hint comes back with
        // later offers until then.
        if (!player.hasScoreboosterTutorial()) {
            if (tutorialRoot) tutorialRoot->SetActive(false);
            player.SetHasScoreboosterTutorial(true);
        }
    } else if (type == PropType::headstart2000) {
        ++_currentHeadstartGear;
        if (player.GetUpgradeAmount(type) >= 1) {
            HidePowerup(false, i);
            if (const Ref<Game> game = Game::Instance()) game->Megaheadstart();
            TasksManager::Instance().PlayerDidThis(TaskTarget::Headstart, 1, -1);
            if (!player.hasHeadStartTutorial()) {
                if (tutorialRoot) tutorialRoot->SetActive(false);
                player.SetHasHeadStartTutorial(true);
            }
        }
    }
    // Spent after the effect has started: with one head start left the stock check above must
    // still read 1, and spending first would make it 0 and skip the start.
    player.UseUpgrade(type);
    VeskSdk::Instance().TrackEvent("gt_cost_item",
                                   Format("item_type,powerup,item_name,{0},method,ingame,item_num,1,lev,{1}",
                                          EnumName(type), player.amountOfLevel()));
}

}  // namespace game
