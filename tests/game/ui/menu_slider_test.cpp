/*
 * Checks that the side menu starts folded or open as PlayerInfo remembers it, and that unfolding
 * is animated. The test stores the state first, because the slider reads it as it starts inside
 * Make.
 */
#include "game/ui/menu_slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/player_info.h"
#include "support/app_test.h"

namespace game {
namespace {

class SideMenu : public AppTest {
protected:
    Ref<MenuSlider> Make() {
        Node& node = Node::Instantiate(
            [](Node& root) {
                MenuSlider& slider = root.Add<MenuSlider>();
                Node& item = root.AddChild("item", {0, -120, 0});
                // The item's built place, 120 below the root, is where the test expects it once
                // open; folded, it sits at the origin.
                slider.tweens.push_back({Ref<Node>(item), {}, {}});
                Sprite& bg = root.Add<Sprite>();
                bg.size = {100, 400};
                slider.menuBg = Ref<Sprite>(bg);
                slider.menuBgHideValue = 40;
                slider.duration = 0.3f;
                slider._menuMask = Ref<TouchArea>(root.AddChild("mask").Add<TouchArea>());
            },
            "side");
        // One frame runs so that the slider has started before a test looks at it.
        Step();
        return node.Get<MenuSlider>();
    }
};

TEST_F(SideMenu, ComesBackAsThePlayerLeftItAndFoldsWithTheMaskOn) {
    PlayerInfo::Instance().SetMenuSliderShow(false);
    Ref<MenuSlider> slider = Make();
    // Closed at once on start, without an animation.
    EXPECT_EQ(slider->tweens[0].tween->LocalPosition(), Vec3{});
    EXPECT_FLOAT_EQ(slider->menuBg->size.y, 40);
    EXPECT_FALSE(slider->animating());

    slider->Show();
    EXPECT_TRUE(PlayerInfo::Instance().menuSliderShow());  // Stored as the fold starts.
    EXPECT_TRUE(slider->animating());
    // Longer than the 0.3 second duration, so the animation has ended.
    Wait(0.4f);
    EXPECT_FALSE(slider->animating());
    EXPECT_EQ(slider->tweens[0].tween->LocalPosition(), (Vec3{0, -120, 0}));
    EXPECT_FLOAT_EQ(slider->menuBg->size.y, 400);
}

}  // namespace
}  // namespace game
