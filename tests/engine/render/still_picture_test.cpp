#include <gtest/gtest.h>

#include <functional>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "support/gl_test.h"

namespace engine {
namespace {

constexpr int kWorld = 1, kPicture = 2, kOver = 3;

// A picture held still but for a bar that grows: a camera beneath it draws the world, the cover
// camera an opaque backdrop, a tilted box whose edges are blended and the bar, and a camera above
// it whatever is put on its layer.
class StillPicture : public GlTest {
protected:
    StillPicture() {
        Screen::Instance().Resize(kWidth,
                                  kHeight);  // So the bar's box is in the view's pixels from the start.
        RenderSettings& settings = RenderSettings::Instance();
        settings.fog = false;
        world.cullingMask = 1u << kWorld;
        world.clear = Camera::Clear::SolidColor;
        world.background = Color::Hex(0xD03020);
        FlatBox({0, 0, 12}, {40, 40, 0.01f}, Color::Hex(0x20C040), kWorld);
        cover.cullingMask = 1u << kPicture;
        cover.clear = Camera::Clear::DepthOnly;
        cover.depth = 1;
        FlatBox({0, 0, 10}, {40, 40, 0.01f}, Color::Hex(0x2040C0), kPicture);
        FlatBox({0.5f, 1, 9}, {2, 2, 0.01f}, kWhite, kPicture).node().SetLocalEulerAngles({0, 0, 17});
        bar = &FlatBox({0, -2, 9}, {1, 0.4f, 0.01f}, Color::Hex(0xFFC629), kPicture).node();
        over.cullingMask = 1u << kOver;
        over.clear = Camera::Clear::DepthOnly;
        over.depth = 2;
    }

    // Where the bar can reach as it grows to three times its length, in view pixels.
    Rect BarBox() const { return ScreenBox(cover, {-1.5f, -2.2f, 9}, {1.5f, -1.8f, 9}); }

    // The next frame, the bar grown, held still around the bar.
    Image HeldFrame(float barLength) {
        Step();
        bar->SetLocalScale({barLength, 1, 1});
        Renderer::Instance().HoldStill(cover, BarBox());
        return Draw();
    }

    Camera& world = AddCamera({});
    Camera& cover = AddCamera({});
    Camera& over = AddCamera({});
    Node* bar = nullptr;
};

TEST_F(StillPicture, AFrameDrawnOnlyWhereItChangesIsThePictureDrawnWhole) {
    using Smoothing = Renderer::Smoothing;
    for (const Smoothing smoothing : {Smoothing::EdgeBlend, Smoothing::Multisample, Smoothing::None}) {
        SCOPED_TRACE(static_cast<int>(smoothing));
        Renderer::Instance().smoothing = smoothing;
        HeldFrame(1);
        EXPECT_FALSE(Renderer::Instance().LastDrawnInPart());  // Nothing kept yet to draw over.
        for (const float length : {1.4f, 2.0f, 2.9f}) {
            const Image part = HeldFrame(length);
            EXPECT_TRUE(Renderer::Instance().LastDrawnInPart());
            EXPECT_TRUE(part.pixels == DrawWhole().pixels) << length;
        }
        // Not held, every camera is drawn; the backdrop hides the world all the same.
        const Image held = HeldFrame(3);
        const int heldDraws = Renderer::Instance().LastStats().drawCalls;
        Step();
        const Image all = Draw();
        EXPECT_TRUE(held.pixels == all.pixels);
        EXPECT_GT(Renderer::Instance().LastStats().drawCalls, heldDraws);
    }
    Renderer::Instance().smoothing = Smoothing::Automatic;
}

// Whatever the hold does not vouch for brings back a whole frame, the same as one drawn with no hold.
TEST_F(StillPicture, AFrameTheHoldDoesNotVouchForIsDrawnWhole) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool held = true;
    };
    const Case cases[] = {
        {"the hold is not said again", [] {}, false},
        {"another box",
         [this] {
             bar->SetLocalScale({1.2f, 1, 1});
         }},
        {"another fade", [] { Renderer::Instance().fade = 0.4f; }},
        {"a camera draws more",
         [this] {
             FlatBox({-2, 3, 8}, {1, 1, 0.01f}, Color::Hex(0xC65CF2), kOver).node().SetActive(true);
         }},
        {"a camera more",
         [this] {
             Camera& added = AddCamera({});
             added.depth = 3;
             added.clear = Camera::Clear::DepthOnly;
             added.cullingMask = 1u << kOver;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renderer::Instance().fade = 0;
        Step();
        HeldFrame(1);
        HeldFrame(1.5f);
        ASSERT_TRUE(Renderer::Instance().LastDrawnInPart());
        Step();
        c.change();
        Rect box = BarBox();
        if (std::string_view(c.what) == "another box") box.width += 4;
        if (c.held) Renderer::Instance().HoldStill(cover, box);
        const Image frame = Draw();
        EXPECT_FALSE(Renderer::Instance().LastDrawnInPart());
        EXPECT_TRUE(frame.pixels == DrawWhole().pixels);
    }
    Renderer::Instance().fade = 0;
}

}  // namespace
}  // namespace engine
