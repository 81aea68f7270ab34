#include "game/ui/carousel.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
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

}  // namespace
}  // namespace game
