#include "game/ui/carousel.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/ui_root.h"
#include "game/ui/ui_screen_controller.h"
#include "support/app_test.h"

namespace game {
namespace {

TEST(Swipe, TheLargestAxisWinsAndTiesGoUpRightDownLeft) {
    struct Case {
        Vec2 m;
        SwipeDir expected;
    };
    for (const Case c :
         {Case{{5, 5}, SwipeDir::Up}, Case{{5, -5}, SwipeDir::Right}, Case{{-5, -5}, SwipeDir::Down},
          Case{{-5, 5}, SwipeDir::Up}, Case{{-9, 1}, SwipeDir::Left}, Case{{0.5f, 0}, SwipeDir::None}})
        EXPECT_EQ(UIDrag::Direction(c.m, 1), c.expected) << c.m.x << "," << c.m.y;
}

class Carousel : public AppTest {};

TEST_F(Carousel, OneDragGivesAtMostOneSwipe) {
    UIDrag& drag = Node::Create("drag").Add<UIDrag>();
    drag.sensitivity = 20;
    std::vector<SwipeDir> seen;
    drag.onHandleDir = [&seen](SwipeDir d) { seen.push_back(d); };
    drag.OnDragStart();
    drag.OnDrag({-10, 0});
    EXPECT_TRUE(seen.empty());
    drag.OnDrag({-15, 0});
    drag.OnDrag({-40, 0});
    drag.OnDragEnd();
    EXPECT_EQ(seen, std::vector<SwipeDir>{SwipeDir::Left});
}

TEST_F(Carousel, SnapsTheNearestChildIntoTheMiddleAlongItsOwnAxisOnly) {
    Ref<CenterOnChild> center;
    Node::Instantiate(
        [&center](Node& root) {
            Panel& panel = root.Add<Panel>();
            panel.clipping = true;
            panel.baseClipRegion = {0, 0, 600, 400};
            root.Add<ScrollView>().movement = ScrollView::Movement::Horizontal;
            Node& row = root.AddChild("row");
            for (int i = 0; i < 4; ++i) row.AddChild("item" + std::to_string(i), {i * 200.0f, 30, 0});
            center = row.Add<CenterOnChild>();
        },
        "carousel");
    Step();
    EXPECT_EQ(center->centeredObject()->name, "item0");
    center->CenterOnTransform(center->node().Find("item2"), true);
    const Ref<Node> item = center->node().Find("item2");
    // The view's middle is the world origin, where the panel's window stands still.
    EXPECT_NEAR(item->Position().x, 0, 1e-3f);
    EXPECT_NEAR(center->node().Parent()->LocalPosition().y, 0, 1e-4f);  // Never moved across.
    EXPECT_EQ(center->centeredObject(), item);
    EXPECT_NE(center->restingObject(), item);  // An immediate centring runs no spring.
}

// A row of four items 200 apart in a 600-wide window, under the screen controller's root, on a
// screen of 720 pixels across so that a pixel is a unit.
class ClickedCarousel : public AppTest {
protected:
    ClickedCarousel() {
        Screen::Instance().Resize(720, 1280);
        UiRoot& uiRoot = UiRoot::Create("UI Root");
        Node::Instantiate(
            [&uiRoot](Node& node) {
                UIScreenController& controller = node.Add<UIScreenController>();
                controller.screenAnchor = Ref<Node>(node.AddChild("screens"));
                controller.root = Ref<UiRoot>(uiRoot);
            },
            "UI");
        Node& window = uiRoot.node().AddChild("carousel");
        Panel& panel = window.Add<Panel>();
        panel.clipping = true;
        panel.baseClipRegion = {0, 0, 600, 400};
        view = window.Add<ScrollView>();
        view->movement = ScrollView::Movement::Horizontal;
        Node& row = window.AddChild("row");
        for (int i = 0; i < 4; ++i) row.AddChild("item" + std::to_string(i), {i * 200.0f, 0, 0});
        center = row.Add<CenterOnChild>();
        Step();
        Wait(2);  // The first spring, onto the first item, comes to rest.
    }

    Ref<Node> Item(int i) const { return center->node().Find("item" + std::to_string(i)); }
    // Where item i stands across the view, in units from its middle.
    float Across(int i) const { return Item(i)->Position().x / (2.0f / 1280); }

    Ref<ScrollView> view;
    Ref<CenterOnChild> center;
};

TEST_F(ClickedCarousel, AClickSpringsToTheItemUnderItAndASecondClickOnItSelectsIt) {
    ASSERT_EQ(center->centeredObject(), Item(0));
    ASSERT_EQ(center->restingObject(), Item(0));
    EXPECT_TRUE(center->CenterOnClosestChildAtPosition({360, 640})) << "already centred and at rest";
    EXPECT_FALSE(center->characterWasClicked);

    // A click 200 pixels right of the middle lands on the next item.
    EXPECT_FALSE(center->CenterOnClosestChildAtPosition({560, 640}));
    EXPECT_TRUE(center->characterWasClicked);
    EXPECT_EQ(center->centeredObject(), Item(1));
    EXPECT_FALSE(center->restingObject());
    Step(3);
    // Clicked again while the spring runs: the same item is picked, and this time it counts.
    EXPECT_TRUE(center->CenterOnClosestChildAtPosition({360 + Across(1), 640}));
    Wait(2);
    EXPECT_NEAR(Across(1), 0, 1);
    EXPECT_EQ(center->restingObject(), Item(1));
    center->CharacterFocusedFromClick();
    EXPECT_FALSE(center->characterWasClicked);
}

// A screen that opens on an item of its own choosing centres it at once, while the spring that the
// row's enabling started may still be under way.
TEST_F(ClickedCarousel, CentringAtOnceOutlastsASpringStillUnderWay) {
    center->CenterOnTransform(Item(1), false);
    Step();
    center->CenterOnTransform(Item(3), true);
    EXPECT_NEAR(Across(3), 0, 1e-3f);
    Wait(2);
    EXPECT_NEAR(Across(3), 0, 1e-3f);
    EXPECT_EQ(center->centeredObject(), Item(3));
}

TEST_F(ClickedCarousel, ReleasingAFlingRecentresWhereTheFlingWouldCarryTheRow) {
    // Let go with the row moving left: at release the first item is nearest the middle, but the
    // fling would carry the row on to the third.
    view->currentMomentum = {-450 / (view->momentumAmount * 0.1f), 0, 0};
    view->onDragFinished();
    EXPECT_EQ(center->centeredObject(), Item(2));
    EXPECT_EQ(view->currentMomentum, Vec3{});
    Wait(2);
    EXPECT_NEAR(Across(2), 0, 1);

    // Centring on request stops a fling too.
    view->currentMomentum = {-50, 0, 0};
    center->CenterOnTransform(Item(3), false);
    EXPECT_EQ(view->currentMomentum, Vec3{});
    center->CenterOnTransform(Ref<Node>(view->node()), false);  // not a child of the row
    EXPECT_EQ(center->centeredObject(), Item(3));
}

struct Clicked : Component, IScrollClick {
    std::vector<Vec2> at;
    void ScrollClicked(Vec2 position) override { at.push_back(position); }
};

// A tap on a cell reaches the screen that owns the carousel, with where the finger was; the screen
// may be named after the cell's component woke, and the cell can be tapped by name.
TEST_F(ClickedCarousel, ATapOnACellIsForwardedWithWhereItTouched) {
    Clicked& owner = view->node().Add<Clicked>();
    const Ref<Node> cell = Item(1);
    TouchArea& area = cell->Add<TouchArea>();
    area.size = {150, 150};
    UIScrollClick& click = cell->Add<UIScrollClick>();
    click.target = Ref<Node>(view->node());
    ASSERT_TRUE(TouchDispatch::Instance().TapPoint(cell->name));
    const Vec2 at{360 + Across(1) + 20, 640 + 10};
    Input::Instance().Press(at);
    Step();
    Input::Instance().Release(at);
    Step();
    EXPECT_EQ(owner.at, std::vector<Vec2>{at});
}

}  // namespace
}  // namespace game
