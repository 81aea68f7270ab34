// The die state: the runner falls, the save-me popup is queued, and the run ends unless a revive
// replaces the state.
#pragma once

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class Character;
class CharacterCamera;
class Game;

class Die : public CharacterState {
public:
    static Ref<Die> Instance();

    Routine Begin() override;
    bool PauseActiveModifiers() const override { return true; }

    void SetSkipRevive() { skipRevive = true; }
    Routine DelayGameOverScreen();

    Ref<game::Game> game;
    Ref<game::Character> character;
    Ref<CharacterCamera> characterCamera;
    bool skipRevive = false;  // Cleared when the state starts.

protected:
    // After every creation of the scene, so that Game is there to be found.
    void Start() override;

private:
    Routine HoldCamera(float seconds);
};

}  // namespace game
