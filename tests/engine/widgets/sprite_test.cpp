#include "support/widget_kit.h"

namespace engine {
namespace {

using Sprites = KitTest;

Rect Extent(const WidgetGeometry& geometry) {
    Vec2 lo(1e9f), hi(-1e9f);
    for (const Vertex& v : geometry.vertices) {
        lo = glm::min(lo, Vec2(v.position));
        hi = glm::max(hi, Vec2(v.position));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST_F(Sprites, TheAtlasKeepsEachDrawingAtItsSizeWithItsBorders) {
    const AtlasSprite* panel = atlas->Find("panel");
    ASSERT_TRUE(panel);
    // 96 units at two pixels a unit.
    EXPECT_EQ(panel->width, 192);
    EXPECT_EQ(panel->borderLeft, 72);
    EXPECT_FALSE(atlas->Find("nothing"));
    // No two sprites overlap, gutters included.
    const std::vector<std::string> names = atlas->Names();
    for (const std::string& a : names)
        for (const std::string& b : names) {
            if (a == b) continue;
            const AtlasSprite& p = *atlas->Find(a);
            const AtlasSprite& q = *atlas->Find(b);
            const bool apart = p.x + p.width + 2 <= q.x || q.x + q.width + 2 <= p.x ||
                               p.y + p.height + 2 <= q.y || q.y + q.height + 2 <= p.y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    EXPECT_THROW(BuildAtlas({{"broken", "<svg", 10, 10}}), FatalError);
}

TEST(AtlasPixelSize, PagesAreDrawnAsFineAsTheViewShowsThemAndNoFiner) {
    struct Case {
        int width, height;
        float pixelSize;
    };
    const Case cases[] = {
        {360, 640, 1},                               // Smaller than the interface: still a pixel a unit.
        {540, 960, 1},                               // 0.75 pixels a unit, rounded up to one.
        {720, 1280, 1},                              //
        {900, 1600, 0.8f},                           // 1.25.
        {1080, 1920, 1 / 1.5f}, {1440, 2560, 0.5f},  // Two pixels a unit.
        {2160, 3840, 0.5f},                          // Finer screens take the finest page.
        {720, 1600, 0.8f},                           // A tall window shows the interface by its height.
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AtlasPixelSizeFor(c.width, c.height), c.pixelSize) << c.width << "x" << c.height;
}

TEST_F(Sprites, NineSlicingKeepsTheCornersAndShrinksThemOnlyWhenTheBoxIsSmaller) {
    Sprite& sprite = AddSprite(root->node(), "frame", "panel", {600, 300});
    WidgetGeometry geometry;
    sprite.Fill(geometry);
    ASSERT_EQ(geometry.vertices.size(), 9u * 4);
    // The bottom left corner patch is the border's size: 36 units.
    EXPECT_EQ(geometry.vertices[2].position, Vec3(-300 + 36, -150 + 36, 0));
    EXPECT_EQ(Extent(geometry).width, 600);

    sprite.size = {40, 300};  // Narrower than both side borders.
    geometry = {};
    sprite.Fill(geometry);
    EXPECT_EQ(Extent(geometry).width, 40);
    sprite.fillCenter = false;
    sprite.size = {600, 300};
    geometry = {};
    sprite.Fill(geometry);
    EXPECT_EQ(geometry.vertices.size(), 8u * 4);
}

TEST_F(Sprites, FilledSpritesShowTheirShare) {
    Sprite& bar = AddSprite(root->node(), "bar", "row", {200, 20});
    bar.type = Sprite::Type::Filled;
    bar.fillAmount = 0.25f;
    WidgetGeometry geometry;
    bar.Fill(geometry);
    EXPECT_EQ(Extent(geometry).width, 50);
    EXPECT_EQ(Extent(geometry).x, -100);
    bar.invert = true;
    geometry = {};
    bar.Fill(geometry);
    EXPECT_EQ(Extent(geometry).x, 50);

    // A clock a quarter full covers the top right quarter only: the sweep goes clockwise from the top.
    bar.invert = false;
    bar.size = {100, 100};
    bar.fillDirection = Sprite::FillDirection::Radial360;
    geometry = {};
    bar.Fill(geometry);
    EXPECT_NEAR(Extent(geometry).x, 0, 1e-4f);
    EXPECT_NEAR(Extent(geometry).y, 0, 1e-4f);
    EXPECT_NEAR(Extent(geometry).width, 50, 1e-4f);
    bar.fillAmount = 0;
    geometry = {};
    bar.Fill(geometry);
    EXPECT_TRUE(geometry.Empty());
}

TEST_F(Sprites, APanelBatchesWidgetsThatShareAMaterialAndDropsWhatItCannotShow) {
    Node& node = AddPanel(root->node(), "screen", 3);
    Panel& panel = *node.Get<Panel>();
    AddSprite(node, "a", "row", {50, 50}, {}, 0);
    AddSprite(node, "b", "coin", {50, 50}, {}, 1);
    AddLabel(node, "Go", {100, 50}, 30, {}, 2);
    AddSprite(node, "c", "panel", {50, 50}, {}, 3);
    Sprite& clear = AddSprite(node, "clear", "panel", {50, 50}, {}, 4);
    clear.SetAlpha(0);
    AddSprite(node, "far", "panel", {50, 50}, {0, 5000, 0}, 5);
    panel.alpha = 0.5f;
    Step();
    panel.clipping = true;
    panel.baseClipRegion = {0, 0, 720, 1280};
    const std::vector<PanelBatch> batches = panel.BuildBatches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].widgets, 2);
    EXPECT_EQ(batches[1].material, Glyphs::Instance().material());
    EXPECT_EQ(batches[2].widgets, 1);
    EXPECT_EQ(batches[0].vertices[0].color.a, 128);
    EXPECT_EQ(panel.DrawOrder(2), 302);
}

}  // namespace
}  // namespace engine
