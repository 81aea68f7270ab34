/*
 * Builds the movement modes on a bare node, with no scene loaded, and checks that each state can
 * then be found through its Instance(). It then samples the tuning of the pogo, the speed burst
 * and the wall walk at chosen points.
 */
#include "content/scenes/movement_modes.h"
#include "game/powerups/bound_jump.h"
#include "game/powerups/flypack.h"
#include "game/powerups/mine_bound_jump.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/speed_stripes.h"
#include "game/powerups/speed_up.h"
#include "game/powerups/spring_jump.h"
#include "game/powerups/traversing_city.h"
#include "game/powerups/wall_walking.h"
#include "support/app_test.h"

namespace content {
namespace {

using MovementModes = AppTest;

TEST_F(MovementModes, EveryStateIsFoundWithTuningThatServesIt) {
    AddMovementModes(Node::Create("run"));
    EXPECT_TRUE(game::Flypack::Instance());
    EXPECT_TRUE(game::BoundJump::Instance());
    EXPECT_TRUE(game::MineBoundJump::Instance());
    EXPECT_TRUE(game::MineCar::Instance());
    EXPECT_TRUE(game::TraversingCity::Instance());
    EXPECT_TRUE(game::WallWalking::Instance());
    EXPECT_TRUE(game::SpeedStripes::Instance());

    // The curve is read over a jump scaled to 0 to 1, so 0.5 is halfway, and a value still above
    // 0.5 at 1 means the pogo ends well above its starting level.
    const game::SpringJump& pogo = *game::SpringJump::Instance();
    EXPECT_NEAR(pogo.jumpCurve.curve.Evaluate(0.5f), 1, 0.01f) << "the top at mid-jump";
    EXPECT_GT(pogo.jumpCurve.curve.Evaluate(1), 0.5f) << "lands from height";
    const game::SpeedUp& burst = *game::SpeedUp::Instance();
    // Strictly greater, so equal durations fail too.
    EXPECT_GT(burst.totalDuration, burst.speedupAheadDuration);
    EXPECT_NEAR(burst.speedCurve.Evaluate(1), 0, 0.01f) << "no extra speed left at the end";
    EXPECT_NEAR(game::WallWalking::Instance()->jumpAC.Evaluate(1), 1, 0.01f) << "ends at the wall's height";
}

}  // namespace
}  // namespace content
