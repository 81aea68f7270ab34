// The run's movement states with their tuning: the jetpack, the pogo stick, the bound jumps, the
// speed burst, wall walking, the mine car, the city change and the speed stripes. The run controller
// finds them once, when it wakes, so the run adds them before it.
#include "content/scenes/movement_modes.h"

#include "content/models/powerup_pickups.h"

#include "game/economy/prop_type.h"
#include "game/powerups/bound_jump.h"
#include "game/powerups/flypack.h"
#include "game/powerups/mine_bound_jump.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/speed_stripes.h"
#include "game/powerups/speed_up.h"
#include "game/powerups/spring_jump.h"
#include "game/powerups/traversing_city.h"
#include "game/powerups/wall_walking.h"

namespace content {
namespace {

// The pogo's height over its jump: up to the top at mid-jump, then down to a landing from height,
// so the runner drops onto the track with the on-foot state's fall.
Curve PogoCurve() {
    return Curve{{0, 0, 0, 3.2f}, {0.5f, 1, 0, 0}, {1, 0.6f, -1.2f, 0}};
}

// The extra speed of a burst eases off over its second part.
Curve SpeedUpCurve() {
    return Curve{{0, 1, 0, 0}, {0.4f, 1, 0, 0}, {1, 0, -1.5f, 0}};
}

}  // namespace

void AddMovementModes(Node& parent) {
    Node& modes = parent.AddChild("MovementModes");
    modes.AddChild("Flypack").Add<game::Flypack>().HeadstartPickupTemplate = models::BuildHeadstartPickups;

    auto& pogo = modes.AddChild("SpringJump").Add<game::SpringJump>();
    pogo.jumpCurve.curve = PogoCurve();
    // Coin rows over the middle of the jump, and the box past its landing, drawn by spawn weight.
    pogo.startRowPosition = 0;
    pogo.endRowPosition = 5;
    pogo.mysteryBoxTemplate = models::BuildMysteryBox;
    pogo.weightList = {{std::string(models::kMagnet), PropType::coinmagnet},
                       {std::string(models::kShoes), PropType::supershoes},
                       {std::string(models::kDoubler), PropType::doubleMultiplier},
                       {std::string(models::kJetpack), PropType::flypack}};

    modes.AddChild("BoundJump").Add<game::BoundJump>();
    modes.AddChild("MineBoundJump").Add<game::MineBoundJump>();

    auto& burst = modes.AddChild("SpeedUp").Add<game::SpeedUp>();
    burst.speedCurve = SpeedUpCurve();
    burst.maxSpeed = 110;
    burst.speedupAheadDuration = 0.6f;
    burst.totalDuration = 1.6f;

    auto& wall = modes.AddChild("WallWalking").Add<game::WallWalking>();
    wall.aheadDuration = 0.3f;
    wall.jumpAC = Curve{{0, 0, 0, 2.4f}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}};

    modes.AddChild("MineCar").Add<game::MineCar>();
    modes.AddChild("TraversingCity").Add<game::TraversingCity>();
    modes.AddChild("SpeedStripes").Add<game::SpeedStripes>();
}

}  // namespace content
