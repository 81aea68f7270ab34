/*
 * Holds the geometry behind queries and contacts: overlap, sweep, ray entry and the way out of a
 * box, for two kinds of shape, oriented boxes and segments with a radius. Overlaps sends box pairs
 * to a separating-axis test and reduces the other pairs to the distance between a segment and a
 * core, which is then compared with the radii. OverlapsAlong repeats that test along a move, and
 * Enter picks the ray test by kind. The functions share no state, but count on box axes being of
 * unit length and square to each other, and on ray directions being of unit length.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kParallel = 1e-8f;
// Sweeps test at most this many places along a move; a thin shape moved very far may be missed.
constexpr int kMostSweepTests = 512;

// Projects the point on the line and clamps to the ends. A segment shorter than about 1e-4 counts
// as the point `p`, which also keeps the division from 0.
Vec3 ClosestOnSegment(Vec3 p, Vec3 q, Vec3 point) {
    const Vec3 d = q - p;
    const float length2 = glm::dot(d, d);
    if (length2 <= kParallel) return p;
    return p + d * Clamp01(glm::dot(point - p, d) / length2);
}

// Ericson's closest points of two segments.
void SegmentToSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
    // `s` and `t` run from 0 to 1 along the first and second segment. A segment of almost no
    // length is treated as a point, so its parameter stays 0 and its squared length is never
    // divided by.
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= kParallel && e <= kParallel) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kParallel) {
        t = Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kParallel) {
            s = Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2), denominator = a * e - b * b;
            // For parallel segments the denominator nears 0 and no single `s` is best, so 0 is
            // taken and `t` follows from it.
            s = denominator > kParallel ? Clamp01((b * f - c * e) / denominator) : 0;
            t = (b * s + f) / e;
            // Once `t` is clamped, the old `s` no longer fits and is found again for that end. For
            // (0,0,0) to (10,0,0) against (4,3,0) to (9,8,0), s is 0.1 and t -0.6; t becomes 0 and
            // s 0.4, the point right below (4,3,0).
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// The squared distance from p + t d to the box [-half, half] is a convex quadratic between the
// places where a coordinate crosses a face, so the least one is found exactly, piece by piece.
float ClosestParameterToBox(Vec3 p, Vec3 d, Vec3 half) {
    // Room for both ends and two faces on each of three axes, which is the most there can be.
    std::array<float, 8> breaks{};
    int count = 0;
    breaks[count++] = 0;
    breaks[count++] = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) <= kParallel) continue;
        for (const float face : {half[axis], -half[axis]}) {
            const float t = (face - p[axis]) / d[axis];
            if (t > 0 && t < 1) breaks[count++] = t;
        }
    }
    std::sort(breaks.begin(), breaks.begin() + count);

    float best = 0, bestDistance2 = INFINITY;
    for (int piece = 0; piece + 1 < count; ++piece) {
        // No coordinate crosses a face inside a piece, so its middle tells which faces count for
        // the whole of it. With half 1, p = (-3,2,0) and d = (6,0,0), the breaks are 0, 1/3, 2/3
        // and 1, and the first piece already gives the answer, 1/3.
        const float t0 = breaks[piece], t1 = breaks[piece + 1];
        const float middle = (t0 + t1) / 2;
        float qa = 0, qb = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float x = p[axis] + middle * d[axis];
            if (x > half[axis] || x < -half[axis]) {
                const float offset = p[axis] - (x > half[axis] ? half[axis] : -half[axis]);
                qa += d[axis] * d[axis];
                // The constant part of the quadratic is left out, since it does not shift the
                // lowest point; the real distance is measured below.
                qb += 2 * d[axis] * offset;
            }
        }
        // With `qa` near 0 the distance does not change along the piece, as when it runs inside
        // the box, so its start does as well as any place.
        const float t = qa > kParallel ? std::clamp(-qb / (2 * qa), t0, t1) : t0;
        const Vec3 x = p + d * t;
        const Vec3 gap = x - glm::clamp(x, -half, half);
        const float distance2 = glm::dot(gap, gap);
        if (distance2 < bestDistance2) {
            bestDistance2 = distance2;
            best = t;
        }
    }
    return best;
}

// Ericson's separating-axis test of two oriented boxes.
bool BoxesOverlap(const OrientedBox& x, const OrientedBox& y) {
    // When edges of the two boxes are nearly parallel, their cross product is almost 0 and
    // rounding could make it seem to part them. The slack widens the reach a little, so doubtful
    // cases count as overlapping.
    constexpr float kSlack = 1e-6f;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(x.axes[i], y.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kSlack;
        }
    }
    const Vec3 gap = y.center - x.center;
    const Vec3 t(glm::dot(gap, x.axes[0]), glm::dot(gap, x.axes[1]), glm::dot(gap, x.axes[2]));
    const Vec3 &ha = x.half, &hb = y.half;
    // Tries the three face directions of `x`: the boxes are apart if the gap between centres
    // exceeds both reaches together. With halves of 1 and equal axes, a gap of 2.5 parts them,
    // while one of 1.9 does not.
    for (int i = 0; i < 3; ++i) {
        const float ra = ha[i], rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::abs(t[i]) > ra + rb) return false;
    }
    // The same for the face directions of `y`, with the gap turned into its axes through `r`.
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j], rb = hb[j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
    }
    // Last come the nine cross products of an edge of each box, which find boxes that pass edge to
    // edge though no face direction parts them.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

std::optional<RayEntry> EnterBox(const OrientedBox& box, Vec3 origin, Vec3 direction, float maxDistance) {
    const Vec3 o = box.ToLocal(origin);
    const Vec3 d(glm::dot(direction, box.axes[0]), glm::dot(direction, box.axes[1]),
                 glm::dot(direction, box.axes[2]));
    // Keeps the stretch of the ray that lies between the faces of all axes so far. As `exit`
    // starts at maxDistance, a box first reached beyond that is refused by the same comparison.
    float enter = 0, exit = maxDistance;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Running level with these faces, the ray can never come in between them, so it has to
        // start there.
        if (std::abs(d[axis]) <= kParallel) {
            if (std::abs(o[axis]) > box.half[axis]) return std::nullopt;
            continue;
        }
        float near = (-box.half[axis] - o[axis]) / d[axis], far = (box.half[axis] - o[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
        if (enter > exit) return std::nullopt;
    }
    if (enterAxis < 0) return std::nullopt;  // It started inside.
    // The normal belongs to the face crossed last on the way in, and points back against the ray.
    return RayEntry{enter, box.axes[enterAxis] * (d[enterAxis] > 0 ? -1.0f : 1.0f)};
}

// Gives the first crossing, and nothing if that lies behind the origin, as it does for a start
// inside. `h` is the square of half the chord: for a centre 10 ahead and 3 aside with radius 5, it
// is 25 - 9 = 16, so the entry is at 10 - 4 = 6.
std::optional<float> EnterSphere(Vec3 center, float radius, Vec3 origin, Vec3 direction) {
    const Vec3 oc = origin - center;
    const float b = glm::dot(direction, oc);
    const Vec3 across = oc - direction * b;  // From the centre to the nearest point of the line.
    const float h = radius * radius - glm::dot(across, across);
    if (h < 0) return std::nullopt;
    const float t = -b - std::sqrt(h);
    return t >= 0 ? std::optional(t) : std::nullopt;
}

std::optional<RayEntry> EnterRounded(const Shape& shape, Vec3 farOrigin, Vec3 direction, float maxDistance) {
    // Starts the ray again close to the shape, so that nothing large is squared.
    const Vec3 middle = (shape.a + shape.b) * 0.5f;
    // The shape fits in a ball around its middle of half its length plus the radius, so the skip
    // stops short of it. With the middle 1000 ahead, length 2 and radius 1, 998 is skipped; it has
    // to be added to the distance again at the end.
    const float skipped = std::max(
        0.0f, glm::dot(middle - farOrigin, direction) - glm::length(shape.b - shape.a) * 0.5f - shape.radius);
    const Vec3 origin = farOrigin + direction * skipped;
    float best = INFINITY;
    // Both end balls are tried whole. Where part of a ball lies within the cylinder, the ray comes
    // through the cylinder's side sooner, and the least distance wins.
    for (const Vec3 end : {shape.a, shape.b}) {
        if (const auto t = EnterSphere(end, shape.radius, origin, direction)) best = std::min(best, *t);
    }
    // The side of the cylinder between the two ends.
    const Vec3 axis = shape.b - shape.a, oa = origin - shape.a;
    const float axis2 = glm::dot(axis, axis), along = glm::dot(axis, direction), offset = glm::dot(axis, oa);
    const float qa = axis2 - along * along;
    // A ray along the axis makes `qa` 0 and cannot come in through the side; a segment of no
    // length has no side. The end balls cover both cases.
    if (axis2 > kParallel && qa > kParallel) {
        const float qb = axis2 * glm::dot(direction, oa) - offset * along;
        const float qc = axis2 * glm::dot(oa, oa) - offset * offset - shape.radius * shape.radius * axis2;
        const float h = qb * qb - qa * qc;
        if (h >= 0) {
            const float t = (-qb - std::sqrt(h)) / qa;
            // `y` is the place along the axis, scaled by its squared length, so from 0 to axis2
            // the hit lies between the ends. Outside that range the endless cylinder was hit, not
            // this one.
            const float y = offset + t * along;
            if (t >= 0 && y > 0 && y < axis2) best = std::min(best, t);
        }
    }
    if (!(best + skipped <= maxDistance)) return std::nullopt;
    const Vec3 point = origin + direction * best;
    return RayEntry{best + skipped, Normalized(point - ClosestOnSegment(shape.a, shape.b, point))};
}

}  // namespace

Vec3 OrientedBox::ToLocal(Vec3 world) const {
    const Vec3 offset = world - center;
    return {glm::dot(offset, axes[0]), glm::dot(offset, axes[1]), glm::dot(offset, axes[2])};
}

Vec3 OrientedBox::ToWorld(Vec3 local) const {
    return center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
}

Shape Shape::Box(const OrientedBox& box) {
    Shape shape;
    shape.kind = Kind::Box;
    shape.box = box;
    return shape;
}

// `a` and `b` may be the same point, which makes a ball; the segment functions above allow for
// that.
Shape Shape::Capsule(Vec3 a, Vec3 b, float radius) {
    Shape shape;
    shape.kind = Kind::Rounded;
    shape.a = a;
    shape.b = b;
    shape.radius = radius;
    return shape;
}

Bounds Shape::WorldBounds() const {
    if (kind == Kind::Rounded) return {glm::min(a, b) - Vec3(radius), glm::max(a, b) + Vec3(radius)};
    // Each axis adds the size of its own share in every direction. A box with halves of 1 turned
    // 45 degrees about y reaches 0.71 + 0.71, about 1.41, along x and z.
    const Vec3 reach = glm::abs(box.axes[0]) * box.half.x + glm::abs(box.axes[1]) * box.half.y +
                       glm::abs(box.axes[2]) * box.half.z;
    return {box.center - reach, box.center + reach};
}

// The least width of the shape, from which OverlapsAlong takes its stride.
float Shape::Thickness() const {
    if (kind == Kind::Rounded) return 2 * radius;
    return 2 * std::min({box.half.x, box.half.y, box.half.z});
}

Shape Shape::Moved(Vec3 offset) const {
    // The box and the segment both move, whatever the kind, since the part not in use is not
    // looked at.
    Shape moved = *this;
    moved.box.center += offset;
    moved.a += offset;
    moved.b += offset;
    return moved;
}

// Points on the surface count as inside, so Enter does not report a shape whose surface the ray
// starts on.
bool Shape::Contains(Vec3 point) const {
    if (kind == Kind::Rounded) return glm::length(point - ClosestOnSegment(a, b, point)) <= radius;
    const Vec3 local = box.ToLocal(point);
    return std::abs(local.x) <= box.half.x && std::abs(local.y) <= box.half.y &&
           std::abs(local.z) <= box.half.z;
}

// The core of a rounded shape is its bare segment, and the caller must allow for the radius; the
// core of a box is the solid box, so a segment that reaches into it has a distance of 0, up to
// rounding.
Closest SegmentToCore(Vec3 p, Vec3 q, const Shape& shape) {
    Closest closest;
    if (shape.kind == Shape::Kind::Rounded) {
        SegmentToSegment(p, q, shape.a, shape.b, closest.onSegment, closest.onShape);
    } else {
        // In the box's own axes it becomes a box around the origin. Turning and shifting keep
        // lengths, so the closest place there is the closest in the world.
        const Vec3 lp = shape.box.ToLocal(p), lq = shape.box.ToLocal(q);
        const float t = ClosestParameterToBox(lp, lq - lp, shape.box.half);
        const Vec3 onSegment = lp + (lq - lp) * t;
        closest.onSegment = shape.box.ToWorld(onSegment);
        closest.onShape = shape.box.ToWorld(glm::clamp(onSegment, -shape.box.half, shape.box.half));
    }
    closest.distance = glm::length(closest.onSegment - closest.onShape);
    return closest;
}

bool Overlaps(const Shape& x, const Shape& y) {
    if (x.kind == Shape::Kind::Box && y.kind == Shape::Kind::Box) return BoxesOverlap(x.box, y.box);
    // Swapping puts the rounded shape first, so that the last line deals with a rounded `x`
    // against either kind.
    if (x.kind == Shape::Kind::Box) return Overlaps(y, x);
    return SegmentToCore(x.a, x.b, y).distance <= x.radius + (y.kind == Shape::Kind::Rounded ? y.radius : 0);
}

// `x` stands where the move ended and `motion` led there, so earlier places are found by going
// back. The end is tested first, and a move of no length needs nothing more.
bool OverlapsAlong(const Shape& x, Vec3 motion, const Shape& y) {
    if (Overlaps(x, y)) return true;
    const float length = glm::length(motion);
    if (length == 0) return false;
    // The box around both ends of the move holds all places between them, so if it misses `y` the
    // steps below can be spared.
    Bounds swept = x.WorldBounds();
    const Bounds before = x.Moved(-motion).WorldBounds();
    swept.Encapsulate(before.min);
    swept.Encapsulate(before.max);
    if (!swept.Intersects(y.WorldBounds())) return false;

    // Half the thinner shape's width at a time, unless the cap on tests makes the steps longer.
    // The floor keeps a flat shape from giving a stride of 0. For a width of 0.5 and a move of 3,
    // the stride is 0.25 and there are 12 tests.
    const float stride = 0.5f * std::max(std::min(x.Thickness(), y.Thickness()), 1e-3f);
    const int tests = std::clamp(static_cast<int>(std::ceil(length / stride)), 1, kMostSweepTests);
    for (int test = 0; test < tests; ++test) {
        // Runs from 1, the start of the move, down to 1/tests; 0 would be the end, which was
        // tested at the top.
        const float back = 1 - static_cast<float>(test) / static_cast<float>(tests);
        if (Overlaps(x.Moved(-motion * back), y)) return true;
    }
    return false;
}

std::optional<RayEntry> Enter(const Shape& shape, Vec3 origin, Vec3 direction, float maxDistance) {
    // The ray tests below expect a start outside, so one inside is settled here for both kinds.
    if (shape.Contains(origin)) return std::nullopt;
    return shape.kind == Shape::Kind::Box ? EnterBox(shape.box, origin, direction, maxDistance)
                                          : EnterRounded(shape, origin, direction, maxDistance);
}

// Finds the box axis, either way along it, on which the rounded segment has the least way to go
// until it is clear. The result is a unit direction, and `depth` how far to move along it.
Vec3 WayOutOfBox(Vec3 p, Vec3 q, float radius, const OrientedBox& box, float& depth) {
    const Vec3 lp = box.ToLocal(p), lq = box.ToLocal(q);
    depth = INFINITY;
    Vec3 way{};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = std::min(lp[axis], lq[axis]);
        const float high = std::max(lp[axis], lq[axis]);
        // To leave upwards the lowest end must rise to the face plus the radius. With half 1, low
        // 0.5 and radius 0.25, that is 0.75. A value below 0 means that the segment is already
        // clear on that side.
        const float up = box.half[axis] - low + radius, down = high + box.half[axis] + radius;
        if (up < depth) {
            depth = up;
            way = box.axes[axis];
        }
        if (down < depth) {
            depth = down;
            way = -box.axes[axis];
        }
    }
    return way;
}

}  // namespace engine
