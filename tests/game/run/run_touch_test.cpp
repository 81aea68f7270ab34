/*
 * Plays a finger through Input one frame at a time and checks which lane change, jump, roll or
 * hoverboard comes of it. RunSwipes starts a run and lets half a second pass, so its tests begin
 * with the runner under way. Two tests go below the touch layer: one hands finished swipes to
 * AnalyzeSwipe, the other hands directions straight to HandleSwipe.
 */
#include "game/core/player_info.h"
#include "game/economy/prop_type.h"
#include "game/economy/upgrades.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/helmet.h"
#include "game/run/run_fixture.h"

namespace game {
namespace {

using RunTouch = RunTest;

class RunSwipes : public RunTest {
protected:
    RunSwipes() {
        StartRun();
        Wait(0.5f);
    }

    // A finger that goes down at `from` and moves in `steps` equal moves, one a frame, to `to`.
    void Drag(Vec2 from, Vec2 to, int steps = 4, bool lift = true) {
        // The press gets a frame of its own and is not recorded, so `moves` grows by exactly
        // `steps` entries per drag.
        Input::Instance().Press(from);
        Step();
        for (int step = 1; step <= steps; ++step) {
            Input::Instance().Move(from +
                                   (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
            Step();
            moves.push_back(character->trackIndexTarget);
        }
        if (!lift) return;
        Input::Instance().Release(to);
        Step();
    }

    void Tap(Vec2 at) {
        Input::Instance().Press(at);
        Step();
        Input::Instance().Release(at);
        Step();
    }

    std::vector<int> moves;  // The lane aimed at after each move of the finger.
};

TEST_F(RunSwipes, ASwipeFiresWhileTheFingerMovesOnceItIsLongEnough) {
    // About 34 pixels make the minimum length at depth 2 on this camera.
    Drag({270, 480}, {290, 480});  // 20 pixels: too short.
    EXPECT_EQ(character->trackIndexTarget, 1);
    // The short drag has already recorded four entries, which would spoil the comparison below.
    moves.clear();
    Drag({270, 480}, {370, 480});  // 25 pixels a frame.
    // The finger is 25, 50, 75 and 100 pixels from its start: 25 is under the minimum of about 34,
    // 50 is over it, so the lane changes on the second move.
    EXPECT_EQ(moves, (std::vector<int>{1, 2, 2, 2}));
}

TEST_F(RunSwipes, OneSwipeATouch_ASecondTouchIsQueuedBehindTheFirst) {
    // Dragging on in another direction does nothing until the finger lifts.
    Drag({270, 480}, {170, 480}, 4, false);
    // These moves add up to 200 pixels upwards, ample for a jump if the same touch could fire
    // twice.
    for (const float y : {530.0f, 580.0f, 630.0f, 680.0f}) {
        Input::Instance().Move({170, y});
        Step();
    }
    Input::Instance().Release({170, 680});
    Step();
    EXPECT_EQ(character->trackIndexTarget, 0);
    EXPECT_FALSE(character->IsJumping());
    Wait(0.5f);
    // The next part needs the left lane as its start: two swipes right then lead through lane 1 to
    // lane 2.
    ASSERT_EQ(character->trackIndex, 0);
    // Two quick swipes right from the left lane: the second waits for the first and ends on the right.
    Drag({270, 480}, {370, 480}, 2);
    Drag({270, 480}, {370, 480}, 2);
    Wait(1);
    EXPECT_EQ(character->trackIndex, 2);
    EXPECT_NEAR(Position().x, 20, 0.01);
}

TEST_F(RunSwipes, UpJumpsDownRolls) {
    // Screen y grows upwards here, so a drag from 480 to 600 is a swipe up.
    Drag({270, 480}, {270, 600});
    EXPECT_TRUE(character->IsJumping());
    Wait(1);
    Drag({270, 480}, {270, 360});
    EXPECT_TRUE(character->isRolling);
}

TEST_F(RunSwipes, ADoubleTapStartsTheHoverboardOnlyWithinAQuarterSecond) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetTutorialStep(1);
    player.IncreaseUpgradeAmount(PropType::helmet, 1);
    Upgrade ride;
    ride.durations = std::vector<float>{30};
    Upgrades::upgrades() = {{PropType::helmet, ride}};
    const Helmet& board = Helmet::Instance();
    Tap({270, 480});
    Wait(0.3f);
    Tap({270, 480});  // Begins a third of a second after the first: too late.
    EXPECT_FALSE(game->GetAttachment().IsActive(board));
    // Keeps the late tap from pairing with the next one, which would make the following tap a
    // third.
    Wait(0.5f);
    Tap({270, 480});
    Tap({270, 480});
    EXPECT_TRUE(game->GetAttachment().IsActive(board));
}

TEST_F(RunSwipes, NoDoubleTapBeforeTheTutorialOrWithoutABoard) {
    struct Case {
        int tutorialStep, boards;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        PlayerInfo::Instance().SetTutorialStep(c.tutorialStep);
        PlayerInfo& player = PlayerInfo::Instance();
        // Adds the difference, so the count ends at `boards` whatever was there: with one board
        // left from the first case, the second adds -1.
        player.IncreaseUpgradeAmount(PropType::helmet, c.boards - player.GetUpgradeAmount(PropType::helmet));
        // Separates the cases, so the last tap of one can't form a double tap with the first of
        // the next.
        Wait(0.5f);
        Tap({270, 480});
        Tap({270, 480});
        EXPECT_FALSE(game->GetAttachment().IsActive(Helmet::Instance())) << c.tutorialStep;
    }
}

TEST_F(RunSwipes, PausedTouchesAreIgnored) {
    game->TriggerPause(true);
    Drag({270, 480}, {370, 480});
    game->TriggerPause(false);
    // A frame after the pause, in which a swipe kept from the paused drag would show.
    Step();
    EXPECT_EQ(character->trackIndexTarget, 1);
}

TEST_F(RunTouch, TheDominantAxisWinsAndTiesGoUpOrDown) {
    struct Case {
        Vec2 to;
        SwipeDir dir;
    };
    const Vec2 from{270, 480};
    // 100 across and 100 up is a tie and gives Up, while 100 left and 20 up gives Left. The 5
    // pixel case is too short for any direction.
    for (const Case c : {Case{{370, 480}, SwipeDir::Right}, Case{{170, 500}, SwipeDir::Left},
                         Case{{370, 580}, SwipeDir::Up}, Case{{170, 380}, SwipeDir::Down},
                         Case{{270, 480}, SwipeDir::None}, Case{{275, 480}, SwipeDir::None}}) {
        Game::Swipe swipe;
        swipe.start = {from.x, from.y, 0};
        swipe.end = {c.to.x, c.to.y, 0};
        EXPECT_EQ(game->AnalyzeSwipe(swipe), c.dir) << c.to.x << "," << c.to.y;
    }
}

TEST_F(RunSwipes, AStairBarsTheJumpAndAOneWayPushBarsTheSideSwipes) {
    running->inStair = true;
    running->HandleSwipe(SwipeDir::Up);
    EXPECT_FALSE(character->IsJumping());
    running->HandleSwipe(SwipeDir::Down);  // A roll still goes.
    EXPECT_TRUE(character->isRolling);
    running->inStair = false;

    character->forceToOneway = true;
    running->HandleSwipe(SwipeDir::Left);
    running->HandleSwipe(SwipeDir::Right);
    // Time for a swipe that was merely put off to show itself; both must be dropped.
    Wait(0.5f);
    EXPECT_EQ(character->trackIndexTarget, 1);
    EXPECT_EQ(character->trackMovement, 0);
    character->forceToOneway = false;
    running->HandleSwipe(SwipeDir::Right);
    // No frame is stepped in between: HandleSwipe sets the target lane at once.
    EXPECT_EQ(character->trackIndexTarget, 2);
}

}  // namespace
}  // namespace game
