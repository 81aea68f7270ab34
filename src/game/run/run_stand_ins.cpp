// Stand-in bodies for what the run calls in the track, the power-ups and the platform code while
// those are still being written. Each is weak, so the real definition replaces it when it lands;
// delete each one then. They do the least that keeps a run's life cycle honest: no track is laid,
// no movement state exists, and the worn power-ups are only a list.
#include <algorithm>

#include "game/powerups/bound_jump.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/flypack.h"
#include "game/powerups/helmet.h"
#include "game/powerups/mine_bound_jump.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/speed_up.h"
#include "game/powerups/spring_jump.h"
#include "game/powerups/super_shoes.h"
#include "game/powerups/traversing_city.h"
#include "game/powerups/wall_walking.h"
#include "game/run/game.h"

#define STAND_IN __attribute__((weak))

namespace game {

// Movement states: none is in the scene yet.
STAND_IN Ref<Flypack> Flypack::Instance() {
    return {};
}
STAND_IN Routine Flypack::Begin() {
    co_return;
}
STAND_IN void Flypack::HandleSwipe(SwipeDir) {}
STAND_IN void Flypack::PlacePickups(float) {}
STAND_IN Ref<SpringJump> SpringJump::Instance() {
    return {};
}
STAND_IN Ref<BoundJump> BoundJump::Instance() {
    return {};
}
STAND_IN Ref<MineBoundJump> MineBoundJump::Instance() {
    return {};
}
STAND_IN Ref<SpeedUp> SpeedUp::Instance() {
    return {};
}
STAND_IN Ref<TraversingCity> TraversingCity::Instance() {
    return {};
}
STAND_IN Ref<WallWalking> WallWalking::Instance() {
    return {};
}
STAND_IN Routine SpringJump::Begin() {
    co_return;
}
STAND_IN void SpringJump::HandleSwipe(SwipeDir) {}
STAND_IN Routine BoundJump::Begin() {
    co_return;
}
STAND_IN void BoundJump::HandleSwipe(SwipeDir) {}
STAND_IN Routine MineBoundJump::Begin() {
    co_return;
}
STAND_IN Routine WallWalking::Begin() {
    co_return;
}
STAND_IN void WallWalking::HandleSwipe(SwipeDir) {}
STAND_IN void BoundJump::SetBoundJumpData(float, float, float, Vec3) {}
STAND_IN void MineBoundJump::SetBoundJumpData(float, float, float, Vec3, bool, float, Ref<Node>) {}
STAND_IN void WallWalking::SetData(SwipeDir, float, float) {}
STAND_IN void MineCar::EndMineCar(bool) {
    isActive = false;
}

// Worn power-ups: a list of what was added, emptied by a stop.
STAND_IN CharacterAttachmentCollection::CharacterAttachmentCollection()
    : helmet_(&game::Helmet::Instance()),
      superShoes_(&game::SuperShoes::Instance()),
      coinMagnet_(nullptr),
      doubleScoreMultiplier_(nullptr) {}
STAND_IN void CharacterAttachmentCollection::Add(ICharacterAttachment& modifier) {
    if (!IsActive(modifier)) modifiers.push_back(&modifier);
}
STAND_IN bool CharacterAttachmentCollection::IsActive(const ICharacterAttachment& modifier) const {
    return std::find(modifiers.begin(), modifiers.end(), &modifier) != modifiers.end();
}
STAND_IN void CharacterAttachmentCollection::Resume() {}
STAND_IN void CharacterAttachmentCollection::Stop() {
    modifiers.clear();
}
STAND_IN void CharacterAttachmentCollection::StopWithNoEnding() {
    modifiers.clear();
}
STAND_IN void CharacterAttachmentCollection::Update() {}
STAND_IN void Helmet::HardReset() {
    IsActive = false;
    isAllowed = true;
}
STAND_IN void SuperShoes::StopUse() {
    IsActive = false;
}

// Platform hooks.
STAND_IN void Game::checkvideorecord() {}
STAND_IN void Game::SendRunCharCount() {}
STAND_IN void Game::NewPlayerRunDuration() {}
STAND_IN void Game::NormalPlayerRunDuration() {}

}  // namespace game
