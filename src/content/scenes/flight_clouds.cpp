// The clouds that stream past a flight, below the flying height on both sides of the lanes, and the
// texture they scroll: soft white puffs on clear, repeating across.
#include <cmath>

#include "content/scenes/movement_modes.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/powerups/jet_pack_cloud.h"

namespace content {
namespace {

constexpr int kTextureWidth = 128, kTextureHeight = 64;
constexpr float kBelowFlight = 24;          // Under the runner, so the clouds pass beneath it.
constexpr float kInner = 34, kOuter = 140;  // Across, from the middle lane, on each side.
constexpr float kBehind = 120, kAhead = 680;
constexpr float kTextureWidths = 2;  // Along the strip: one width is 400 units of cloud.

struct Puff {
    float x, y, radius;  // In texture pixels.
};

// Puffs of a few sizes, spread so that the strip never reads as a repeated pattern at speed.
constexpr Puff kPuffs[] = {
    {10, 34, 14}, {26, 28, 11},  {40, 36, 9}, {64, 22, 16}, {80, 30, 12},
    {98, 40, 10}, {112, 26, 13}, {54, 46, 8}, {120, 44, 7}, {4, 18, 8},
};

std::shared_ptr<Texture> CloudTexture() {
    Image image(kTextureWidth, kTextureHeight);
    for (int y = 0; y < kTextureHeight; ++y) {
        for (int x = 0; x < kTextureWidth; ++x) {
            float cover = 0;
            for (const Puff& puff : kPuffs) {
                // Across the texture's seam too, so that it repeats without a line.
                float dx = std::abs(static_cast<float>(x) - puff.x);
                dx = std::min(dx, static_cast<float>(kTextureWidth) - dx);
                const float dy = static_cast<float>(y) - puff.y;
                const float reach = 1 - std::sqrt(dx * dx + dy * dy) / puff.radius;
                cover = std::max(cover, std::clamp(reach * 1.8f, 0.0f, 1.0f));
            }
            // A cool shade under each puff, white on top.
            const float shade = 0.86f + 0.14f * (1 - static_cast<float>(y) / kTextureHeight);
            std::uint8_t* pixel = image.At(x, y);
            pixel[0] = static_cast<std::uint8_t>(std::lround(255 * shade * 0.97f));
            pixel[1] = static_cast<std::uint8_t>(std::lround(255 * shade * 0.98f));
            pixel[2] = static_cast<std::uint8_t>(std::lround(255 * shade));
            pixel[3] = static_cast<std::uint8_t>(std::lround(255 * cover * 0.85f));
        }
    }
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->wrap = Texture::Wrap::Repeat;
    return texture;
}

// Two flat strips, one each side, their texture running along z so that scrolling it streams the
// clouds back past the runner.
std::shared_ptr<Mesh> CloudStrips() {
    auto mesh = std::make_shared<Mesh>();
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        const float near = side * kInner, far = side * kOuter;
        for (const Vec3 corner :
             {Vec3{near, 0, -kBehind}, Vec3{near, 0, kAhead}, Vec3{far, 0, kAhead}, Vec3{far, 0, -kBehind}}) {
            Vertex vertex;
            vertex.position = {corner.x, -kBelowFlight, corner.z};
            vertex.uv = {(corner.z + kBehind) / (kAhead + kBehind) * kTextureWidths,
                         corner.x == near ? 0.0f : 1.0f};
            mesh->vertices.push_back(vertex);
        }
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

void AddFlightClouds(Node& runner) {
    Node& node = runner.AddChild("JetPackCloud");
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = Resources::Instance().Cached<Mesh>("Meshes/FlightClouds", CloudStrips);
    renderer.SetSharedMaterial(Resources::Instance().Cached<Material>("Materials/FlightClouds", [] {
        Material clouds(Shader::Unlit, "FlightClouds");
        clouds.texture = CloudTexture();
        clouds.blend = Blend::Alpha;
        clouds.depthWrite = false;
        clouds.cullBack = false;
        clouds.renderQueue = render_queue::Transparent;
        return clouds;
    }));
    node.Add<JetPackCloud>();
}

}  // namespace content
