/*
 * Feeds two independent queues to the screen, one of banners and one of single-line messages, each
 * showing one entry at a time. Events from tasks and the On... entry points become SlideIn
 * records; QueueSlideIn stores them and ShowSlideIn hands the front one to the view for its type.
 * The view reports back through ReadyForNextSlide, which brings on the next. slideInActive and
 * messageIsShowing mark a queue as busy, and stopping holds banners back while they go on
 * collecting.
 */
#include "game/ui/ui_slider_in_controller.h"

#include "engine/widgets/anchor.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/characters.h"
#include "game/economy/tasks_manager.h"
#include "game/ui/ui_message_helper.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slide_in.h"

namespace game {
namespace {

struct FirstSlider {
    Ref<UISliderInController> instance;
};

bool GameOverOnTop() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens && screens->GetTopScreenName() == "GameoverUI";
}

}  // namespace

// Looks in the scene when no controller is remembered yet, so callers may come before Start has
// run. The result can still be empty, and callers check it.
Ref<UISliderInController> UISliderInController::Instance() {
    Ref<UISliderInController>& first = Shared<FirstSlider>().instance;
    if (!first) first = SceneInstance<UISliderInController>();
    return first;
}

// Remembers this controller unless one is already known, then subscribes to the events that
// produce banners. OnDestroy has to undo each subscription made here, because they all hold this
// object.
void UISliderInController::Start() {
    if (!Shared<FirstSlider>().instance) Shared<FirstSlider>().instance = Ref<UISliderInController>(this);
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->OnChangedScreen.Subscribe(this, &UISliderInController::OnChangedScreen);
    TasksManager& tasks = TasksManager::Instance();
    tasks.onTaskComplete.Subscribe(this, &UISliderInController::OnTaskCompleted);
    tasks.onTaskSetComplete.Subscribe(this, &UISliderInController::OnTaskSetCompleted);
    tasks.onAchievementComplete.Subscribe(this, &UISliderInController::OnAchievementCompleted);
    PlayerInfo::Instance().OnSymbolCollected.Subscribe(this, &UISliderInController::OnSymbolPickUp);
    PreloadAllSlide();
}

void UISliderInController::OnDestroy() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->OnChangedScreen.Unsubscribe(this);
    TasksManager& tasks = TasksManager::Instance();
    tasks.onTaskComplete.Unsubscribe(this);
    tasks.onTaskSetComplete.Unsubscribe(this);
    tasks.onAchievementComplete.Unsubscribe(this);
    PlayerInfo::Instance().OnSymbolCollected.Unsubscribe(this);
}

void UISliderInController::PreloadAllSlide() {
    // std::exchange returns the old flag while setting it, so the views are preloaded on the first
    // call and later calls return here.
    if (std::exchange(hasPreloadAllSlide, true)) return;
    const std::vector<Ref<UISlideIn>> views{taskHelperSlide, taskSetHelperSlide, unlockSlide,
                                            errorMessageSlide, topRunTipSlide};
    for (const Ref<UISlideIn>& view : views) {
        if (view) view->StartRoutine(view->PreloadSlideIn());
    }
}

// Only the last waiting banner is compared, not the one on screen.
void UISliderInController::QueueSlideIn(SlideIn slideIn) {
    // Type and text must both match for the new banner to be dropped. With Task "A" waiting last,
    // another Task "A" is dropped; if an Unlock has been queued in between, it is kept.
    if (!queueSliderIn.empty() && queueSliderIn.back().type() == slideIn.type() &&
        queueSliderIn.back().payload() == slideIn.payload())
        return;
    queueSliderIn.push_back(std::move(slideIn));
    if (!stopping && !slideInActive) ShowSlideIn();
}

void UISliderInController::ShowSlideIn() {
    if (queueSliderIn.empty()) return;
    // Copied and taken out of the queue before its view is set up. The task set view asks
    // NumberOfTaskSetSlideIns how many are still waiting, and the one being shown must not be
    // among them.
    const SlideIn next = queueSliderIn.front();
    queueSliderIn.erase(queueSliderIn.begin());
    switch (next.type()) {
        case SlideInType::TopRunTip:
            if (topRunTipSlide) topRunTipSlide->SetupSlideTopRunTip(next.payload());
            break;
        case SlideInType::Task:
            if (taskHelperSlide) taskHelperSlide->SetupSlideInTask(next.payload());
            break;
        case SlideInType::Achievement:
            if (taskHelperSlide) taskHelperSlide->SetupSlideInAchievement(next.payload());
            break;
        case SlideInType::TaskSet:
            if (taskSetHelperSlide)
                taskSetHelperSlide->SetupSlideInTaskSet(PlayerInfo::Instance().rawMultiplier());
            break;
        case SlideInType::Unlock:
            if (unlockSlide) unlockSlide->SetupSlideInUnlock(next.payload());
            break;
        case SlideInType::ErrorMessage:
            if (errorMessageSlide) errorMessageSlide->SetupErrorMessage(next.payload());
            break;
    }
    // Stays set until the view calls ReadyForNextSlide or SetStop(false) clears it; meanwhile
    // QueueSlideIn just stores what arrives.
    slideInActive = true;
}

// Called by the view once it has hidden itself. While stopped, the queue is left as it is and
// SetStop(false) picks it up again.
void UISliderInController::ReadyForNextSlide() {
    slideInActive = false;
    if (!stopping) ShowSlideIn();
}

int UISliderInController::NumberOfTaskSetSlideIns() {
    // Rebuilt on each call, so the count is that of the queue at this moment. A queue of Task,
    // TaskSet, Unlock, TaskSet gives 2.
    numOfTaskSetSlide.clear();
    for (const SlideIn& waiting : queueSliderIn) {
        if (waiting.type() == SlideInType::TaskSet) numOfTaskSetSlide.push_back(waiting);
    }
    return static_cast<int>(numOfTaskSetSlide.size());
}

// Stopping does not take away a banner already on screen; it keeps the next from starting.
// Resuming clears the busy flag and shows the front of the queue at once.
void UISliderInController::SetStop(bool stop) {
    stopping = stop;
    if (stop) return;
    slideInActive = false;
    ShowSlideIn();
}

void UISliderInController::_QueueMessage(const std::string& text) {
    queueMessage.push_back(text);
    if (!messageIsShowing) ShowNextMessage();
    if (!slideInActive) ShowSlideIn();
}

void UISliderInController::ShowNextMessage() {
    // Without a helper the text stays in the queue, and a later call tries it again.
    if (queueMessage.empty() || !messageHelper) return;
    const std::string text = queueMessage.front();
    queueMessage.pop_front();
    messageHelper->ShowMessage(text, false);
    messageIsShowing = true;
}

void UISliderInController::ReadyForNextMessage() {
    // Has to be called when a message is over: until the flag is cleared, _QueueMessage stores new
    // texts without showing them.
    messageIsShowing = false;
    ShowNextMessage();
}

// Over the game over screen the text is dropped, not kept for later. With no screen controller it
// is queued as usual.
void UISliderInController::QueueUnlessGameOver(const std::string& text) {
    if (!GameOverOnTop()) QueueSlideIn(SlideIn(SlideInType::ErrorMessage, text));
}

void UISliderInController::OnNetErrorPickedUp() {
    QueueUnlessGameOver(Strings::Get(LanguageKey::UI_TOP_TIP_NET_ERROR));
}

void UISliderInController::OnDataErrorPickedUp() {
    QueueUnlessGameOver(Strings::Get(LanguageKey::UI_TOP_TIP_NET_ERROR));
}

void UISliderInController::OnGetSuccessPickedUp() {
    QueueUnlessGameOver(Strings::Get(LanguageKey::UI_TOP_TIP_GOT_SUCCESSFULLY));
}

void UISliderInController::OnNoFreeViewPickedUp() {
    // Queued directly, so unlike the texts that go through QueueUnlessGameOver this one also comes
    // up over the game over screen.
    QueueSlideIn(SlideIn(SlideInType::ErrorMessage, Strings::Get(LanguageKey::UI_TOP_TIP_NO_ADS)));
}

void UISliderInController::OnTrialFinished() {
    QueueUnlessGameOver(Strings::Get(LanguageKey::UI_TOP_TIP_FILL_COMPLETED));
}

void UISliderInController::OnRecodeStatusPickedUp(bool success) {
    if (success)
        QueueSlideIn(SlideIn(SlideInType::TopRunTip, Strings::Get(LanguageKey::UI_TOP_TIP_REDEEM_SUCCESS)));
    else
        QueueSlideIn(
            SlideIn(SlideInType::ErrorMessage, Strings::Get(LanguageKey::UI_TOP_TIP_REDEEM_CODE_ERROR)));
}

void UISliderInController::OnNeedEnoughLevel(int level) {
    QueueSlideIn(
        SlideIn(SlideInType::ErrorMessage,
                Format(Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_LEVELLOCK), level)));
}

void UISliderInController::OnNeedEnoughSymbol(const std::string& symbol) {
    QueueSlideIn(
        SlideIn(SlideInType::ErrorMessage, Format(Strings::Get(LanguageKey::NOT_ENOUGH_UNLOCK_TIP), symbol)));
}

void UISliderInController::OnErrorMessage(const std::string& description) {
    QueueSlideIn(SlideIn(SlideInType::ErrorMessage, description));
}

// During a run the banners come down below the ad strip.
void UISliderInController::OnChangedScreen(std::string) {
    const Ref<Anchor> anchor = node().Get<Anchor>();
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!anchor || !screens) return;
    // The top screen is asked for here and the event's argument is not used. A bannerHeight of 90
    // gives an offset of (0, -90) in a run; any other screen sets it back to zero.
    anchor->pixelOffset =
        screens->GetTopScreenName() == "IngameUI" ? Vec2(0, -screens->bannerHeight) : Vec2();
}

void UISliderInController::OnTaskCompleted(std::string message) {
    QueueSlideIn(SlideIn(SlideInType::Task, std::move(message)));
}

void UISliderInController::OnTaskSetCompleted() {
    // Carries no text, so two in a row compare as equal and the second is dropped while the first
    // is still last in the queue.
    QueueSlideIn(SlideIn(SlideInType::TaskSet));
}

void UISliderInController::OnAchievementCompleted(std::string message) {
    QueueSlideIn(SlideIn(SlideInType::Achievement, std::move(message)));
}

// Queues no banner but keeps a statistic. With a Price of 3, a count of 2 symbols changes nothing
// and a count of 3 adds one to OwnCharacters; a type without a row is passed over.
void UISliderInController::OnSymbolPickUp(Characters::CharacterType type) {
    const Characters::Model* row = Characters::Find(type);
    PlayerInfo& player = PlayerInfo::Instance();
    if (row && player.GetCollectedSymbols(type) >= row->Price)
        player.stats.Set(Stat::OwnCharacters, player.stats[Stat::OwnCharacters] + 1);
}

}  // namespace game
