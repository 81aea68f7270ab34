// The small helpers that authored objects carry: the followers that keep effects with the runner,
// the run clips' one speed event, and the menu object's one-shot clips.
#include "game/presentation/animation_helpers.h"

#include "engine/host/screen.h"
#include "support/app_test.h"

namespace game {
namespace {

using AnimationHelpers = AppTest;

Node& Place(const char* name, Vec3 at) {
    Node& node = Node::Create(name);
    node.SetPosition(at);
    return node;
}

// Gives the clip a length directly, with no animation data, since these tests depend only on how
// long a clip lasts and how it wraps.
ClipHandle Clip(const char* name, float length, WrapMode wrap = WrapMode::Once) {
    auto clip = MakeClip(name, wrap);
    clip->SetLength(length);
    return clip;
}

TEST_F(AnimationHelpers, AFollowerWaitsHiddenThenTrailsALaneChangeButKeepsHeightAndDepth) {
    Node& runner = Place("runner", {0, 3, 100});
    Node& effect = Node::Create("effect");
    auto& follow = effect.Add<ParticleFollow>();
    follow.Target = Ref<Node>(runner);
    follow.TweenTime = 0.1f;
    EXPECT_FALSE(effect.ActiveSelf()) << "hidden until something shows it";

    effect.SetActive(true);
    // One frame with the runner still at x 0, so the sideways move that follows is measured from
    // rest.
    Step();
    runner.SetPosition({20, 8, 130});  // A lane change while jumping and running on.
    Step();
    const Vec3 first = effect.Position();
    // Height and depth are taken over whole in a single frame, while x has covered less than half
    // of the 20 it has to go.
    EXPECT_FLOAT_EQ(first.y, 8);
    EXPECT_FLOAT_EQ(first.z, 130);
    EXPECT_GT(first.x, 0);
    EXPECT_LT(first.x, 10) << "it lags behind sideways";
    // Six times the TweenTime of 0.1 s, which is enough to bring x within 0.2 of the runner.
    Wait(0.6f);
    EXPECT_NEAR(effect.Position().x, 20, 0.2f) << "and has caught up after a few smoothing times";

    // Hidden and shown again, it starts from rest rather than with the speed it had.
    follow.tweenVelocity = 500;
    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_EQ(follow.tweenVelocity, 0);
}

TEST_F(AnimationHelpers, ADepthFollowerActsOnlyWhileEnabledAndGoesBackWhenDisabled) {
    Node& runner = Place("runner", {5, 0, 200});
    Node& stars = Place("stars", {-7, 40, 10});
    auto& follow = stars.Add<FollowZ>();
    follow.target = Ref<Node>(runner);
    follow.zOffset = 30;
    Step();
    EXPECT_FALSE(follow.Enabled());
    EXPECT_EQ(stars.Position(), Vec3(-7, 40, 10)) << "disabled at creation";

    follow.SetEnabled(true);
    Step();
    // Only z follows: the runner's 200 plus the offset of 30 gives 230, while x and y stay the
    // object's own.
    EXPECT_EQ(stars.Position(), Vec3(-7, 40, 230));
    follow.SetEnabled(false);
    // Disabling puts back the old z of 10 at once, without a frame in between.
    EXPECT_EQ(stars.Position(), Vec3(-7, 40, 10));
}

TEST_F(AnimationHelpers, APositionCopierWithoutItsTargetSaysSoOnceAndStaysOff) {
    Node& from = Place("from", {12, 1, 2});
    Node& holder = Node::Create("holder");
    auto& sync = holder.Add<SyncPositionHelper>();
    sync.fromObject = Ref<Node>(from);
    // Three frames, so that a message repeated every frame would be counted more than once below.
    Step(3);
    EXPECT_FALSE(sync.Enabled());
    int said = 0;
    for (const std::string& line : log)
        said += line.find("Both from and to must be set") != std::string::npos;
    EXPECT_EQ(said, 1);

    Node& to = Place("to", {0, 4, 9});
    auto& copier = Node::Create("copier").Add<SyncPositionHelper>();
    copier.fromObject = Ref<Node>(from);
    copier.toObject = Ref<Node>(to);
    Step();
    // The 12 comes from the source, while 4 and 9 are what the target had before.
    EXPECT_EQ(to.Position(), Vec3(12, 4, 9)) << "only x is copied";
}

TEST_F(AnimationHelpers, OnlyTheFirstRunClipSpeedEventChangesASpeed) {
    auto& helper = Node::Create("runner").Add<RunnerAnimation>();
    ClipState first("run", Clip("run", 1, WrapMode::Loop));
    ClipState later("run2", Clip("run2", 1, WrapMode::Loop));
    first.speed = 3;
    later.speed = 3;
    // The helper remembers that it has handled an event. The first call takes the speed from 3 to
    // 1, and the second clip keeps its 3 although the call is the same.
    helper.SetAnimationSpeedEvent(first);
    EXPECT_FLOAT_EQ(first.speed, 1) << "at the start speed the clip plays at its own speed";
    helper.SetAnimationSpeedEvent(later);
    EXPECT_FLOAT_EQ(later.speed, 3);
}

TEST_F(AnimationHelpers, AMenuObjectLetsAOneShotClipPlayOutBeforeTheNextState) {
    Node& node = Node::Create("menu object");
    auto& player = node.Add<ClipPlayer>();
    // Keeps the player from starting a clip by itself, so whatever plays was asked for through the
    // control.
    player.playAutomatically = false;
    player.AddClip(Clip("enter", 0.5f));
    player.AddClip(Clip("idle", 1, WrapMode::Loop));
    player.AddClip(Clip("selected", 0.5f));
    auto& ctrl = node.Add<AnimationCtrl>();
    ctrl.enterName = "enter";
    ctrl.idleName = "idle";
    ctrl.selectName = "selected";
    Step();

    ctrl.PlayEnterAni();
    EXPECT_TRUE(ctrl.IsInAnimation());
    ctrl.PlaySelectAni();
    Wait(0.2f);
    EXPECT_FALSE(player.IsPlaying("selected")) << "asked while the entry still played";
    // Brings the time since the entry began to 0.6 s, past its 0.5 s. The earlier request was not
    // kept for later, so the selection has to be asked for again below.
    Wait(0.4f);
    EXPECT_FALSE(ctrl.IsInAnimation());
    ctrl.PlayIdleAni();
    EXPECT_FALSE(ctrl.IsInAnimation()) << "a looping clip holds nothing up";
    ctrl.PlaySelectAni();
    Step();
    EXPECT_TRUE(player.IsPlaying("selected"));
}

// The developer's clip panel: buttons 1 to 5, each one of its operations.
TEST_F(AnimationHelpers, TheClipPanelsFiveButtonsTryTheModelsClips) {
    Screen::Instance().Resize(540, 960);
    Node& node = Node::Create("model");
    auto& player = node.Add<ClipPlayer>();
    player.playAutomatically = false;
    player.AddClip(Clip("wave", 1));
    player.AddClip(Clip("idle", 1, WrapMode::Loop));
    player.AddClip(Clip("run2", 1, WrapMode::Loop));
    auto& panel = node.Add<TestAnimation>();
    // The panel is given only the wave clip; the run2 clip that button 3 enables comes from the
    // player on the same node.
    panel.Animations = {player.GetClip("wave")};
    Step();

    // The taps build on one another, so their order matters: 5 plays the clip back and forth, 2
    // stops everything, and 1 can then start its clip with nothing queued ahead of it.
    TapButton("5");
    EXPECT_TRUE(player.IsPlaying("wave"));
    EXPECT_EQ(player.State("wave")->wrapMode, WrapMode::PingPong);
    TapButton("2");
    EXPECT_FALSE(player.IsPlaying());
    TapButton("1");
    // Leaves time for the queued clip to start and fade in before it is checked.
    Wait(0.4f);
    EXPECT_TRUE(player.IsPlaying("wave")) << "queued behind nothing, it fades in at once";
    TapButton("3");
    EXPECT_TRUE(player.State("run2")->Enabled());
    TapButton("4");
    // Button 4 logs a line for each of these clips, with its name given twice and then its blend
    // mode.
    EXPECT_TRUE(Logged("wave wave Blend"));
    EXPECT_TRUE(Logged("run2 run2 Blend"));
}

}  // namespace
}  // namespace game
