#include "game/run/drive_hooks.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/preferences.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/core/drive_probe.h"
#include "game/core/player_info.h"
#include "game/powerups/mine_car.h"
#include "game/run/character.h"
#include "game/run/character_state.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/world/city.h"
#include "game/world/track_controller.h"
#include "game/world/tunnel.h"

namespace game {
namespace {

// Half the width of the strip searched in a lane, narrower than an obstacle so that a neighbour's
// obstacle never counts, and the height above the feet that is searched.
constexpr float kLaneHalfWidth = 4;
constexpr float kSearchHeight = 40;
// Above the feet: an obstacle whose underside is higher is rolled under, one whose top is no higher
// is jumped. Anything taller blocks the lane.
constexpr float kRollUnder = 6;
constexpr float kJumpOver = 17;
// How far ahead, in seconds at the current speed, each move is made.
constexpr float kLaneChangeSeconds = 1.1f;
constexpr float kRollSeconds = 0.35f;
constexpr float kJumpApexShare = 0.5f;  // Of the jump's length on the ground.
// How far ahead, in seconds, the lanes are compared, and how soon an obstacle to be jumped or
// rolled under holds back a change of lane.
constexpr float kViewSeconds = 2.5f;
constexpr float kBusySeconds = 0.6f;
constexpr float kBesideSeconds = 0.35f;  // About the time a change of lane takes.
constexpr float kSlack = 4;              // World units on top of every look-ahead.
constexpr float kLaneChangeLength = 30;  // Along the track, a change of lane.
// Of a jump's length: what must be jumped this soon after the runner comes down cannot be.
constexpr float kTooSoonShare = 0.3f;
// Water is jumped only with this much of the jump's length to spare, half before and half after it.
constexpr float kWaterSpare = 16;

struct BotScratch {
    std::vector<Ref<Collider>> found;
    std::vector<std::pair<float, float>> stairs;  // Along z, the steps in view.
};

struct Ahead {
    float distance;     // From the runner to the obstacle's near face.
    float depth;        // Along the track.
    float bottom, top;  // Above the runner's feet.
    bool blocks;        // Neither jumped nor rolled under.
};

// What a lane holds ahead of the runner, searched from `feet` up; `jumpLength` is the ground a jump
// covers now, which decides whether a stretch of water is jumped or blocks the lane.
struct Lane {
    float x, feet, z, jumpLength;
    bool inCart;  // The cart takes no swipe at all on a stair's steps.
};

bool IsStair(const Collider& collider) {
    const Ref<Tunnel> tunnel = collider.node().Get<Tunnel>();
    return tunnel &&
           (tunnel->type == Tunnel::TunnelType::Upstair || tunnel->type == Tunnel::TunnelType::Downstair);
}

// The nearest solid obstacle or water in the lane between `from` and `to` ahead; with `blocking`,
// the nearest of those that can be neither jumped nor rolled under.
std::optional<Ahead> Nearest(const Lane& lane, float from, float to, bool blocking = false) {
    const float laneX = lane.x, feet = lane.feet, z = lane.z;
    const Vec3 center{laneX, feet + 0.5f + kSearchHeight / 2, z + (from + to) / 2};
    const Vec3 half{kLaneHalfWidth, kSearchHeight / 2, (to - from) / 2};
    std::optional<Ahead> nearest;
    std::optional<float> ramp;  // The near end of a slope up, which carries the runner over what follows.
    // Asked several times a frame: the lists are kept.
    BotScratch& scratch = Shared<BotScratch>();
    std::vector<Ref<Collider>>& found = scratch.found;
    std::vector<std::pair<float, float>>& stairs = scratch.stairs;
    stairs.clear();
    Physics::OverlapBox(center, half, found, kNoRotation, kAllLayers, QueryTriggers::Collide);
    for (const Ref<Collider>& collider : found) {
        const Bounds bounds = collider->bounds();
        if (collider->isTrigger && IsStair(*collider)) stairs.emplace_back(bounds.min.z, bounds.max.z);
        if (collider->tag() == "Ground" && !collider->isTrigger && bounds.max.y - feet > kRollUnder &&
            bounds.min.z - z >= from)
            ramp = std::min(ramp.value_or(INFINITY), bounds.min.z - z);
    }
    for (const Ref<Collider>& collider : found) {
        // Bushes and power boxes only trip the runner, but a second trip soon after the first is caught.
        const bool trips = collider->node().name == "bush" || collider->node().name == "powerbox";
        // Water is a trigger, but a step into it ends the run as a crash does.
        const bool water = collider->isTrigger && collider->tag() == "FallIntoWater";
        if ((!collider->tag().starts_with("Hit") || collider->isTrigger) && !trips && !water) continue;
        const Bounds bounds = collider->bounds();
        if (ramp && *ramp <= bounds.min.z - z + kSlack) continue;
        const float bottom = bounds.min.y - feet, top = bounds.max.y - feet;
        const float depth = bounds.max.z - bounds.min.z;
        // A high barrier may still be rising out of the ground when first seen: it is judged by the
        // height it will have.
        const bool high = collider->node().name == "blocker_standard";
        const bool tooWide = water && depth > lane.jumpLength - kWaterSpare;
        // No jump starts on a stair's steps, and the cart takes no move at all there: what stands on
        // them is passed in another lane.
        const bool onSteps = std::ranges::any_of(stairs, [&bounds](const std::pair<float, float>& steps) {
            return bounds.min.z >= steps.first && bounds.min.z <= steps.second;
        });
        const bool underneath = bottom > kRollUnder;
        const Ahead found{bounds.min.z - z, depth, bottom, top,
                          (bottom <= kRollUnder && (top > kJumpOver || high)) || tooWide ||
                              (onSteps && (lane.inCart || !underneath))};
        if (blocking && !found.blocks) continue;
        if (!nearest || found.distance < nearest->distance) nearest = found;
    }
    return nearest;
}

// How far ahead a runner in the air comes down on `ground`, at `speed`; nothing while on the ground.
std::optional<float> LandingDistance(const Character& character, float ground, float speed) {
    if (!character.IsJumping()) return {};
    const float y = character.node().Position().y;
    const float g = std::max(character.gravity, 1.0f);
    if (const auto& shoes = character.superShoesJump) {
        // The shoes' rise ends at its apex; gravity brings the runner down from there.
        const float apex = std::max(shoes->y_start + character.jumpHeightSuperShoes - ground, 0.0f);
        return shoes->z_end - character.z + speed * std::sqrt(2 * apex / g);
    }
    const float vy = character.verticalSpeed, height = std::max(y - ground, 0.0f);
    return speed * (vy + std::sqrt(vy * vy + 2 * g * height)) / g;
}

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

std::string Number(float value) {
    return nlohmann::json(std::round(static_cast<double>(value) * 100) / 100).dump();
}

std::vector<std::pair<std::string, std::string>> RunState() {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = game ? game->GetCharacter() : Ref<Character>();
    const Ref<CharacterState> state = game ? game->GetCharacterState() : Ref<CharacterState>();
    const Ref<TrackController> track = TrackController::Instance();
    const City* city = track ? track->GetCurrentCity() : nullptr;
    const GameStats& stats = GameStats::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    return {
        {"runState", state ? Quoted(state->node().name) : "null"},
        {"dead", game && game->isDead ? "true" : "false"},
        {"city", city ? Quoted(std::string(EnumName(city->cityName))) : "null"},
        {"z", character ? Number(character->z) : "null"},
        {"y", character ? Number(character->node().Position().y) : "null"},
        {"lane", character ? std::to_string(character->trackIndex) : "null"},
        {"speed", game ? Number(game->currentSpeed) : "null"},
        {"score", std::to_string(stats.score())},
        {"coins", std::to_string(stats.coins())},
        {"wallet", std::to_string(player.amountOfCoins())},
        {"keys", std::to_string(player.amountOfKeys())},
        {"level", std::to_string(player.amountOfLevel())},
        {"tutorialStep", std::to_string(player.tutorialStep())},
    };
}

void MakeVeteran() {
    constexpr int kLevel = 10;           // Above the level of every city's lock.
    constexpr int kRunsMade = 10;        // More than the runs a new player makes before the mine opens.
    constexpr int kPastTheTutorial = 3;  // The guided steps of the first runs, all done.
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfLevel(kLevel);
    player.SetTutorialStep(kPastTheTutorial);
    player.SetForceNextCityOrder(0);
    Preferences::SetInt("NewPlayCanEnterMineAmount", kRunsMade);
}

}  // namespace

std::optional<Gesture> DriveHooks::BotMove() {
    const Ref<Game> game = Game::Instance();
    const Ref<TrackController> track = TrackController::Instance();
    if (!game || game->isDead || !game->GetCharacterState() || !track) return {};
    const Ref<Character> character = game->GetCharacter();
    if (!character) return {};

    const float speed = std::max(game->currentSpeed, 1.0f);
    // In the air what lies ahead is judged from the ground the jump left, where the runner comes down.
    const float feet = std::min(character->node().Position().y, character->lastGroundedY);
    const bool inCart = game->GetMineCar() && game->GetMineCar()->isActive;
    const float z = character->z;
    const int lane = character->TrackIndexTarget();
    const float jumpLength = character->JumpLength(speed, character->jumpHeight);
    const auto laneAt = [&](int index) {
        return Lane{track->GetPosition(track->GetTrackX(index), z).x, feet, z, jumpLength, inCart};
    };
    const float reach = speed * kLaneChangeSeconds + kSlack;
    const float view = speed * kViewSeconds + kSlack;
    const auto firstBlock = [&](int index, float from) {
        const std::optional<Ahead> block = Nearest(laneAt(index), from, view, true);
        return block ? block->distance : INFINITY;
    };

    const std::optional<Ahead> ahead = Nearest(laneAt(lane), 0, reach);
    // A jump is started so that the top of its arc comes over the middle of the obstacle.
    const auto jumpNow = [&](const Ahead& obstacle) {
        return obstacle.distance + obstacle.depth / 2 <= jumpLength * kJumpApexShare;
    };
    // In the air, what must be jumped too soon after the landing shuts the lane like a block.
    const std::optional<float> landing = LandingDistance(*character, feet, speed);
    const bool tooSoon = ahead && !ahead->blocks && ahead->bottom <= kRollUnder && landing &&
                         ahead->distance >= *landing &&
                         ahead->distance < *landing + kTooSoonShare * jumpLength;
    const float here = tooSoon ? std::min(ahead->distance, firstBlock(lane, 0)) : firstBlock(lane, 0);
    // A lane blocked within reach is left, unless an obstacle nearer than the block is about to be
    // jumped or rolled under: the move waits until the runner is past it.
    const bool busy = !tooSoon && ahead && !ahead->blocks && ahead->distance < speed * kBusySeconds;
    if (here <= reach && !busy) {
        // To the neighbour whose first block lies furthest off, counting the lane beyond a clear
        // neighbour too; on a tie, the one nearer the middle. Staying put when nothing is better.
        std::vector<int> lanes{lane - 1, lane + 1};
        const int middle = track->NumberOfTracks() / 2;
        std::ranges::sort(lanes, {}, [middle](int index) { return std::abs(index - middle); });
        std::optional<int> best;
        float bestDistance = here + kSlack;
        for (const int next : lanes) {
            if (next < 0 || next >= track->NumberOfTracks()) continue;
            float there = firstBlock(next, -kSlack);
            // Whatever stands right beside the runner would catch it on the way across.
            const std::optional<Ahead> beside = Nearest(laneAt(next), -kSlack, speed * kBesideSeconds);
            if (beside) there = std::min(there, beside->distance);
            const int beyond = next + (next - lane);
            // A neighbour open for long enough to cross it leads on to the lane beyond.
            const float crossing = 2 * kLaneChangeLength + speed * kBesideSeconds + kSlack;
            if (there > crossing && beyond >= 0 && beyond < track->NumberOfTracks())
                there = std::max(there, std::min(firstBlock(beyond, -kSlack), view));
            if (there > bestDistance) {
                best = next;
                bestDistance = there;
            }
        }
        if (best) return *best < lane ? Gesture::SwipeLeft : Gesture::SwipeRight;
        if (!ahead || ahead->blocks) return {};
    }
    if (!ahead || ahead->blocks) return {};
    if (ahead->bottom > kRollUnder) {
        if (character->isRolling) return {};
        return ahead->distance <= speed * kRollSeconds + kSlack ? std::optional(Gesture::SwipeDown)
                                                                : std::nullopt;
    }
    // A jump may cut a roll short.
    if (character->IsJumping()) return {};
    return jumpNow(*ahead) ? std::optional(Gesture::SwipeUp) : std::nullopt;
}

void DriveHooks::OnEnable() {
    DriveProbe& probe = DriveProbe::Instance();
    probe.botMove = &DriveHooks::BotMove;
    probe.dead = [] {
        const Ref<Game> game = Game::Instance();
        return game && game->isDead;
    };
    probe.runState = RunState;
    probe.veteran = MakeVeteran;
}

void DriveHooks::OnDisable() {
    DriveProbe& probe = DriveProbe::Instance();
    probe.botMove = nullptr;
    probe.dead = nullptr;
    probe.runState = nullptr;
    probe.veteran = nullptr;
}

}  // namespace game
