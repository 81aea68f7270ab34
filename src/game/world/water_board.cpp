/*
 * Carries a board along with the runner, using the component's enabled flag as the riding state.
 * OnActivate resets the board and readies one touch; BeTouched fixes the gap to the runner, and
 * LateUpdate keeps it until endZ.
 */
#include "game/world/water_board.h"

#include "engine/physics/collider.h"
#include "game/run/character.h"

namespace game {
namespace {

struct BoardEvents {
    Event<int> on, off;
};

constexpr float kCentreLaneReach = 10;

}  // namespace

Event<int>& WaterBoard::GetOnWaterBoard() {
    return Shared<BoardEvents>().on;
}

Event<int>& WaterBoard::GetOffWaterBoard() {
    return Shared<BoardEvents>().off;
}

int WaterBoard::LaneAt(float worldX) {
    if (worldX < -kCentreLaneReach) return 0;
    if (worldX > kCentreLaneReach) return 2;
    return 1;
}

void WaterBoard::Awake() {
    curTrans = Ref<Node>(node());
    if (!target && node().ChildCount() > 0) target = Ref<Node>(node().Child(0));
    if (target) originLPos = target->LocalPosition();
    character = Character::Instance();
    if (!BCollider) BCollider = node().Get<BoxCollider>();
    distance = std::max(distance, 0.0f);
    if (BCollider) {
        // Trims the near side and keeps the far end: a centred box 100 long with distance 20 puts
        // the node at -30 and spans 0 to 80 from it, so -30 to 50.
        const Vec3 c = BCollider->center(), s = BCollider->size();
        node().SetLocalPosition({0, 0, distance - s.z / 2});
        BCollider->SetSize({s.x, s.y, s.z - distance});
        BCollider->SetCenter({c.x, c.y, (s.z - distance) / 2});
    }
    BaseO::Awake();
    OnDeactivate();
}

void WaterBoard::OnActivate() {
    beTouchedFirstUpdate = true;
    if (target) target->SetLocalPosition(originLPos);
    // Read after the reset above, or the last ride's travel would push endZ further on.
    const float boardZ = target ? target->Position().z : node().Position().z;
    endZ = end ? end->Position().z : boardZ + MoveZ;
}

void WaterBoard::OnDeactivate() {
    SetEnabled(false);
}

bool WaterBoard::BeTouched() {
    // Later touches raise no event and only report whether the ride goes on.
    if (!beTouchedFirstUpdate) return Enabled();
    beTouchedFirstUpdate = false;
    if (!character) character = Character::Instance();
    const Vec3 board = target ? target->Position() : node().Position();
    // A board at 130 touched from 100 stays 30 ahead.
    offset = board.z - (character ? character->z : 0);
    x = LaneAt(board.x);
    GetOnWaterBoard()(x);
    SetEnabled(true);
    return true;
}

void WaterBoard::LateUpdate() {
    if (!target || !character) return;
    const Vec3 at = target->Position();
    target->SetPosition({at.x, at.y, character->z + offset});
    if (endZ <= target->Position().z) {
        // Disabled first, so listeners find Riding() false.
        SetEnabled(false);
        GetOffWaterBoard()(x);
    }
}

}  // namespace game
