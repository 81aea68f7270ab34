// An obstacle the runner kicks away: touched, it loses its collider and flies off down the track,
// turning over, until its piece is laid again.
#pragma once

#include <string>

#include "game/prelude.h"
#include "game/world/base_o.h"

namespace engine {
class Collider;
}

namespace game {

class KickedInFly : public BaseO, public ITouchByCharacter {
public:
    void OnActivate() override;
    bool BeTouched() override;

    std::string kickedClip;  // Sound name.
    Vec3 originLPos{};
    Quat originLQuat = kNoRotation;
    Ref<Collider> col;

    static constexpr float kFlightSeconds = 1.6f;
    static constexpr float kFlightLength = 2000;  // Along z, beyond where it was kicked.
    static constexpr float kDrift = 0.05f;        // Sideways, a share of the flight's length.
    static constexpr float kClimb = 0.2f;         // Up, a share of the way flown, growing with it.

protected:
    void Awake() override;

private:
    static Routine KickOff(Ref<KickedInFly> self);
};

}  // namespace game
