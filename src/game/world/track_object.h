// The activation relay of an object on a track piece: raised when the piece is laid and the object's
// turn has come, and when the piece is taken back.
#pragma once

#include "game/prelude.h"

namespace game {

class TrackObject : public Component {
public:
    void Activate() { OnActivate(); }
    void Deactivate() { OnDeactivate(); }

    Event<> OnActivate;
    Event<> OnDeactivate;
};

}  // namespace game
