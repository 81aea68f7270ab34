// The station's scripts on small hand-made lists: steps in order by group, the break to the exit,
// holding and releasing, the moving steps' arrival, the conductor's hand-over to the run, and the
// menu idles that the character plays meanwhile.
#include "game/core/player_info.h"
#include "game/economy/catalogues.h"
#include "game/presentation/avatar_animations.h"
#include "game/presentation/points_manager.h"
#include "game/presentation/stage_menu_sequence.h"
#include "game/presentation/station_steps.h"
#include "game/presentation/top_menu_animations.h"
#include "game/run/run_services.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A step that writes what happens to it and is done after `frames` updates (never when negative).
class Probe : public Point {
public:
    // Null until AddProbe points it at the fixture's log; Write dereferences it unchecked, so a
    // Probe made by hand needs it set before the script plays.
    std::vector<std::string>* log = nullptr;
    // Counted down from zero-based: 0 moves on in the first OnUpdate after the start, 2 in the
    // third. With -1 the count starts below zero and moves away from it, so the step stays until
    // the manager is broken or released.
    int frames = -1;

    void OnStart(PointsManager&) override {
        Write("start");
        // Reloaded at each start, because a step in a loop is started again and needs its full
        // count.
        left = frames;
    }
    void OnEnd(PointsManager&) override { Write("end"); }
    bool OnUpdate(PointsManager& manager) override {
        // The count is lowered before the call. If GoToNextPoint starts this same step again, the
        // value that OnStart sets is then kept.
        if (left-- == 0) manager.GoToNextPoint();
        return false;
    }
    // Logged apart from "end", so that a test can tell a step that was passed over from one that
    // ran out.
    void OnImility(PointsManager&) override { Write("skip"); }
    void OnInit(PointsManager&) override {}
    void OnWholeEnd(PointsManager&) override {}

private:
    void Write(const char* what) { log->push_back(node().name + " " + what); }
    int left = 0;
};

// Builds scripts in a fixed order: Manager makes the figure and an empty script node, AddProbe and
// AddStep hang steps under that node, and Finish hands the list to the manager. After that a test
// calls Play and reads the order of events from log and the ended scripts from stops.
class StationTest : public AppTest {
protected:
    // The run services are one shared instance, so calls set during one test would still be there
    // for the next. This destructor runs before that of AppTest.
    ~StationTest() override { RunServices::Instance() = {}; }

    // A manager and its list, beside each other; steps are added with Probe or any step type.
    PointsManager& Manager(const std::string& name) {
        Node& node = Node::Create(name);
        // The steps hang under a node of their own, not under the figure, so the figure's walking
        // does not carry its targets along.
        lists[name] = &Node::Create(name + "Script");
        // Steps learn that they move when the figure's clips are bound.
        auto& figure = node.Add<ClipPlayer>();
        figure.playAutomatically = false;
        auto& controls = node.Add<PointAnimationCtrl>();
        controls.anim = Ref<ClipPlayer>(figure);
        auto& manager = node.Add<PointsManager>();
        manager.targetAnim = Ref<PointAnimationCtrl>(controls);
        // The name is copied into the handler: the parameter often refers to a temporary string
        // made from a literal, gone long before the script stops.
        manager.onStop.Subscribe(&manager, [this, name] { stops.push_back(name); });
        return manager;
    }

    Probe& AddProbe(const std::string& manager, const std::string& name, int group, int frames = -1) {
        // Manager must have been called with this name first. For an unknown name the map would
        // insert a null pointer, which is dereferenced here.
        Probe& probe = lists[manager]->AddChild(name).Add<Probe>();
        probe.group = group;
        probe.frames = frames;
        probe.log = &log;
        return probe;
    }

    template <class Step>
    Step& AddStep(const std::string& manager, Vec3 at, int group) {
        // The step is returned by reference, so that a test can set speed or other fields on it
        // before Finish and Play.
        Step& step = lists[manager]->AddChild("step", at).Add<Step>();
        step.group = group;
        return step;
    }

    // Call it after the last step is added and before Play: Collect runs only here, and the
    // manager has no list until the last line.
    void Finish(PointsManager& manager, const std::string& name) {
        auto& list = lists[name]->Add<PointList>();
        list.Collect();
        manager.list = Ref<PointList>(list);
    }

    // Script node of each manager by name. The pointers do not own the nodes, and a second Manager
    // call with the same name replaces the entry.
    std::map<std::string, Node*> lists;
    std::vector<std::string> log;
    // Names of managers in the order in which they raised onStop; a manager that raises it twice
    // appears twice.
    std::vector<std::string> stops;
};

// Group 0 plays once, group 2 repeats and group -1 is played only after a break. Step 3 is in
// group 0 but stands behind the loop, so it must not appear in the log at all.
TEST_F(StationTest, GroupsRunOnceLoopAndBreakToTheExit) {
    PointsManager& manager = Manager("m");
    AddProbe("m", "0", 0, 0);
    AddProbe("m", "1", 2, 0);
    AddProbe("m", "2", 2, 0);
    AddProbe("m", "3", 0, 0);
    AddProbe("m", "4", -1, 0);
    AddProbe("m", "5", -1, 0);
    Finish(manager, "m");
    manager.Play();
    Step(6);
    // Eight entries show step 0 once, a full pass over 1 and 2, and the return to 1. The log has
    // to hold at least eight by now for this range to be valid.
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 8),
                ElementsAre("0 start", "0 end", "1 start", "1 end", "2 start", "2 end", "1 start", "1 end"));
    log.clear();
    manager.BreakLoop();
    Step(3);
    // The last letter tells the events apart: "end" gives d, "start" t and "skip" p. Whether the
    // loop was in step 1 or 2 at the break is left open.
    EXPECT_EQ(log.front().back(), 'd') << "the current loop step ends first";
    EXPECT_THAT(std::vector(log.begin() + 1, log.end()), ElementsAre("4 start", "4 end", "5 start", "5 end"));
    EXPECT_THAT(stops, ElementsAre("m"));
    EXPECT_FALSE(manager.Enabled());

    // A break of an ended script, or a second release, stops nothing twice.
    manager.BreakLoop();
    manager.SetWait(false);
    // One entry was there before, so the two calls together add just one more.
    EXPECT_THAT(stops, ElementsAre("m", "m"));
}

// The only step never ends by itself and there is no group -1 to go to. No frame is run after
// BreakLoop, so the stop has to come from within that call.
TEST_F(StationTest, ABreakWithNoExitStopsAtOnce) {
    PointsManager& manager = Manager("m");
    AddProbe("m", "loop", 2);
    Finish(manager, "m");
    manager.Play();
    Step();
    manager.BreakLoop();
    EXPECT_THAT(stops, ElementsAre("m"));
    EXPECT_FALSE(manager.currentPoint);
}

TEST_F(StationTest, ReleasingAManagerThatIsNotHoldingSkipsPastItsNextWait) {
    PointsManager& manager = Manager("m");
    AddProbe("m", "walk", 0);
    AddProbe("m", "idle", 0);
    // The qualifier is needed: inside a test, plain Wait names the fixture's helper that lets
    // seconds pass, which hides the step type.
    AddStep<game::Wait>("m", {}, 0);
    AddProbe("m", "after", 0);
    Finish(manager, "m");
    manager.Play();
    Step();
    manager.SetWait(false);
    // The running step gets a skip and no end, the idle that never started is skipped too, and the
    // step behind the Wait starts, all within the one call and without another frame.
    EXPECT_THAT(log, ElementsAre("walk start", "walk skip", "idle skip", "after start"));

    // A manager held at its Wait goes on to the next step when released.
    PointsManager& held = Manager("h");
    AddStep<game::Wait>("h", {}, 0);
    AddProbe("h", "on", 0);
    Finish(held, "h");
    held.Play();
    // No frame has run since Play, so a Wait that stands first holds the manager as soon as it is
    // started.
    EXPECT_TRUE(held.GetWait());
    held.SetWait(false);
    EXPECT_FALSE(held.GetWait());
    EXPECT_EQ(log.back(), "on start");
}

TEST_F(StationTest, AWalkEndsNearItsPointOrOnceItHasPassedIt) {
    struct Case {
        Vec3 point;
        float speed;
        float threshold;
        float expectedZ;  // once the next step starts, which still takes the arriving frame's stride
    };
    // One unit a frame, done within 5 of 30 at 26; twelve a frame, past 30 at 36 without coming near.
    for (const Case& c : {Case{{0, 0, 30}, 60, 5, 27}, Case{{0, 0, 30}, 720, 0.1f, 48}}) {
        SCOPED_TRACE(c.speed);
        log.clear();
        PointsManager& manager = Manager("walker");
        manager.pointToPointThreshold = c.threshold;
        Move& walk = AddStep<Move>("walker", c.point, 0);
        walk.moveSpeed = c.speed;
        AddProbe("walker", "next", 0).move = true;  // stays where the walk left it
        Finish(manager, "walker");
        manager.Play();
        // Nothing is logged during the walk, so the first entry marks the arrival; the limit of
        // 120 frames keeps a walk that never arrives from hanging the test.
        for (int frame = 0; frame < 120 && log.empty(); ++frame) Step();
        ASSERT_THAT(log, ElementsAre("next start"));
        EXPECT_NEAR(manager.node().Position().z, c.expectedZ, 0.01f);
        EXPECT_NEAR(manager.node().Position().x, 0, 0.01f);
        // Both cases use the same name, so the first figure is removed and a frame run before the
        // second is built.
        manager.node().Destroy();
        Step();
    }
}

// Plays the whole hand-over: idle, the start of a run, both exits, the release of the waiting
// figure, and then a second start to see what is left over from the first.
TEST_F(StationTest, TheRunStartsWhenTheRunnersExitEndsAndTheChaseWhenTheGuardsDoes) {
    Node& runner = Node::Create("runner");
    runner.SetPosition({-40, 0, 5});
    PointsManager& player = Manager("player");
    player.trans = Ref<Node>(runner);
    AddProbe("player", "idle", 0).node().SetPosition({-40, 0, 5});
    // From (-40, 0, 5) to (0, 0, -2) is about 40.6 units, so roughly one second at speed 40. The
    // guard has 30 units to go and needs about 0.75 seconds.
    AddStep<Move>("player", {0, 0, -2}, -1).moveSpeed = 40;
    // A step begun by a walk's arrival still takes that frame's stride: the last stands exactly.
    AddStep<Idel>("player", {0, 0, 0}, -1);
    AddStep<Idel>("player", {0, 0, 0}, -1);
    Finish(player, "player");
    PointsManager& guard = Manager("guard");
    AddProbe("guard", "patrol", 2);
    AddStep<Move>("guard", {0, 0, -30}, -1).moveSpeed = 40;
    Finish(guard, "guard");
    PointsManager& waiting = Manager("waiting");
    AddProbe("waiting", "chat", 2);
    AddProbe("waiting", "leave", -1, 0);
    AddStep<game::Wait>("waiting", {}, -1);
    AddProbe("waiting", "gone", -1, 0);
    Finish(waiting, "waiting");

    auto& conductor = Node::Create("conductor").Add<TopMenuAnimations>();
    conductor.player = Ref<PointsManager>(player);
    conductor.enemy = Ref<PointsManager>(guard);
    conductor.managers = {Ref<PointsManager>(waiting)};
    Step();
    RunServices& services = RunServices::Instance();
    services.startIdleRummages();
    Step(30);
    EXPECT_EQ(runner.Position().x, -40) << "the runner idles until the run starts";

    std::vector<std::string> calls;
    // The chase's call is handed over before the start and the run's after it. Both must work,
    // since no frame passes in between and neither exit can have ended yet.
    services.onGuardPathStop([&] { calls.push_back("chase"); });
    services.onNewGameStart();
    services.onPlayerPathStop([&] { calls.push_back("run"); });
    for (int frame = 0; frame < 180 && calls.size() < 2; ++frame) Step();
    // Compared without order: the two paths have different lengths, and which ends first is not
    // part of what is checked.
    EXPECT_THAT(calls, UnorderedElementsAre("run", "chase"));
    EXPECT_EQ(runner.Position(), Vec3(0, 0, 0)) << "the run takes the runner over in the middle lane at z 0";
    EXPECT_TRUE(waiting.GetWait()) << "the others wait out of sight for the end of the pan";

    // Releases the waiting figure from the Wait in its exit group. The step behind it has a count
    // of 0, so two frames are enough for it to start and end.
    services.continueChoreography();
    Step(2);
    EXPECT_EQ(log.back(), "gone end");
    EXPECT_THAT(stops, UnorderedElementsAre("player", "guard", "waiting"));

    // The calls were one-shot: the next menu stage and run raise them afresh.
    services.startIdleRummages();
    Step();
    services.onNewGameStart();
    Step(120);
    // Both exits have had time to play again, yet the count stays at 2 because no new calls were
    // handed over for this second start.
    EXPECT_EQ(calls.size(), 2u);
}

// A walk's steps sound at a drawn volume and pitch, drawn apart from the game's own draws: the
// same seed lays the same run whoever walks at the station.
TEST_F(StationTest, AWalksSoundLeavesTheGamesDrawsAlone) {
    PointsManager& manager = Manager("walker");
    manager.audioSource = Ref<AudioSource>(manager.node().Add<AudioSource>());
    AudioClipInfo steps;
    // One channel of 4410 samples at 44100 a second lasts 0.1 seconds, long enough to be still
    // playing when checked right after the call.
    steps.Clip = std::make_shared<AudioClip>("steps", 44100, 1, std::vector<std::int16_t>(4410, 1000));
    // A copy taken before the sound. If PlaySound drew from the app's own source, that source
    // would be ahead of the copy and the two next numbers would differ.
    RandomSource expected = app->random;
    manager.PlaySound(&steps, false);
    EXPECT_TRUE(manager.audioSource->IsPlaying());
    EXPECT_GE(manager.audioSource->volume, steps.minVolume);
    EXPECT_LE(manager.audioSource->volume, steps.maxVolume);
    EXPECT_EQ(app->random.Next(), expected.Next());
}

TEST_F(StationTest, ANewFigureIsNeverThePlayersOwnNorOneAlreadyOnTheStage) {
    LoadCatalogues();
    PlayerInfo::Instance().SetCurrentCharacter(0);  // slick
    PointsManager& first = Manager("first");
    CreateCharacter& create = AddStep<CreateCharacter>("first", {}, 0);
    // Both names can be ruled out: the first is the player's own character, and the second
    // whenever it is listed as shown.
    create.characterName = {"slick", "clown"};
    create.characterThemeId = {0, 0};
    Finish(first, "first");
    PointsManager::hasShowedModels() = {"clown"};
    first.Play();
    EXPECT_FALSE(Logged("No one valid characterName")) << "every Play clears who has been shown";
    PointsManager::hasShowedModels() = {"clown"};
    // Called directly and not through Play, which would empty the list set just above. With both
    // names ruled out, no candidate remains and the message is logged.
    create.OnImility(first);
    EXPECT_TRUE(Logged("No one valid characterName"));
}

// Idle rummages, stepped by their owner.
TEST_F(StationTest, RummagesInOrderHoldTheLastClipAndStopWithinTwoSteps) {
    Node& figure = Node::Create("figure");
    auto& player = figure.Add<ClipPlayer>();
    player.playAutomatically = false;
    auto& order = figure.Add<OrderMode>();
    order.anim = Ref<ClipPlayer>(player);
    for (const char* name : {"A", "B", "C"}) {
        auto clip = MakeClip(name);
        // Two frames a clip, so three clips need about six frames, well within the limit of 24
        // below.
        clip->SetLength(kFrame * 2);
        order.orders.push_back(clip);
    }
    std::vector<std::string> played;
    // Notes a clip only when it differs from the last one noted, so a clip that plays over several
    // frames counts once while a wrong return to an earlier one would show.
    const auto playing = [&] {
        for (const char* name : {"A", "B", "C"})
            if (player.IsPlaying(name) && (played.empty() || played.back() != name)) played.push_back(name);
    };
    order.StartPlayIdleRummagesAnimation();
    for (int i = 0; i < 24; ++i) {
        Step();
        order.OnUpdate();
        playing();
        if (played.size() == 3) break;
    }
    EXPECT_THAT(played, ElementsAre("A", "B", "C"));
    // Playing must leave the list whole, so that the same order can be played again.
    EXPECT_EQ(order.orders.size(), 3u);
    order.OnNewGameStart();
    order.OnUpdate();
    order.OnUpdate();
    // Two updates after the start of a game the routine is gone and the index is back at -1, with
    // no frame run in between.
    EXPECT_FALSE(order.HasRoutine());
    EXPECT_EQ(order.selectIndex, -1);
}

// The menu idles on a figure of three levels: root with its model, player, rig, body.
class AvatarIdles : public AppTest {
protected:
    AvatarIdles() : root(Node::Create("model")) {
        // Kept inactive while the parts are added and wired, and switched on only when all are in
        // place, so that nothing starts on a half-built figure. The step after that gives the
        // parts their first frame.
        root.SetActive(false);
        Node& player = root.AddChild("Character");
        anim = Ref<ClipPlayer>(player.Add<ClipPlayer>());
        anim->playAutomatically = false;
        Node& body = player.AddChild("Rigs").AddChild("rig").AddChild("body");
        model = Ref<CharacterModel>(root.Add<CharacterModel>());
        Node& heart = player.AddChild("Heart");
        model->Heart = Ref<ClipPlayer>(heart.Add<ClipPlayer>());
        // The prop's clip is named like the idle with "_heart" added; the test expects the two to
        // play together.
        auto heartClip = MakeClip("UT_B_03_00_idle_heart");
        heartClip->SetLength(1);
        model->Heart->AddClip(heartClip);
        heart.SetActive(false);
        idles = Ref<AvatarAnimations>(body.Add<AvatarAnimations>());
        idles->Breath = Clip("Breath", 0.5f);
        idles->Idles = {Clip("UT_B_03_00_idle", 1)};
        root.SetActive(true);
        Step();
    }
    static ClipHandle Clip(const char* name, float length) {
        auto clip = MakeClip(name);
        clip->SetLength(length);
        return clip;
    }
    Node& root;
    Ref<ClipPlayer> anim;
    Ref<CharacterModel> model;
    Ref<AvatarAnimations> idles;
};

// Breath takes 0.5 seconds and the idle 1, so after 0.6 the idle has run for about 0.1. The pause
// of 2 seconds would outlast the rest if time still counted. Once resumed, 1.2 seconds cover the
// remaining 0.9 and end about 0.3 into the next Breath.
TEST_F(AvatarIdles, WithoutAGreetingTheCycleBreathesFirstAndAPropIdleShowsItsProp) {
    idles->StopIdleAnimations();  // never started: nothing to stop
    idles->StartIdleAnimations();
    EXPECT_TRUE(anim->IsPlaying("Breath"));
    Wait(0.6f);
    EXPECT_TRUE(anim->IsPlaying("UT_B_03_00_idle"));
    EXPECT_TRUE(model->Heart->node().ActiveSelf());
    EXPECT_TRUE(model->Heart->IsPlaying("UT_B_03_00_idle_heart"));
    idles->Paused = true;
    Wait(2);
    EXPECT_TRUE(model->Heart->node().ActiveSelf()) << "paused, the cycle stands where it was";
    idles->Paused = false;
    Wait(1.2f);
    EXPECT_FALSE(model->Heart->node().ActiveSelf());
    EXPECT_TRUE(anim->IsPlaying("Breath"));
    idles->StopIdleAnimations();
    // Stopping also takes the idle's clip off the player, so its state can no longer be found.
    EXPECT_FALSE(anim->State("UT_B_03_00_idle"));
    EXPECT_FALSE(idles->HasRoutine());
}

TEST_F(AvatarIdles, EyesCloseForABlinkAndOpenAgain) {
    Node& eyes = Node::Create("eyes");
    auto& blink = root.Add<AvatarEyeAnimation>();
    blink.closedEyes = Ref<MeshRenderer>(eyes.Add<MeshRenderer>());
    blink.StartAnimatingEyes();
    blink.ForceBlink();
    Step();
    EXPECT_TRUE(blink.closedEyes->Enabled());
    Wait(0.15f);
    EXPECT_FALSE(blink.closedEyes->Enabled());
    // The field holds a point in time, so the current time is taken off to get the wait that is
    // left. One frame is allowed below the lower bound.
    EXPECT_GE(blink.waitForBlinkEndTime - Time::Now(), 0.6f - kFrame);
    EXPECT_LE(blink.waitForBlinkEndTime - Time::Now(), 5.7f);
}

}  // namespace
}  // namespace game
