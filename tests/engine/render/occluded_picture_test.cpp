#include <gtest/gtest.h>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "support/gl_test.h"

namespace engine {
namespace {

constexpr int kWorld = 1, kCover = 2;
const Color kRed = Color::Hex(0xD03020), kGreen = Color::Hex(0x20C040), kBlue = Color::Hex(0x2040C0);

// A world camera draws a green wall over its red background, and a cover camera after it an opaque
// blue card over the middle of the view, as a popup's panel lies over the station.
class OccludedPicture : public GlTest {
protected:
    OccludedPicture() {
        Screen::Instance().Resize(kWidth, kHeight);
        RenderSettings::Instance().fog = false;
        world.cullingMask = 1u << kWorld;
        world.clear = Camera::Clear::SolidColor;
        world.background = kRed;
        FlatBox({0, 0, 12}, {40, 40, 0.01f}, kGreen, kWorld);
        cover.cullingMask = 1u << kCover;
        cover.clear = Camera::Clear::DepthOnly;
        cover.depth = 1;
        card = &FlatBox({0, 0, 10}, {3, 3, 0.01f}, kBlue, kCover).node();
    }

    // The card's face in view pixels, a pixel in from its edges.
    Rect CardBox() const {
        const Rect face = ScreenBox(cover, {-1.5f, -1.5f, 10}, {1.5f, 1.5f, 10});
        return {face.x + 1, face.y + 1, face.width - 2, face.height - 2};
    }

    Image Frame(bool occluded) {
        Step();
        if (occluded) Renderer::Instance().Occlude(cover, CardBox());
        return Draw();
    }

    Camera& world = AddCamera({});
    Camera& cover = AddCamera({});
    Node* card = nullptr;
};

TEST_F(OccludedPicture, WhatTheCoverHidesIsLeftUnshadedAndThePictureIsTheSame) {
    using Smoothing = Renderer::Smoothing;
    for (const Smoothing smoothing : {Smoothing::EdgeBlend, Smoothing::Multisample, Smoothing::None}) {
        SCOPED_TRACE(static_cast<int>(smoothing));
        Renderer::Instance().smoothing = smoothing;
        const Image plain = Frame(false);
        EXPECT_TRUE(Frame(true).pixels == plain.pixels);
    }
    Renderer::Instance().smoothing = Renderer::Smoothing::Automatic;

    // With the card taken away the hidden part shows what was drawn there: only the background.
    card->SetActive(false);
    const Image hidden = Frame(true);
    EXPECT_TRUE(Near(At(hidden, kWidth / 2, kHeight / 2), kRed));
    EXPECT_TRUE(Near(At(hidden, 4, 4), kGreen));
    // It holds only for the frame it was said in.
    const Image next = Frame(false);
    EXPECT_TRUE(Near(At(next, kWidth / 2, kHeight / 2), kGreen));
}

// The cover's own camera draws a yellow sheet beneath the card, as a menu lies beneath a popup, and
// a purple badge over it; the sheet tests no depth, as the interface does.
TEST_F(OccludedPicture, TheCoversOwnDrawsBeneathItAreLeftUnshadedToo) {
    MeshRenderer& sheet = FlatBox({0, 0, 11}, {30, 30, 0.01f}, Color::Hex(0xFFC629), kCover);
    auto flat = std::make_shared<Material>(Shader::Unlit);
    flat->depthTest = false;
    flat->depthWrite = false;
    sheet.SetSharedMaterial(flat);
    sheet.order = -1;
    MeshRenderer& badge = FlatBox({0, 0, 9}, {1, 1, 0.01f}, Color::Hex(0xC65CF2), kCover);
    badge.SetSharedMaterial(flat);
    badge.order = 1;
    const DrawStage cardStage{render_queue::Geometry, 0};
    const auto frame = [&](bool occluded) {
        Step();
        if (occluded) Renderer::Instance().Occlude(cover, CardBox(), cardStage);
        return Draw();
    };
    const Image plain = frame(false);
    EXPECT_TRUE(Near(At(plain, kWidth / 2, kHeight / 2), Color::Hex(0xC65CF2)));
    EXPECT_TRUE(frame(true).pixels == plain.pixels);

    // Without the card, the sheet is missing where it would have lain, the world's too, and the
    // badge drawn over it is there.
    card->SetActive(false);
    badge.node().SetActive(false);
    const Image hidden = frame(true);
    EXPECT_TRUE(Near(At(hidden, kWidth / 2, kHeight / 2), kRed));
    EXPECT_TRUE(Near(At(hidden, 4, 4), Color::Hex(0xFFC629)));
    badge.node().SetActive(true);
    EXPECT_TRUE(Near(At(frame(true), kWidth / 2, kHeight / 2), Color::Hex(0xC65CF2)));
}

// A popup closed or destroyed at the end of its frame, after its panel said what it hides, leaves
// the world drawn there when the frame is drawn.
TEST_F(OccludedPicture, ACoverGoneBeforeTheFrameIsDrawnHidesNothing) {
    struct Panel : Component {};
    const Component& panel = card->Add<Panel>();
    Step();
    Renderer::Instance().Occlude(panel, cover, CardBox());
    card->SetActive(false);
    EXPECT_TRUE(Near(At(Draw(), kWidth / 2, kHeight / 2), kGreen));

    card->SetActive(true);
    Step();
    Renderer::Instance().Occlude(panel, cover, CardBox());
    card->DestroyNow();
    EXPECT_TRUE(Near(At(Draw(), kWidth / 2, kHeight / 2), kGreen));
}

// A cover that keeps the depth before it tests its surfaces against none beneath it.
TEST_F(OccludedPicture, ACoverThatKeepsTheDepthStillDrawsWhatItCovers) {
    cover.clear = Camera::Clear::Nothing;
    const Image plain = Frame(false);
    EXPECT_TRUE(Near(At(plain, kWidth / 2, kHeight / 2), kBlue));
    EXPECT_TRUE(Frame(true).pixels == plain.pixels);
}

}  // namespace
}  // namespace engine
