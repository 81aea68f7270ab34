/*
 * Checks the order in which components receive their callbacks as nodes are created, switched on
 * and off, destroyed and loaded, along with cloning, lookup and reparenting. Recorder components
 * write their callbacks into a journal owned by the fixture; a test acts on nodes, advances frames
 * with Step or Wait, and compares the journal with the expected sequence. Some tests clear the
 * journal midway so that the comparison covers just the later part.
 */
#include "engine/scene/app.h"
#include "engine/scene/resources.h"
#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Writes every callback it receives, as "name.Callback", into one shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    std::function<void()> onAwake, onEnable, onStart, onUpdate;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", {}); }
    void OnDisable() override { Note("OnDisable", {}); }
    void OnDestroy() override { Note("OnDestroy", {}); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume", {}); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur", {}); }

private:
    // Writes the entry before running the hook, so a hook that throws has still been recorded and
    // whatever it causes is listed after its own callback. The check is needed because calling an
    // empty std::function throws.
    void Note(const char* callback, const std::function<void()>& then) {
        journal_.push_back(label_ + "." + callback);
        if (then) then();
    }

    std::vector<std::string>& journal_;
    std::string label_;
};

class Lifecycle : public AppTest {
protected:
    // The components write into the journal until the App has quit.
    ~Lifecycle() override { app->Quit(); }

    // Destroyed after the destructor's body but before the base fixture, which is why the quit has
    // to happen in that body.
    std::vector<std::string> journal;
};

// No component wakes while the builder is still running. After that the order is that of the Add
// calls, not of the tree: b on the child precedes a on the root, and each gets Awake and OnEnable
// before the next one wakes.
TEST_F(Lifecycle, AnInstantiatedTemplateWakesInBuilderOrderBeforeTheCallerGoesOn) {
    Node& made = Node::Instantiate([&](Node& root) {
        root.AddChild("b").Add<Recorder>(journal, "b");
        root.Add<Recorder>(journal, "a");
        journal.push_back("built");
    });
    EXPECT_THAT(journal, ElementsAre("built", "b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable"));
    EXPECT_TRUE(made.ActiveInHierarchy());

    journal.clear();
    Step();
    EXPECT_THAT(journal,
                ElementsAre("b.Start", "a.Start", "b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"));
}

TEST_F(Lifecycle, AnInactiveNodeWakesAtItsFirstActivationAndStartsOnce) {
    Node& node = Node::Create("sleeper");
    node.SetActive(false);
    node.Add<Recorder>(journal, "r");
    Step();
    EXPECT_TRUE(journal.empty());

    node.SetActive(true);
    Step();
    // Switching off and on again brings OnDisable and OnEnable, but no second Awake or Start.
    node.SetActive(false);
    node.SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                     "r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"));
}

TEST_F(Lifecycle, ADisabledComponentKeepsItsRoutinesButDeactivationStopsThem) {
    struct Ticker : Component {
        int ticks = 0;
        Routine Tick() {
            for (;;) {
                ++ticks;
                co_await NextFrame{};
            }
        }
    };
    Node& node = Node::Create("ticker");
    Ticker& ticker = node.Add<Ticker>();
    ticker.StartRoutine(ticker.Tick());
    ticker.SetEnabled(false);
    Step(3);
    // One tick in the start call and one in each of three frames.
    EXPECT_EQ(ticker.ticks, 4);

    node.SetActive(false);
    Step(3);
    node.SetActive(true);
    Step(3);
    // Switching the node on again does not resume the stopped routine, so the count stays at 4.
    EXPECT_EQ(ticker.ticks, 4);
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndMayBeAskedTwiceOrLater) {
    Node& node = Node::Create("doomed");
    node.Add<Recorder>(journal, "r");
    const Ref<Node> handle = node;
    Step();
    journal.clear();

    node.Destroy(0.5f);
    node.Destroy(0.5f);
    Step();
    EXPECT_TRUE(handle);
    // The node is gone after this wait, so only the handle may be used from here on. The counts of
    // 1 show that the second Destroy added nothing.
    Wait(0.5f);
    EXPECT_FALSE(handle);
    EXPECT_THAT(journal, testing::Contains("r.OnDestroy"));
    EXPECT_EQ(std::ranges::count(journal, "r.OnDestroy"), 1);
    EXPECT_EQ(std::ranges::count(journal, "r.OnDisable"), 1);
}

TEST_F(Lifecycle, ADestroyedNodeIsStillUsableUntilTheFrameEndsAndAnEmptyRefThrows) {
    Node& node = Node::Create("soon gone");
    const Ref<Node> handle = node;
    node.Destroy();
    EXPECT_EQ(handle->name, "soon gone");
    Step();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->SetActive(true), EmptyRefError);
}

TEST_F(Lifecycle, AFaultInOneCallbackIsCountedAndTheOthersRunOn) {
    faultsAreExpected = true;
    Node& node = Node::Create("faulty");
    // Throws in both frames, giving two faults, so a component that faults goes on being updated.
    // It is added before the good one, whose Update therefore has to run after the throw in the
    // same frame.
    node.Add<Recorder>(journal, "bad").onUpdate = [] { throw std::runtime_error("broken"); };
    node.Add<Recorder>(journal, "good");
    Step(2);
    EXPECT_EQ(app->faults, 2);
    EXPECT_EQ(std::ranges::count(journal, "good.Update"), 2);
    EXPECT_TRUE(Logged("broken"));
}

TEST_F(Lifecycle, PauseFocusAndQuitReachEveryAwakeComponent) {
    Node::Create("listener").Add<Recorder>(journal, "r");
    Step();
    journal.clear();
    app->SetFocused(false);
    app->SetFocused(false);
    app->SetPaused(true);
    app->SetPaused(false);
    app->SetFocused(true);
    // Quitting sends Pause although the app had been resumed, and only then disables and destroys.
    app->Quit();
    EXPECT_THAT(journal, ElementsAre("r.Blur", "r.Pause", "r.Resume", "r.Focus", "r.Pause", "r.OnDisable",
                                     "r.OnDestroy"));
}

TEST_F(Lifecycle, AComponentAddedDuringAnUpdateStartsBeforeTheNextPhase) {
    Node& node = Node::Create("spawner");
    Recorder& spawner = node.Add<Recorder>(journal, "spawner");
    bool spawned = false;
    spawner.onUpdate = [&] {
        // The exchange returns the old value, so the child is added in the first Update alone. Its
        // Awake and OnEnable run inside Add; its Start comes after the Update phase, so it misses
        // this frame's Update but gets the LateUpdate.
        if (!std::exchange(spawned, true)) node.AddChild("late").Add<Recorder>(journal, "late");
    };
    Step();
    EXPECT_THAT(journal, ElementsAre("spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update",
                                     "late.Awake", "late.OnEnable", "late.Start", "spawner.LateUpdate",
                                     "late.LateUpdate"));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose) {
    Node& a = Node::Create("a");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalEulerAngles({0, 90, 0});
    a.SetLocalScale(2);
    Node& b = Node::Create("b");
    b.SetPosition({1, 2, 3});
    // To keep its pose under a parent scaled by 2, b must take a local scale of 0.5 and a local
    // height of 2 / 2 = 1.
    b.SetParent(a);
    const Vec3 world = b.Position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_NEAR(world.z, 3, 1e-4);
    EXPECT_NEAR(b.WorldScale().x, 1, 1e-4);
    b.SetParent({}, false);
    EXPECT_NEAR(b.Position().y, b.LocalPosition().y, 1e-6);
}

TEST_F(Lifecycle, SearchesFindSelfFirstAndSkipInactiveUnlessAsked) {
    struct Marker : Component {};
    Node& root = Node::Create("root");
    Node& hidden = root.AddChild("arm").AddChild("hand");
    Marker& deep = hidden.Add<Marker>();
    // This makes the hand inactive in the hierarchy too. Component searches downwards then skip
    // it, while Find by path and GetInParent starting at the hand itself still succeed.
    root.Find("arm")->SetActive(false);

    EXPECT_FALSE(root.GetInChildren<Marker>());
    EXPECT_EQ(root.GetInChildren<Marker>(Search::IncludeInactive).Get(), &deep);
    EXPECT_EQ(root.Find("arm/hand").Get(), &hidden);
    EXPECT_FALSE(root.Find("arm/foot"));
    EXPECT_EQ(hidden.GetInParent<Marker>().Get(), &deep);
    Marker& own = root.Add<Marker>();
    EXPECT_EQ(root.GetInChildren<Marker>().Get(), &own);
    EXPECT_EQ(root.GetAllInChildren<Marker>(Search::IncludeInactive).size(), 2u);
    EXPECT_EQ(hidden.Path(), "/root/arm/hand");
}

TEST_F(Lifecycle, ACloneRemapsInnerReferencesAndLeavesOuterOnes) {
    struct Link : Component {
        Ref<Node> target;
        Event<> onClick;
        int clicks = 0;
        void Clicked() { ++clicks; }
        CLONEABLE(Link, Component, target, onClick)
    };
    Node& outside = Node::Create("outside");
    Node& original = Node::Create("button");
    Node& label = original.AddChild("label");
    Link& link = original.Add<Link>();
    link.target = label;
    link.onClick.Subscribe(&link, &Link::Clicked);
    Link& far = original.AddChild("far").Add<Link>();
    // This target lies outside the cloned tree, so there is no copy to point it at and the clone
    // keeps the same node.
    far.target = outside;

    Node& copy = original.Clone();
    const Ref<Link> copied = copy.Get<Link>();
    EXPECT_EQ(copied->target.Get(), copy.Find("label").Get());
    EXPECT_EQ(copy.Find("far")->Get<Link>()->target.Get(), &outside);
    // The copied event must call the copy's Clicked; a subscription still bound to the original
    // would raise that one's count instead.
    copied->onClick();
    EXPECT_EQ(copied->clicks, 1);
    EXPECT_EQ(link.clicks, 0);
}

TEST_F(Lifecycle, AnAdditiveLoadWaitsAtNinetyPercentUntilAllowed) {
    Resources::Instance().AddTemplate("Scenes/City",
                                      [&](Node& root) { root.Add<Recorder>(journal, "city"); });
    const Ref<SceneLoad> load = app->scene.LoadAsync("city");
    // Set before the first step, so that the load cannot activate during the three frames below.
    // While it is held no Awake runs; once allowed, a single step brings both Awake and Start.
    load->allowSceneActivation = false;
    Step(3);
    EXPECT_FLOAT_EQ(load->progress, SceneLoad::kBuilt);
    EXPECT_TRUE(journal.empty());
    load->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_THAT(journal, testing::IsSupersetOf({"city.Awake", "city.Start"}));
    EXPECT_TRUE(Resources::Instance().FindTemplate("SCENES/CITY"));
}

}  // namespace
}  // namespace engine
