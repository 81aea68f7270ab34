// The base of every object on a track piece. At creation it binds its activation and deactivation to
// the TrackObject on the same node, which the piece raises when it is laid and taken back. A piece
// is reused, so every OnActivate restores the object's starting state itself, and every
// OnDeactivate copes with an object that was never activated.
#pragma once

#include "game/prelude.h"

namespace game {

class BaseO : public Component {
public:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

protected:
    // Subclasses cache what they need first, then call this.
    void Awake() override;
};

// Marks the root of an obstacle, which is moved out of the way around a revive or a hoverboard crash.
class FlagObject : public Component {};

// An obstacle the runner touches rather than crashes into.
class ITouchByCharacter {
public:
    virtual bool BeTouched() = 0;

protected:
    ~ITouchByCharacter() = default;
};

}  // namespace game
