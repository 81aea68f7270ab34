/*
 * Turns the runner's events into running totals. Start looks up the runner on its own node and
 * subscribes the handlers, which then add one to the matching GameStats counters as events arrive.
 * Stumbles take another path: the name of the bumped object is mapped to a mission and reported to
 * ProfileServices. The handlers use stats and character unchecked, which holds because Start sets
 * both before it subscribes.
 */
#include "game/run/character_stats.h"

#include "game/core/profile_services.h"
#include "game/economy/task_target.h"
#include "game/run/character.h"
#include "game/run/game_stats.h"

namespace game {
namespace {

// The mission a bump counts for, by the name of what was bumped; none for the runner's own side bumps.
std::optional<TaskTarget> BumpTarget(const std::string& name) {
    if (name == "lightSignal") return TaskTarget::BumpLightSignal;
    if (name == "bush" || name == "powerbox") return TaskTarget::BumpBush;
    if (name == "blocker_jump" || name == "blocker_roll" || name == "blocker_standard")
        return TaskTarget::BumpBarrier;
    // ChangeTrackRoutine passes "side" when a lane change is refused, so swiping against the
    // track's edge advances no mission.
    if (name == "side" || name == "collider") return std::nullopt;
    // The fallback for every name not listed above, so a new kind of obstacle counts as a train
    // until it gets its own line.
    return TaskTarget::BumpTrain;
}

}  // namespace

void CharacterStats::Start() {
    stats = &GameStats::Instance();
    character = node().Get<Character>();
    // Without a runner on this node nothing is subscribed, and no handler is called through these
    // events.
    if (!character) return;
    character->OnChangeTrack.Subscribe(this, &CharacterStats::OnChangeTrack);
    character->OnJump.Subscribe(this, &CharacterStats::OnJump);
    character->OnRoll.Subscribe(this, &CharacterStats::OnRoll);
    character->OnJumpOverTrain.Subscribe(this, [](CharacterStats& self) {
        self.stats->SetJumpsOverTrains(self.stats->jumpsOverTrains() + 1);
    });
    character->OnJumpOverBus.Subscribe(
        this, [](CharacterStats& self) { self.stats->SetJumpsOverBuses(self.stats->jumpsOverBuses() + 1); });
    character->OnJumpOverCar.Subscribe(
        this, [](CharacterStats& self) { self.stats->SetJumpsOverCars(self.stats->jumpsOverCars() + 1); });
    character->OnPassedObstacle.Subscribe(this, &CharacterStats::OnPassedObstacle);
    character->OnCriticalHit.Subscribe(this, &CharacterStats::OnCriticalHit);
    character->OnStumble.Subscribe(this, &CharacterStats::OnStumble);
}

void CharacterStats::OnChangeTrack(OnChangeTrackDirection /*direction*/) {
    ++stats->trackChanges;
}

void CharacterStats::OnJump() {
    stats->SetJumps(stats->jumps() + 1);
}

void CharacterStats::OnRoll() {
    stats->SetRolls(stats->rolls() + 1);
    // trackIndex changes only when a lane change is complete, so a roll made while sliding from
    // lane 1 to lane 2 counts for the centre. A lane outside 0 to 2 adds to the total alone.
    switch (character->trackIndex) {
        case 0: stats->SetRollsLeftTrack(stats->rollsLeftTrack() + 1); break;
        case 1: stats->SetRollsCenterTrack(stats->rollsCenterTrack() + 1); break;
        case 2: stats->SetRollsRightTrack(stats->rollsRightTrack() + 1); break;
        default: break;
    }
}

void CharacterStats::OnPassedObstacle(ObstacleType type) {
    switch (type) {
        case ObstacleType::JumpBarrier: stats->SetJumpBarrier(stats->jumpBarrier() + 1); break;
        case ObstacleType::RollBarrier: stats->SetRollUnderBarrier(stats->rollUnderBarrier() + 1); break;
        // A high barrier is also a jumped barrier: two plain and one high give jumpBarrier 3 and
        // jumpHighBarrier 1.
        case ObstacleType::JumpHighBarrier:
            stats->SetJumpBarrier(stats->jumpBarrier() + 1);
            stats->SetJumpHighBarrier(stats->jumpHighBarrier() + 1);
            break;
        case ObstacleType::None: break;
    }
}

void CharacterStats::OnCriticalHit(CriticalHitType type) {
    GameStats& s = *stats;
    switch (type) {
        case CriticalHitType::Train: s.SetTrainHit(s.trainHit() + 1); break;
        case CriticalHitType::Barrier: s.SetBarrierHit(s.barrierHit() + 1); break;
        case CriticalHitType::MovingTrain: s.SetMovingTrainHit(s.movingTrainHit() + 1); break;
        case CriticalHitType::FallIntoWater: s.SetFallIntoWater(s.fallIntoWater() + 1); break;
        case CriticalHitType::Bus: s.SetBusHit(s.busHit() + 1); break;
        case CriticalHitType::MovingBus: s.SetMovingBusHit(s.movingBusHit() + 1); break;
        case CriticalHitType::Car: s.SetCarHit(s.carHit() + 1); break;
        case CriticalHitType::MovingCar: s.SetMovingCarHit(s.movingCarHit() + 1); break;
        case CriticalHitType::FlowerBed: s.SetFlowerBedHit(s.flowerBedHit() + 1); break;
        // An unclassified hit leaves all the counters unchanged.
        case CriticalHitType::None: break;
    }
}

void CharacterStats::OnStumble(StumbleType /*type*/, StumbleHorizontalHit /*horizontalHit*/,
                               StumbleVerticalHit /*verticalHit*/, const std::string& colliderName) {
    // Only the name decides; the kind of stumble and the place struck play no part.
    if (const auto target = BumpTarget(colliderName)) ProfileServices::Instance().PlayerDidThis(*target, 1);
}

}  // namespace game
