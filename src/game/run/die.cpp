/*
 * Plays out the end of a run in timed steps. Begin lets the runner drop, holds the camera, queues
 * the popup and then idles until skipRevive is set; DelayGameOverScreen takes over from there and
 * leads to the top menu.
 */
#include "game/run/die.h"

#include "engine/host/preferences.h"
#include "engine/physics/character_controller.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/run_services.h"

namespace game {
namespace {

constexpr float kLongestFall = 1;
constexpr float kWaterHold = 0.5f;
constexpr float kHold = 0.5f;

}  // namespace

Ref<Die> Die::Instance() {
    return SceneInstance<Die>();
}

void Die::Start() {
    game = Game::Instance();
    character = Character::Instance();
    characterCamera = CharacterCamera::Instance();
}

// Follows the runner with the camera for `seconds` of frame time.
Routine Die::HoldCamera(float seconds) {
    for (float timer = 0; timer < seconds; timer += Time::Delta()) {
        characterCamera->UpdatePosition(character->node().Position(), kNoRotation, Time::Delta(), true);
        co_await NextFrame{};
    }
}

Routine Die::Begin() {
    // The flag may still be set from an earlier death, which would skip the wait below.
    skipRevive = false;
    if (game->HitType() != CriticalHitType::FallIntoWater) {
        // The fall ends on landing or after kLongestFall, so a runner with no ground below cannot
        // stall the state.
        const Ref<CharacterController> controller = Game::Charactercontroller();
        for (float timer = 0; controller && !controller->isGrounded() && timer < kLongestFall;
             timer += Time::Delta()) {
            character->MoveWithGravity();
            characterCamera->UpdatePosition(character->node().Position(), kNoRotation, Time::Delta(), true);
            co_await NextFrame{};
        }
    } else {
        // Together with the hold below, a water death keeps the camera for 0.5 + 0.5 = 1 second.
        co_await HoldCamera(kWaterHold);
    }
    co_await HoldCamera(kHold);
    RunServices::Call(RunServices::Instance().queuePopup, "SaveMePopup");
    while (!skipRevive) co_await NextFrame{};
    // Started as a routine of its own, so it does not depend on Begin still being stepped.
    StartRoutine(DelayGameOverScreen());
    game->NormalPlayerRunDuration();
}

Routine Die::DelayGameOverScreen() {
    if (Preferences::GetInt("IsNewPlayerStatus") == 1) {
        game->NewPlayerRunDuration();
        // Moving the status from 1 to 2 makes the new player's duration report happen once.
        Preferences::SetInt("IsNewPlayerStatus", 2);
    }
    RunServices::Call(RunServices::Instance().showGameOverFullAd);
    co_await NextFrame{};
    RunServices::Call(RunServices::Instance().gameOverTriggered);
    co_await NextFrame{};
    game->StartTopMenu();
}

}  // namespace game
