#include "engine/widgets/opaque_cover.h"

#include <functional>

#include "support/widget_kit.h"

namespace engine {
namespace {

// A panel of 400 by 300 units whose slices are 36 units deep, in the middle of a 540 by 960 view.
class OpaqueCovers : public KitTest {
protected:
    OpaqueCovers()
        : panel(AddPanel(root->node(), "popup", 1)), sprite(AddSprite(panel, "panel", "panel", {400, 300})) {}

    // The sprite's rectangle on the screen, shrunk by `inset` units on every side.
    Rect OnScreen(float inset) const {
        const Rect r = sprite.LocalRect();
        const Vec2 low = root->WorldToScreen(sprite.node().TransformPoint({r.x + inset, r.y + inset, 0}));
        const Vec2 high = root->WorldToScreen(
            sprite.node().TransformPoint({r.x + r.width - inset, r.y + r.height - inset, 0}));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Node& panel;
    Sprite& sprite;
};

void ExpectSame(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.width, b.width, 0.01f);
    EXPECT_NEAR(a.height, b.height, 0.01f);
}

TEST_F(OpaqueCovers, HideTheMiddleWithinTheSlicesWhereverThePanelStandsAndHowBig) {
    const std::optional<Rect> hidden = OpaqueCover::Hidden(sprite, *root);
    ASSERT_TRUE(hidden);
    ExpectSame(*hidden, OnScreen(36));
    EXPECT_GT(hidden->width, 0);
    // Moved and springing in, it hides where it is.
    panel.SetLocalPosition({-60, 120, 0});
    panel.SetLocalScale(0.7f);
    ASSERT_TRUE(OpaqueCover::Hidden(sprite, *root));
    ExpectSame(*OpaqueCover::Hidden(sprite, *root), OnScreen(36));
    // Narrower than its two slices, they shrink evenly, as it is drawn, and nothing is left between.
    sprite.size = {60, 300};
    EXPECT_FALSE(OpaqueCover::Hidden(sprite, *root));
}

TEST_F(OpaqueCovers, HideNothingWhileWhatIsBeneathMayShow) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"fading", [this] { sprite.SetAlpha(0.99f); }},
        {"its panel fading", [this] { panel.Get<Panel>()->alpha = 0.5f; }},
        {"turned",
         [this] {
             sprite.node().SetLocalEulerAngles({0, 0, 10});
         }},
        {"clipped",
         [this] {
             panel.Get<Panel>()->clipping = true;
             panel.Get<Panel>()->baseClipRegion = {0, 0, 200, 200};
         }},
        {"open in the middle", [this] { sprite.fillCenter = false; }},
        {"stretched whole, its corners round", [this] { sprite.type = Sprite::Type::Simple; }},
        {"switched off", [this] { sprite.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sprite.SetAlpha(1);
        panel.Get<Panel>()->alpha = 1;
        panel.Get<Panel>()->clipping = false;
        sprite.node().SetLocalEulerAngles({});
        sprite.fillCenter = true;
        sprite.type = Sprite::Type::Sliced;
        sprite.SetEnabled(true);
        ASSERT_TRUE(OpaqueCover::Hidden(sprite, *root));
        c.change();
        EXPECT_FALSE(OpaqueCover::Hidden(sprite, *root));
    }
}

}  // namespace
}  // namespace engine
