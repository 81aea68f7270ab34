/*
 * Runs a StateMachine set up like a menu screen that slides in, rests, slides out and ends.
 * Showing the screen starts the machine in its first state; from there exit times, a trigger and a
 * flag move it on. Behaviours on the states write what they hear into the list behind the global
 * pointer, which the fixture aims at its own events for the length of one test, and the tests
 * compare that list with the screen's position.
 */
#include "engine/animation/state_machine.h"

#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Writes what it hears into the list its machine's test keeps.
std::vector<std::string>* heard = nullptr;

struct Listen : StateBehaviour {
    void OnStateEnter(StateMachine&, const MachineStateInfo& info) override {
        heard->push_back("enter " + std::string(info.name));
    }
    void OnStateExit(StateMachine&, const MachineStateInfo& info) override {
        heard->push_back("exit " + std::string(info.name));
    }
};

// Fires once, when its state is 60 % through, like a screen that has slid in far enough.
struct FarEnough : StateBehaviour {
    void OnStateUpdate(StateMachine&, const MachineStateInfo& info) override {
        // The slide lasts 0.5 s, so 0.6 of it is reached at 0.30 s, the text the first test
        // expects. The flag keeps later updates from reporting again.
        if (!fired && info.normalizedTime >= 0.6f) {
            fired = true;
            heard->push_back("far enough " + std::to_string(info.time).substr(0, 4));
        }
    }
    bool fired = false;
};

class StateMachineTest : public AppTest {
protected:
    StateMachineTest() : screen(Node::Create("screen")) {
        heard = &events;
        ClipHandle slideIn = MakeClip("in");
        slideIn->Position("", 0, {0, -100, 0}, TangentMode::Linear)
            .Position("", 0.5f, {}, TangentMode::Linear);
        ClipHandle slideOut = MakeClip("out");
        slideOut->Position("", 0, {}, TangentMode::Linear)
            .Position("", 0.25f, {0, 100, 0}, TangentMode::Linear);

        // Hidden before the machine is added, so nothing starts until a test shows the screen.
        screen.SetActive(false);
        machine = screen.Add<StateMachine>();
        machine->AddState("enter", slideIn);
        machine->AddState("idle");
        machine->AddState("exit", slideOut);
        machine->AddState("gone");
        machine->AddTransition({.from = "enter", .to = "idle", .exitTime = 1});
        // Names no state to leave, so it isn't tied to one; the tests take it from idle.
        machine->AddTransition({.to = "exit", .trigger = "trigger"});
        machine->AddTransition({.from = "exit", .to = "gone", .exitTime = 1});
        for (const char* state : {"enter", "idle", "exit", "gone"}) machine->AddBehaviour<Listen>(state);
        machine->AddBehaviour<FarEnough>("enter");
    }
    ~StateMachineTest() override { heard = nullptr; }

    Node& screen;
    Ref<StateMachine> machine;
    std::vector<std::string> events;
};

TEST_F(StateMachineTest, AScreenSlidesInAndOutWhileTheGameIsPaused) {
    Time::SetScale(0);
    screen.SetActive(true);
    Step();
    EXPECT_THAT(events, ElementsAre("enter enter"));
    // 100 units in 0.5 s are 200 a second, so the first frame already moves the screen by 200/60,
    // about 3.33, although the time scale is 0.
    EXPECT_NEAR(screen.LocalPosition().y, -100 + 200 * kFrame, 1e-3);

    Wait(0.5f);
    // The new state is entered before the old one is left, and the tests rely on that order.
    EXPECT_THAT(events, ElementsAre("enter enter", "far enough 0.30", "enter idle", "exit enter"));
    EXPECT_EQ(screen.LocalPosition().y, 0);
    EXPECT_TRUE(machine->IsInState("idle"));

    events.clear();
    machine->SetTrigger("trigger");
    Step();
    EXPECT_THAT(events, ElementsAre("enter exit", "exit idle"));
    Wait(0.25f);
    EXPECT_THAT(events, ElementsAre("enter exit", "exit idle", "enter gone", "exit exit"));
    EXPECT_EQ(screen.LocalPosition().y, 100);
}

TEST_F(StateMachineTest, EachShowingStartsOverWithFreshBehaviours) {
    screen.SetActive(true);
    Wait(1);
    const Ref<FarEnough> first = machine->GetBehaviour<FarEnough>("enter");
    EXPECT_TRUE(first->fired);

    // Hidden half-way in; a trigger set while hidden is forgotten.
    screen.SetActive(false);
    machine->SetTrigger("trigger");
    screen.SetActive(true);
    // Each showing builds its behaviours anew, so the Ref to the old one is empty and the new
    // one's flag is unset. Don't keep a behaviour across a hide.
    EXPECT_FALSE(first);
    EXPECT_FALSE(machine->GetBehaviour<FarEnough>("enter")->fired);
    EXPECT_TRUE(machine->IsInState("enter"));
    Wait(1);
    EXPECT_TRUE(machine->IsInState("idle"));
    EXPECT_TRUE(machine->GetBehaviour<FarEnough>("enter")->fired);
}

TEST_F(StateMachineTest, ACallbackMayHideTheScreenThatRaisedIt) {
    // Hiding deactivates the screen from inside the exit state's last callback.
    struct HideOnExit : StateBehaviour {
        void OnStateExit(StateMachine& machine, const MachineStateInfo&) override {
            machine.node().SetActive(false);
        }
    };
    machine->AddBehaviour<HideOnExit>("exit");
    screen.SetActive(true);
    Wait(1);
    machine->SetTrigger("trigger");
    Wait(1);
    EXPECT_FALSE(screen.ActiveSelf());
    EXPECT_THAT(events, testing::Contains("exit exit"));
    EXPECT_EQ(app->faults, 0);

    // Stepped by hand while disabled: to the end pose of its first state.
    machine->Advance(0);
    // Hiding ended the run in the later states, so the step of 0 shows the first pose of enter.
    // The step of 1 s then goes past the 0.5 s slide and lands on its end.
    EXPECT_EQ(screen.LocalPosition().y, -100);
    machine->Advance(1);
    EXPECT_EQ(screen.LocalPosition().y, 0);
}

TEST_F(StateMachineTest, ATimedTransitionBlendsAndFlagsChooseTheWay) {
    ClipHandle high = MakeClip("high", WrapMode::Loop);
    high->Position("", 0, {0, 10, 0}).SetLength(1);
    machine->AddState("high", high);
    machine->AddTransition({.from = "idle", .to = "high", .flag = "raised", .duration = 0.5f});
    screen.SetActive(true);
    Wait(1);
    machine->SetBool("raised", true);
    Step();
    EXPECT_TRUE(machine->InTransition());
    Wait(0.25f);
    // Idle has no clip, so the blend goes from the resting 0 to high's constant 10. Half of the
    // 0.5 s gives 5; the wide tolerance takes in the extra frame stepped before the wait.
    EXPECT_NEAR(screen.LocalPosition().y, 5, 0.5);
    Wait(0.5f);
    EXPECT_FALSE(machine->InTransition());
    EXPECT_TRUE(machine->IsInState("high"));
    EXPECT_EQ(screen.LocalPosition().y, 10);
}

}  // namespace
}  // namespace engine
