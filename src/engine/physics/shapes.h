// The geometry of contacts, in world space: oriented boxes, and rounded shapes (a segment with a
// radius, which is a sphere when the segment has no length). Every shape knows its bounds, what it
// overlaps, where a ray enters it and how close a segment comes to it.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

struct OrientedBox {
    Vec3 center{};
    Vec3 axes[3] = {kRight, kUp, kForward};  // Unit length, at right angles.
    Vec3 half{};                             // Half the size along each axis.

    Vec3 ToLocal(Vec3 world) const;
    Vec3 ToWorld(Vec3 local) const;
};

struct Shape {
    enum class Kind { Box, Rounded };

    Kind kind = Kind::Rounded;
    OrientedBox box;
    Vec3 a{}, b{};  // The core of a rounded shape.
    float radius = 0;

    static Shape Box(const OrientedBox& box);
    static Shape Capsule(Vec3 a, Vec3 b, float radius);
    static Shape Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }

    Bounds WorldBounds() const;
    // A point that moves with the shape; sweeps compare it from one step to the next.
    Vec3 Anchor() const { return kind == Kind::Box ? box.center : a; }
    // The least extent across the shape, which bounds how far it may jump between two tests.
    float Thickness() const;
    Shape Moved(Vec3 offset) const;
    bool Contains(Vec3 point) const;
};

// The closest points of a segment and of a shape's core: the box itself, or a rounded shape's
// segment. A distance of 0 means the segment passes through the box.
struct Closest {
    Vec3 onSegment{}, onShape{};
    float distance = 0;
};
Closest SegmentToCore(Vec3 p, Vec3 q, const Shape& shape);

bool Overlaps(const Shape& x, const Shape& y);
// Whether x, moved along `motion` from x.Moved(-motion) to where it is, touched y on the way.
bool OverlapsAlong(const Shape& x, Vec3 motion, const Shape& y);

struct RayEntry {
    float distance = 0;
    Vec3 normal{};
};
// `direction` has unit length. A ray that starts inside the shape does not enter it.
std::optional<RayEntry> Enter(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance);

// Pushes a segment with a radius out of a box its core has entered: the shortest way out along one
// of the box's axes. Returns the unit direction; `depth` is how far to go.
Vec3 WayOutOfBox(Vec3 p, Vec3 q, float radius, const OrientedBox& box, float& depth);

}  // namespace engine
