/*
 * Ties the virtual activation handlers to the events of the node's TrackObject; without one, an
 * error is logged and neither handler is subscribed.
 */
#include "game/world/base_o.h"

#include "game/world/track_object.h"

namespace game {

void BaseO::Awake() {
    const Ref<TrackObject> relay = node().Get<TrackObject>();
    if (!relay) {
        Log::Error("{} has no TrackObject", node().Path());
        return;
    }
    relay->OnActivate.Subscribe(this, [](BaseO& self) { self.OnActivate(); });
    relay->OnDeactivate.Subscribe(this, [](BaseO& self) { self.OnDeactivate(); });
}

}  // namespace game
