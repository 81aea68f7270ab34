/*
 * Links the menu figures' scripts to the run through hooks in RunServices, so neither side has to
 * call the other directly. Awake fills the hooks and OnDestroy empties them. Callbacks handed in
 * through the path-stop hooks wait in two lists, one for the player and one for the guard, and
 * Start ties each list to its manager's onStop, which runs it and empties it.
 */
#include "game/presentation/top_menu_animations.h"

#include "game/presentation/character_model.h"
#include "game/presentation/points_manager.h"
#include "game/run/character.h"
#include "game/run/run_services.h"

namespace game {

void TopMenuAnimations::Awake() {
    RunServices& services = RunServices::Instance();
    const Ref<TopMenuAnimations> self(*this);
    services.startIdleRummages = [self] {
        if (self) self->StartPlayIdleRummagesAnimation();
    };
    services.onNewGameStart = [self] {
        if (self) self->OnNewGameStart();
    };
    services.continueChoreography = [self] {
        if (self) self->Continue();
    };
    services.onPlayerPathStop = [self](std::function<void()> action) {
        if (self) self->AddPlayerOnStopEvent(std::move(action));
    };
    services.onGuardPathStop = [self](std::function<void()> action) {
        if (self) self->AddEnemyOnStopEvent(std::move(action));
    };
}

void TopMenuAnimations::Start() {
    if (player) player->onStop.Subscribe(this, [this] { RunOnce(playerCalls_); });
    if (enemy) enemy->onStop.Subscribe(this, [this] { RunOnce(enemyCalls_); });
}

void TopMenuAnimations::OnDestroy() {
    RunServices& services = RunServices::Instance();
    services.startIdleRummages = {};
    services.onNewGameStart = {};
    services.continueChoreography = {};
    services.onPlayerPathStop = {};
    services.onGuardPathStop = {};
}

// The list is swapped out before the calls run. A callback that registers another one therefore
// adds to the emptied list, where it waits for the next stop, and the loop's vector is not changed
// while it is being walked.
void TopMenuAnimations::RunOnce(std::vector<std::function<void()>>& calls) {
    std::vector<std::function<void()>> due;
    due.swap(calls);
    for (const std::function<void()>& call : due) call();
}

void TopMenuAnimations::AddPlayerOnStopEvent(std::function<void()> action) {
    playerCalls_.push_back(std::move(action));
}

void TopMenuAnimations::AddEnemyOnStopEvent(std::function<void()> action) {
    enemyCalls_.push_back(std::move(action));
}

void TopMenuAnimations::StartPlayIdleRummagesAnimation() {
    SetEnabled(true);
    for (const Ref<PointsManager>& manager : managers)
        if (manager) manager->Play();
    if (player) player->Play();
    if (enemy) enemy->Play();
}

// Breaks the loops rather than stopping the scripts, so the figures can still play the steps that
// follow, and the stop callbacks come when those are done.
void TopMenuAnimations::OnNewGameStart() {
    for (const Ref<PointsManager>& manager : managers)
        if (manager) manager->BreakLoop();
    if (player) player->BreakLoop();
    if (enemy) enemy->BreakLoop();
    // Idles restarted from a menu (a trial picked, an outfit changed) must not outlast the menu.
    if (const Ref<Character> runner = Character::Instance())
        if (runner->characterModel) runner->characterModel->StopIdleAnimations();
}

// Releases the background figures alone; the player's and the guard's scripts are not touched
// here.
void TopMenuAnimations::Continue() {
    for (const Ref<PointsManager>& manager : managers)
        if (manager) manager->SetWait(false);
}

void TopMenuAnimations::StopPlayIdleRummagesAnimation() {
    SetEnabled(false);
    for (const Ref<PointsManager>& manager : managers)
        if (manager) manager->OnStop();
    if (player) player->OnStop();
    if (enemy) enemy->OnStop();
}

}  // namespace game
