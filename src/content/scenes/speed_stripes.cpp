// The speed lines of a headstart and of the mine's down-stairs: thin wedges streaming out from the
// point the track runs to, over the edges of the view and clear of its middle, where the runner is.
// They hang just past the camera's near plane, drawn added to the picture over everything; a looping
// clip turns them in jumps and pushes them outwards, so that they flicker past as lines of wind.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/scenes/movement_modes.h"
#include "content/scenes/scenes.h"
#include "engine/animation/clip_player.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/powerups/speed_stripes.h"

namespace content {
namespace {

constexpr float kDistance = 1.5f;  // Past the camera's near plane at 1.
// Half the view's height at that distance in a flight's view, which is the widest one they show in;
// the wedges are laid out in halves of it.
constexpr float kHalfHeight = 0.87f;
constexpr float kAspect = 720.0f / 1280.0f;
// The point the track runs to, above the middle of the view since the camera looks down on it.
constexpr float kCentreHeight = 0.3f;
constexpr int kWedges = 40;
constexpr float kInnerNearest = 0.55f, kInnerSpread = 0.3f;  // Where a wedge begins, from the centre.
// Those below the centre begin further out, clear of the runner in the lower middle of the view.
constexpr float kBelowClear = 0.4f;
constexpr float kFull = 1.1f;   // Just past the edges of the view: as bright as a wedge gets.
constexpr float kOuter = 2.2f;  // Past every corner of the view.
constexpr float kWidestEnd = 0.16f, kWidthSpread = 0.1f;  // Across a wedge at its outer end.
constexpr float kPi = 3.14159265f;
const Color kWind = Color::Hex(0xEAF6FF);
constexpr float kOuterAlpha = 0.8f;

// The same scatter every build, so that the picture does not change from one launch to the next.
float Scatter(int index, int salt) {
    std::uint32_t h =
        static_cast<std::uint32_t>(index) * 2654435761u + static_cast<std::uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 10000u) / 10000.0f;
}

Vertex Corner(float angle, float radius, float across, float alpha) {
    const Vec2 along{std::cos(angle), std::sin(angle)};
    const Vec2 side{-along.y, along.x};
    const Vec2 at = along * radius + side * across;
    Vertex vertex;
    vertex.position = {at.x * kAspect * kHalfHeight, at.y * kHalfHeight, 0};
    vertex.normal = {0, 0, -1};
    vertex.color = Color32::From(Color{kWind.r, kWind.g, kWind.b, alpha});
    return vertex;
}

// Each wedge comes to a point on the inside, where it is clear, brightens to the edge of the view and
// goes on past it at its brightest.
std::shared_ptr<Mesh> Wedges() {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < kWedges; ++i) {
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.8f * Scatter(i, 1)) / kWedges;
        const float inner =
            kInnerNearest + kInnerSpread * Scatter(i, 2) + kBelowClear * std::max(0.0f, -std::sin(angle));
        const float width = kWidestEnd - kWidthSpread * Scatter(i, 3);
        const float widthAtEdge = width * (kFull - inner) / (kOuter - inner);
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.push_back(Corner(angle, inner, 0, 0));
        mesh->vertices.push_back(Corner(angle, kFull, -widthAtEdge / 2, kOuterAlpha));
        mesh->vertices.push_back(Corner(angle, kFull, widthAtEdge / 2, kOuterAlpha));
        mesh->vertices.push_back(Corner(angle, kOuter, -width / 2, kOuterAlpha));
        mesh->vertices.push_back(Corner(angle, kOuter, width / 2, kOuterAlpha));
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first + 1, first + 3,
                                                   first + 4, first + 1, first + 4, first + 2});
    }
    mesh->MarkChanged();
    return mesh;
}

// Turns by uneven jumps ten times a second and swells outwards between them.
ClipHandle Flicker() {
    auto clip = MakeClip("speed_stripes", WrapMode::Loop);
    constexpr float kTurns[] = {0, 4.5f, 1.8f, 6.7f, 3.1f, 8.2f};
    constexpr float kStep = 0.1f;
    for (int i = 0; i < 6; ++i) {
        const float time = kStep * static_cast<float>(i);
        clip->Rotation("", time, {0, 0, kTurns[i]}, TangentMode::Constant);
        clip->Scale("", time, Vec3{1}, TangentMode::Linear);
        clip->Scale("", time + kStep * 0.99f, Vec3{1.12f, 1.12f, 1}, TangentMode::Linear);
    }
    clip->SetLength(kStep * 6);
    return clip;
}

}  // namespace

void AddSpeedStripes(Node& camera, SpeedStripes& stripes) {
    Node& animator = camera.AddChild("SpeedStripes", {0, kCentreHeight * kHalfHeight, kDistance});
    auto& player = animator.Add<ClipPlayer>();
    player.clip = Resources::Instance().Cached<Clip>("Clips/SpeedStripes", Flicker);
    Node& lines = animator.AddChild("Lines");
    auto& renderer = lines.Add<MeshRenderer>();
    renderer.mesh = Resources::Instance().Cached<Mesh>("Meshes/SpeedStripes", Wedges);
    Material wind = OverlayMaterial("SpeedStripes", Blend::Additive);
    wind.SetColor("_TintColor", kWhite);
    stripes._OriginalMaterial = std::make_shared<Material>(wind);
    stripes._renderer = renderer;
    stripes._animator = animator;
}

}  // namespace content
