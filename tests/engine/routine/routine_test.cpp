/*
 * Runs coroutine routines frame by frame and pins down the step in which each kind of wait
 * resumes. One owner component supplies routines that append to its journal, and the tests compare
 * that journal with the expected order after a given number of steps. A routine handed to
 * StartRoutine runs to its first wait inside that call, and its later parts run as Step advances
 * the frames. Routines running side by side on one owner share the journal, so their interleaving
 * is checked too.
 */
#include "engine/scene/app.h"
#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Owner : Component {
    std::vector<std::string> journal;
    // Set by a test or by ReplaceSelf. Left unset, it counts as a handle that is over, which is
    // the case WaitInner meets.
    RoutineHandle current;

    // The label is taken by value so that it lives in the coroutine's own frame; a reference to
    // the temporary string made from the argument would dangle at the second step. Because a wait
    // follows the last entry too, 2 entries take 3 steps to finish.
    Routine Count(std::string label, int times) {
        for (int i = 0; i < times; ++i) {
            journal.push_back(label + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Routine WaitGame(float seconds) {
        journal.push_back("waiting");
        co_await Seconds{seconds};
        journal.push_back(fmt::format("waited at frame {}", Time::FrameCount()));
    }
    Routine WaitInner() {
        co_await Count("inner", 2);
        journal.push_back("after inner");
        co_await current;  // A handle that is over goes on at once.
        journal.push_back("after handle");
    }
    Routine StopSelf() {
        co_await NextFrame{};  // The handle is only known once the start call has returned.
        journal.push_back("before");
        current.Stop();
        journal.push_back("still in the step");
        co_await NextFrame{};
        journal.push_back("never");
    }
    Routine ReplaceSelf() {
        journal.push_back("old");
        // Stopping comes before starting, or the new count would be stopped along with this
        // routine.
        StopAllRoutines();
        current = StartRoutine(Count("new", 2));
        co_await NextFrame{};
        journal.push_back("never");
    }
    Routine EndOfFrameThenNext() {
        co_await EndOfFrame{};
        journal.push_back(fmt::format("end of frame {}", Time::FrameCount()));
        co_await NextFrame{};
        journal.push_back(fmt::format("next frame {}", Time::FrameCount()));
    }
};

class RoutinesTest : public AppTest {
protected:
    Owner& host = Node::Create("host").Add<Owner>();
};

TEST_F(RoutinesTest, TheFirstStepRunsInsideTheStartCall) {
    host.StartRoutine(host.Count("a", 3));
    EXPECT_THAT(host.journal, ElementsAre("a0"));
    Step(3);
    EXPECT_THAT(host.journal, ElementsAre("a0", "a1", "a2"));
}

TEST_F(RoutinesTest, AGameWaitIsNeverOverInTheFrameItBegan) {
    host.StartRoutine(host.WaitGame(0));
    EXPECT_THAT(host.journal, ElementsAre("waiting"));
    Step();
    EXPECT_THAT(host.journal, ElementsAre("waiting", "waited at frame 1"));

    host.journal.clear();
    // Begun in frame 1, half a second takes 30 steps and ends in frame 31; after 29 the journal
    // still holds just its first entry.
    host.StartRoutine(host.WaitGame(0.5f));
    Step(29);
    EXPECT_EQ(host.journal.size(), 1u);
    Step();
    EXPECT_THAT(host.journal, ElementsAre("waiting", "waited at frame 31"));
}

TEST_F(RoutinesTest, AtTimeScaleZeroFramesGoOnButGameTimeStands) {
    Time::SetScale(0);
    host.StartRoutine(host.Count("f", 3));
    host.StartRoutine(host.WaitGame(0.1f));
    Step(10);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_THAT(host.journal, ElementsAre("f0", "waiting", "f1", "f2"));
}

TEST_F(RoutinesTest, AnotherRoutineOrAFinishedHandleMayBeAwaited) {
    host.StartRoutine(host.WaitInner());
    Step(3);
    EXPECT_THAT(host.journal, ElementsAre("inner0", "inner1", "after inner", "after handle"));
}

TEST_F(RoutinesTest, StoppingItselfFinishesTheStep) {
    host.current = host.StartRoutine(host.StopSelf());
    Step(3);
    EXPECT_THAT(host.journal, ElementsAre("before", "still in the step"));
    EXPECT_FALSE(host.current);
}

TEST_F(RoutinesTest, BeingReplacedFromInsideItsOwnStepIsOrdinary) {
    host.StartRoutine(host.ReplaceSelf());
    Step(3);
    EXPECT_THAT(host.journal, ElementsAre("old", "new0", "new1"));
}

TEST_F(RoutinesTest, EndOfFrameComesAfterTheFrameAndNextFrameAfterThat) {
    host.StartRoutine(host.EndOfFrameThenNext());
    Step(2);
    EXPECT_THAT(host.journal, ElementsAre("end of frame 1", "next frame 2"));
}

TEST_F(RoutinesTest, ARoutineKeptByHandStepsOnlyWhenAsked) {
    // Calling the coroutine runs none of its body. The first two steps each halt at a wait and
    // return true; the third leaves the loop and returns false.
    Routine routine = host.Count("h", 2);
    Step(5);
    EXPECT_TRUE(host.journal.empty());
    EXPECT_TRUE(routine.Step());
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_THAT(host.journal, ElementsAre("h0", "h1"));
}

TEST_F(RoutinesTest, ARealWaitRunsOnWhileTheGameIsStopped) {
    struct RealWaiter : Component {
        bool done = false;
        Routine Run() {
            co_await RealSeconds{0.5f};
            done = true;
        }
    };
    RealWaiter& waiter = Node::Create("real").Add<RealWaiter>();
    Time::SetScale(0);
    waiter.StartRoutine(waiter.Run());
    Wait(0.5f);
    EXPECT_TRUE(waiter.done);
}

TEST_F(RoutinesTest, AFaultEndsOnlyThatRoutine) {
    faultsAreExpected = true;
    struct Thrower : Component {
        Routine Run() {
            // Waits first so that the throw comes in a frame's step, after the start call has
            // handed back a handle to check.
            co_await NextFrame{};
            throw std::runtime_error("routine broke");
        }
    };
    Thrower& thrower = Node::Create("thrower").Add<Thrower>();
    const RoutineHandle broken = thrower.StartRoutine(thrower.Run());
    host.StartRoutine(host.Count("ok", 3));
    Step(3);
    EXPECT_FALSE(broken);
    EXPECT_EQ(app->faults, 1);
    EXPECT_THAT(host.journal, ElementsAre("ok0", "ok1", "ok2"));
}

}  // namespace
}  // namespace engine
