/*
 * Keeps the lists of players and machines to be stepped and runs through them when the App reaches
 * its Animation phase. A ClipPlayer adds itself when enabled and takes itself out when disabled.
 * Players go before machines, each in the order of being added, and one that is inactive or gone
 * by its turn is passed over.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/app.h"
#include "engine/scene/guard.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::ranges::find(list, Ref<T>(item)) == list.end()) list.emplace_back(item);
}

// Clears out entries whose object is gone along with the one asked for.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.Get() == &item; });
}

}  // namespace

AnimationSystem::AnimationSystem() {
    App::Current().On(Phase::Animation).Subscribe(this, &AnimationSystem::Step);
}

AnimationSystem& AnimationSystem::Instance() {
    return Shared<AnimationSystem>();
}

void AnimationSystem::Add(ClipPlayer& player) {
    AddOnce(players_, player);
}

void AnimationSystem::Remove(const ClipPlayer& player) {
    RemoveFrom(players_, player);
}

void AnimationSystem::Add(StateMachine& machine) {
    AddOnce(machines_, machine);
}

void AnimationSystem::Remove(const StateMachine& machine) {
    RemoveFrom(machines_, machine);
}

void AnimationSystem::Step() {
    // Copies, since a step may enable, disable or destroy players.
    const float delta = Time::Delta();
    playersNow_.assign(players_.begin(), players_.end());
    for (const Ref<ClipPlayer>& player : playersNow_) {
        if (player && player->IsActiveAndEnabled()) Guarded(player.Get(), [&] { player->Step(delta); });
    }
    // Copied after the players' steps, so a machine added during one of them is still stepped this
    // frame.
    machinesNow_.assign(machines_.begin(), machines_.end());
    for (const Ref<StateMachine>& machine : machinesNow_) {
        if (machine && machine->IsActiveAndEnabled()) Guarded(machine.Get(), [&] { machine->Step(); });
    }
}

}  // namespace engine
