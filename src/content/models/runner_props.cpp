/*
 * Builds each prop from simple solids with ground shading switched off and returns the finished
 * mesh. The shoes go through a Figure so that their parts follow the foot bones, while the others
 * use a bare MeshBuilder and are laid out about their own origin.
 */
#include "content/models/runner_props.h"

#include <cmath>
#include <vector>

namespace content {
namespace {

Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

}  // namespace

std::shared_ptr<Mesh> SuperShoesMesh() {
    Figure f;
    Palette p;
    p.shoe = Hex(0x2FD6E8);
    p.sole = Hex(0xFFE24A);
    p.lace = Hex(0xFFFFFF);
    f.Shoes(p, 1.2f);
    // Springs under the heels.
    for (const Bone foot : {Bone::FootL, Bone::FootR}) {
        f.On(foot);
        const Vec3 at = f.Joint(foot);
        // Only x and z come from the foot joint. The height is fixed at -0.1, so the springs stay
        // just under the ground plane wherever the ankle sits.
        f.kit.Torus(0.45f, 0.1f, Hex(0xC9CED6), {.at = {at.x, -0.1f, at.z - 0.2f}}, 8, 4);
    }
    return f.kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> CoinMagnetMesh(bool mine) {
    MeshBuilder kit;
    kit.NoGroundShade();
    const Color body = mine ? Hex(0x8A5A33) : Hex(0xE2323C);
    // A horseshoe: a half ring with two legs and silver tips, pointing forward.
    kit.Push({.at = {0, -0.6f, 0.6f}, .turn = {90, 0, 0}});
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5, not 6, puts the first and last blocks at 0 and 180 degrees, which is x =
        // 0.7 and -0.7, where the legs join on. The factor 57.3 turns radians into the degrees
        // that turn takes.
        const float a = kPi * static_cast<float>(i) / 5;
        kit.Box({0.45f, 0.45f, 0.5f}, body,
                {.at = {std::cos(a) * 0.7f, -std::sin(a) * 0.7f, 0}, .turn = {0, 0, -a * 57.3f}});
    }
    for (const float x : {-0.7f, 0.7f}) {
        kit.Box({0.45f, 0.7f, 0.5f}, body, {.at = {x, 0.35f, 0}});
        // The tip is 0.02 larger than the leg in width and depth, so their faces don't coincide
        // where the two overlap.
        kit.Box({0.47f, 0.35f, 0.52f}, Hex(0xDDE3EA), {.at = {x, 0.85f, 0}});
    }
    kit.Pop();
    return kit.Build();
}

std::shared_ptr<Mesh> JetpackMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    for (const float x : {-0.6f, 0.6f}) {
        kit.Capsule(0.55f, 2.4f, Hex(0xD8DDE4), {.at = {x, 0.2f, -1.3f}}, 8);
        kit.Cone(0.4f, 0.25f, 0.5f, Hex(0x3E4B5C), {.at = {x, -1.2f, -1.3f}}, 8);
        kit.Cylinder(0.58f, 0.3f, Hex(0xE2323C), {.at = {x, 0.7f, -1.3f}}, 8);
    }
    kit.Box({1.6f, 1.4f, 0.3f}, Hex(0x3E4B5C), {.at = {0, 0.3f, -0.9f}}, 0.1f);
    return kit.Build();
}

std::shared_ptr<Mesh> BallMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Sphere(0.8f, Hex(0xF2842B), {}, 10);
    kit.Torus(0.8f, 0.05f, Hex(0x2A1A14), {}, 12, 3);
    kit.Torus(0.8f, 0.05f, Hex(0x2A1A14), {.turn = {90, 0, 0}}, 12, 3);
    return kit.Build();
}

std::shared_ptr<Mesh> FlowerMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Cylinder(0.08f, 2.0f, Hex(0x3FA83A), {.at = {0, 1.0f, 0}}, 5);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3;
        kit.Sphere(0.3f, Hex(0xF58BC0),
                   {.at = {std::cos(a) * 0.38f, 2.1f, std::sin(a) * 0.38f}, .scale = {1, 0.4f, 1}}, 5);
    }
    kit.Sphere(0.22f, Hex(0xF4D23C), {.at = {0, 2.15f, 0}}, 5);
    return kit.Build();
}

std::shared_ptr<Mesh> HeartMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    std::vector<Vec2> outline;
    for (int i = 0; i < 24; ++i) {
        const float t = static_cast<float>(i) / 24 * 2 * kPi;
        // Cubing keeps the sign of the sine, which makes the left half mirror the right. At i = 0
        // the point is (0, 0.25), the notch on top; at i = 12 it is (0, -0.85), the tip below.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back({x * 0.05f, y * 0.05f});
    }
    kit.Extrude(outline, 0.4f, Hex(0xE8324A), {}, 0.1f);
    return kit.Build();
}

std::shared_ptr<Mesh> BoardMountMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Cylinder(1.6f, 0.1f, Hex(0x9FEBFF), {.at = {0, 0.05f, 0.3f}, .scale = {1, 1, 1.8f}}, 12);
    return kit.Build();
}

}  // namespace content
