#include "game/world/kicked_in_fly.h"

#include "engine/physics/collider.h"
#include "game/presentation/audio_player.h"
#include "game/world/moving_o.h"

namespace game {

void KickedInFly::Awake() {
    originLPos = node().LocalPosition();
    originLQuat = node().LocalRotation();
    col = node().Get<Collider>();
    BaseO::Awake();
}

void KickedInFly::OnActivate() {
    StopAllRoutines();
    node().SetLocalPosition(originLPos);
    node().SetLocalRotation(originLQuat);
    if (col) col->SetEnabled(true);
}

bool KickedInFly::BeTouched() {
    if (col) col->SetEnabled(false);
    if (const Ref<AudioPlayer> player = AudioPlayer::Instance()) player->PlaySound(kickedClip, true);
    StartRoutine(KickOff(Ref<KickedInFly>(*this)));
    return true;
}

Routine KickedInFly::KickOff(Ref<KickedInFly> self) {
    Node& object = self->node();
    if (const Ref<MovingO> mover = object.Get<MovingO>()) mover->SetEnabled(false);
    const Vec3 start = object.Position();
    const Quat q0 = object.Rotation();
    const Quat q1 = q0 * Euler({-30, 0, 90});
    for (float r = 0; r < 1;) {
        const float z = Lerp(start.z, kLandingZ, r);
        // The lateral drift is a share of the distance flown; at z 0 there is no share to take.
        const float x = z != 0 ? Lerp(start.x / z, 0.05f, r) * z : start.x;
        const float y = Lerp(0.0f, 0.2f, r) * z;
        object.SetPosition({x, y, z});
        object.SetRotation(glm::normalize(glm::lerp(q0, q1, r)));
        r += Time::Delta() / kFlightSeconds;
        co_await NextFrame{};
    }
}

}  // namespace game
