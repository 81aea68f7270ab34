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

// Each picture lies on the page whole, and around it, two pixels deep, its own edge repeated, so
// that filtering at its border never reaches a neighbour.
TEST(AtlasPacking, EachPictureIsRingedByItsOwnEdge) {
    Image picture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            std::fill_n(picture.At(x, y), 4, static_cast<std::uint8_t>(10 + 10 * x + y));
    Image other(5, 5);
    std::fill(other.pixels.begin(), other.pixels.end(), std::uint8_t{200});
    const std::shared_ptr<Atlas> atlas =
        PackAtlas({{"small", "", 3, 2}, {"large", "", 5, 5}}, {picture, other}, 1);
    const AtlasSprite& placed = *atlas->Find("small");
    const Image& page = atlas->texture()->Pixels();
    for (int y = -2; y < 4; ++y) {
        for (int x = -2; x < 5; ++x) {
            const std::uint8_t want = 10 + 10 * std::clamp(x, 0, 2) + std::clamp(y, 0, 1);
            EXPECT_EQ(page.At(placed.x + x, placed.y + y)[0], want) << x << ", " << y;
        }
    }
}

// The drawings are shared out among threads: each picture must be the one its own drawing gives,
// whichever thread drew it, and one that does not draw must still be named by the packing.
TEST(AtlasRasterising, EveryDrawingGivesThePictureItGivesAloneWhateverThreadDrawsIt) {
    std::vector<AtlasSource> sources;
    for (int i = 0; i < 48; ++i) {
        const int w = 20 + i * 3, h = 16 + (i * 7) % 50;
        const std::string svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
            R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="#{2:06X}"/>)svg"
            R"svg(<stop offset="1" stop-color="#1E2A4A"/></linearGradient></defs>)svg"
            R"svg(<rect x="1" y="1" width="{3}" height="{4}" rx="{5}" fill="url(#g)"/>)svg"
            R"svg(<circle cx="{6}" cy="{7}" r="{8}" fill="#FFF6E3" fill-opacity="0.6"/></svg>)svg",
            w, h, 0x4CC552 + i * 0x030507, w - 2, h - 2, i % 9, w / 3 + i % 5, h / 2, h / 4 + 1);
        // Every other one at its drawing's own size, the rest stretched to another.
        sources.push_back({fmt::format("s{}", i), svg, i % 2 ? w + 5 : 0, i % 2 ? h + 3 : 0});
    }
    constexpr float kPixelSize = 0.5f;
    const std::vector<Image> pictures = RasteriseAtlasSources(sources, kPixelSize);
    ASSERT_EQ(pictures.size(), sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const AtlasSource& source = sources[i];
        std::optional<Image> alone = RasteriseSvg(source.svg, source.width * 2, source.height * 2);
        ASSERT_TRUE(alone) << source.name;
        if (source.width > 0 && (alone->width != source.width * 2 || alone->height != source.height * 2))
            *alone = alone->Resized(source.width * 2, source.height * 2);
        EXPECT_EQ(pictures[i].width, alone->width) << source.name;
        EXPECT_EQ(pictures[i].height, alone->height) << source.name;
        EXPECT_TRUE(pictures[i].pixels == alone->pixels) << source.name;
    }

    sources[30].svg = "<svg";
    const std::vector<Image> withBroken = RasteriseAtlasSources(sources, kPixelSize);
    EXPECT_EQ(withBroken[30].width, 0);
    EXPECT_TRUE(withBroken[29].pixels == pictures[29].pixels);
    try {
        PackAtlas(sources, withBroken, kPixelSize);
        ADD_FAILURE() << "a drawing that does not rasterise was packed";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("s30"));
    }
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
