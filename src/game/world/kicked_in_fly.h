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
    static constexpr float kLandingZ = 2000;  // Absolute z it flies to.

protected:
    void Awake() override;

private:
    static Routine KickOff(Ref<KickedInFly> self);
};

}  // namespace game
