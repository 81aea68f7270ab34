/*
 * Ties a caller's callbacks to the enter and exit states of a screen's state machine, and starts a
 * list of child machines once the enter state is far enough along. OnEnter first freezes the
 * children and then stores the callbacks; the enter callback informs the caller and sets the
 * children going, together or in turn. OnExit only sets the trigger, and the exit state's
 * behaviour reports from there.
 */
#include "game/ui/ui_animator_controller.h"

#include <algorithm>

namespace game {
namespace {

// A child left at its end pose: a second covers every clip the screens use.
constexpr float kEndPoseSeconds = 1;

}  // namespace

void UIAnimatorEnterBehaviour::OnStateUpdate(StateMachine&, const MachineStateInfo& info) {
    // With the default 0.6, a state at 0.55 returns here and one at 0.6 or beyond goes on.
    if (update || info.normalizedTime < normalizedTime) return;
    update = true;
    // The member is emptied before the call, so a callback that stores a new one does not have it
    // wiped afterwards.
    if (std::function<void()> callback = std::exchange(onStateUpdate, nullptr)) callback();
}

void UIAnimatorExitBehaviour::OnStateUpdate(StateMachine&, const MachineStateInfo& info) {
    if (update || info.normalizedTime < normalizedTime) return;
    update = true;
    if (std::function<void()> callback = std::exchange(onStateUpdate, nullptr)) callback();
}

void UIAnimatorExitBehaviour::OnStateExit(StateMachine&, const MachineStateInfo&) {
    // Unlike the progress callback, this one is not cleared and stays until OnEnter replaces it.
    if (onStateExit) onStateExit();
}

int UIAnimatorController::LimitedCount() const {
    const int count = static_cast<int>(animators.size());
    return limit ? std::min(limitCount, count) : count;
}

void UIAnimatorController::WaitForCancel() {
    const int count = static_cast<int>(animators.size());
    // Only the all-at-once mode with a limit puts children at their end here: with 8 children and
    // a limit of 5, children 0 to 4 wait at the start and 5 to 7 stand finished. Children played
    // in turn all wait at the start.
    const int playing = limit && immediately ? std::min(limitCount, count) : count;
    for (int i = 0; i < count; ++i) {
        StateMachine& child = *animators[static_cast<std::size_t>(i)];
        child.SetEnabled(false);
        if (!child.entryState.empty()) child.Play(child.entryState);
        child.Advance(i < playing ? 0 : kEndPoseSeconds);
    }
}

void UIAnimatorController::OnEnter(std::function<void()> enterOnEnter, std::function<void()> enterOnExit,
                                   std::function<void()> exitOnExit) {
    WaitForCancel();
    if (!self) return;
    self->SetEnabled(true);
    if (const Ref<UIAnimatorEnterBehaviour> enter =
            self->GetBehaviour<UIAnimatorEnterBehaviour>(enterState)) {
        const Ref<UIAnimatorController> controller(this);
        // The caller goes first, so children it adds or reorders in its callback are already in
        // place when PlayAnimators reads the list.
        enter->onStateUpdate = [enterOnEnter, controller] {
            if (enterOnEnter) enterOnEnter();
            if (controller) controller->PlayAnimators();
        };
    }
    if (const Ref<UIAnimatorExitBehaviour> exit = self->GetBehaviour<UIAnimatorExitBehaviour>(exitState)) {
        exit->onStateUpdate = std::move(enterOnExit);
        exit->onStateExit = std::move(exitOnExit);
    }
}

bool UIAnimatorController::OnExit() {
    if (!self) return false;
    self->SetTrigger(kTrigger);
    return true;
}

void UIAnimatorController::AddAnimator(Ref<StateMachine> animator) {
    if (animator && std::ranges::find(animators, animator) == animators.end()) animators.push_back(animator);
}

void UIAnimatorController::OrderAnimators(const std::vector<int>& orders) {
    if (animators.empty()) return;
    // Each swap works on the list as the earlier ones left it: A, B, C with orders 1, 2, 0 becomes
    // B, A, C, then B, C, A, then A, C, B. A negative order turns into a huge unsigned index and
    // is skipped.
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const auto j = static_cast<std::size_t>(orders[i]);
        if (j != i && j < animators.size()) std::swap(animators[i], animators[j]);
    }
}

void UIAnimatorController::PlayAnimators() {
    if (animators.empty()) return;
    if (immediately) {
        for (const Ref<StateMachine>& child : animators) child->SetEnabled(true);
        for (std::size_t i = static_cast<std::size_t>(LimitedCount()); i < animators.size(); ++i)
            animators[i]->Advance(kEndPoseSeconds);
        return;
    }
    StartRoutine(PlayOneAfterAnother(LimitedCount()));
}

// The next child starts when the one before is `interval` of its clip through.
Routine UIAnimatorController::PlayOneAfterAnother(int count) {
    // The size is tested again after each wait, since the list can change while the routine
    // sleeps.
    for (int i = 0; i < count && i < static_cast<int>(animators.size()); ++i) {
        const Ref<StateMachine> child = animators[static_cast<std::size_t>(i)];
        child->SetEnabled(true);
        // At an interval of 0.5, a clip of 0.4 seconds lets the next child start after 0.2
        // seconds.
        co_await Seconds{child->CurrentLength() * interval};
    }
    // Children beyond the limit start together, after the last counted child's wait.
    for (std::size_t i = static_cast<std::size_t>(count); i < animators.size(); ++i)
        animators[i]->SetEnabled(true);
}

}  // namespace game
