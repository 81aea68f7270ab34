#include <gtest/gtest.h>

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "support/gl_test.h"

namespace engine {
namespace {

const Color kRed = Color::Hex(0xD03020), kBlue = Color::Hex(0x2040C0);

class Drawing : public GlTest {
protected:
    Drawing() {
        RenderSettings& settings = RenderSettings::Instance();
        settings.fog = false;
        settings.skyTop = settings.skyHorizon = kBlack;
    }

    // A flat panel facing the camera at the origin, `size` across, drawn exactly in its colour.
    MeshRenderer& Panel(Vec3 at, float size, Color color, int layer = 0, Shader shader = Shader::Unlit) {
        Node& node = Node::Create("Panel");
        node.SetPosition(at);
        node.layer = layer;
        auto& renderer = node.Add<MeshRenderer>();
        renderer.mesh = MeshBuilder().NoGroundShade().Box({size, size, 0.01f}, color).Build();
        renderer.SetSharedMaterial(std::make_shared<Material>(shader));
        return renderer;
    }

    Color Middle(const Image& image) { return At(image, image.width / 2, image.height / 2); }
};

TEST_F(Drawing, ACameraSeesOnlyTheLayersOfItsMaskAndLaterDepthsDrawOver) {
    Camera& world = AddCamera({});
    world.cullingMask = 1u << 0;
    Panel({0, 0, 10}, 4, kRed, 0);
    Panel({0, 0, 5}, 1, kBlue, 3);  // Nearer, but on a layer the first camera does not draw.
    EXPECT_TRUE(Near(Middle(Draw()), kRed));

    Camera& overlay = AddCamera({});
    overlay.cullingMask = 1u << 3;
    overlay.clear = Camera::Clear::DepthOnly;
    overlay.depth = 1;
    const Image both = Draw();
    EXPECT_TRUE(Near(Middle(both), kBlue));
    EXPECT_TRUE(Near(At(both, kWidth / 2 + 60, kHeight / 2), kRed));  // Outside the small panel.

    overlay.depth = -1;  // Now drawn first, and the world camera's clear wipes it.
    EXPECT_TRUE(Near(Middle(Draw()), kRed));
}

TEST_F(Drawing, ViewportsSplitTheView) {
    Camera& left = AddCamera({});
    left.viewport = {0, 0, 0.5f, 1};
    left.clear = Camera::Clear::SolidColor;
    left.background = kRed;
    Camera& right = AddCamera({});
    right.viewport = {0.5f, 0, 0.5f, 1};
    right.clear = Camera::Clear::SolidColor;
    right.background = kBlue;
    const Image image = Draw();
    EXPECT_TRUE(Near(At(image, 10, 10), kRed));
    EXPECT_TRUE(Near(At(image, kWidth - 10, kHeight - 10), kBlue));
}

// A later camera that clears the whole view hides what earlier ones drew: they are not drawn at all.
// One that clears only its part of the view, or only depth, hides nothing.
TEST_F(Drawing, ACameraHiddenByALaterOneClearingTheWholeViewIsNotDrawn) {
    Camera& run = AddCamera({});
    Panel({0, 0, 20}, 4, kRed);
    Camera& moment = AddCamera({});
    moment.depth = 1;
    moment.clear = Camera::Clear::SolidColor;
    moment.background = kBlue;
    moment.cullingMask = 0;  // It draws nothing but its clear.
    EXPECT_TRUE(Near(Middle(Draw()), kBlue));
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 0);
    for (const auto& [viewport, clear] : {std::pair{Rect{0, 0, 0.5f, 1}, Camera::Clear::SolidColor},
                                          std::pair{Rect{0, 0, 1, 1}, Camera::Clear::DepthOnly}}) {
        moment.viewport = viewport;
        moment.clear = clear;
        Draw();
        EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 2);  // The run's sky and the panel.
    }
    (void)run;
}

TEST_F(Drawing, TheSunLightsFacesTurnedToItAndTheAmbientShadesTheRest) {
    RenderSettings& settings = RenderSettings::Instance();
    settings.sunColor = Color::Hex(0xFFE0C0);
    settings.ambient = Color::Hex(0x406080);
    AddCamera({});
    Panel({0, 0, 10}, 8, kWhite, 0, Shader::Lit);
    settings.sunDirection = kForward;  // Onto the panel's face toward the camera.
    EXPECT_TRUE(Near(Middle(Draw()), settings.sunColor));
    settings.sunDirection = -kForward;  // From behind it.
    EXPECT_TRUE(Near(Middle(Draw()), settings.ambient));
}

TEST_F(Drawing, FogFadesDistantThingsIntoItsColourAndTheSkyIsAGradient) {
    RenderSettings& settings = RenderSettings::Instance();
    settings.fog = true;
    settings.fogStart = 20;
    settings.fogEnd = 40;
    settings.fogColor = Color::Hex(0xDDEEFB);
    settings.skyTop = Color::Hex(0x5FB4F5);
    settings.skyHorizon = settings.fogColor;
    Camera& camera = AddCamera({}, Normalized(Vec3(0, 0.3f, 1)));
    camera.fieldOfView = 90;
    Panel({0, 5, 60}, 30, kRed);
    const Image image = Draw();
    EXPECT_TRUE(Near(Middle(image), settings.fogColor));
    EXPECT_TRUE(Near(At(image, kWidth / 2, 2), settings.skyTop, 0.12f));

    Panel({0, 2, 10}, 2, kRed);  // Nearer than the fog's start.
    EXPECT_TRUE(Near(Middle(Draw()), kRed));
}

TEST_F(Drawing, FarFromTheOriginThingsStayWhereTheyAre) {
    // At z = 100,000 floats step by a hundredth; a panel 20 ahead must still cover exactly what it
    // covers at the origin.
    AddCamera({});
    Panel({0.3f, 0.2f, 20}, 4, kRed);
    const Image nearOrigin = Draw();
    Scene::Current().Top().Children().front()->SetPosition({0, 0, 100000});
    Scene::Current().Top().Children().back()->SetPosition({0.3f, 0.2f, 100020});
    const Image farAway = Draw();
    int differing = 0;
    for (std::size_t i = 0; i < nearOrigin.pixels.size(); ++i)
        differing += nearOrigin.pixels[i] != farAway.pixels[i];
    EXPECT_LT(differing, 40);
}

TEST_F(Drawing, CopiesOfOneMeshGoAsOneDrawAndWhatIsOutOfSightIsSkipped) {
    AddCamera({});
    const std::shared_ptr<Mesh> mesh = MeshBuilder().Box(Vec3(1), kRed).Build();
    const auto material = std::make_shared<Material>(Shader::Lit);
    for (int i = 0; i < 50; ++i) {
        auto& renderer = Node::Create("Coin").Add<MeshRenderer>();
        renderer.node().SetPosition({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 2, 20});
        renderer.mesh = mesh;
        renderer.SetSharedMaterial(material);
    }
    Node& behind = Node::Create("Behind");
    behind.SetPosition({0, 0, -20});
    auto& hidden = behind.Add<MeshRenderer>();
    hidden.mesh = mesh;
    hidden.SetSharedMaterial(material);
    Draw();
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 2);  // The sky, then the coins.
    EXPECT_EQ(Renderer::Instance().LastStats().triangles, 50 * mesh->TriangleCount());
}

// A texture of a red and a blue half, on a square whose coordinates span it once from left to
// right. Scale and offset move what is sampled; a repeating texture wraps round. It is kept on the
// card alone once there, as an atlas is, and sampled there as before.
TEST_F(Drawing, TheTextureScaleAndOffsetMoveWhatASurfaceShows) {
    AddCamera({});
    Image halves;
    halves.width = 2;
    halves.height = 1;
    halves.pixels = {0xD0, 0x30, 0x20, 255, 0x20, 0x40, 0xC0, 255};
    auto texture = std::make_shared<Texture>(halves);
    texture->filter = Texture::Filter::Nearest;
    texture->wrap = Texture::Wrap::Repeat;
    texture->releaseAfterUpload = true;
    auto square = std::make_shared<Mesh>();
    for (const Vec2 corner : {Vec2{-2, -2}, Vec2{-2, 2}, Vec2{2, 2}, Vec2{2, -2}}) {
        Vertex vertex;
        vertex.position = {corner.x, corner.y, 0};
        vertex.normal = -kForward;
        vertex.uv = {corner.x > 0 ? 1.0f : 0.0f, corner.y > 0 ? 0.0f : 1.0f};
        square->vertices.push_back(vertex);
    }
    square->indices = {0, 1, 2, 0, 2, 3};
    square->MarkChanged();
    Node& node = Node::Create("Square");
    node.SetPosition({0, 0, 10});
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = square;
    renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Unlit));
    Material& material = renderer.OwnMaterial();
    material.texture = texture;
    const int left = kWidth / 2 - 25, right = kWidth / 2 + 25, middle = kHeight / 2;

    Image image = Draw();
    EXPECT_TRUE(Near(At(image, left, middle), kRed));
    EXPECT_TRUE(Near(At(image, right, middle), kBlue));
    EXPECT_TRUE(texture->Pixels().pixels.empty());
    EXPECT_EQ(texture->Width(), 2);

    material.SetVector("_MainTex_ST", Vec4(1, 1, 0.5f, 0));  // Half a width on: the halves swap.
    image = Draw();
    EXPECT_TRUE(Near(At(image, left, middle), kBlue));
    EXPECT_TRUE(Near(At(image, right, middle), kRed));

    material.SetVector("_MainTex_ST", Vec4(0.5f, 1, 0.5f, 0));  // Only the blue half, stretched.
    image = Draw();
    EXPECT_TRUE(Near(At(image, left, middle), kBlue));
    EXPECT_TRUE(Near(At(image, right, middle), kBlue));
}

TEST_F(Drawing, AMeshNamingAVertexPastItsEndIsNotDrawn) {
    AddCamera({});
    MeshRenderer& panel = Panel({0, 0, 10}, 4, kRed);
    auto broken = std::make_shared<Mesh>(*panel.mesh);
    broken->indices.back() = 100000;
    broken->MarkChanged();
    panel.mesh = broken;
    EXPECT_TRUE(Near(Middle(Draw()), kBlack));
    EXPECT_TRUE(Logged("past its end"));
}

// Scenery keeps its triangles on the graphics card alone once they are there: the mesh lets go of
// its own copy, and goes on being drawn, culled and counted as before.
TEST_F(Drawing, AMeshKeptOnlyOnTheCardIsDrawnAndCountedAfterLettingGo) {
    AddCamera({});
    MeshRenderer& panel = Panel({0, 0, 10}, 4, kRed);
    auto onCard = std::make_shared<Mesh>(*panel.mesh);
    onCard->releaseAfterUpload = true;
    const int triangles = onCard->TriangleCount();
    const Bounds bounds = onCard->LocalBounds();
    panel.mesh = onCard;
    EXPECT_TRUE(Near(Middle(Draw()), kRed));
    EXPECT_TRUE(onCard->Released());
    EXPECT_TRUE(onCard->vertices.empty() && onCard->indices.empty());
    EXPECT_EQ(onCard->TriangleCount(), triangles);
    EXPECT_EQ(onCard->LocalBounds().min, bounds.min);
    EXPECT_TRUE(Near(Middle(Draw()), kRed));
    EXPECT_EQ(Renderer::Instance().LastStats().triangles, triangles);

    // One that is not marked keeps its copy.
    MeshRenderer& plain = Panel({0, 0, 12}, 8, kBlue);
    Draw();
    EXPECT_FALSE(plain.mesh->vertices.empty());
}

// Scenery waits packed for the card: plain corners and, where they are few enough, short indices.
// The picture is the same to the byte as the unpacked mesh's, lit and turned, with few corners or
// more than short indices reach, and beside a textured mesh drawn in the same frame, whose texture
// coordinates a packed mesh leaves out.
TEST_F(Drawing, APackedMeshDrawsTheSamePictureAsItsPlainCopy) {
    AddCamera({0, 4, -30});
    auto square = std::make_shared<Mesh>();
    for (const Vec2 corner : {Vec2{-2, -2}, Vec2{-2, 2}, Vec2{2, 2}, Vec2{2, -2}}) {
        square->vertices.push_back({.position = {corner.x + 8, corner.y, -10},
                                    .normal = -kForward,
                                    .uv = {corner.x > 0 ? 1.0f : 0.0f, 0.5f}});
    }
    square->indices = {0, 1, 2, 0, 2, 3};
    square->MarkChanged();
    Image halves(2, 1);
    halves.pixels = {0xD0, 0x30, 0x20, 255, 0x20, 0x40, 0xC0, 255};
    auto& textured = Node::Create("Textured").Add<MeshRenderer>();
    textured.mesh = square;
    textured.SetSharedMaterial(std::make_shared<Material>(Shader::Unlit));
    textured.OwnMaterial().texture = std::make_shared<Texture>(halves);
    textured.OwnMaterial().texture->filter = Texture::Filter::Nearest;

    const auto few = [] {
        return MeshBuilder()
            .Box({6, 3, 4}, kRed, {.turn = {20, 35, 0}})
            .Box({2, 8, 2}, kBlue, {.at = {-5, 0, 3}, .turn = {0, -50, 10}}, 0.3f)
            .Build();
    };
    const auto many = [] {
        MeshBuilder kit;
        for (int i = 0; i < 3000; ++i) {
            const float x = static_cast<float>(i % 60) * 0.25f - 7.5f,
                        y = static_cast<float>(i / 60) * 0.25f - 6;
            kit.Box({0.2f, 0.2f, 0.2f}, i % 2 ? kRed : kBlue, {.at = {x, y, 0}, .turn = {0, 40, 25}});
        }
        return kit.Build();
    };
    const Image without = Draw();
    for (const auto& make :
         {std::function<std::shared_ptr<Mesh>()>(few), std::function<std::shared_ptr<Mesh>()>(many)}) {
        Node& node = Node::Create("Scenery");
        auto& renderer = node.Add<MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Lit));
        renderer.mesh = make();
        const Image plain = Draw();
        EXPECT_FALSE(renderer.mesh->Released());

        auto packed = make();
        packed->releaseAfterUpload = true;
        packed->Pack();
        ASSERT_NE(packed->Packed(), nullptr);
        EXPECT_EQ(packed->Packed()->shortIndices.empty(), packed->Packed()->vertices.size() > 65536);
        EXPECT_TRUE(packed->vertices.empty() && packed->indices.empty());
        EXPECT_EQ(packed->TriangleCount(), renderer.mesh->TriangleCount());
        renderer.mesh = packed;
        const Image first = Draw();
        EXPECT_EQ(packed->Packed(), nullptr);  // Let go once on the card.
        EXPECT_TRUE(first.pixels == plain.pixels);
        EXPECT_TRUE(Draw().pixels == plain.pixels);
        EXPECT_FALSE(plain.pixels == without.pixels);
        node.DestroyNow();
    }
}

// What a packed mesh leaves out must be what it holds: one with texture coordinates or bones, or
// naming a corner it does not have, stays as it is.
TEST_F(Drawing, AMeshWithTextureCoordinatesOrBonesIsNotPacked) {
    const auto plain = MeshBuilder().Box({1, 1, 1}, kRed).Build();
    for (const auto change :
         {+[](Mesh& mesh) {
              mesh.vertices[2].uv = {0.5f, 0};
          },
          +[](Mesh& mesh) { mesh.vertices[3].bone1 = 2; }, +[](Mesh& mesh) { mesh.vertices[1].weight = 128; },
          +[](Mesh& mesh) { mesh.indices.back() = 100000; }}) {
        Mesh mesh = *plain;
        change(mesh);
        mesh.MarkChanged();
        mesh.Pack();
        EXPECT_EQ(mesh.Packed(), nullptr);
        EXPECT_FALSE(mesh.vertices.empty());
    }
    Mesh mesh = *plain;
    mesh.Pack();
    EXPECT_NE(mesh.Packed(), nullptr);
}

TEST_F(Drawing, ALayerCullDistanceDropsWhatLiesBeyondIt) {
    Camera& camera = AddCamera({});
    camera.layerCullDistances[4] = 30;
    Panel({0, 0, 50}, 40, kRed, 0);
    Panel({0, 0, 40}, 4, kBlue, 4);
    EXPECT_TRUE(Near(Middle(Draw()), kRed));
    camera.layerCullDistances[4] = 0;
    EXPECT_TRUE(Near(Middle(Draw()), kBlue));
}

// A camera looking steeply down has the corners of its frustum reach past the far clip; what lies
// there is wholly fogged when the fog ends before the far clip, and only then is it left out.
TEST_F(Drawing, WhatLiesWhollyInTheFogPastTheFarClipIsNotDrawn) {
    RenderSettings& settings = RenderSettings::Instance();
    settings.fog = true;
    settings.fogStart = 20;
    settings.fogEnd = 60;
    Camera& camera = AddCamera({}, Normalized(Vec3(0, -1, 1)));
    camera.fieldOfView = 90;
    camera.farClip = 100;
    Panel({0, -105, 5}, 4, kRed);  // 78 deep along the view, 105 away.
    Draw();
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 1);  // The sky alone.
    settings.fogEnd = 120;
    Draw();
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 2);
}

TEST_F(Drawing, BlendsAddOrMixAndTheFadeCoversAll) {
    AddCamera({});
    Panel({0, 0, 10}, 8, Color::Hex(0x404040));
    MeshRenderer& glass = Panel({0, 0, 9}, 8, kWhite);
    Material& material = glass.OwnMaterial();
    material.renderQueue = render_queue::Transparent;
    material.SetColor(Color::Hex(0x808080));
    material.blend = Blend::Additive;
    EXPECT_TRUE(Near(Middle(Draw()), Color::Hex(0xC0C0C0)));
    material.SetColor("_TintColor", Color::Hex(0x808080));  // Effects tint through it too.
    EXPECT_TRUE(Near(Middle(Draw()), Color::Hex(0x808080)));
    material.SetColor("_TintColor", kWhite);
    material.blend = Blend::Alpha;
    material.SetColor(kWhite.WithAlpha(0.5f));
    EXPECT_TRUE(Near(Middle(Draw()), Color::Hex(0xA0A0A0)));

    Renderer::Instance().fade = 1;
    Renderer::Instance().fadeColor = kBlue;
    EXPECT_TRUE(Near(Middle(Draw()), kBlue));
    Renderer::Instance().fade = 0;
}

TEST_F(Drawing, AClipBandHidesAModelOutsideIt) {
    AddCamera({});
    MeshRenderer& panel = Panel({0, 0, 10}, 12, kRed);
    panel.OwnMaterial().SetFloat("_ClipUp", 0.2f);
    panel.OwnMaterial().SetFloat("_ClipDown", -0.2f);
    const Image image = Draw();
    EXPECT_TRUE(Near(Middle(image), kRed));
    EXPECT_TRUE(Near(At(image, kWidth / 2, kHeight / 2 - kHeight / 5), kBlack));  // Above the band.
    EXPECT_TRUE(Near(At(image, kWidth / 2, kHeight / 2 + kHeight / 5), kBlack));  // Below it.
}

TEST_F(Drawing, TheBendLowersFarThingsButNotInAnOrthographicView) {
    RenderSettings& settings = RenderSettings::Instance();
    Camera& camera = AddCamera({});
    Panel({0, 0, 100}, 12, kRed);
    settings.distort = {0, 0.002f};  // 20 units down at 100 ahead, above the half-height of 57.
    settings.distortStart = 0;
    const Image bent = Draw();
    EXPECT_TRUE(Near(Middle(bent), kBlack));
    EXPECT_TRUE(Near(At(bent, kWidth / 2, kHeight / 2 + 80), kRed));
    camera.orthographic = true;
    camera.orthographicSize = 10;
    EXPECT_TRUE(Near(Middle(Draw()), kRed));
}

TEST_F(Drawing, EdgesAreSmoothed) {
    AddCamera({});
    Node& node = Node::Create("Tilted");
    node.SetPosition({0, 0, 10});
    node.SetLocalEulerAngles({0, 0, 17});
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = MeshBuilder().NoGroundShade().Box({6, 6, 0.01f}, kWhite).Build();
    renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Unlit));
    using Smoothing = Renderer::Smoothing;
    const auto greys = [this] {
        const Image image = Draw();
        int between = 0;
        for (std::size_t i = 0; i < image.pixels.size(); i += 4)
            between += image.pixels[i] > 30 && image.pixels[i] < 225;
        return between;
    };
    for (const Smoothing smoothing : {Smoothing::Automatic, Smoothing::Multisample, Smoothing::EdgeBlend}) {
        Renderer::Instance().smoothing = smoothing;
        EXPECT_GT(greys(), 100) << static_cast<int>(smoothing);
    }
    Renderer::Instance().smoothing = Smoothing::None;
    EXPECT_LT(greys(), 10);
    Renderer::Instance().smoothing = Smoothing::Automatic;
}

}  // namespace
}  // namespace engine
