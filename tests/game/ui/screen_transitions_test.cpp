/*
 * Shows and hides a screen along three routes: a tween, a state machine led by a controller, and
 * no transition at all. The test screen writes its hooks into a list in call order, and the tests
 * compare that whole list after waits placed just before and just after a hook is due. The state
 * machine tests share one machine, whose state lengths set those waits. Further checks cover the
 * staggering of child animations, the footer and the proportion rule.
 */
#include "engine/widgets/tween.h"
#include "game/ui/ui_animator_controller.h"
#include "game/ui/ui_base_screen.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// The log holds names in the order the hooks ran, so a comparison with ElementsAre catches a
// missing, repeated or misplaced call alike.
class RecordingScreen : public UIBaseScreen {
public:
    std::vector<std::string> calls;
    void AfterShow() override { calls.push_back("after show"); }
    void PrepareHide() override { calls.push_back("prepare hide"); }
    void Hide() override {
        calls.push_back("hide");
        // The base must still run, since the tests also look at what hiding leaves behind, such as
        // isActive and the Closed callback.
        UIBaseScreen::Hide();
    }
};

using ScreenTransitions = AppTest;

// Built as a template is, so that nothing wakes before it is all in place.
RecordingScreen& MakeScreen(const Template& extra = {}) {
    Node& node = Node::Instantiate(
        [&extra](Node& root) {
            root.Add<RecordingScreen>();
            // Comes after the screen is added, because the builders passed in look it up with
            // Get<RecordingScreen>().
            if (extra) extra(root);
        },
        "screen");
    return *node.Get<RecordingScreen>();
}

TEST_F(ScreenTransitions, ATweenShowsAndHidesOnTheUnscaledClock) {
    RecordingScreen& screen = MakeScreen();
    TweenScale& spring = screen.node().Add<TweenScale>();
    spring.from = Vec3(0.7f);
    spring.to = Vec3(1);
    spring.duration = 0.25f;
    // Left disabled, so that the spring waits for Show instead of playing as soon as the node
    // wakes.
    spring.SetEnabled(false);
    screen.tween = Ref<Tweener>(spring);
    bool closed = false;
    screen.Closed = [&closed] { closed = true; };

    Time::SetScale(0);  // A popup over a paused run still springs in.
    screen.Show();
    // 0.2 s of the 0.25 s spring have passed, so AfterShow is not due yet. The next wait brings
    // the total to 0.3 s, past the end.
    Wait(0.2f);
    EXPECT_TRUE(screen.calls.empty());
    Wait(0.1f);
    EXPECT_THAT(screen.calls, ElementsAre("after show"));
    EXPECT_FLOAT_EQ(screen.node().LocalScale().x, 1);

    screen.TryHide();
    // PrepareHide runs inside TryHide itself, while Hide waits for the tween, so the screen
    // remains active for now.
    EXPECT_THAT(screen.calls, ElementsAre("after show", "prepare hide"));
    EXPECT_TRUE(screen.isActive);
    Wait(0.3f);
    EXPECT_THAT(screen.calls, ElementsAre("after show", "prepare hide", "hide"));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(screen.node().ActiveSelf());
}

// The screen's own machine: "enter" for a second, then "idle"; the trigger leads to "exit", half a
// second, then "gone".
StateMachine& AddScreenMachine(Node& node) {
    StateMachine& machine = node.Add<StateMachine>();
    machine.AddState("enter", nullptr, 1, 1);
    machine.AddState("idle", nullptr, 1, 1);
    machine.AddState("exit", nullptr, 1, 0.5f);
    machine.AddState("gone", nullptr, 1, 1);
    // exitTime is a share of the state's length, not seconds: the same 1 leaves "enter" after one
    // second and "exit" after half a second.
    machine.AddTransition({.from = "enter", .to = "idle", .exitTime = 1});
    // No `from` is given, so the transition is not tied to "idle".
    machine.AddTransition({.to = "exit", .trigger = UIAnimatorController::kTrigger});
    machine.AddTransition({.from = "exit", .to = "gone", .exitTime = 1});
    machine.AddBehaviour<UIAnimatorEnterBehaviour>("enter");
    machine.AddBehaviour<UIAnimatorExitBehaviour>("exit");
    return machine;
}

TEST_F(ScreenTransitions, AnAnimatedScreenCountsAsShownPartWayInAndAsHiddenWhenItsExitEnds) {
    RecordingScreen& screen = MakeScreen([](Node& node) {
        UIAnimatorController& animator = node.Add<UIAnimatorController>();
        animator.self = Ref<StateMachine>(AddScreenMachine(node));
        node.Get<RecordingScreen>()->animatorCtrl = Ref<UIAnimatorController>(animator);
    });

    // The second round shows that the machine starts again from "enter" after a hide, rather than
    // staying in "gone".
    for (int showing = 0; showing < 2; ++showing) {
        screen.calls.clear();
        screen.Show();
        Wait(0.5f);
        EXPECT_TRUE(screen.calls.empty());
        // At 0.7 s the one-second "enter" is still playing, yet the screen already counts as
        // shown.
        Wait(0.2f);
        EXPECT_THAT(screen.calls, ElementsAre("after show"));
        // Now 1.2 s in, so the machine has reached "idle" before the trigger is set.
        Wait(0.5f);
        screen.TryHide();
        // Two frames are enough for PrepareHide but far short of the half second that "exit"
        // lasts, so Hide must not be in the list.
        Step(2);
        EXPECT_THAT(screen.calls, ElementsAre("after show", "prepare hide"));
        EXPECT_TRUE(screen.isActive);
        Wait(0.6f);
        EXPECT_THAT(screen.calls, ElementsAre("after show", "prepare hide", "hide"));
        EXPECT_FALSE(screen.isActive);
    }
}

TEST_F(ScreenTransitions, ChildAnimationsFollowOneAnotherOrStartTogetherWithinTheirLimit) {
    std::vector<Ref<StateMachine>> children;
    RecordingScreen& screen = MakeScreen([&children](Node& node) {
        UIAnimatorController& animator = node.Add<UIAnimatorController>();
        animator.self = Ref<StateMachine>(AddScreenMachine(node));
        node.Get<RecordingScreen>()->animatorCtrl = Ref<UIAnimatorController>(animator);
        for (int i = 0; i < 8; ++i) {
            StateMachine& child = node.AddChild("cell" + std::to_string(i)).Add<StateMachine>();
            child.AddState("pop", nullptr, 1, 1);
            animator.AddAnimator(Ref<StateMachine>(child));
            animator.AddAnimator(Ref<StateMachine>(child));  // Only once.
            children.push_back(Ref<StateMachine>(child));
        }
    });
    UIAnimatorController& animator = *screen.animatorCtrl;
    // Sixteen calls were made for eight children, so the repeats were dropped.
    ASSERT_EQ(animator.animators.size(), 8u);

    // One after another, half a clip apart, once the screen is 60 % in.
    animator.limit = true;
    animator.limitCount = 3;
    // Children start at 0.6, 1.1 and 1.6 s, and the checks fall at 0.65, 1.15 and 2.2 s. At half a
    // second apiece the eighth would only start at 4.1 s; the limit of three is what has it
    // running by 2.2 s.
    screen.Show();
    EXPECT_FALSE(children[0]->Enabled());
    Wait(0.65f);
    EXPECT_TRUE(children[0]->Enabled());
    EXPECT_FALSE(children[1]->Enabled());
    Wait(0.5f);
    EXPECT_TRUE(children[1]->Enabled());
    EXPECT_FALSE(children[2]->Enabled());
    Wait(1.05f);
    EXPECT_TRUE(children[7]->Enabled());
    screen.TryHide();
    // Outlasts the half-second exit, so the second showing begins from a hidden screen.
    Wait(1);

    // All at once: the first five play, the rest stand at their end.
    animator.immediately = true;
    animator.limitCount = 5;
    screen.Show();
    // Index 4 is the last of the five that play and stands at its start; index 5 is the first past
    // the limit and stands at 1, the end of its clip.
    EXPECT_NEAR(children[4]->CurrentInfo().time, 0, 1e-4);
    EXPECT_NEAR(children[5]->CurrentInfo().time, 1, 1e-4);
    // The children start at 0.6 s, so child 4 has played about 0.1 of its one-second clip, well
    // under the 0.2 checked below.
    Wait(0.7f);
    for (const Ref<StateMachine>& child : children) EXPECT_TRUE(child->Enabled());
    EXPECT_LT(children[4]->CurrentInfo().time, 0.2f);
}

TEST_F(ScreenTransitions, WithoutATransitionHidingIsImmediateAndTheFooterIsMadeOnce) {
    RecordingScreen& screen = MakeScreen();
    int footers = 0;
    screen.FooterPrefab = [&footers](Node&) { ++footers; };
    screen.Init();
    screen.Show();
    screen.TryHide();
    // There is no "after show" entry: without a transition to finish, that hook is not called.
    // Both hiding hooks run before TryHide returns.
    EXPECT_THAT(screen.calls, ElementsAre("prepare hide", "hide"));
    screen.Show();
    EXPECT_EQ(footers, 1);
}

// The limit itself still counts as in proportion: 1920 / 1080 and 1280 / 720 are both exactly
// 16:9, while 2160 / 1080 is 2.
TEST_F(ScreenTransitions, OnlyScreensTallerThanSixteenByNineAreOutOfProportion) {
    EXPECT_FALSE(UIBaseScreen::IsOutOfProportion(1080, 1920));
    EXPECT_TRUE(UIBaseScreen::IsOutOfProportion(1080, 2160));
    EXPECT_FALSE(UIBaseScreen::IsOutOfProportion(720, 1280));
}

}  // namespace
}  // namespace game
