// The modelling kit that all the game's art is written with: chunky, flat-shaded shapes in vertex
// colours, placed and merged into one mesh.
//
//     MeshBuilder kit;
//     kit.Box({12, 6, 40}, kBrick, {.at = {0, 3, 0}}, 0.4f);                 // A bevelled box.
//     kit.Cylinder(1.2f, 3, kSteel, {.at = {4, 7, 10}, .turn = {0, 0, 90}});  // Lying on its side.
//     kit.Push({.at = {0, 6, 0}});                                            // A part of its own.
//     kit.RoundedBox({12, 2, 40}, 0.9f, kRoof);
//     kit.Pop();
//     std::shared_ptr<Mesh> building = kit.Build();
//
// Every shape is centred on its own origin before its Place moves it: boxes on their middle,
// upright shapes (cylinders, cones, capsules) on the middle of their y axis. Colours darken toward
// the bottom of the finished mesh, which stands in for the shade of the ground (see GroundShade).
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"

namespace engine {

// Where a shape goes: scaled, then turned (degrees, as Euler), then moved.
struct Place {
    Vec3 at{};
    Vec3 turn{};
    Vec3 scale{1, 1, 1};

    Mat4 Matrix() const { return Compose(at, Euler(turn), scale); }
};

class MeshBuilder {
public:
    // A box; a bevel above 0 cuts its edges and corners at that width.
    MeshBuilder& Box(Vec3 size, Color color, const Place& place = {}, float bevel = 0);
    // A box with its edges rounded at `radius`, in `steps` facets a quarter turn.
    MeshBuilder& RoundedBox(Vec3 size, float radius, Color color, const Place& place = {}, int steps = 2);
    MeshBuilder& Sphere(float radius, Color color, const Place& place = {}, int sides = 8);
    // Upright; `height` is the whole length, the round ends included.
    MeshBuilder& Capsule(float radius, float height, Color color, const Place& place = {}, int sides = 8);
    // Upright, with caps.
    MeshBuilder& Cylinder(float radius, float height, Color color, const Place& place = {}, int sides = 10);
    // Upright, from `bottomRadius` to `topRadius` (0 for a point), with caps.
    MeshBuilder& Cone(float bottomRadius, float topRadius, float height, Color color, const Place& place = {},
                      int sides = 10);
    // A ring lying flat (around y), `radius` to the middle of its tube.
    MeshBuilder& Torus(float radius, float tube, Color color, const Place& place = {}, int sides = 16,
                       int tubeSides = 6);
    // A flat outline in x and y (any winding, concave allowed, no holes), pushed `depth` along z,
    // its front and back edges bevelled at `bevel`.
    MeshBuilder& Extrude(std::span<const Vec2> outline, float depth, Color color, const Place& place = {},
                         float bevel = 0);
    // A profile of (radius, y) points from bottom to top, turned about the y axis.
    MeshBuilder& Lathe(std::span<const Vec2> profile, Color color, const Place& place = {}, int sides = 10);
    // A flat rectangle in x and z, facing up; turn it to stand it up.
    MeshBuilder& Quad(Vec2 size, Color color, const Place& place = {});
    // One triangle, front face toward `outward`.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, Vec3 outward);
    // Another mesh, or another kit's work, copied in whole.
    MeshBuilder& Add(const Mesh& mesh, const Place& place = {});
    MeshBuilder& Add(const MeshBuilder& other, const Place& place = {});

    // A square-ended bar from one point to another, `thickness` across: girders, legs, rails.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 thickness, Color color, float bevel = 0);

    // Shapes added until the matching Pop go through `place` as well, inside any earlier Push.
    MeshBuilder& Push(const Place& place);
    MeshBuilder& Pop();
    // The same as a Push, the shapes `part` adds, and a Pop.
    MeshBuilder& Part(const Place& place, const std::function<void(MeshBuilder&)>& part);
    // What `part` adds, and again mirrored across x = 0: both arms, both sides of a car.
    MeshBuilder& Mirrored(const std::function<void(MeshBuilder&)>& part);

    // Shapes added from now on follow one bone, or two with `weight` on the first.
    MeshBuilder& Bone(int bone) { return Bones(bone, bone, 1); }
    MeshBuilder& Bones(int first, int second, float weight);

    // Colours are darkened to `darkest` at `groundY` and reach full strength `reach` above it.
    // Without a call, the ground is the bottom of the mesh and the reach 40% of its height.
    MeshBuilder& GroundShade(float groundY, float reach, float darkest = kGroundDarkest);
    MeshBuilder& NoGroundShade() { return GroundShade(0, 0, 1); }

    // Faces longer than this are cut into smaller ones, so that the bend can curve them and
    // nothing long juts out straight at the horizon. 0 leaves them whole.
    MeshBuilder& MaxEdge(float length) {
        maxEdge_ = length;
        return *this;
    }

    int TriangleCount() const { return static_cast<int>(vertices_.size() / 3); }
    Mesh BuildMesh() const;
    std::shared_ptr<Mesh> Build() const { return std::make_shared<Mesh>(BuildMesh()); }

    static constexpr float kGroundDarkest = 0.62f;
    static constexpr float kMaxEdge = 60;  // World units.

private:
    struct Shade {
        bool automatic = true;
        float groundY = 0, reach = 0, darkest = kGroundDarkest;
    };

    // A convex shape: a box of `inner` half-extents swollen by `radius`, in `steps` facets a quarter.
    void Swollen(Vec3 inner, float radius, int steps, Color color, const Place& place);
    void Emit(const Mat4& matrix, Vec3 a, Vec3 b, Vec3 c, Color color, Vec3 outward);
    // A flat four-cornered face a, b, c, d in order, cut into cells no longer than the longest edge.
    void EmitQuad(const Mat4& matrix, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec3 outward);
    void Split(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, Color32 color);
    Mat4 Current(const Place& place) const;

    std::vector<Vertex> vertices_;  // Three a triangle, none shared: every face is flat.
    std::vector<Mat4> stack_;
    std::uint8_t bone0_ = 0, bone1_ = 0, weight_ = 255;
    Shade shade_;
    float maxEdge_ = kMaxEdge;
};

}  // namespace engine
