/*
 * Drives scroll views through simulated fingers, the wheel and a scroll bar, and checks where the
 * list ends up. Scrolling moves the view's own node, so its local y serves as the scroll position,
 * growing as the list advances toward its later rows. Finger positions are in screen pixels and
 * list positions in interface units, with PixelsPerUnit joining the two. MakeList builds the same
 * ten rows for each test, so the distances expected later rest on its numbers.
 */
#include "engine/host/input.h"
#include "engine/scene/time.h"
#include "support/widget_kit.h"

namespace engine {
namespace {

using Scrolling = KitTest;

// Counts the moves that reach it, as a recycling list that follows each one would.
class CountingScrollView : public ScrollView {
public:
    int moves = 0;
    // Counts first and then hands the move to the base class, without which the list would never
    // move.
    void MoveRelative(Vec3 relative) override {
        ++moves;
        ScrollView::MoveRelative(relative);
    }
};

class ScrollingList : public Scrolling {
protected:
    // A window 300 units high over ten rows of 100, the first at its top.
    template <class View = ScrollView>
    View& MakeList(ScrollView::Movement movement = ScrollView::Movement::Vertical) {
        Node& list = AddPanel(root->node(), "list", 1);
        Panel& panel = *list.Get<Panel>();
        panel.clipping = true;
        // The region is centred on the panel, so the window runs from -150 to 150. Row 0 is
        // centred at 100 and reaches exactly to the top; ten rows make 1000 units, which leaves
        // 700 to scroll.
        panel.baseClipRegion = {0, 0, 400, 300};
        View& view = list.Add<View>();
        view.movement = movement;
        for (int i = 0; i < 10; ++i)
            AddSprite(list, "row" + std::to_string(i), "row", {380, 100}, {0, 100.0f - i * 100, 0});
        Step();
        return view;
    }

    float Y(const ScrollView& view) const { return view.node().LocalPosition().y; }

    // Pixels from the window's middle.
    Vec2 Middle() const { return root->LocalToScreen({0, 0}); }
};

TEST_F(ScrollingList, AFlingCarriesOnAfterReleaseSlowsAndStops) {
    ScrollView& view = MakeList();
    Press(Middle());
    // Each position is measured from the middle rather than from the last one, so the finger ends
    // 180 pixels up, not the sum of the six.
    for (int i = 1; i <= 6; ++i) MoveTo(Middle() + Vec2(0, 30.0f * i));
    const float atRelease = Y(view);
    EXPECT_NEAR(atRelease, 180 / root->PixelsPerUnit(), 1);
    Release();

    std::vector<float> steps;
    float last = Y(view);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        steps.push_back(Y(view) - last);
        last = Y(view);
    }
    EXPECT_GT(last, atRelease + 50);
    EXPECT_GT(steps[0], steps[20]);
    // Equality is allowed because the list may already have come to rest by frame 20. The final
    // step must be exactly zero, so a fling may not creep on for ever.
    EXPECT_GE(steps[20], steps[60]);
    EXPECT_EQ(steps.back(), 0);
    // The clip region moved the other way, so the window stayed where it was on screen.
    EXPECT_NEAR(view.panel().clipOffset.y, -last, 0.001f);
}

TEST_F(ScrollingList, PulledPastItsTopItLagsTheFingerAndSpringsBackEvenWhilePaused) {
    ScrollView& view = MakeList();
    int finished = 0;
    view.onDragFinished = [&] { ++finished; };
    // With game time stopped, the spring back has to run on time that the scale does not touch.
    Time::SetScale(0);
    Press(Middle());
    for (int i = 1; i <= 5; ++i) MoveTo(Middle() - Vec2(0, 40.0f * i));
    const float fingerTravel = 200 / root->PixelsPerUnit();
    EXPECT_LT(Y(view), 0);
    // The 200 pixels of finger travel are turned into units, and the list may follow for less than
    // three quarters of them.
    EXPECT_GT(Y(view), -fingerTravel * 0.75f);
    Release();
    EXPECT_EQ(finished, 1);
    Wait(1);
    EXPECT_NEAR(Y(view), 0, 0.05f);
}

TEST_F(ScrollingList, AHorizontalViewIgnoresUpAndDownAndEveryMovePassesThroughTheHook) {
    CountingScrollView& view = MakeList<CountingScrollView>(ScrollView::Movement::Horizontal);
    Press(Middle());
    MoveTo(Middle() + Vec2(0, 100));
    MoveTo(Middle() + Vec2(0, 150));
    Release();
    Wait(1);
    // The vertical drag reaches MoveRelative, as the count shows, yet leaves the position exactly
    // at zero.
    EXPECT_EQ(view.node().LocalPosition(), Vec3{});
    EXPECT_GT(view.moves, 0);
}

TEST_F(ScrollingList, DraggingFromAButtonInTheListScrollsItAndDoesNotClick) {
    ScrollView& view = MakeList();
    // The button sits at the window's middle, right where the finger goes down, so the press lands
    // on it before the drag begins.
    Button& button = AddButton(view.node(), "buy", {200, 80}, {0, 0, 0}, 5);
    int clicks = 0;
    Tracked owner;
    button.onClick.Subscribe(&owner, [&] { ++clicks; });
    Step();
    Press(Middle());
    MoveTo(Middle() + Vec2(0, 60));
    MoveTo(Middle() + Vec2(0, 90));
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Y(view), 100);
    EXPECT_NE(button.state(), Button::State::Pressed);
}

TEST_F(ScrollingList, ADisabledViewStillFollowsTheFingerSoItCanWakeItself) {
    ScrollView& view = MakeList();
    bool started = false;
    Tracked owner;
    view.onDragStarted.Subscribe(&owner, [&] {
        started = true;
        // Enabling the view from inside its own drag callback must let the same drag carry on,
        // without a second press.
        view.SetEnabled(true);
    });
    view.SetEnabled(false);
    Press(Middle());
    MoveTo(Middle() + Vec2(0, 60));
    MoveTo(Middle() + Vec2(0, 90));
    EXPECT_TRUE(started);
    EXPECT_GT(Y(view), 80);
}

TEST_F(ScrollingList, TheWheelScrollsTheListUnderThePointer) {
    ScrollView& view = MakeList();
    // The wheel acts on what lies under the pointer, so the pointer is brought over the list
    // before the wheel turns.
    Input::Instance().Move(Middle());
    Input::Instance().TurnWheel(-2);  // Toward the user: further down the list.
    Wait(1);
    EXPECT_GT(Y(view), 20);
}

TEST_F(ScrollingList, TheScrollBarShowsTheWindowsShareAndPlaceAndMovesTheList) {
    Node& bar = root->node().AddChild("bar", {300, 0, 0});
    Sprite& track = AddSprite(bar, "track", "row", {20, 300});
    Sprite& thumb = AddSprite(bar, "thumb", "row", {20, 300}, {}, 1);
    ScrollBar& scrollBar = bar.Add<ScrollBar>();
    scrollBar.background = track;
    scrollBar.foreground = thumb;
    ScrollView& view = MakeList();
    view.verticalScrollBar = scrollBar;
    Step();
    // The window shows 300 of 1000 units, a share of 0.3, so the thumb is 0.3 * 300 = 90 high. At
    // the top its centre lies 45 below the track's end: 150 - 45 = 105.
    EXPECT_NEAR(scrollBar.barSize(), 0.3f, 0.001f);
    EXPECT_EQ(scrollBar.value(), 0);
    EXPECT_NEAR(thumb.size.y, 90, 0.01f);
    EXPECT_NEAR(thumb.node().LocalPosition().y, 105, 0.01f);

    view.SetDragAmount(-1, 1);
    Step();
    // An amount of 1 is the far end: 1000 units of rows less the 300 in the window.
    EXPECT_NEAR(Y(view), 700, 0.01f);
    EXPECT_NEAR(scrollBar.value(), 1, 0.001f);

    // A finger at the middle of the track brings the middle of the list into the window.
    const Ref<TouchArea> hit = TouchDispatch::Instance().HitTest(root->LocalToScreen({300, 0}));
    ASSERT_TRUE(hit);
    // The hit names the bar's own node, not the track or thumb drawn on its children.
    EXPECT_EQ(hit->node().name, "bar");
    Tap(root->LocalToScreen({300, 0}));
    // Halfway down the track is a value of 0.5, and half of the 700 units of travel is 350.
    EXPECT_NEAR(scrollBar.value(), 0.5f, 0.01f);
    EXPECT_NEAR(Y(view), 350, 0.5f);
}

}  // namespace
}  // namespace engine
