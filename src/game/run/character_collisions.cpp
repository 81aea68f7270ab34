// How the runner's contacts are classified: zones that change what the runner may do, collectables,
// walls, barrier triggers that count passed obstacles, and solid obstacles whose overlap with the hit
// capsule decides between a side bump, a hop, a stumble and a critical hit.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/character_controller.h"
#include "game/core/layers.h"
#include "game/core/routine_host.h"
#include "game/powerups/mine_car.h"
#include "game/run/boss.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/world/chest_pickup.h"
#include "game/world/i_pickup.h"
#include "game/world/pickup_particles.h"
#include "game/world/track_controller.h"
#include "game/world/wall.h"

namespace game {
namespace {

// Critical-hit types in the order of their values.
constexpr std::array<std::string_view, 9> kCriticalHitTags{
    "HitTrain",     "HitBarrier", "HitMovingTrain", "FallIntoWater", "HitBus",
    "HitMovingBus", "HitCar",     "HitMovingCar",   "HitFlowerBed",
};

constexpr float kLaneSpacing = 20;
constexpr float kUndertubeCeilingMargin = 3;
constexpr float kHopHeight = 8;
constexpr float kSendBackDuration = 0.5f;
constexpr float kSendBackDurationTutorial = 0.2f;
constexpr float kBoundSidePushDuration = 0.2f;

// A zone set holds each collider once; the flag is whether it holds any.
void Enter(std::vector<Ref<Collider>>& set, Collider& collider, bool& flag) {
    if (std::ranges::find(set, Ref<Collider>(collider)) == set.end()) set.emplace_back(collider);
    flag = !set.empty();
}

// Tells whether the collider was in the set; an unknown one leaves the flag alone. With two
// overlapping zones, leaving the first keeps the flag true until the second is left as well.
bool Leave(std::vector<Ref<Collider>>& set, Collider& collider, bool& flag) {
    const auto found = std::ranges::find(set, Ref<Collider>(collider));
    if (found == set.end()) return false;
    set.erase(found);
    flag = !set.empty();
    return true;
}

}  // namespace

Character::ObstacleType Character::ObstacleTypeByTag(const std::string& tag) {
    if (tag == "RollBarrier") return ObstacleType::RollBarrier;
    if (tag == "JumpBarrier") return ObstacleType::JumpBarrier;
    if (tag == "JumpHighBarrier") return ObstacleType::JumpHighBarrier;
    return ObstacleType::None;
}

void Character::OnCharacterColliderEnter(Collider& collider) {
    // Entries outside a run are dropped, zones included.
    if (!InGame()) return;
    const std::string& tag = collider.tag();
    if (tag == "Underpass") {
        Enter(underpassColliders, collider, isInsideUnderpass);
        return;
    }
    if (tag == "Undertube") {
        Enter(undertubeColliders, collider, isInsideUndertube);
        // Each entry overwrites this, so the tube entered last sets the limit: a top at 30 gives
        // 27.
        undertubeMaxY = collider.bounds().max.y - kUndertubeCeilingMargin;
        return;
    }
    // In flypack mode the zone is not recorded and the collider goes on to the general handling
    // below.
    if (tag == "OneWay" && !game->IsInFlypackMode()) {
        Enter(onewayColliders, collider, isInOneway);
        // Lane number from the zone's centre: x of 10 gives 1, 30 gives 2 and -10 gives 0. Floor
        // matters for the negative side, where a plain cast would round -0.5 to 0 and give 1.
        onewayId = static_cast<int>(std::floor(collider.bounds().Center().x / kLaneSpacing)) + 1;
        return;
    }
    if (tag == "Speedup") {
        Enter(speedupColliders, collider, isInspeedup);
        game->StartSpeedUp();
        return;
    }
    // Placed after the zones on purpose of order: stopColliding mutes pickups and obstacles, while
    // the zone sets stay up to date.
    if (stopColliding) return;
    const int layer = collider.layer();
    if (layer == layers->KeepOnHelmet) return;

    Node& other = collider.node();
    // Objects are recognised by component before layer, and the first match wins, so something
    // carrying a pickup is never judged as an obstacle.
    if (const Ref<IPickup> pickup = other.GetInChildren<IPickup>()) {
        if (CharacterPickupParticleSystem) NotifyPickup(*pickup);
    } else if (const Ref<ChestPickup> chest = other.GetInChildren<ChestPickup>()) {
        if (CharacterPickupParticleSystem) chest->NotifyPickup(*CharacterPickupParticleSystem);
    } else if (const Ref<ITouchByCharacter> touchable = other.GetInChildren<ITouchByCharacter>()) {
        touchable->BeTouched();
    } else if (const Ref<Wall> wall = other.GetInChildren<Wall>()) {
        // Slot 0 holds the wall for a left swipe, slot 1 the other; a newer wall replaces the one
        // in its slot.
        walls[wall->swipeDir == SwipeDir::Left ? 0 : 1] = wall;
        wall->OnTrigger();
    } else if (layer == layers->Default) {
        // Solid colliders on the default layer have no effect here; only triggers go on.
        if (!collider.isTrigger) return;
        if (characterController->isGrounded()) IsGrounded.SetValue(true);
        const ObstacleType kind = ObstacleTypeByTag(tag);
        if (kind != ObstacleType::None) {
            // Kind and lane are remembered together so that OnCharacterColliderExit can tell
            // whether the barrier was passed in the lane where it was met. Other triggers leave
            // the memory untouched.
            lastObstacleTriggerType = kind;
            lastObstacleTriggerTrackIndex = trackIndex;
        }
    } else if (collider.isTrigger) {
        const std::string& name = other.name;
        // Triggers on the remaining layers are told apart by node name, not by tag.
        if (name == "bush" || name == "powerbox") {
            HandleStumble(StumbleType::Bush, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name);
        } else if (name == "water") {
            // Stored first, because NotifyCriticalHit derives the hit type from lastHitTag.
            lastHitTag = tag;
            FallIntoWater();
            NotifyCriticalHit();
        } else {
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Middle,
                          name);
        }
    } else {
        SolidHit(collider);
    }
}

// Sorts a solid hit by where it lands on three axes, then treats it as a side hit, a corner caught
// during a lane change or a head-on hit, tested in that order. A contact at the far end does
// nothing unless it is a corner hit during a lane change.
void Character::SolidHit(Collider& collider) {
    lastHitTag = collider.tag();
    if (!game->IsInFlypackMode()) {
        if (lastHitTag == "HitLeftBoundSide" || lastHitTag == "HitRightBoundSide") {
            // The left bound pushes one lane to the right and the right bound one to the left. In
            // flypack mode these tags are judged like any other obstacle.
            ChangeTrack(lastHitTag == "HitLeftBoundSide" ? 1 : -1, kBoundSidePushDuration);
            forceToOneway = true;
            return;
        }
    }
    // Judged where the two first met, not by how far into the obstacle the last frame carried the
    // runner: a long frame would turn a head-on hit into a side hit.
    const Bounds obstacle = collider.bounds();
    const Bounds now = characterCollider->bounds();
    const Bounds runner = now.AtFirstTouch(characterCollider->lastMotion() - collider.lastMotion(), obstacle);
    // Shifted back by the same amount as the bounds, so the tests on x and z refer to the same
    // moment as the overlap tests.
    const Vec3 position = node().Position() + (runner.min - now.min);
    const ImpactX impactX = GetImpactX(runner, obstacle);
    const ImpactY impactY = GetImpactY(runner, obstacle);
    const ImpactZ impactZ = GetImpactZ(position.z, obstacle);
    const float runnerX = position.x;
    const float obstacleX = obstacle.Center().x;
    // A trackMovement of 1 means toward larger x: with the runner at 0 and the obstacle at 20, 1
    // is towards and -1 or 0 is not. Equal positions count as towards even without a lane change.
    const bool towards = runnerX < obstacleX   ? trackMovement == 1
                         : runnerX > obstacleX ? trackMovement == -1
                                               : true;
    const bool inFront = runner.Center().z < obstacle.min.z;
    const bool bounceOnly = collider.layer() == layers->HitBounceOnly;
    const int m = trackMovement;
    const std::string& name = collider.node().name;

    // The second condition catches a runner moving into the flank close to the near end: still
    // Before by depth, but with the body's centre already level with the near face or past it.
    if (impactZ == ImpactZ::Middle || (impactZ == ImpactZ::Before && towards && !inFront)) {
        // A side hit: back toward the lane the runner came from.
        if (m != 0) {
            const bool tutorial = trackController && trackController->IsRunningOnTutorialTrack;
            ChangeTrack(-m, tutorial ? kSendBackDurationTutorial : kSendBackDuration);
        }
        // A hit on the middle third sends the runner back but reports no stumble.
        if (impactX == ImpactX::Right) {
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle, name);
        } else if (impactX == ImpactX::Left) {
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle, name);
        }
    } else if (impactX != ImpactX::Middle && m != 0) {
        // A corner caught during a lane change.
        if (impactZ == ImpactZ::Before && towards) {
            if (lastHitTag == "HitMovingTrain") {
                HitByTrainSequence();
                NotifyCriticalHit();
            } else if (bounceOnly) {
                HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower,
                              name);
            } else {
                ForceChangeTrack(-m, kSendBackDuration, false);
            }
        } else if (bounceOnly) {
            // Reached when the runner moves away from the obstacle or touches its far end; only
            // bounce-only obstacles force the lane back then.
            ForceChangeTrack(-m, kSendBackDuration, false);
        }
        // Follows whichever branch ran above, so the corner is reported even after a critical hit.
        HandleStumble(
            StumbleType::Normal,
            impactX == ImpactX::Right ? StumbleHorizontalHit::RightCorner : StumbleHorizontalHit::LeftCorner,
            StumbleVerticalHit::Middle, name);
    } else if (impactZ == ImpactZ::Before) {
        // Head on. Low on the body the runner hops over it, except on a stair's steps: their floor
        // holds the runner down, so the hop would never clear it and the runner would stand
        // against it for good. There it is a crash like any other.
        if (impactY == ImpactY::Lower && !isStairing()) {
            // The hop's speed is derived from its height, and this path reports a stumble but no
            // critical hit.
            verticalSpeed = CalculateJumpVerticalSpeed(kHopHeight);
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name);
        } else if (lastHitTag == "HitMovingTrain") {
            HitByTrainSequence();
            NotifyCriticalHit();
        } else {
            // Lower gets here only on a stair, since elsewhere the hop above has taken it.
            const StumbleVerticalHit vertical = impactY == ImpactY::Lower    ? StumbleVerticalHit::Lower
                                                : impactY == ImpactY::Middle ? StumbleVerticalHit::Middle
                                                                             : StumbleVerticalHit::Upper;
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, vertical, name);
            NotifyCriticalHit();
        }
    }
}

// Says which part of the obstacle was touched, from the centre of the shared x range. With a
// ColliderTrackWidth of 20 the edge bands are 6.6 wide: on an obstacle from 0 to 20, a runner from
// 16 to 22 overlaps around 18, beyond 13.4, which is Right. Right is tested first and wins where
// the bands overlap.
Character::ImpactX Character::GetImpactX(const Bounds& runner, const Bounds& obstacle) const {
    const float overlapCentre =
        (std::max(runner.min.x, obstacle.min.x) + std::min(runner.max.x, obstacle.max.x)) / 2;
    const float c = overlapCentre - obstacle.min.x;
    const float w = 0.33f * ColliderTrackWidth;
    if (c > obstacle.max.x - obstacle.min.x - w) return ImpactX::Right;
    if (c >= w) return ImpactX::Middle;
    return ImpactX::Left;
}

// Measures on the runner's body, not the obstacle. For a runner from 0 to 10, an obstacle reaching
// up to 4 centres at 0.2 and is Lower, one hanging down to 6 centres at 0.8 and is Upper. The
// runner's bounds must have height, as it is the divisor.
Character::ImpactY Character::GetImpactY(const Bounds& runner, const Bounds& obstacle) {
    const float overlapCentre =
        (std::max(runner.min.y, obstacle.min.y) + std::min(runner.max.y, obstacle.max.y)) / 2;
    const float r = (overlapCentre - runner.min.y) / (runner.max.y - runner.min.y);
    if (r < 0.33f) return ImpactY::Lower;
    if (r < 0.66f) return ImpactY::Middle;
    return ImpactY::Upper;
}

Character::ImpactZ Character::GetImpactZ(float runnerZ, const Bounds& obstacle) const {
    constexpr float kShallow = 30;
    const float depth = obstacle.max.z - obstacle.min.z;
    // Up to a depth of 30 the far half counts as After: an obstacle from 100 to 110 turns to After
    // beyond 105. Since After is tested first, Middle exists there only if stumbleCornerTolerance
    // is less than half the depth.
    const float tolerance = depth <= kShallow ? depth / 2 : stumbleCornerTolerance;
    if (runnerZ > obstacle.max.z - tolerance) return ImpactZ::After;
    if (runnerZ >= obstacle.min.z + stumbleCornerTolerance) return ImpactZ::Middle;
    return ImpactZ::Before;
}

// Only picks the event to raise, depending on the helmet. Callers send NotifyCriticalHit
// themselves, with or without a helmet.
void Character::HitByTrainSequence() {
    if (HelmetActive()) {
        OnJumpIfHitByTrain();
    } else {
        OnHitByTrain();
    }
}

void Character::FallIntoWater() {
    if (HelmetActive()) {
        // With a helmet, water raises the same event as a train hit.
        OnJumpIfHitByTrain();
    } else {
        OnFallIntoWater();
    }
}

void Character::NotifyCriticalHit() {
    if (!OnCriticalHit.HasSubscribers()) return;
    CriticalHitType type = CriticalHitType::None;
    for (std::size_t i = 0; i < kCriticalHitTags.size(); ++i) {
        // The table index is the enum value, so "HitBus" at index 4 becomes type 4. Tags and
        // CriticalHitType have to change together; a tag not listed reports None.
        if (lastHitTag == kCriticalHitTags[i]) type = static_cast<CriticalHitType>(i);
    }
    OnCriticalHit(type);
}

// Checks neither InGame nor stopColliding, so zones entered earlier are still released after a run
// ends or collisions are muted.
void Character::OnCharacterColliderExit(Collider& collider) {
    const std::string& tag = collider.tag();
    if (tag == "Underpass") {
        Leave(underpassColliders, collider, isInsideUnderpass);
    } else if (tag == "Undertube") {
        Leave(undertubeColliders, collider, isInsideUndertube);
    } else if (tag == "OneWay") {
        // A zone skipped on entry in flypack mode is not in the set, so leaving it does not touch
        // forceToOneway. Otherwise the flag stays on only while another one-way zone still holds
        // the runner.
        if (Leave(onewayColliders, collider, isInOneway)) forceToOneway = isInOneway;
    } else if (tag == "Speedup") {
        Leave(speedupColliders, collider, isInspeedup);
    } else {
        const ObstacleType kind = ObstacleTypeByTag(tag);
        // A barrier entered in lane 1 and left in lane 2 was dodged sideways and does not count as
        // passed.
        if (kind == lastObstacleTriggerType && lastObstacleTriggerTrackIndex == trackIndex)
            OnPassedObstacle(kind);
        // Independent of the lane test above, so it is raised for a dodged roll barrier too.
        if (kind == ObstacleType::RollBarrier) OnRollGuard();
    }
}

void Character::HandleStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                              StumbleVerticalHit verticalHit, const std::string& colliderName) {
    // These modes suppress the stumble only; a critical hit sent by the caller still goes out.
    if (game && (game->IsInFlypackMode() || game->IsInSpringJumpMode() || game->IsInBoundJumpMode())) return;
    OnStumble(stumbleType, horizontalHit, verticalHit, colliderName);
    StartStumble();
}

void Character::StartStumble() {
    isStumbling = true;
    const bool tutorial = trackController && trackController->IsRunningOnTutorialTrack;
    const Ref<MineCar> mineCar = MineCar::Instance();
    // The guard does not close in on the tutorial track or while the mine car is active.
    if (boss && !tutorial && !(mineCar && mineCar->isActive)) boss->CatchUp();
    // On the guard, so that stopping the runner's routines leaves the decay running.
    Component& host = boss ? static_cast<Component&>(*boss) : *RoutineHost::Instance();
    host.StartRoutine(StumbleDecay(Ref<Character>(*this), stumbleDecayTime));
}

Routine Character::StumbleDecay(Ref<Character> character, float seconds) {
    // The Ref is a by-value parameter and so lives in the coroutine's frame across the wait; it is
    // tested afterwards because the character may be gone by then.
    co_await Seconds{seconds};
    if (character) character->StopStumble();
}

void Character::StopStumble() {
    // Undoes the CatchUp from StartStumble, and is called even if that stumble never triggered
    // one.
    if (boss) boss->ResetCatchUp();
    isStumbling = false;
}

void Character::NotifyPickup(IPickup& pickup) {
    if (CharacterPickupParticleSystem) pickup.NotifyPickup(*CharacterPickupParticleSystem);
}

}  // namespace game
