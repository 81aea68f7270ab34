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
        // Measured from where it was kicked, not from the world's origin: far down the track an
        // absolute landing place would lie behind the runner and fling the object back past it.
        const float flown = Lerp(0.0f, kFlightLength, r);
        const float x = Lerp(start.x, kDrift * kFlightLength, r);
        const float y = start.y + kClimb * flown * r;
        object.SetPosition({x, y, start.z + flown});
        object.SetRotation(glm::normalize(glm::lerp(q0, q1, r)));
        r += Time::Delta() / kFlightSeconds;
        co_await NextFrame{};
    }
}

}  // namespace game
