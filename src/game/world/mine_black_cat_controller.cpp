/*
 * Runs a scripted sequence from one trigger. OnActivate resets the scene and places the trigger;
 * OnTriggerEnter turns the camera on and starts two PlayClips routines side by side, one for
 * charAni and one for boomAni. The first then switches the camera off and starts CatRun, while the
 * second replaces the animated boom object with boomCopy. OnActivate and CatRun both return the
 * cat to blackOriPos, which Start stores, so Start has to run first.
 */
#include "game/world/mine_black_cat_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/powerups/mine_car.h"
#include "game/run/character.h"
#include "game/run/game.h"

namespace game {
namespace {

struct CatShared {
    Ref<MineBlackCatController> first;
};

const Quat kFacingBack = Euler(0, 180, 0);

void SetIntoNewCar(bool value) {
    if (const Ref<MineCar> car = MineCar::Instance()) car->IntoNewCar = value;
}

// Without a game the speed is 0, so the trigger stays at z 0 and the cat does not advance.
float LevelSpeed() {
    const Ref<Game> game = Game::Instance();
    return game ? game->currentLevelSpeed : 0;
}

}  // namespace

Ref<MineBlackCatController>& MineBlackCatController::instance() {
    return Shared<CatShared>().first;
}

void MineBlackCatController::Start() {
    if (!instance()) instance() = Ref<MineBlackCatController>(*this);
    if (!boxCollider) boxCollider = node().Get<BoxCollider>();
    if (IsBalckCat && blackCatTrans) blackOriPos = blackCatTrans->LocalPosition();
}

void MineBlackCatController::OnActivate() {
    if (cameraBC) cameraBC->SetEnabled(false);
    SetIntoNewCar(false);
    if (IsBalckCat) {
        if (blackCatTrans) blackCatTrans->SetLocalPose(blackOriPos, kFacingBack, blackCatTrans->LocalScale());
        if (boomCopy) boomCopy->SetActive(false);
        if (boomCopyEffect) boomCopyEffect->Stop();
    }
    if (hide && boxCollider) {
        const Vec3 c = boxCollider->center();
        // The distance covered in `interval` seconds at the current level speed: 120 for 1.5
        // seconds gives 180, so the centre goes to z -180, or to 180 with hasTurnZ_180. Setting z
        // outright, not adding to it, keeps repeated layings from shifting the box further.
        const float lead = LevelSpeed() * interval;
        boxCollider->SetCenter({c.x, c.y, hasTurnZ_180 ? lead : -lead});
    }
}

void MineBlackCatController::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    SetIntoNewCar(true);
    if (cameraBC) cameraBC->SetEnabled(true);
    const Ref<MineBlackCatController> self(*this);
    StartRoutine(PlayClips(self, true));
    StartRoutine(PlayClips(self, false));
    for (const Ref<ParticleSystem>& system : particleSystems)
        if (system) system->Play();
    if (clipInfo.Clip)
        if (const Ref<AudioPlayer> player = AudioPlayer::Instance())
            player->PlaySound(clipInfo.Clip->Name(), true);
}

Routine MineBlackCatController::PlayClips(Ref<MineBlackCatController> self, bool cat) {
    co_await NextFrame{};
    const AnimationAndClips& set = cat ? self->charAni : self->boomAni;
    for (const std::string& clip : set.clips) {
        if (!set.curAnimation) break;
        set.curAnimation->CrossFade(clip);
        const ClipHandle handle = set.curAnimation->GetClip(clip);
        // A clip that is not found counts as length 0, so the loop goes straight on to the next
        // one.
        const float length = handle ? handle->Length() : 0;
        for (float t = 0; t < length; t += Time::Delta()) co_await NextFrame{};
    }
    if (cat) {
        if (self->cameraBC) self->cameraBC->SetEnabled(false);
        if (self->boxCollider) self->boxCollider->SetEnabled(true);
        if (self->blackCatTrans) self->blackCatTrans->SetLocalRotation(kNoRotation);
        self->StartRoutine(CatRun(self));
    } else {
        if (self->boomCopy) self->boomCopy->SetActive(true);
        if (self->boomCopyEffect) self->boomCopyEffect->Play();
        if (self->boomAni.curAnimation) self->boomAni.curAnimation->node().SetActive(false);
    }
}

Routine MineBlackCatController::CatRun(Ref<MineBlackCatController> self) {
    float offset = 0;
    for (float t = 0; t < self->hideBlackCatTime; t += Time::Delta()) {
        // Adding up each frame's step lets a change of level speed take effect without a jump in
        // the cat's place. At speed 100, a frame of 0.02 seconds adds 2 units.
        offset += LevelSpeed() * Time::Delta();
        if (self->blackCatTrans)
            self->blackCatTrans->SetLocalPosition(self->blackOriPos + Vec3(0, 0, offset));
        co_await NextFrame{};
    }
    if (self->blackCatTrans)
        self->blackCatTrans->SetLocalPose(self->blackOriPos, kFacingBack, self->blackCatTrans->LocalScale());
}

void MineBlackCatController::HideMineCar() {
    const Ref<Character> runner = Character::Instance();
    // With no runner, lane 1 is kept. A lane that has no entry in mineCarObj leaves every listed
    // cart off.
    const int lane = runner ? runner->trackIndex : 1;
    for (std::size_t i = 0; i < mineCarObj.size(); ++i)
        if (mineCarObj[i]) mineCarObj[i]->SetActive(static_cast<int>(i) == lane);
}

}  // namespace game
