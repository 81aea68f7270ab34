/*
 * Checks how the interface takes its size from the screen and how anchors, grids and tables place
 * their children. A UiRoot sets how many units high the view is, the screen's shape then gives the
 * width, and positions count from the middle with y upward. Anchors and tables are laid out during
 * Step, so those tests set fields, step and then read LocalPosition, while the grid is
 * repositioned by a direct call.
 */
#include "engine/host/screen.h"
#include "support/widget_kit.h"

namespace engine {
namespace {

using Layouts = KitTest;

TEST(UiRootHeight, GrowsOnlyOnScreensTallerThanSixteenByNineAndOver1280Pixels) {
    struct Case {
        int width, height, activeHeight;
    };
    for (const Case& c : std::initializer_list<Case>{
             {540, 960, 1280},    // 9:16 exactly.
             {1080, 1920, 1280},  // The same shape, larger.
             {600, 800, 1280},    // Wider: letterboxed sides show more.
             {1080, 2400, 1600},  // Tall and large.
             {1179, 2556, 1560},  // 2556 x 720 / 1179 = 1560.9, truncated.
             {500, 1200, 1280},   // Tall, but not over 1280 pixels.
         }) {
        EXPECT_EQ(UiRoot::ActiveHeightFor(c.width, c.height), c.activeHeight) << c.width << "x" << c.height;
    }
}

TEST_F(Layouts, AnchorsHoldTheirCornerOnEveryScreenShape) {
    struct Case {
        int width, height;
        Vec2 visible;
    };
    // The visible width is the screen's width times the active height over the screen's height.
    // 600x800 gives 600 * 1280 / 800 = 960 units, and 1080x2400, with its active height of 1600,
    // gives 720.
    for (const Case& c : std::initializer_list<Case>{{540, 960, {720, 1280}},
                                                     {600, 800, {960, 1280}},
                                                     {1080, 2400, {720, 1600}},
                                                     {500, 1200, {500 * 1280 / 1200.0f, 1280}}}) {
        Screen::Instance().Resize(c.width, c.height);
        UiRoot& shaped = UiRoot::Create("shaped");
        Node& coins = shaped.node().AddChild("coins");
        Anchor& anchor = coins.Add<Anchor>();
        anchor.side = Anchor::Side::TopLeft;
        anchor.pixelOffset = {20, -30};
        Node& pause = shaped.node().AddChild("pause");
        Anchor& right = pause.Add<Anchor>();
        right.side = Anchor::Side::Right;
        // The offset is a share of the visible width. The right edge lies at half of it, so a
        // tenth back is 0.4: 288 units when 720 are visible.
        right.relativeOffset = {-0.1f, 0};
        Step();
        EXPECT_NEAR(coins.LocalPosition().x, -c.visible.x / 2 + 20, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(coins.LocalPosition().y, c.visible.y / 2 - 30, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(pause.LocalPosition().x, c.visible.x * 0.4f, 0.01f) << c.width << "x" << c.height;
        // On screen, the corner is the screen's corner whatever its size.
        const Vec2 corner = shaped.LocalToScreen(Vec2(coins.LocalPosition()) - Vec2(20, -30));
        // Screen pixels count from the bottom left, so the top left corner has x 0 and y equal to
        // the full height.
        EXPECT_NEAR(corner.x, 0, 0.01f);
        EXPECT_NEAR(corner.y, c.height, 0.01f);
        shaped.node().DestroyNow();
    }
}

TEST_F(Layouts, AnAnchorFollowsAResizedWindowButTheRootKeepsItsHeight) {
    Node& corner = root->node().AddChild("corner");
    corner.Add<Anchor>().side = Anchor::Side::BottomRight;
    Step();
    EXPECT_NEAR(corner.LocalPosition().x, 360, 0.01f);
    // At this shape 720 * 1280 / 960 = 960 units are visible across, so the right edge moves from
    // 360 to 480 while the bottom stays at -640.
    Screen::Instance().Resize(720, 960);
    Step();
    EXPECT_EQ(root->activeHeight(), 1280);
    EXPECT_NEAR(corner.LocalPosition().x, 480, 0.01f);
    EXPECT_NEAR(corner.LocalPosition().y, -640, 0.01f);
}

TEST_F(Layouts, AGridFillsLinesOfCellsAndSkipsHiddenChildren) {
    Node& node = root->node().AddChild("grid");
    Grid& grid = node.Add<Grid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.maxPerLine = 2;
    for (const char* name : {"c", "a", "hidden", "b"}) node.AddChild(name);
    node.Find("hidden")->SetActive(false);
    grid.Reposition();
    EXPECT_EQ(node.Find("c")->LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(node.Find("a")->LocalPosition(), Vec3(100, 0, 0));
    // A hidden child takes up no cell, so b is third rather than fourth and opens the second line,
    // one cell height down.
    EXPECT_EQ(node.Find("b")->LocalPosition(), Vec3(0, -50, 0));

    // Sorted by name the order is a, b, c, which puts c on the second line. The cell positions
    // span 100 by 50, and half of that shifts the first cell to -50, 25.
    grid.sorting = true;
    grid.pivot = {0.5f, 0.5f};  // The block of two by two is centred on the node.
    grid.Reposition();
    EXPECT_EQ(node.Find("a")->LocalPosition(), Vec3(-50, 25, 0));
    EXPECT_EQ(node.Find("c")->LocalPosition(), Vec3(-50, -25, 0));
}

TEST_F(Layouts, ATableSizesRowsAndColumnsToItsWidgetsThenCallsBack) {
    Node& node = root->node().AddChild("table");
    Table& table = node.Add<Table>();
    table.columns = 2;
    table.padding = {5, 5};
    int laidOut = 0;
    table.onReposition = [&] { ++laidOut; };
    // With two columns the third widget opens the second row and shares the first column with
    // cell0, so that column is 120 wide, not 100.
    const Vec2 sizes[] = {{100, 40}, {60, 80}, {120, 20}};
    std::vector<Node*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(&AddSprite(node, "cell" + std::to_string(i), "row", sizes[i]).node());
    Step();
    EXPECT_EQ(laidOut, 1);
    // Column widths 120 and 60; row heights 80 and 20. Each widget's top left sits in its cell.
    EXPECT_EQ(cells[0]->LocalPosition(), Vec3(5 + 50, -5 - 20, 0));
    // The first column takes 120 plus padding on both sides, 130 in all. This widget's own left
    // padding and half its width bring its centre to 165.
    EXPECT_EQ(cells[1]->LocalPosition(), Vec3(120 + 10 + 5 + 30, -5 - 40, 0));
    EXPECT_EQ(cells[2]->LocalPosition(), Vec3(5 + 60, -(80 + 10) - 5 - 10, 0));
    // The flag is picked up by the next Step, which lays out and calls back once more.
    table.repositionNow = true;
    Step();
    EXPECT_EQ(laidOut, 2);
}

}  // namespace
}  // namespace engine
