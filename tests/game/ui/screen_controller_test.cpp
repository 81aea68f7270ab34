/*
 * Runs UIScreenController's stack of screens and queue of popups against probe screens built from
 * templates registered by the tests. A test defines its templates first, because the controller
 * loads a screen by name when it is asked for, and then pushes, switches, queues or closes. The
 * probes write the calls they receive into journal, while the controller's announcements go into
 * events; comparing the two lists in order shows how control passed from one screen to the next. A
 * slow probe keeps its exit open until FinishHiding, which lets a test act while a screen is still
 * leaving. Links to the run, the profile and the missions are callbacks or singletons set up by
 * the test that needs them.
 */
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/player_info.h"
#include "game/economy/in_app.h"
#include "game/economy/reward_manager.h"
#include "game/economy/tasks_manager.h"
#include "game/ui/screen_links.h"
#include "game/ui/shop_background_screen.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_buttons.h"
#include "game/ui/ui_screen_controller.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A screen that writes down what the controller asks of it. A slow one holds its exit until the
// test lets it finish, as an exit animation would.
class ProbeScreen : public UIBaseScreen {
public:
    // Points at the fixture's list. Null is allowed and simply records nothing, as for a probe
    // added without Define.
    std::vector<std::string>* journal = nullptr;
    bool slow = false;
    // True from a slow TryHide until Hide, so FinishHiding does nothing at other times.
    bool hiding = false;
    // Runs after the base Show and may call back into the controller, for instance to close the
    // popup that is just being shown.
    std::function<void()> onShow;

    void Show() override {
        Write("show");
        UIBaseScreen::Show();
        if (onShow) onShow();
    }
    void Hide() override {
        // Written before the base call, because the base's hide callback lets the controller go on
        // to the next screen. That is why "Z hide" stands before "X gain" in the journal.
        Write("hide");
        // Must be cleared before the base call: its callback can show this same popup again, and a
        // slow TryHide in that turn sets the flag anew. Clearing it afterwards would wipe that,
        // and the next FinishHiding would do nothing.
        hiding = false;
        UIBaseScreen::Hide();
    }
    void TryHide() override {
        Write("tryhide");
        // A quick screen leaves through the base, which reaches Hide within the same call, so the
        // journal reads "tryhide", "hide".
        if (!slow) return UIBaseScreen::TryHide();
        Collider(false);
        hiding = true;
    }
    void GainFocus() override {
        Write("gain");
        UIBaseScreen::GainFocus();
    }
    void LooseFocus() override {
        Write("loose");
        UIBaseScreen::LooseFocus();
    }
    void FinishHiding() {
        if (hiding) Hide();
    }

private:
    void Write(const char* what) {
        // An entry is the screen's name and the call, such as "B tryhide".
        if (journal) journal->push_back(screenName + " " + what);
    }
};

class ScreenController : public AppTest {
protected:
    ScreenController() {
        Node& ui = Node::Instantiate(
            [this](Node& node) {
                UIScreenController& controller = node.Add<UIScreenController>();
                controller.screenAnchor = Ref<Node>(node.AddChild("screens"));
                controller.popupAnchor = Ref<Node>(node.AddChild("popups"));
                controller.backgroundAnchor = Ref<Node>(node.AddChild("background"));
                // Instantiate hands back the node, so the controller's address is kept from inside
                // the builder.
                screens = &controller;
            },
            "UI");
        (void)ui;
        // The four subscriptions hang on watcher, a member of the fixture, and turn each
        // announcement into one line such as "changed B" or "closed X".
        screens->OnChangedScreen.Subscribe(&watcher,
                                           [this](std::string name) { events.push_back("changed " + name); });
        screens->OnPopupShown.Subscribe(&watcher,
                                        [this](std::string name) { events.push_back("shown " + name); });
        screens->OnPopupClosed.Subscribe(&watcher,
                                         [this](std::string name) { events.push_back("closed " + name); });
        screens->OnLastPopupClosed.Subscribe(&watcher, [this] { events.push_back("last"); });
        journal.clear();
    }

    // Registers a template of that name, for a screen or a popup.
    void Define(const std::string& path, bool slow = false, std::function<void(ProbeScreen&)> extra = {}) {
        // The builder runs later, when the controller first loads the path, so slow and extra are
        // captured by value; Define's own parameters are gone by then.
        Resources::Instance().AddTemplate(path, [this, slow, extra](Node& node) {
            node.Add<Panel>();
            ProbeScreen& probe = node.Add<ProbeScreen>();
            probe.journal = &journal;
            probe.slow = slow;
            // Runs last, so it finds the Panel and the probe in place and can change what was set
            // above.
            if (extra) extra(probe);
        });
    }
    void DefineScreens(std::initializer_list<const char*> names, bool slow = false) {
        for (const char* name : names) Define(std::string("Prefabs/screens/") + name, slow);
    }
    void DefinePopups(std::initializer_list<const char*> names, bool slow = false) {
        for (const char* name : names) Define(std::string("Prefabs/popups/") + name, slow);
    }

    ProbeScreen& Probe(const std::string& name) {
        // The name must have been loaded already, since the cache gives an empty reference for one
        // that was not. A screen of another type makes the cast throw std::bad_cast.
        return dynamic_cast<ProbeScreen&>(*screens->GetScreenFromCache(name));
    }

    UIScreenController* screens = nullptr;
    Tracked watcher;
    // What the screens were asked to do. It is kept apart from events, so the order between an
    // entry here and one there is not recorded.
    std::vector<std::string> journal;
    std::vector<std::string> events;
};

TEST_F(ScreenController, SwitchingHandsOverOnlyOnceTheOldTopHasHidden) {
    DefineScreens({"A", "B", "C"});
    DefineScreens({"D"}, true);
    for (const char* name : {"A", "B", "C", "D"}) screens->PushScreen(name);
    EXPECT_THAT(screens->screenStack(), ElementsAre("A", "B", "C", "D"));

    // Whatever lies between B and the top goes at once; B comes back once D has hidden.
    screens->SwitchScreen("B");
    // C is dropped at once, but D is slow and keeps its place until its exit ends.
    EXPECT_THAT(screens->screenStack(), ElementsAre("A", "B", "D"));
    Probe("D").FinishHiding();
    // B is put on top again and not unwound to, so it stands in the stack twice with D between.
    EXPECT_THAT(screens->screenStack(), ElementsAre("A", "B", "D", "B"));
    EXPECT_TRUE(Probe("B").isActive);
    EXPECT_FALSE(Probe("D").isActive);

    // The screen on top is shown again in place.
    events.clear();
    journal.clear();
    screens->SwitchScreen("B");
    // Neither a hide nor a change of focus, only another Show; the change is announced all the
    // same.
    EXPECT_THAT(journal, ElementsAre("B show"));
    EXPECT_THAT(events, ElementsAre("changed B"));
    EXPECT_THAT(screens->screenStack(), ElementsAre("A", "B", "D", "B"));
}

// Two taps while the top is still leaving: the second screen takes the turn, and the first, loaded
// for the switch, must not stand live over it (its list once covered the game-over screen's buttons).
TEST_F(ScreenController, AScreenPassedOverWhileTheTopHidesStaysOutOfSightAndReach) {
    DefineScreens({"Shop"}, true);
    DefineScreens({"Upgrades", "Menu"});
    // Asks the node and not isActive, since the point is whether a loaded screen can be seen and
    // touched. A name that was never loaded counts as not live.
    const auto live = [this](const char* name) {
        const Ref<UIBaseScreen> screen = screens->GetScreenFromCache(name);
        return screen && screen->node().ActiveInHierarchy();
    };
    screens->SwitchScreen("Shop");
    screens->SwitchScreen("Upgrades");
    EXPECT_FALSE(live("Upgrades")) << "while the shop hides";
    // The shop is still hiding, so this replaces Upgrades as the screen to follow it. Upgrades is
    // loaded by now but never entered the stack.
    screens->SwitchScreen("Menu");
    Probe("Shop").FinishHiding();

    EXPECT_THAT(screens->screenStack(), ElementsAre("Shop", "Menu"));
    EXPECT_TRUE(live("Menu"));
    EXPECT_FALSE(live("Upgrades"));

    // Its turn, when it comes, shows it as any other.
    screens->SwitchScreen("Upgrades");
    EXPECT_TRUE(live("Upgrades"));
    EXPECT_THAT(screens->screenStack(), ElementsAre("Shop", "Menu", "Upgrades"));
}

// The menu and the run show the world; every other screen covers it with the shared background,
// whose warm picture goes behind the shop and collection screens.
TEST_F(ScreenController, FullScreensCoverTheWorldWithOneOfTwoPictures) {
    Camera& world = Node::Create("world").Add<Camera>();
    screens->mainCamera = Ref<Camera>(world);
    Resources::Instance().AddTemplate("Prefabs/Screens/NotebookPanel", [](Node& node) {
        ShopBackgroundScreen& panel = node.Add<ShopBackgroundScreen>();
        panel.background1 = Ref<Node>(node.AddChild("background1"));
        panel.background2 = Ref<Node>(node.AddChild("background2"));
    });
    DefineScreens({"FrontUI", "PauseUI", "CharacterScreen"});
    // Gives "world" when the panel is missing or inactive, otherwise the digits of the active
    // pictures. Both at once would read "12" and neither would read as empty, and no case expects
    // either.
    const auto shown = [this] {
        const Ref<ShopBackgroundScreen> panel =
            screens->GetScreenFromCache("NotebookPanel").As<ShopBackgroundScreen>();
        if (!panel || !panel->isActive) return std::string("world");
        return std::string(panel->background1->ActiveSelf() ? "1" : "") +
               (panel->background2->ActiveSelf() ? "2" : "");
    };
    struct Case {
        const char* screen;
        std::string behind;
    };
    // The order matters, as one panel serves all four steps. FrontUI comes first, before a picture
    // was needed, and again last, to show that the panel goes away and the camera comes back.
    for (const Case& c : {Case{"FrontUI", "world"}, Case{"CharacterScreen", "2"}, Case{"PauseUI", "1"},
                          Case{"FrontUI", "world"}}) {
        SCOPED_TRACE(c.screen);
        screens->SwitchScreen(c.screen);
        EXPECT_EQ(shown(), c.behind);
        EXPECT_EQ(world.Enabled(), c.behind == "world");
    }
}

// A collect text fades in where it was asked for, rises fifty units and is gone in a little over a
// second of game time.
TEST_F(ScreenController, ACollectTextRisesFadesAndGoes) {
    Node& above = screens->node().AddChild("above");
    screens->superPopupAnchor = Ref<Node>(above);
    // The place is given in world coordinates and the text hangs under the anchor, so its local
    // position must come out as 30, 40 again.
    screens->SpawnCollectText(above.TransformPoint({30, 40, 0}), "+50");
    const Ref<Node> text = above.Find("CollectText");
    ASSERT_TRUE(text);
    const Ref<Label> label = text->Get<Label>();
    EXPECT_EQ(label->text(), "+50");
    EXPECT_FLOAT_EQ(label->alpha(), 0);
    EXPECT_NEAR(text->LocalPosition().x, 30, 1e-3f);
    EXPECT_NEAR(text->LocalPosition().y, 40, 1e-3f);

    // With game time stopped, two seconds of waiting must not move the fade at all.
    Time::SetScale(0);
    Wait(2);
    EXPECT_TRUE(text);
    EXPECT_FLOAT_EQ(label->alpha(), 0);
    Time::SetScale(1);
    // After 0.6 seconds the text is fully opaque and has climbed more than 10 of its fifty units,
    // from 40 to above 50.
    Wait(0.6f);
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    EXPECT_GT(text->LocalPosition().y, 50);
    // 1.2 seconds of game time have now passed. The node is destroyed, which turns the reference
    // false.
    Wait(0.6f);
    EXPECT_FALSE(text);
}

// A full screen's picture covers the view, so the run's camera stops drawing beneath it, though that
// camera comes in with the shared scene, after the interface wakes; the menu and the run show it.
TEST_F(ScreenController, AFullScreensPictureSwitchesOffTheRunsCameraBeneathIt) {
    // The path is joined from the controller's own constants, not from the folder DefineScreens
    // uses. A plain probe will do, as only its isActive is read.
    Define(std::string(UIScreenController::kPanelsFolder) + UIScreenController::kBackgroundPanel);
    DefineScreens({"FrontUI", "CharacterScreen"});
    Node& eye = Node::Create("Main Camera");
    // mainCamera is not set here, and this node is made after the controller, so the camera has to
    // be found later by its tag.
    eye.tag = "MainCamera";
    const Camera& camera = eye.Add<Camera>();
    screens->PushScreen("FrontUI");
    EXPECT_TRUE(camera.Enabled());
    screens->PushScreen("CharacterScreen");
    EXPECT_FALSE(camera.Enabled());
    EXPECT_TRUE(screens->GetScreenFromCache(UIScreenController::kBackgroundPanel)->isActive);
    screens->BackToPrevious();
    EXPECT_TRUE(camera.Enabled());
}

TEST_F(ScreenController, BackShowsTheLowerScreenAtOnceAndRefusesTheLast) {
    DefineScreens({"A"});
    DefineScreens({"B"}, true);
    screens->PushScreen("A");
    // With a single screen the call is refused and logged, and the stack keeps its entry.
    screens->BackToPrevious();
    EXPECT_TRUE(Logged("Tried to remove the only screen in the stack"));
    EXPECT_THAT(screens->screenStack(), ElementsAre("A"));

    screens->PushScreen("B");
    events.clear();
    journal.clear();
    screens->BackToPrevious();
    // A is shown while B is still on its way out: there is no "B hide" yet, and FinishHiding is
    // not needed. Going back announces no change either, unlike SwitchScreen.
    EXPECT_THAT(journal, ElementsAre("B tryhide", "A show"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(screens->screenStack(), ElementsAre("A"));
}

TEST_F(ScreenController, PauseNeedsALiveRunAndTheRunScreenWaitsBehindPause) {
    DefineScreens({"IngameUI", "PauseUI"});
    bool dead = false;
    ScreenLinks& run = ScreenLinks::Instance();
    screens->PushScreen("IngameUI");
    // Nothing has said yet that a run exists, so the push is refused.
    screens->PushScreen("PauseUI");
    EXPECT_EQ(screens->GetTopScreenName(), "IngameUI");

    run.gameExists = [] { return true; };
    run.isDead = [&dead] { return dead; };
    // A run that exists but whose player is dead cannot be paused either.
    dead = true;
    screens->PushScreen("PauseUI");
    EXPECT_EQ(screens->GetTopScreenName(), "IngameUI");
    dead = false;
    screens->PushScreen("PauseUI");
    EXPECT_EQ(screens->GetTopScreenName(), "PauseUI");

    // A push cannot lift the run screen over the pause screen; only the switch below leaves the
    // pause.
    screens->PushScreen("IngameUI");
    EXPECT_EQ(screens->GetTopScreenName(), "PauseUI");
    screens->SwitchScreen("IngameUI");
    EXPECT_EQ(screens->GetTopScreenName(), "IngameUI");
}

// The mission engine asks the screens, as a run closes, whether it is being left from the pause
// screen, which drops what the run counted; and a finished repeatable mission set brings the chest.
TEST_F(ScreenController, AMissionRunLeftFromPauseCountsNothingAndARepeatableSetEndsWithAChest) {
    TaskTemplate stayUnder;
    stayUnder.taskTarget = TaskTarget::TimeDeath;
    // The task is met by staying under its goal within one run. Nothing is counted in this test,
    // so a run ends at 0, which is below 3, and merely closing it completes the task unless the
    // run is dropped.
    stayUnder.singleRun = stayUnder.completeIfLess = true;
    TasksData::taskTemplates() = std::map<TaskType, TaskTemplate>{{TaskType::TimeDeath, stayUnder}};
    const Task under{TaskType::TimeDeath, 3};
    // One storyline set and one repeatable set, so index 0 is the storyline and index 1 the set
    // that repeats.
    TasksData::singleuseTasks() = {TaskSet{under, under, under}};
    TasksData::repeatableTasks() = {TaskSet{under, under, under}};
    Achievements::achievementArray() = std::vector<Task>(Achievements::NUMBER_OF_ACHIEVEMENTS);
    TasksManager& tasks = TasksManager::Instance();
    DefineScreens({"IngameUI", "PauseUI"});
    DefinePopups({"CelebrationPopup"});
    ScreenLinks::Instance().gameExists = [] { return true; };
    screens->SwitchScreen("IngameUI");

    screens->PushScreen("PauseUI");
    // The run closes with PauseUI on top, which is how the engine knows that it was abandoned.
    tasks.SetInRun(true);
    tasks.SetInRun(false);
    EXPECT_FALSE(tasks.GetTaskInfo(0).complete) << "abandoned from the pause screen";
    screens->SwitchScreen("IngameUI");
    tasks.SetInRun(true);
    tasks.SetInRun(false);
    EXPECT_TRUE(tasks.GetTaskInfo(0).complete);

    tasks.SetNewTaskSet();
    ASSERT_EQ(tasks.currentTaskSet(), 1);
    EXPECT_THAT(screens->popupQueue(), IsEmpty()) << "the storyline's last set pays no chest";
    // With one repeatable set the next index after 1 is 1 again; finishing that set is what queues
    // the chest.
    tasks.SetNewTaskSet();
    EXPECT_EQ(tasks.currentTaskSet(), 1) << "the repeatable sets cycle";
    EXPECT_THAT(screens->popupQueue(), ElementsAre("CelebrationPopup"));
}

TEST_F(ScreenController, APushedPopupCoversTheHeadAndHandsFocusBack) {
    DefineScreens({"Menu"});
    DefinePopups({"X", "Y", "Z"});
    screens->SwitchScreen("Menu");
    journal.clear();
    events.clear();

    screens->QueuePopup("X");
    screens->QueuePopup("Y");
    // Goes in front of the head instead of behind Y. X stays in the queue, loses focus and becomes
    // the parent of Z.
    screens->PushPopup("Z");
    EXPECT_THAT(screens->popupQueue(), ElementsAre("Z", "X", "Y"));
    // Y is missing here because a queued popup is not shown before it becomes the head.
    EXPECT_THAT(journal, ElementsAre("Menu loose", "X show", "X loose", "Z show"));
    EXPECT_EQ(Probe("Z").parentScreen, "X");

    journal.clear();
    screens->ClosePopup("Y");  // The head goes, whatever the name.
    EXPECT_THAT(journal, ElementsAre("Z tryhide", "Z hide", "X gain"));
    screens->ClosePopup();
    screens->ClosePopup();
    // "shown X" comes twice: it is announced again when Z uncovers it, although the journal has
    // only "X gain" and no second Show.
    EXPECT_THAT(events, ElementsAre("shown X", "shown Z", "closed Z", "shown X", "closed X", "shown Y",
                                    "closed Y", "last"));
    // The menu regains focus only when the queue has run empty, not between popups.
    EXPECT_EQ(journal.back(), "Menu gain");
    EXPECT_TRUE(screens->IsPopupQueueEmpty());

    // Suppressed once, then raised again.
    screens->ignoreLastPopupClosed = true;
    events.clear();
    screens->QueuePopup("X");
    screens->ClosePopup();
    screens->QueuePopup("X");
    screens->ClosePopup();
    EXPECT_THAT(events, ElementsAre("shown X", "closed X", "shown X", "closed X", "last"));
}

TEST_F(ScreenController, APushedPopupIsLiftedAboveTheOneItCovers) {
    struct Case {
        int covered, pushedLowest, expectedLowest;
    };
    // A popup pushed at 3 over one at 12 is lifted to 13, just above it. One at 14 is already
    // higher and keeps its depth.
    for (const Case c : {Case{12, 3, 13}, Case{12, 14, 14}}) {
        // A name per case gives each pushed popup its own instance, as closed popups stay in the
        // cache. Covered can be shared, since its depth is 12 both times.
        const std::string low = "Low" + std::to_string(c.pushedLowest);
        Define("Prefabs/popups/Covered", false,
               [c](ProbeScreen& probe) { probe.node().Get<Panel>()->depth = c.covered; });
        Define("Prefabs/popups/" + low, false, [c](ProbeScreen& probe) {
            probe.node().Get<Panel>()->depth = c.pushedLowest;
            // Must move with its root to keep the layers in order: 3 and 5 become 13 and 15.
            probe.node().AddChild("inner").Add<Panel>().depth = c.pushedLowest + 2;
        });
        screens->QueuePopup("Covered");
        screens->PushPopup(low);
        EXPECT_EQ(Probe(low).node().Get<Panel>()->depth, c.expectedLowest);
        EXPECT_EQ(Probe(low).node().Find("inner")->Get<Panel>()->depth, c.expectedLowest + 2);
        screens->CloseAllPopups();
        EXPECT_TRUE(screens->IsPopupQueueEmpty());
    }
}

TEST_F(ScreenController, DelayedPopupsComeBackInOrder) {
    DefinePopups({"A", "B", "C", "D"});
    screens->QueuePopup("A");
    screens->QueuePopup("B");
    screens->QueuePopup("C");
    // Placed directly behind the head, ahead of B and C, which were queued earlier.
    screens->QueuePopupRightAfterCurrentActivePopup("D");
    EXPECT_THAT(screens->popupQueue(), ElementsAre("A", "D", "B", "C"));

    // At the next close the rest is set aside, and nothing more shows.
    screens->doSaveAndDelayRemainingPopups = true;
    screens->ClosePopup();
    EXPECT_THAT(screens->popupQueue(), IsEmpty());
    EXPECT_THAT(screens->delayedPopups(), ElementsAre("D", "B", "C"));
    // The flag serves one close only, or later closes would set their queues aside too.
    EXPECT_FALSE(screens->doSaveAndDelayRemainingPopups);
    EXPECT_FALSE(Probe("A").isActive);

    // The first of the returned popups is shown at once, since the queue was empty.
    screens->RequeueDelayedPopups();
    EXPECT_THAT(screens->popupQueue(), ElementsAre("D", "B", "C"));
    EXPECT_THAT(screens->delayedPopups(), IsEmpty());
    EXPECT_TRUE(Probe("D").isActive);
}

// A popup that waits its turn was never shown: closing it drops the entry, with no exit to wait for,
// so the queue goes on when the head has finished hiding.
TEST_F(ScreenController, ClosingWaitingPopupsDropsThemWithoutStallingTheQueue) {
    DefineScreens({"Menu"});
    DefinePopups({"Slow"}, true);
    DefinePopups({"Waiting", "Later"});
    screens->SwitchScreen("Menu");
    screens->QueuePopup("Slow");
    screens->QueuePopup("Waiting");
    screens->QueuePopup("Later");
    events.clear();

    screens->CloseAllPopups();
    EXPECT_THAT(screens->popupQueue(), IsEmpty());
    // Waiting never reached the head, so it was never loaded and the cache has nothing under its
    // name.
    EXPECT_EQ(screens->GetScreenFromCache("Waiting"), Ref<UIBaseScreen>());
    Probe("Slow").FinishHiding();
    // Only the popup that was on show is announced as closed; the dropped ones leave no event.
    EXPECT_THAT(events, ElementsAre("closed Slow", "last"));
    EXPECT_EQ(journal.back(), "Menu gain");

    // A popup shown once, and now waiting again behind another, is dropped the same way.
    screens->QueuePopup("Waiting");
    screens->ClosePopup();
    screens->QueuePopup("Slow");
    screens->QueuePopup("Waiting");
    screens->CloseActivePopups("Waiting");  // Not shown: nothing to close.
    EXPECT_THAT(screens->popupQueue(), ElementsAre("Slow", "Waiting"));
    screens->CloseAllPopups();
    Probe("Slow").FinishHiding();
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    // Showing at once proves that the queue is not still waiting for an exit that will never come.
    screens->QueuePopup("Later");
    EXPECT_TRUE(Probe("Later").isActive);
}

TEST_F(ScreenController, AMissingTemplateIsLoggedAndSkipped) {
    DefineScreens({"Menu"});
    DefinePopups({"Real"});
    screens->SwitchScreen("Menu");
    screens->SwitchScreen("Nowhere");
    EXPECT_THAT(screens->screenStack(), ElementsAre("Menu"));
    EXPECT_TRUE(Logged("No template at Prefabs/screens/Nowhere"));
    screens->PushScreen("Nowhere");
    // Gives thirty steps to anything the failed push may have put off, so a late hide of Menu
    // would be noticed.
    Step(30);
    EXPECT_THAT(screens->screenStack(), ElementsAre("Menu"));
    EXPECT_TRUE(Probe("Menu").isActive) << "the screen on top stays up when the next has no template";

    screens->QueuePopup("Missing");
    EXPECT_TRUE(Logged("No template at Prefabs/popups/Missing"));
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    // A failed entry must not stay as the head, or Real would wait behind it and never be shown.
    screens->QueuePopup("Missing");
    screens->QueuePopup("Real");
    EXPECT_THAT(screens->popupQueue(), ElementsAre("Real"));
    EXPECT_TRUE(Probe("Real").isActive);
}

// Before the first screen there is no top screen to hand focus to or take it from.
TEST_F(ScreenController, PopupsBeforeAnyScreenLeaveTheEmptyStackAlone) {
    DefinePopups({"NewUpdatePopup", "CelebrationPopup"});
    screens->QueuePopup("NewUpdatePopup");
    // The celebration goes in front of the popup already on show, which is announced a second time
    // once the celebration closes.
    screens->QueueChest();
    EXPECT_THAT(screens->popupQueue(), ElementsAre("CelebrationPopup", "NewUpdatePopup"));
    screens->ClosePopup();
    screens->ClosePopup();
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    EXPECT_THAT(events,
                ElementsAre("shown NewUpdatePopup", "shown CelebrationPopup", "closed CelebrationPopup",
                            "shown NewUpdatePopup", "closed NewUpdatePopup", "last"));
}

// The same popup twice in the queue, closing itself as it shows, with an exit that takes a while: the
// second turn's close is set while the first turn's hide is still running its callback, and must
// outlive it, or the queue waits for ever.
TEST_F(ScreenController, APopupThatClosesItselfOnShowingRunsEveryTurn) {
    DefinePopups({"Hold", "Later"});
    // Slow and self-closing: each turn asks to close inside its own Show, but its exit stays open
    // until FinishHiding.
    Define("Prefabs/popups/Blink", true,
           [this](ProbeScreen& probe) { probe.onShow = [this] { screens->ClosePopup(); }; });
    // Hold keeps both Blink entries waiting until it is closed.
    for (const char* name : {"Hold", "Blink", "Blink"}) screens->QueuePopup(name);
    screens->ClosePopup();
    // Ends the first turn. Inside its hide callback the second turn is shown and closes itself, so
    // another FinishHiding is needed for that exit.
    Probe("Blink").FinishHiding();
    Probe("Blink").FinishHiding();
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    // The queue is empty as soon as the second turn has closed itself, while its exit still plays.
    EXPECT_THAT(events, ElementsAre("shown Hold", "closed Hold", "shown Blink", "closed Blink", "shown Blink",
                                    "last", "closed Blink", "last"));
    screens->QueuePopup("Later");
    EXPECT_TRUE(Probe("Later").isActive);
}

TEST_F(ScreenController, TheCelebrationHidesTheMenuUntilItCloses) {
    DefineScreens({"FrontUI"});
    DefinePopups({"CelebrationPopup", "Other"});
    screens->SwitchScreen("FrontUI");
    screens->QueueChest();
    // The menu is hidden outright here, not just robbed of its focus as behind other popups.
    EXPECT_FALSE(Probe("FrontUI").isActive);
    screens->QueueChest();  // Already the head.
    EXPECT_THAT(screens->popupQueue(), ElementsAre("CelebrationPopup"));
    screens->ClosePopup();
    EXPECT_TRUE(Probe("FrontUI").isActive);

    screens->QueuePopup("Other");
    // Other is already on show, yet the celebration takes the head and Other waits behind it.
    screens->QueueChest();
    EXPECT_THAT(screens->popupQueue(), ElementsAre("CelebrationPopup", "Other"));
}

TEST_F(ScreenController, ACloseButtonClosesTheHeadAndAPauseButtonAlwaysReportsItsPress) {
    DefinePopups({"X", "Y"});
    screens->QueuePopup("X");
    screens->QueuePopup("Y");
    Node& button = Node::Create("close");
    UIButtonChangeScreen& close = button.Add<UIButtonChangeScreen>();
    close.screenChangeType = UIButtonChangeScreen::ScreenChangeType::ClosePopup;
    // The name is ignored when closing: X is the head and goes, which brings up Y.
    close.ScreenNameToOpen = "Y";
    close.OnClick();
    EXPECT_EQ(screens->GetCurrentPopupName(), "Y");

    int presses = 0;
    ScreenLinks::Instance().setButtonClicked = [&presses] { ++presses; };
    UIButtonChangeScreen& pause = Node::Create("pause").Add<UIButtonChangeScreen>();
    pause.ScreenNameToOpen = "PauseUI";
    // The press is reported even from an inactive button, while no pause screen opens without a
    // run, so the top name stays empty.
    pause.node().SetActive(false);
    pause.OnClick();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(screens->GetTopScreenName());
}

TEST_F(ScreenController, FocusRestoresExactlyTheCollidersThatWereOn) {
    Define("Prefabs/screens/Buttons", false, [](ProbeScreen& probe) {
        probe.node().AddChild("on").Add<TouchArea>();
        probe.node().AddChild("off").Add<TouchArea>().SetEnabled(false);
    });
    screens->SwitchScreen("Buttons");
    ProbeScreen& screen = Probe("Buttons");
    const Ref<TouchArea> on = screen.node().Find("on")->Get<TouchArea>();
    const Ref<TouchArea> off = screen.node().Find("off")->Get<TouchArea>();
    screen.LooseFocus();
    // The second call finds the colliders already off. If it recorded that state, GainFocus would
    // have nothing to switch back on.
    screen.LooseFocus();
    EXPECT_FALSE(on->Enabled());
    screen.GainFocus();
    EXPECT_TRUE(on->Enabled());
    // Was off before the focus went, so it must not be switched on with the others.
    EXPECT_FALSE(off->Enabled());
}

// The game-over screen takes the chest celebrations back once they are done.
class GameOverProbe : public ProbeScreen, public ChestResultReceiver {
public:
    int setups = 0;
    void SetupAfterChest() override { ++setups; }
};

TEST_F(ScreenController, OverTheGameOverScreenACelebrationLeadsToTheRunsChestOrBackToTheResults) {
    // Added directly, because Define would add a plain ProbeScreen, which cannot receive the chest
    // result.
    Resources::Instance().AddTemplate("Prefabs/screens/GameoverUI",
                                      [](Node& node) { node.Add<GameOverProbe>(); });
    DefinePopups({"CelebrationPopup", "Box_Open"});
    int chests = 0;
    ScreenLinks::Instance().chestPickups = [&chests] { return chests; };
    screens->GameOverTriggered();
    screens->GameOverTriggered();  // Already on top: nothing.
    EXPECT_THAT(screens->screenStack(), ElementsAre("GameoverUI"));
    auto& gameOver = dynamic_cast<GameOverProbe&>(*screens->GetScreenFromCache("GameoverUI"));

    screens->QueueChest();
    EXPECT_TRUE(gameOver.isActive);  // Not hidden behind the celebration.
    EXPECT_TRUE(RewardManager::canShowMultipleQueuedCelebrations());
    // No chest was picked up in the run, so closing the celebration leads straight back to the
    // results.
    screens->ClosePopup();
    EXPECT_EQ(gameOver.setups, 1);

    // With one chest from the run, closing the celebration opens Box_Open first, and the results
    // are set up again only after that has closed.
    chests = 1;
    screens->QueueChest();
    screens->ClosePopup();
    EXPECT_EQ(ShopManager::Instance().chestType, ChestType::Game);
    EXPECT_EQ(screens->GetCurrentPopupName(), "Box_Open");
    screens->ClosePopup();
    EXPECT_EQ(gameOver.setups, 2);
}

TEST_F(ScreenController, ACelebratedRewardIsPaidIntoTheProfileAndUnlocksAreRecorded) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Starting balances are noted so that the checks measure only what was paid out.
    const int coins = player.amountOfCoins(), keys = player.amountOfKeys();
    const int headstarts = player.GetUpgradeAmount(PropType::headstart2000);
    for (const auto& [type, amount] : {std::pair{CelebrationRewardType::coins, 300},
                                       {CelebrationRewardType::keys, 5},
                                       {CelebrationRewardType::powerup, 2},
                                       {CelebrationRewardType::trophy, 9}}) {
        CelebrationReward reward;
        reward.rewardType = type;
        reward.amount = amount;
        // Set for every reward, so a coin or key payout that also added the powerup would push the
        // count past +2. The trophy's 9 must not turn up in any of the three balances.
        reward.powerupType = PropType::headstart2000;
        screens->PayoutCelebrationReward(reward);
    }
    EXPECT_EQ(player.amountOfCoins(), coins + 300);
    EXPECT_EQ(player.amountOfKeys(), keys + 5);
    EXPECT_EQ(player.GetUpgradeAmount(PropType::headstart2000), headstarts + 2);

    DefinePopups({"CelebrationPopup"});
    screens->ShowUnlockAnimationForHelmet(Helmets::HelmType::normal);
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
    EXPECT_EQ(screens->GetCurrentPopupName(), "CelebrationPopup");
}

// Coming back to the app in the middle of a run pauses it, unless the player left for the recording
// guide; during the intro nothing of this happens.
TEST_F(ScreenController, LeavingTheAppDuringARunStopsTimeAndComingBackPausesIt) {
    DefineScreens({"IngameUI", "PauseUI"});
    ScreenLinks& run = ScreenLinks::Instance();
    bool guide = false;
    run.gameExists = [] { return true; };
    run.isIntroEnd = [] { return true; };
    // Reads the flag and clears it in one go, so a guide visit excuses a single return.
    run.takeGuideRecorded = [&guide] { return std::exchange(guide, false); };
    int resumed = 0;
    UIScreenController::OnApplicationResumed().Subscribe(&watcher, [&resumed] { ++resumed; });
    screens->SwitchScreen("IngameUI");

    // While this is set, losing focus neither stops time nor leads to a pause. It is static, so it
    // is put back below before the other cases run.
    UIScreenController::isGetBtnPressed() = true;
    app->SetFocused(false);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    app->SetFocused(true);
    Step();
    EXPECT_EQ(screens->GetTopScreenName(), "IngameUI");
    UIScreenController::isGetBtnPressed() = false;

    guide = true;
    app->SetPaused(true);
    app->SetPaused(false);
    Step();
    EXPECT_EQ(screens->GetTopScreenName(), "IngameUI");
    // The return used up the flag, so the next one pauses the run as usual.
    EXPECT_FALSE(guide);

    app->SetFocused(false);
    Step();
    // Time stands still while the app is away and runs again on return, now with the pause screen
    // on top.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(screens->GameIsFocused());
    app->SetFocused(true);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(screens->GetTopScreenName(), "PauseUI");
    // The app came back three times, but only two of these returns count as a resume.
    EXPECT_EQ(resumed, 2);
}

// A popup with nothing to show closes inside its own Show; the queue must stay open for the next.
TEST_F(ScreenController, APopupThatClosesWhileShowingLeavesTheQueueOpen) {
    DefineScreens({"Menu"});
    // The exit is quick here, so Show, TryHide and Hide all nest inside QueuePopup, which returns
    // with the queue already empty.
    Define("Prefabs/popups/Empty", false,
           [this](ProbeScreen& probe) { probe.onShow = [this] { screens->ClosePopup(); }; });
    DefinePopups({"Next"});
    screens->SwitchScreen("Menu");
    screens->QueuePopup("Empty");
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    screens->QueuePopup("Next");
    // A close left marked as under way by Empty would hold this entry back and leave Next unshown.
    EXPECT_THAT(screens->popupQueue(), ElementsAre("Next"));
    EXPECT_TRUE(Probe("Next").isActive);
}

}  // namespace
}  // namespace game
