/*
 * Runs the raft ride as a coroutine that sets the ride up, waits frame by frame until Stop
 * changes, then takes the raft away and throws the runner into a small jump. Pause and Resume
 * touch only the Paused flag and the board mount, so the wait goes on underneath.
 */
#include "game/powerups/raft.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/core/profile_services.h"
#include "game/economy/task_target.h"
#include "game/powerups/powerup_services.h"
#include "game/run/character.h"

namespace game {
namespace {

constexpr float kEndThrowHeight = 10;

void ShowMount(bool shown) {
    PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::BoardMount, shown);
}

}  // namespace

Routine Raft::Begain() {
    ProfileServices::Instance().PlayerDidThis(TaskTarget::Raft, 1);
    Paused = false;
    const Ref<Character> character = Character::Instance();
    if (character && character->IsStumbling()) character->StopStumble();
    IsActive = true;
    ShowMount(true);
    // A node made here is kept in the field, so a later ride reuses it.
    if (!raft && character) raft = character->node().AddChild("raft");
    PowerupServices::Call(PowerupServices::Instance().setRaft, raft);
    OnSwitchToRoft(raft);
    if (character) character->immuneToCriticalHit = true;
    // Clears the stop that ended an earlier ride; otherwise the loop would finish at once.
    Stop = StopFlag::DONT_STOP;

    while (Stop == StopFlag::DONT_STOP) co_await NextFrame{};

    IsActive = false;
    PowerupServices::Call(PowerupServices::Instance().removeRaft);
    if (!character) co_return;
    character->immuneToCriticalHit = false;
    _OnEndRaft();
    character->SetIsJumping(true);
    character->SetIsFalling(false);
    // Throws the runner off with the speed of a jump 10 high, to match the jumping flag set above.
    character->verticalSpeed = character->CalculateJumpVerticalSpeed(kEndThrowHeight);
}

void Raft::Pause() {
    Paused = true;
    ShowMount(false);
}

void Raft::Resume() {
    Paused = false;
    ShowMount(true);
}

void Raft::Reset() {
    if (const Ref<Character> character = Character::Instance()) {
        character->immuneToCriticalHit = true;
        if (character->characterController) character->characterController->SetEnabled(true);
        if (character->characterCollider) character->characterCollider->SetEnabled(true);
    }
    ShowMount(true);
}

}  // namespace game
