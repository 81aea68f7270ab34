/*
 * Takes one banner through its cycle. A Setup method fills the labels and calls SlideIn, which
 * springs the node to posOn and starts the timers. Update then counts down the stay, calls
 * SlideOut, counts down the way back and ends in ReadyForNewMessage, which hides the node and lets
 * UISliderInController show the next banner. The views add their own texts and share the timers
 * and flags of UISlideIn; the task set view also works out a number from the banners still waiting
 * in the controller.
 */
#include "game/ui/ui_slide_in.h"

#include "engine/widgets/label.h"
#include "engine/widgets/spring.h"
#include "engine/widgets/sprite.h"
#include "game/core/player_info.h"
#include "game/core/real_time_tracker.h"
#include "game/core/strings.h"
#include "game/economy/tasks_manager.h"
#include "game/ui/ui_slider_in_controller.h"

namespace game {
namespace {

constexpr float kOnScreenSeconds = 1.5f;
constexpr float kSlideOutSeconds = 0.5f;
constexpr float kDidShowSeconds = 0.5f;

}  // namespace

void UISlideIn::Start() {
    node().SetLocalPosition(posOff);
    node().SetActive(false);
}

void UISlideIn::SlideIn(std::function<void()> onDidShowCallback) {
    _onDidShowCallback = std::move(onDidShowCallback);
    SpringPosition::Begin(node(), posOn, kSpringStrength);
    _slideOutTimer = kOnScreenSeconds;
    _readyForNextTimer = kSlideOutSeconds;
    StartRoutine(InvokeDidShowCallback(kDidShowSeconds));
    _triggerSlideOut = true;
}

void UISlideIn::SlideOut() {
    SpringPosition::Begin(node(), posOff, kSpringStrength);
    _triggerReadyForNext = true;
}

void UISlideIn::ReadyForNewMessage() {
    // Hide before telling the controller: it may show the next banner on this same view from
    // inside ReadyForNextSlide, and hiding afterwards would switch that one off.
    node().SetActive(false);
    if (const Ref<UISliderInController> slider = UISliderInController::Instance())
        slider->ReadyForNextSlide();
}

void UISlideIn::SetupSlideIn() {
    node().SetActive(true);
    SlideIn();
}

// The slide-out countdown and the ready countdown may both count in the same frame.
void UISlideIn::Update() {
    if (!_triggerSlideOut && !_triggerReadyForNext) return;
    const float dt = RealTimeTracker::deltaTime();
    // The order of the two blocks lets the frame that ends the stay count towards the way back
    // too. With frames of 0.25 s the stay of 1.5 s ends on the sixth Update, which also takes the
    // 0.5 s down to 0.25, and the seventh hides the banner.
    if (_triggerSlideOut) {
        _slideOutTimer -= dt;
        if (_slideOutTimer <= 0) {
            SlideOut();
            _triggerSlideOut = false;
        }
    }
    if (_triggerReadyForNext) {
        _readyForNextTimer -= dt;
        if (_readyForNextTimer <= 0) {
            _triggerReadyForNext = false;
            ReadyForNewMessage();
        }
    }
}

Routine UISlideIn::InvokeDidShowCallback(float waitTime) {
    for (float elapsed = 0; elapsed < waitTime; elapsed += RealTimeTracker::deltaTime()) co_await NextFrame{};
    // SlideIn's default argument leaves the callback empty, and calling an empty std::function
    // throws.
    if (_onDidShowCallback) _onDidShowCallback();
}

Routine UISlideIn::PreloadSlideIn() {
    // Gets Start over with ahead of the first banner. Start moves the node to posOff and hides it,
    // which would otherwise cut into a banner being shown.
    node().SetActive(true);
    co_await NextFrame{};
    co_await NextFrame{};
    node().SetActive(false);
}

void UISlideInErrorMessage::SetupErrorMessage(const std::string& message) {
    node().SetActive(true);
    if (messageLabel) messageLabel->SetText(message);
    SlideIn();
}

void UISlideInUnlock::SetupSlideInUnlock(const std::string& message) {
    if (youUnlockLbl) youUnlockLbl->SetText(Strings::Get(LanguageKey::UI_TOP_TIP_YOU_UNLOCK));
    node().SetActive(true);
    if (UnlockName) UnlockName->SetText(message);
    SlideIn();
}

void UISlideInTaskHelper::SetupSlideInTask(const std::string& message) {
    Setup(message, LanguageKey::UI_TOP_TIP_MISSION_COMPLETE);
}

void UISlideInTaskHelper::SetupSlideInAchievement(const std::string& message) {
    Setup(message, LanguageKey::UI_TOP_TIP_ACHIEVEMENT_COMPLETE);
}

void UISlideInTaskHelper::Setup(const std::string& message, LanguageKey kind) {
    node().SetActive(true);
    if (line1) line1->SetText(message);
    if (line2) line2->SetText(Strings::Get(kind));
    SlideIn();
}

void UISlideInTopRunTip::SetupSlideTopRunTip(const std::string& text) {
    node().SetActive(true);
    if (tipLabel) tipLabel->SetText(text);
    SlideIn();
}

void UISlideInTaskSetHelper::Awake() {
    _tasksInStoryLineSet = TasksManager::Instance().taskSetStoryCount() + 1;
}

void UISlideInTaskSetHelper::SetupSlideInTaskSet(int multiplier) {
    node().SetActive(true);
    if (_displayedMultiplier == _tasksInStoryLineSet) _multiplierIsIncrementing = false;
    if (lineReward) lineReward->SetEnabled(true);
    if (lineRewardShadow) lineRewardShadow->SetEnabled(true);
    // Kept for the next call, which compares it with the story line count. The label below shows
    // the player's level instead.
    _displayedMultiplier = CalculateTheDisplayedMultiplierNumber(multiplier);
    if (lineReward) lineReward->SetText("lV." + std::to_string(PlayerInfo::Instance().amountOfLevel()));
    if (superChest) superChest->SetEnabled(false);
    if (line1) line1->SetText(Strings::Get(LanguageKey::UI_TOP_TIP_TASK_SET_COMPLETE));
    EnableCoinLabel(false);
    SlideIn();
}

int UISlideInTaskSetHelper::CalculateTheDisplayedMultiplierNumber(int multiplier) {
    if (multiplier < _tasksInStoryLineSet) {
        const Ref<UISliderInController> slider = UISliderInController::Instance();
        // The multiplier passed in already counts the sets whose banners still wait, so those are
        // taken off. With a story limit of 30, a multiplier of 5 and two task set banners waiting,
        // this one gets 3.
        _queuedTaskSetSlideIns = slider ? slider->NumberOfTaskSetSlideIns() : 0;
        _multiplierIsIncrementing = true;
    } else {
        _queuedTaskSetSlideIns =
            _displayedMultiplier == 0 ? 0 : (_tasksInStoryLineSet - 1) - _displayedMultiplier;
    }
    return multiplier - _queuedTaskSetSlideIns;
}

void UISlideInTaskSetHelper::EnableCoinLabel(bool enable) {
    if (coinIcon) coinIcon->node().SetActive(enable);
}

}  // namespace game
