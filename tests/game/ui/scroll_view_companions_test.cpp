/*
 * Tests two helpers that stand beside a scrolling list. The first keeps the list's component
 * disabled except during a drag, so its fixture sends presses and moves and watches both the
 * enabled flag and the list's height. The second works out the list's height from the root's
 * height less the fixed content, then places the panel, grid, drag box, scroll bar and blockers to
 * match. Its fixture builds the screen controller and root first, because the layout reads the
 * root through that controller, and the layout itself happens in the frame stepped after the
 * references are set.
 */
#include "engine/host/screen.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_root.h"
#include "game/ui/scroll_view_height_resizer.h"
#include "game/ui/scroll_view_optimize.h"
#include "game/ui/ui_screen_controller.h"
#include "support/widget_kit.h"

namespace game {
namespace {

// The list rests at y = 40 rather than 0, so a start position that was never recorded cannot pass
// for the right one.
class SleepingList : public KitTest {
protected:
    // A window 300 units high over ten rows of 100, the first at its top.
    ScrollViewOptimize& MakeList() {
        Node& list = AddPanel(root->node(), "list", 1);
        list.SetLocalPosition({0, 40, 0});
        Panel& panel = *list.Get<Panel>();
        panel.clipping = true;
        // The window runs from -150 to 150. Row 0 is centred at 100 and touches its top; row 9 is
        // centred at -800, so there is plenty left to scroll.
        panel.baseClipRegion = {0, 0, 400, 300};
        ScrollViewOptimize& view = list.Add<ScrollViewOptimize>();
        view.panelTrans = Ref<Node>(list);
        for (int i = 0; i < 10; ++i)
            AddSprite(list, "row" + std::to_string(i), "row", {380, 100}, {0, 100.0f - i * 100, 0});
        // Gives the new list a frame before a test reads its recorded start or presses on it.
        Step();
        return view;
    }

    static float Y(const ScrollView& view) { return view.node().LocalPosition().y; }
    Vec2 Middle() const { return root->LocalToScreen({0, 40}); }
};

TEST_F(SleepingList, RunsItsFrameWorkOnlyFromADragsStartToItsEnd) {
    ScrollViewOptimize& view = MakeList();
    EXPECT_FLOAT_EQ(view.originPanelY, 40);

    // The second drag shows that a sleeping list wakes again, and from wherever the first one left
    // it.
    for (int drag = 0; drag < 2; ++drag) {
        const float before = Y(view);
        Press(Middle());
        for (int i = 1; i <= 4; ++i) {
            // Four moves take the finger 120 up. The check after the loop asks for more than 60
            // units of travel, so it does not fix the exact ratio between finger and list.
            MoveTo(Middle() + Vec2(0, 30.0f * i));
            EXPECT_TRUE(view.Enabled()) << drag;
        }
        EXPECT_GT(Y(view), before + 60) << drag;  // It followed the finger.
        Release();
        EXPECT_FALSE(view.Enabled()) << drag;
        // Asleep, it does not fling on.
        const float atRelease = Y(view);
        Wait(0.5f);
        EXPECT_FLOAT_EQ(Y(view), atRelease) << drag;
    }
}

TEST_F(SleepingList, PulledPastItsTopItStillSpringsBackWhileAsleep) {
    ScrollViewOptimize& view = MakeList();
    Press(Middle());
    // The finger goes down by 160 in all, drawing the list below its resting height of 40.
    for (int i = 1; i <= 4; ++i) MoveTo(Middle() - Vec2(0, 40.0f * i));
    EXPECT_LT(Y(view), 40);
    Release();
    EXPECT_FALSE(view.Enabled());
    // The view stays disabled here, so the return to 40 cannot depend on its own frame work.
    Wait(1);
    EXPECT_NEAR(Y(view), 40, 0.05f);
}

// A list on a 1080 x 2400 screen, whose root is 1600 units high: 400 of them are taken by what stands
// above and below the list, and the list's middle is 20 above the screen's.
class HeightResizer : public AppTest {
protected:
    static constexpr float kStatic = 400, kOffset = 20;

    HeightResizer() {
        // The size is set before the root is created. At 1080 x 2400 a root 1600 units high is
        // 1600 * 1080 / 2400 = 720 units wide, the width the blockers must have.
        Screen::Instance().Resize(1080, 2400);
        uiRoot = &UiRoot::Create("UI Root");
        Node::Instantiate(
            [this](Node& node) {
                UIScreenController& controller = node.Add<UIScreenController>();
                controller.screenAnchor = Ref<Node>(node.AddChild("screens"));
                // The layout takes the screen's height from this reference; one test clears it to
                // see the layout held back.
                controller.root = Ref<UiRoot>(*uiRoot);
            },
            "UI");
        Step();
    }

    // The resizer with every reference set, or with the one named `missing` left out.
    ScrollViewHeightResizer& Make(bool top, bool bottom, std::string_view missing = "") {
        Node& screen = uiRoot->node().AddChild("screen");
        Node& window = screen.AddChild("window", {0, 123, 0});
        panel = &window.Add<Panel>();
        panel->clipping = true;
        // 900 differs from any height the layout gives here, so finding it unchanged proves that
        // nothing was laid out.
        panel->baseClipRegion = {5, 0, 640, 900};
        panel->clipOffset = {0, -450};
        // The odd heights of the window and the grid, 123 and 77, must be gone after a layout,
        // while the grid's x of -300 must survive it.
        grid = &window.AddChild("grid", {-300, 77, 0});
        Node& fit = screen.AddChild("resizer", {0, 0, 3});
        collider = &fit.AddChild("collider", {10, 0, 0});
        // A box of one unit, so the node's scale is the size of the drag box in units.
        collider->Add<TouchArea>().size = {1, 1};
        Node& barNode = fit.AddChild("bar", {330, 0, 0});
        bar = &barNode.Add<ScrollBar>();
        bar->background = Ref<Widget>(barNode.AddChild("track").Add<Sprite>());
        bar->foreground = Ref<Widget>(barNode.AddChild("thumb").Add<Sprite>());

        ScrollViewHeightResizer& resizer = fit.Add<ScrollViewHeightResizer>();
        resizer._staticObjectsHeight = kStatic;
        resizer._centerOffset = kOffset;
        resizer._addTopCollider = top;
        resizer._addBottomcollider = bottom;
        // The object is built even when its reference is left out, so the tests can still inspect
        // the panel and the others afterwards.
        if (missing != "bar") resizer._scrollBar = Ref<Node>(barNode);
        if (missing != "collider") resizer._scrollCollider = Ref<Node>(*collider);
        if (missing != "panel") resizer._scrollPanel = Ref<Panel>(*panel);
        if (missing != "grid") resizer._grid = Ref<Node>(*grid);
        // The layout runs in this frame, so whatever it depends on has to be set before here.
        Step();
        return resizer;
    }

    // Counts all children of that name, since a lookup with Find would not reveal a second one.
    int Blockers(const ScrollViewHeightResizer& resizer, const char* name) const {
        int count = 0;
        for (const Ref<Node>& child : resizer.node().Children())
            if (child->name == name) ++count;
        return count;
    }

    // These point into the tree built by the latest Make and own nothing. They dangle once that
    // tree is destroyed, until the next Make sets them again.
    UiRoot* uiRoot = nullptr;
    Panel* panel = nullptr;
    Node* grid = nullptr;
    Node* collider = nullptr;
    ScrollBar* bar = nullptr;
};

TEST_F(HeightResizer, GivesTheListWhatTheFixedContentLeavesOfTheRootsHeight) {
    ASSERT_EQ(uiRoot->activeHeight(), 1600);
    ScrollViewHeightResizer& resizer = Make(true, true);
    ASSERT_TRUE(resizer.isCalculated);
    // 1600 - 400 = 1200 units for the list.
    const float h = 1600 - kStatic;
    EXPECT_EQ(panel->baseClipRegion, (Vec4{5, 0, 640, h}));  // Its middle and width kept.
    EXPECT_FLOAT_EQ(panel->node().LocalPosition().y, 450);   // Minus the clip offset.
    EXPECT_EQ(grid->LocalPosition(), (Vec3{-300, 0, 0}));
    // The resizer measures from the screen's bottom edge: half the root's height, 800, plus the
    // offset of 20 puts the drag box's middle at 820. With 600 on either side it spans 220 to
    // 1420.
    EXPECT_EQ(collider->LocalPosition(), (Vec3{10, kOffset + 800, 0}));
    EXPECT_FLOAT_EQ(collider->LocalScale().y, h);
    EXPECT_FLOAT_EQ(bar->background->size.y, h);
    EXPECT_FLOAT_EQ(bar->foreground->size.y, h);
    EXPECT_EQ(bar->node().LocalPosition(), (Vec3{330, h / 2, 0}));
    EXPECT_EQ(resizer.clipping().w, h);

    // The blockers cover the screen's width above and below the drag box: its top is at 1420, its
    // bottom at 220, and the screen is 720 units wide.
    const Ref<Node> above = resizer.node().Find(ScrollViewHeightResizer::kTopBlocker);
    const Ref<Node> below = resizer.node().Find(ScrollViewHeightResizer::kBottomBlocker);
    ASSERT_TRUE(above && below);
    // From 1420 to the top at 1600 there are 180 units, centred at 1510. Below, 0 to 220 is
    // centred at 110. The z of 3 is the resizer's own.
    EXPECT_EQ(above->LocalPosition(), (Vec3{0, 1510, 3}));
    EXPECT_EQ(above->LocalScale(), (Vec3{720, 180, 1}));
    EXPECT_EQ(below->LocalPosition(), (Vec3{0, 110, 3}));
    EXPECT_EQ(below->LocalScale(), (Vec3{720, 220, 1}));
    EXPECT_TRUE(above->Get<TouchArea>());

    // Laid out again on request, with a new height, it adds no second pair of blockers.
    resizer.SetHeight(600);
    // The flag is only a request: the next frame does the work and clears it.
    resizer.rearrange = true;
    Step();
    EXPECT_FALSE(resizer.rearrange);
    // SetHeight takes the height of the fixed content, not the list's: 1600 - 600 = 1000.
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, 1000);
    EXPECT_TRUE(Logged("ScrollViewResizer update (rearrange)resizer"));
    EXPECT_EQ(Blockers(resizer, ScrollViewHeightResizer::kTopBlocker), 1);
    EXPECT_EQ(Blockers(resizer, ScrollViewHeightResizer::kBottomBlocker), 1);
}

TEST_F(HeightResizer, AddsOnlyTheBlockersAskedFor) {
    ScrollViewHeightResizer& resizer = Make(false, true);
    EXPECT_EQ(Blockers(resizer, ScrollViewHeightResizer::kTopBlocker), 0);
    EXPECT_EQ(Blockers(resizer, ScrollViewHeightResizer::kBottomBlocker), 1);
}

TEST_F(HeightResizer, NamesEachMissingReferenceAndLaysNothingOut) {
    const struct {
        const char* missing;
        const char* logged;
    } cases[] = {
        {"bar", "ScrollBar not set in ScrollViewHeightResizer"},
        {"collider", "ScrollCollider not set in ScrollViewHeightResizer"},
        {"panel", "ScrollPanel not set in ScrollViewHeightResizer"},
        {"grid", "Grid not set in ScrollViewHeightResizer"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, because the number of entries is checked as well as the text.
        log.clear();
        ScrollViewHeightResizer& resizer = Make(true, true, c.missing);
        EXPECT_TRUE(Logged(c.logged)) << c.missing;
        // One entry exactly, so the references that are set draw no complaint.
        EXPECT_EQ(log.size(), 1u) << c.missing;
        EXPECT_FALSE(resizer.isCalculated) << c.missing;
        EXPECT_EQ(Blockers(resizer, ScrollViewHeightResizer::kTopBlocker), 0) << c.missing;
        EXPECT_FLOAT_EQ(panel->baseClipRegion.w, 900) << c.missing;
        // The parent is the whole screen node, window included. It goes, with a frame to take
        // effect, before the next case builds another under the same root.
        resizer.node().Parent()->Destroy();
        Step();
    }
}

TEST_F(HeightResizer, WaitsForTheScreenControllersRoot) {
    // Must come before Make, whose own frame would otherwise complete the layout.
    UIScreenController::Instance()->root = {};
    ScrollViewHeightResizer& resizer = Make(false, false);
    EXPECT_TRUE(Logged("Root is not set in the UIScreenController"));
    EXPECT_FALSE(resizer.isCalculated);
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, 900);
}

}  // namespace
}  // namespace game
