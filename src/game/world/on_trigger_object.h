// Relays the trigger contacts of the colliders on its node as events.
#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace game {

class OnTriggerObject : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override { OnEnter(other); }
    void OnTriggerExit(Collider& other) override { OnExit(other); }

    Event<Collider&> OnEnter;
    Event<Collider&> OnExit;
};

}  // namespace game
