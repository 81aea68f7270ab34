// The base of every run state. Game holds the current state, steps the routine that Begin returns
// once a frame by hand (so its waits count frame time), and hands it the player's gestures and the
// runner's critical hits.
#pragma once

#include "game/prelude.h"
#include "game/run/swipe_dir.h"

namespace game {

class CharacterState : public Component {
public:
    // A new routine for one stay in the state; building it does nothing, its first step is the entry.
    // The base yields once and ends.
    virtual Routine Begin();
    // The base ignores the hit; only the on-foot state and the mine car react.
    virtual void HandleCriticalHit(bool isShake);
    virtual void HandleDoubleTap() {}
    virtual void HandleSwipe(SwipeDir /*swipeDir*/) {}
    // Whether worn power-ups stand still while this state runs.
    virtual bool PauseActiveModifiers() const { return false; }
    // Game leaves the state for another one, or for the menu. A state that is still under way undoes
    // what its own ending would have: flags, the runner's collisions, paused power-ups.
    virtual void OnReplaced() {}
};

}  // namespace game
