// Every layout of every city can be run through: whatever each randomizer keeps, from any lane
// the runner enters in, at the slowest and the fastest speed, by moves a person can make with a
// quarter of a second between them. A search over the runner's lane, height and posture, with the
// sizes of the real obstacles and the runner's real jump, roll and lane change.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "content/clips/runner_clips.h"
#include "content/models/track_object_models.h"
#include "game/world/track_layout.h"
#include "support/app_test.h"

namespace content::cities {
namespace {

constexpr float kLaneChange = 30;  // Along z.
constexpr float kJumpHeight = 20, kJumpTime = 0.894f;
constexpr float kGravity = 8 * kJumpHeight / (kJumpTime * kJumpTime);
constexpr float kJumpSpeed = 4 * kJumpHeight / kJumpTime;
constexpr float kBetweenMoves = 0.25f;
constexpr float kStep = 2.5f;  // Along z, a search step.
// The runner's hit volume: a body above its feet, lower while rolling, and its reach along z and x.
constexpr float kBodyBottom = 0.5f, kBodyTop = 10, kRollBottom = 2, kRollTop = 6;
constexpr float kReachBack = 2, kReachFront = 3, kSideReach = 3;
constexpr float kRoofStep = 1.5f;  // Up to this far below a surface the runner still lands on it.

struct Block {
    int lane;
    float from, to;     // Along z.
    float bottom, top;  // The hit volume's heights.
    float roof = -1;    // Height of a top the runner can run along, or none.
    bool ramp = false;  // A slope from 0 at `from` to `roof` at `to`.
};

int LaneOf(float x) {
    return std::clamp(static_cast<int>(std::lround(x / 20)) + 1, 0, 2);
}

// The obstacles a layout line stands for, in its lane; pickups, zones and tunnels stand for none.
void AddBlocks(const LayoutObject& object, int lane, std::vector<Block>& blocks) {
    using namespace models;
    const float z = object.position.z;
    const std::string& kind = object.kind;
    const auto centred = [&](float depth, float bottom, float top) {
        blocks.push_back({lane, z - depth / 2, z + depth / 2, bottom, top});
    };
    if (kind == "barrier") {
        const std::string type = object.Text("type", "jump");
        if (type == "jump") centred(2, 0, kJumpBarrierHeight);
        if (type == "roll") centred(2, kRollBarrierBottom, kRollBarrierTop);
        if (type == "high") centred(2.4f, 0, kHighBarrierHeight);
    } else if (kind == "train") {
        const float length = kCarriageLength * static_cast<float>(object.Integer("cars", 3));
        blocks.push_back({lane, z, z + length, 0, kTrainHeight, kTrainHeight});
    } else if (kind == "movingtrain") {
        // A train that keeps coming is met, at its speed, over a stretch that shrinks with it: its
        // hit box, from its origin. One that brakes stands at its origin, its whole length.
        float length = kCarriageLength * static_cast<float>(object.Integer("cars", 3));
        if (!object.Has("stop")) length /= 1 + object.Number("speed", 1);
        blocks.push_back({lane, z, z + length, 0, 1000});
    } else if (kind == "ramp") {
        blocks.push_back({lane, z, z + kRampLength, 0, kTrainHeight, kTrainHeight, true});
    } else if (kind == "bus") {
        blocks.push_back({lane, z, z + kBusLength, 0, kBusHeight, kBusHeight});
    } else if (kind == "car") {
        centred(kCarLength, 0, kCarHeight);
    } else if (kind == "flowerbed") {
        centred(10, 0, kFlowerBedHeight);
    } else if (kind == "signal") {
        centred(8, 0, 34);
    } else if (kind == "bush") {
        centred(8, 0, 12);  // Only a stumble, but a way through avoids it.
    } else if (kind == "powerbox") {
        centred(8, 0, 14);
    } else if (kind == "water") {
        // A step in is a fall: only what passes over it, a jump, gets across.
        blocks.push_back({lane, z + 4, z + object.Number("length", 80) - 4, -1, 3});
    } else if (kind == "crocodile") {
        centred(30, 0, 7);  // Its hit box lies where the two meet; low enough to jump.
    } else if (kind == "dog") {
        centred(16, 0, 7);  // Likewise.
    }
}

// One way the randomizers and lane choices of a layout can fall.
using Variant = std::vector<Block>;

void Expand(const std::vector<LayoutObject>& objects, std::size_t index, Variant current,
            std::vector<Variant>& out) {
    constexpr std::size_t kMostVariants = 2000;
    if (out.size() >= kMostVariants) return;
    if (index == objects.size()) {
        out.push_back(std::move(current));
        return;
    }
    const LayoutObject& object = objects[index];
    if (object.group) {
        for (const std::vector<LayoutObject>& option : object.group->options) {
            std::vector<LayoutObject> rest(option);
            rest.insert(rest.end(), objects.begin() + static_cast<long>(index) + 1, objects.end());
            Expand(rest, 0, current, out);
        }
        return;
    }
    std::vector<int> lanes{LaneOf(object.position.x)};
    if (object.Has("lanes")) {
        lanes.clear();
        const std::string names = object.Text("lanes", "");
        if (names.find("left") != std::string::npos) lanes.push_back(0);
        if (names.find("mid") != std::string::npos) lanes.push_back(1);
        if (names.find("right") != std::string::npos) lanes.push_back(2);
    }
    for (const int lane : lanes) {
        Variant next = current;
        AddBlocks(object, lane, next);
        Expand(objects, index + 1, std::move(next), out);
    }
}

// The search over one variant at one speed.
class WaySearch {
public:
    WaySearch(const Variant& blocks, float length, float speed)
        : blocks_(blocks),
          length_(length),
          speed_(speed),
          dt_(kStep / speed),
          cooldown_(static_cast<int>(std::ceil(kBetweenMoves / dt_))),
          changeSteps_(static_cast<int>(std::ceil(kLaneChange / kStep))),
          rollSteps_(static_cast<int>(std::ceil(content::kRollClipLength / dt_))) {}

    // The runner enters the piece having just moved: its next move waits the quarter second.
    bool From(int lane) {
        visited_.clear();
        return Search({.z = 0, .lane = lane, .target = lane, .wait = cooldown_});
    }

private:
    struct State {
        float z = 0;
        int lane = 0, target = 0;  // Changing lanes while they differ.
        int change = 0;            // Steps of the change made so far.
        float y = 0, vy = 0;
        bool grounded = true;
        int roll = 0, wait = 0;  // Steps of roll left; steps until the next move.
    };

    float X(const State& s) const {
        const float from = static_cast<float>(s.lane - 1) * 20, to = static_cast<float>(s.target - 1) * 20;
        return from + (to - from) * static_cast<float>(s.change) / static_cast<float>(changeSteps_);
    }

    // The surface under the runner at (x, z): the highest top it can stand on no higher than its feet.
    float Support(float x, float z, float feet) const {
        float best = 0;
        for (const Block& block : blocks_) {
            if (block.roof < 0 ||
                std::abs(x - static_cast<float>(block.lane - 1) * 20) > models::kObstacleWidth / 2)
                continue;
            if (z < block.from || z > block.to) continue;
            const float top =
                block.ramp ? block.roof * (z - block.from) / (block.to - block.from) : block.roof;
            if (top <= feet + kRoofStep) best = std::max(best, top);
        }
        return best;
    }

    bool Hit(const State& s) const {
        const float x = X(s);
        const float bottom = s.y + (s.roll > 0 ? kRollBottom : kBodyBottom);
        const float top = s.y + (s.roll > 0 ? kRollTop : kBodyTop);
        for (const Block& block : blocks_) {
            if (std::abs(x - static_cast<float>(block.lane - 1) * 20) >=
                models::kObstacleWidth / 2 + kSideReach)
                continue;
            if (s.z + kReachFront < block.from || s.z - kReachBack > block.to) continue;
            float blockTop = block.top;
            if (block.ramp)
                blockTop = block.roof * std::clamp((s.z - block.from) / (block.to - block.from), 0.0f, 1.0f);
            // A top the runner stands on is no hit; a ramp is walked up from its foot.
            if (block.roof >= 0 && s.y >= blockTop - kRoofStep) continue;
            if (bottom < blockTop && top > block.bottom) return true;
        }
        return false;
    }

    // Moves the runner one step along, under gravity, onto whatever it lands on.
    State Advance(State s) const {
        s.z += kStep;
        if (s.lane != s.target && ++s.change >= changeSteps_) {
            s.lane = s.target;
            s.change = 0;
        }
        if (s.roll > 0) --s.roll;
        if (s.wait > 0) --s.wait;
        const float support = Support(X(s), s.z, s.y);
        if (s.grounded) {
            if (support < s.y - 0.01f)
                s.grounded = false;  // Off the end of a roof.
            else
                s.y = support;
        }
        if (!s.grounded) {
            s.vy -= kGravity * dt_;
            s.y += s.vy * dt_;
            const float under = Support(X(s), s.z, s.y - s.vy * dt_);
            if (s.vy <= 0 && s.y <= under) {
                s.y = under;
                s.vy = 0;
                s.grounded = true;
            }
        }
        return s;
    }

    std::uint64_t Key(const State& s) const {
        const auto q = [](float v, float unit) {
            return static_cast<std::uint64_t>(std::lround(v / unit) + 512) & 1023;
        };
        return static_cast<std::uint64_t>(std::lround(s.z / kStep)) |
               static_cast<std::uint64_t>(s.lane) << 12 | static_cast<std::uint64_t>(s.target) << 14 |
               static_cast<std::uint64_t>(s.change) << 16 | q(s.y, 0.5f) << 22 | q(s.vy, 4) << 32 |
               static_cast<std::uint64_t>(s.grounded) << 42 |
               static_cast<std::uint64_t>(std::min(s.roll, 255)) << 43 |
               static_cast<std::uint64_t>(std::min(s.wait, 255)) << 51;
    }

    bool Search(const State& s) {
        if (s.z >= length_) return true;
        if (!visited_.insert(Key(s)).second) return false;
        std::vector<State> moves{s};
        if (s.wait == 0) {
            const bool changing = s.lane != s.target;
            for (const int step : {-1, 1}) {
                if (changing || s.lane + step < 0 || s.lane + step > 2) continue;
                State turn = s;
                turn.target = s.lane + step;
                turn.wait = cooldown_;
                moves.push_back(turn);
            }
            if (s.grounded) {
                State jump = s;
                jump.grounded = false;
                jump.vy = kJumpSpeed;
                jump.roll = 0;
                jump.wait = cooldown_;
                moves.push_back(jump);
                if (s.roll == 0) {
                    State roll = s;
                    roll.roll = rollSteps_;
                    roll.wait = cooldown_;
                    moves.push_back(roll);
                }
            }
        }
        for (const State& move : moves) {
            const State next = Advance(move);
            if (!Hit(next) && Search(next)) return true;
        }
        return false;
    }

    const Variant& blocks_;
    float length_, speed_, dt_;
    int cooldown_, changeSteps_, rollSteps_;
    std::unordered_set<std::uint64_t> visited_;
};

class WayThrough : public AppTest {};

TEST_F(WayThrough, EveryLayoutOfEveryCityHasAWayThroughFromEveryLaneAtEverySpeed) {
    std::vector<std::string> paths;
    for (const char* city : {"NewYork", "Paris", "Bangkok", "Mine"}) {
        const std::vector<std::string> own =
            engine::Resources::Instance().TextsIn(std::string("Tracks/") + city);
        EXPECT_GE(own.size(), 8u) << city;
        paths.insert(paths.end(), own.begin(), own.end());
    }
    int searched = 0;
    for (const std::string& path : paths) {
        const game::TrackLayout layout =
            game::ParseTrackLayout(*engine::Resources::Instance().Text(path), path);
        if (layout.kind == game::TrackPieceType::Jetpack) continue;  // Flown over, not run.
        std::vector<Variant> variants;
        Expand(layout.objects, 0, {}, variants);
        for (std::size_t v = 0; v < variants.size(); ++v) {
            for (const float speed : {110.0f, 220.0f}) {
                WaySearch search(variants[v], layout.length, speed);
                for (int lane = 0; lane < 3; ++lane) {
                    EXPECT_TRUE(search.From(lane)) << layout.name << ", variant " << v << ", from lane "
                                                   << lane << " at speed " << speed;
                    ++searched;
                }
            }
        }
    }
    EXPECT_GT(searched, 0);
}

// The search itself: a lane shut by something no move passes, a barrier that only a jump clears
// when there is time to jump between two moves, the entry's move, and a train met as it comes.
TEST_F(WayThrough, FindsNoWayPastAWallOfTrainsAndNeedsTimeBetweenMoves) {
    const auto layout = [](std::string_view body) {
        return game::ParseTrackLayout("piece t\nkind Normal\nlength 400\n" + std::string(body), "t");
    };
    const auto passable = [](const game::TrackLayout& shape, float speed, int lane) {
        std::vector<Variant> variants;
        Expand(shape.objects, 0, {}, variants);
        WaySearch search(variants.front(), shape.length, speed);
        return search.From(lane);
    };
    const game::TrackLayout wall =
        layout("train lane left z 100\ntrain lane mid z 100\ntrain lane right z 100\n");
    EXPECT_FALSE(passable(wall, 110, 1));
    const game::TrackLayout ramped =
        layout("ramp lane mid z 40\ntrain lane left z 100\ntrain lane mid z 100\ntrain lane right z 100\n");
    EXPECT_TRUE(passable(ramped, 220, 1));
    // Two moves to reach the only open lane, then a jump within the quarter second after.
    const game::TrackLayout tight =
        layout("signal lane left z 60\nsignal lane mid z 60\nbarrier lane right z 62 type jump\n");
    EXPECT_FALSE(passable(tight, 220, 0));
    EXPECT_TRUE(passable(tight, 110, 2));
    const game::TrackLayout roll = layout(
        "barrier lane left z 150 type roll\nbarrier lane mid z 150 type high\n"
        "barrier lane right z 150 type high\n");
    EXPECT_TRUE(passable(roll, 220, 0));
    EXPECT_FALSE(passable(layout("barrier lane mid z 150 type high\nsignal lane left z 150\n"
                                 "signal lane right z 150\n"),
                          110, 1));
    // The piece is entered with a move just made: a signal 60 in is stepped round at 110, not at
    // 220, where the quarter second runs 55 of the 60.
    const game::TrackLayout early = layout("signal lane mid z 60\n");
    EXPECT_TRUE(passable(early, 110, 1));
    EXPECT_FALSE(passable(early, 220, 1));
    // A train that comes on is met from its origin over a stretch its speed shortens: four cars at
    // speed 1 are passed by 220, so its lane is the way past the signals at 260.
    const game::TrackLayout oncoming = layout(
        "movingtrain lane left z 100 cars 4 speed 1\nsignal lane mid z 260\nsignal lane right z 260\n");
    EXPECT_TRUE(passable(oncoming, 110, 1));
    EXPECT_FALSE(passable(layout("movingtrain lane left z 100 cars 4 speed 1 stop 50\nsignal lane mid z 260\n"
                                 "signal lane right z 260\n"),
                          110, 1));
}

}  // namespace
}  // namespace content::cities
