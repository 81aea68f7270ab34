// Game's state machine and the questions about which state runs.
#include "engine/physics/character_controller.h"
#include "game/powerups/bound_jump.h"
#include "game/powerups/flypack.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/speed_up.h"
#include "game/powerups/spring_jump.h"
#include "game/powerups/super_shoes.h"
#include "game/run/game.h"
#include "game/run/running.h"

namespace game {
namespace {

// A type of its own gives the cached controller its own Shared object.
struct FoundController {
    Ref<CharacterController> controller;
};

}  // namespace

Ref<Game> Game::Instance() {
    return SceneInstance<Game>();
}

Ref<CharacterController> Game::Charactercontroller() {
    Ref<CharacterController>& found = Shared<FoundController>().controller;
    // An empty result is not final: the next call searches the scene again.
    if (!found) found = Scene::Current().Top().GetInChildren<CharacterController>();
    return found;
}

// `characterState` still names the old state during OnReplaced and already names the new one
// during Begin, so the mode questions below match the state being called. A null state leaves no
// state running and `currentThread` as it was.
void Game::ChangeState(Ref<CharacterState> state) {
    // A state that ends by itself has done its ending before it asks for the next one.
    if (characterState) characterState->OnReplaced();
    characterState = state;
    if (state) currentThread = state->Begin();
}

void Game::StartSpeedUp() {
    ChangeState(speedup);
}

bool Game::HasSuperShoes() const {
    return SuperShoes::Instance().IsActive;
}

// The first test keeps two empty references from counting as a match.
bool Game::IsInFlypackMode() const {
    return characterState && characterState == Ref<CharacterState>(flypack);
}

bool Game::IsInSpringJumpMode() const {
    return characterState && characterState == Ref<CharacterState>(springJump);
}

bool Game::IsInBoundJumpMode() const {
    return characterState && characterState == Ref<CharacterState>(boundJump);
}

// Riding the mine car counts as running too, so callers need not ask for it separately.
bool Game::IsInRunningMode() const {
    return characterState &&
           (characterState == Ref<CharacterState>(running) || characterState == Ref<CharacterState>(minecar));
}

}  // namespace game
