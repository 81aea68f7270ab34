/*
 * Builds meshes from simple shapes by piling up loose triangles and welding them at the end. A
 * shape works out corners in its own space, takes its matrix from Current and sends faces through
 * Emit, which settles winding and normal, to Split, which cuts long edges and appends to
 * vertices_. Pushed places, bones and the edge limit are read while a shape is added, so they must
 * be set before it; the ground shade is read in BuildMesh. BuildMesh shades a copy and has
 * ShareCorners index it, so a kit can be built, added to and built again.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

constexpr float kDegenerate = 1e-10f;    // Squared length of a cross product: a triangle with no area.
constexpr float kAutomaticReach = 0.4f;  // Of the mesh's height, for the ground shade.

// Shoelace sum, positive for a counter-clockwise outline. The unit square (0,0), (1,0), (1,1),
// (0,1) adds up 0 + 1 + 1 + 0 = 2, halved to 1; the reverse order gives -1.
float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Needs a, b, c counter-clockwise. A point exactly on an edge counts as inside, so a corner that
// touches a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Triangles of a simple polygon wound counter-clockwise, by clipping ears.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon) {
    // Indices into `polygon`, kept in outline order as ears are cut off, so the triangles refer to
    // the caller's points.
    std::vector<int> left(polygon.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<std::array<int, 3>> triangles;
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const int prev = left[(i + left.size() - 1) % left.size()], cur = left[i],
                      next = left[(i + 1) % left.size()];
            const Vec2 a = polygon[prev], b = polygon[cur], c = polygon[next];
            // Corners on a straight line give 0 and are passed over too, since they would make a
            // triangle with no area.
            if (Cross(b - a, c - b) <= 0) continue;  // A reflex corner is no ear.
            bool empty = true;
            for (const int other : left) {
                if (other != prev && other != cur && other != next && InTriangle(polygon[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({prev, cur, next});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase has shifted the neighbours, so the search starts over. The unit square
            // first gives {3, 0, 1}, and what is left, {1, 2, 3}, becomes the last triangle below.
            break;
        }
        if (!clipped) break;  // Not simple after all: what is left is dropped rather than drawn wrong.
    }
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

// Each point moved inward by `distance`, along the bisector of its two edges.
std::vector<Vec2> Inset(std::span<const Vec2> ccw, float distance) {
    std::vector<Vec2> inset(ccw.size());
    for (std::size_t i = 0; i < ccw.size(); ++i) {
        const Vec2 prev = ccw[(i + ccw.size() - 1) % ccw.size()], cur = ccw[i],
                   next = ccw[(i + 1) % ccw.size()];
        const Vec2 in = glm::normalize(cur - prev), out = glm::normalize(next - cur);
        const Vec2 normalIn(in.y, -in.x), normalOut(out.y, -out.x);  // Outward for counter-clockwise.
        const Vec2 bisector = glm::normalize(normalIn + normalOut);
        // Moving the edges by `distance` takes the corner further: a right angle has a dot product
        // of 0.707, so its corner moves 1.41 times as far. The floor of 0.3 holds a very sharp
        // corner to 3.33 times, where it would otherwise shoot across the shape.
        inset[i] = cur - bisector * (distance / std::max(glm::dot(bisector, normalOut), 0.3f));
    }
    return inset;
}

// Exact comparison, with no tolerance. Corners at one point with different normals stay apart,
// which keeps the faces flat-shaded.
bool SameCorner(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.normal == b.normal && a.color == b.color && a.uv == b.uv &&
           a.bone0 == b.bone0 && a.bone1 == b.bone1 && a.weight == b.weight;
}

// Zero and minus zero are the same corner, as SameCorner compares them.
std::uint64_t KeyBits(float value) {
    // Equal corners must give equal keys or the table would store both, and minus zero has its
    // sign bit set.
    return value == 0.0f ? 0u : std::bit_cast<std::uint32_t>(value);
}

// Mixed through every bit, since the table's slot is taken from the low ones and the corners of
// whole-unit shapes have none set there.
std::uint64_t CornerKey(const Vertex& corner) {
    std::uint64_t key = KeyBits(corner.position.x);
    // Colour, uv and the other normal parts are left out of the key. Corners that differ only
    // there share a starting slot, and SameCorner tells them apart.
    for (const float part : {corner.position.y, corner.position.z, corner.normal.x})
        key = key * 0x9E3779B97F4A7C15ull + KeyBits(part);
    key ^= key >> 33;
    key *= 0xFF51AFD7ED558CCDull;
    key ^= key >> 33;
    key *= 0xC4CEB9FE1A85EC53ull;
    return key ^ (key >> 33);
}

// Triangles of one flat face meet at corners that are the same in every way; drawing them once
// each saves the rasteriser a third of its vertex work on quads. The corners met so far are found
// in a table of their indices plus one (0 for an empty slot), at most half full and probed a slot
// at a time: a city's scenery is millions of corners, and a node apiece cost more than the rest.
void ShareCorners(Mesh& mesh) {
    // The incoming indices are ignored: the vertices must already be listed three a triangle. The
    // new indices keep that order, so the six corners a, b, c, a, c, d become four vertices and
    // the indices 0, 1, 2, 0, 2, 3.
    std::vector<Vertex> corners = std::move(mesh.vertices);
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.indices.reserve(corners.size());
    // A power of two, so that masking with slots - 1 wraps an index round the table. 100 corners
    // need at least 200 slots and get 256.
    std::size_t slots = 16;
    while (slots < corners.size() * 2) slots *= 2;
    std::vector<std::uint32_t> table(slots, 0);
    for (const Vertex& corner : corners) {
        std::size_t at = CornerKey(corner) & (slots - 1);
        // Ends at an equal corner or at an empty slot, and the spare half of the table ensures
        // that there is one.
        while (table[at] != 0 && !SameCorner(mesh.vertices[table[at] - 1], corner))
            at = (at + 1) & (slots - 1);
        if (table[at] == 0) {
            mesh.vertices.push_back(corner);
            // The size after the push is the new corner's index plus one, so the first corner is
            // stored as 1 and never looks like an empty slot.
            table[at] = static_cast<std::uint32_t>(mesh.vertices.size());
        }
        mesh.indices.push_back(table[at] - 1);
    }
    // Grown a corner at a time, the list holds up to twice its size: a city's scenery is millions
    // of corners, kept for as long as the city.
    mesh.vertices.shrink_to_fit();
}

}  // namespace

// The top of the stack already holds the product of the places below it, so one multiplication is
// enough. `place` applies first, then what was pushed.
Mat4 MeshBuilder::Current(const Place& place) const {
    return (stack_.empty() ? Mat4(1) : stack_.back()) * place.Matrix();
}

// Takes corners and `outward` in the shape's own space. Only the sign against `outward` matters,
// so it need not have unit length, and callers may pass the corners in either winding.
void MeshBuilder::Emit(const Mat4& matrix, Vec3 a, Vec3 b, Vec3 c, Color color, Vec3 outward) {
    const Vec3 local = glm::cross(b - a, c - a);
    // Shapes count on this: cells that collapse at a pole, on the axis or along an unbevelled edge
    // are sent here anyway and vanish. The test comes before the matrix, so a small scale does not
    // drop a triangle.
    if (glm::dot(local, local) < kDegenerate) return;
    // Clockwise seen from the front, in a left-handed space, is a cross product toward the viewer.
    if (glm::dot(local, outward) < 0) std::swap(b, c);
    Vec3 pa = matrix * Vec4(a, 1), pb = matrix * Vec4(b, 1), pc = matrix * Vec4(c, 1);
    if (glm::determinant(glm::mat3(matrix)) < 0) std::swap(pb, pc);  // A mirror turns the winding over.
    // Taken from the placed points, the normal stays right under uneven scaling. It is worked out
    // once and handed down, so the pieces Split makes carry the same normal bit for bit and can
    // share corners.
    Split(pa, pb, pc, Normalized(glm::cross(pb - pa, pc - pa)), Color32::From(color));
}

void MeshBuilder::EmitQuad(const Mat4& matrix, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec3 outward) {
    // Cells no longer than the longest edge allowed: a long thin face becomes a row of cells, where
    // halving its triangles again and again would pile up slivers. Each side is cut by its own length
    // alone, so that faces meeting along an edge cut it alike; a cell whose diagonal is still too long
    // is halved across it, inside the cell.
    const auto cuts = [this, &matrix](Vec3 p, Vec3 q, Vec3 r, Vec3 t) {
        if (maxEdge_ <= 0) return 1;
        const float reach = std::max(glm::distance(Vec3(matrix * Vec4(p, 1)), Vec3(matrix * Vec4(q, 1))),
                                     glm::distance(Vec3(matrix * Vec4(t, 1)), Vec3(matrix * Vec4(r, 1))));
        // With a limit of 60, a face of 130 by 40 gets ceil(2.17) = 3 columns and 1 row. Its cells
        // of 43.3 by 40 have a diagonal of 59, so Split leaves them whole.
        return std::max(1, static_cast<int>(std::ceil(reach / maxEdge_)));
    };
    const int columns = cuts(a, b, c, d), rows = cuts(b, c, d, a);
    // Corner (i, j) of the grid, with a at (0, 0) and c at (columns, rows). Neighbouring cells ask
    // for the same i and j and get the same point, so no cracks open between them.
    const auto at = [&](int i, int j) {
        const float u = static_cast<float>(i) / static_cast<float>(columns);
        const float v = static_cast<float>(j) / static_cast<float>(rows);
        return glm::mix(glm::mix(a, b, u), glm::mix(d, c, u), v);
    };
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const Vec3 p = at(i, j), q = at(i + 1, j), r = at(i + 1, j + 1), t = at(i, j + 1);
            Emit(matrix, p, q, r, color, outward);
            Emit(matrix, p, r, t, color, outward);
        }
    }
}

// Works on placed points and calls itself until no edge is over the limit. A 60 by 60 square
// passes EmitQuad uncut at a limit of 60, but its diagonal of 84.9 is halved here, leaving edges
// of 60, 42.4 and 42.4.
void MeshBuilder::Split(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, Color32 color) {
    const float ab = glm::distance(a, b), bc = glm::distance(b, c), ca = glm::distance(c, a);
    const float longest = std::max({ab, bc, ca});
    if (maxEdge_ > 0 && longest > maxEdge_) {
        // Halving the longest edge keeps the winding and never makes slivers worse.
        if (longest == ab) {
            const Vec3 m = (a + b) * 0.5f;
            Split(a, m, c, normal, color);
            Split(m, b, c, normal, color);
        } else if (longest == bc) {
            const Vec3 m = (b + c) * 0.5f;
            Split(a, b, m, normal, color);
            Split(a, m, c, normal, color);
        } else {
            const Vec3 m = (c + a) * 0.5f;
            Split(a, b, m, normal, color);
            Split(m, b, c, normal, color);
        }
        return;
    }
    // Vertices go in by threes, since TriangleCount and ShareCorners read the list as whole
    // triangles. The bones are those set at this moment; a later call to Bones does not reach
    // back.
    for (const Vec3 p : {a, b, c}) {
        vertices_.push_back({.position = p,
                             .normal = normal,
                             .color = color,
                             .bone0 = bone0_,
                             .bone1 = bone1_,
                             .weight = weight_});
    }
}

// Lays a grid of longitudes and latitudes over a sphere and pushes each eighth of it out to a
// corner of the inner box. The cells between two eighths stretch into the flat sides.
void MeshBuilder::Swollen(Vec3 inner, float radius, int steps, Color color, const Place& place) {
    struct Longitude {
        float cos, sin, signX, signZ;
    };
    struct Latitude {
        float cos, sin, signY;
    };
    steps = std::max(steps, 1);
    inner = glm::max(inner, Vec3(0));
    std::vector<Longitude> around;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float signX = quarter == 0 || quarter == 3 ? 1.0f : -1.0f, signZ = quarter < 2 ? 1.0f : -1.0f;
        // Both ends of the quarter are included, so the angle where two quarters meet is listed
        // twice with different signs. Those two columns are the edges of a flat side; the
        // latitudes do the same at the equator.
        for (int step = 0; step <= steps; ++step) {
            const float angle = (quarter + static_cast<float>(step) / steps) * kPi * 0.5f;
            around.push_back({std::cos(angle), std::sin(angle), signX, signZ});
        }
    }
    std::vector<Latitude> up;
    for (int half = 0; half < 2; ++half) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (half - 1 + static_cast<float>(step) / steps) * kPi * 0.5f;
            up.push_back({std::cos(angle), std::sin(angle), half == 0 ? -1.0f : 1.0f});
        }
    }
    const auto point = [&](std::size_t i, std::size_t j) {
        // The wrap joins the last column to the first. Latitudes run from pole to pole and do not
        // wrap.
        const Longitude& lon = around[i % around.size()];
        const Latitude& lat = up[j];
        return Vec3(lon.signX * inner.x + radius * lat.cos * lon.cos, lat.signY * inner.y + radius * lat.sin,
                    lon.signZ * inner.z + radius * lat.cos * lon.sin);
    };
    const Mat4 matrix = Current(place);
    for (std::size_t j = 0; j + 1 < up.size(); ++j) {
        for (std::size_t i = 0; i < around.size(); ++i) {
            const Vec3 a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
            const Vec3 middle = (a + b + c + d) * 0.25f;  // The shape is convex about its origin.
            EmitQuad(matrix, a, b, c, d, color, middle);
        }
    }
    // The poles are flat where the inner box has width: a cap at the top and the bottom.
    for (const float y : {-1.0f, 1.0f}) {
        // The rings at the poles shrink to the inner box's rectangle, which these caps close. For
        // a sphere the four corners coincide and Emit drops them.
        const float h = y * (inner.y + radius);
        const Vec3 a(inner.x, h, inner.z), b(-inner.x, h, inner.z), c(-inner.x, h, -inner.z),
            d(inner.x, h, -inner.z);
        EmitQuad(matrix, a, b, c, d, color, Vec3(0, y, 0));
    }
}

// One facet a quarter turn makes the bevel. A size of {12, 6, 40} with a bevel of 0.4 gives an
// inner box of half-extents 5.6, 2.6 and 19.6, so the outer size is unchanged. With no bevel only
// the six faces have any area, which makes 12 triangles.
MeshBuilder& MeshBuilder::Box(Vec3 size, Color color, const Place& place, float bevel) {
    const Vec3 half = size * 0.5f;
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    Swollen(half - Vec3(bevel), bevel, 1, color, place);
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float radius, Color color, const Place& place, int steps) {
    const Vec3 half = size * 0.5f;
    // A radius beyond the smallest half-extent would leave a negative inner box and push the shape
    // past `size`.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    Swollen(half - Vec3(radius), radius, steps, color, place);
    return *this;
}

// `sides` is rounded down to a multiple of four and is at least 4: both 8 and 10 give two facets a
// quarter turn.
MeshBuilder& MeshBuilder::Sphere(float radius, Color color, const Place& place, int sides) {
    Swollen(Vec3(0), radius, std::max(sides / 4, 1), color, place);
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, Color color, const Place& place, int sides) {
    // Radius 1 and height 4 leave an inner half-height of 1, so the ends lie at 2 above and below.
    // A height under twice the radius gives a plain sphere.
    Swollen(Vec3(0, std::max(height * 0.5f - radius, 0.0f), 0), radius, std::max(sides / 4, 1), color, place);
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, Color color, const Place& place, int sides) {
    return Cone(radius, radius, height, color, place, sides);
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height, Color color,
                               const Place& place, int sides) {
    // Starting and ending on the axis makes the first and last steps the caps. A top radius of 0
    // gives a last step of no length, which Emit drops.
    const Vec2 profile[] = {
        {0, -height * 0.5f}, {bottomRadius, -height * 0.5f}, {topRadius, height * 0.5f}, {0, height * 0.5f}};
    return Lathe(profile, color, place, sides);
}

MeshBuilder& MeshBuilder::Lathe(std::span<const Vec2> profile, Color color, const Place& place, int sides) {
    sides = std::max(sides, 3);
    const Mat4 matrix = Current(place);
    const auto ring = [&](Vec2 p, int side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        return Vec3(p.x * std::cos(angle), p.y, p.x * std::sin(angle));
    };
    // Each step of the profile becomes a band of `sides` faces. With fewer than two points there
    // is no step, and nothing is added.
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const Vec2 from = profile[k], to = profile[k + 1];
        const Vec2 along = to - from;
        for (int side = 0; side < sides; ++side) {
            const Vec3 a = ring(from, side), b = ring(from, side + 1), c = ring(to, side + 1),
                       d = ring(to, side);
            const float middle = 2 * kPi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
            const Vec3 radial(std::cos(middle), 0, std::sin(middle));
            // The profile runs upward, so its outside lies to the right of each step.
            const Vec3 outward = radial * along.y + Vec3(0, -along.x, 0);
            Emit(matrix, a, b, c, color, outward);
            Emit(matrix, a, c, d, color, outward);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Torus(float radius, float tube, Color color, const Place& place, int sides,
                                int tubeSides) {
    sides = std::max(sides, 3);
    tubeSides = std::max(tubeSides, 3);
    const Mat4 matrix = Current(place);
    const auto centre = [&](int i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        return Vec3(std::cos(angle), 0, std::sin(angle));
    };
    const auto point = [&](int i, int j) {
        const float angle = 2 * kPi * static_cast<float>(j) / static_cast<float>(tubeSides);
        const Vec3 radial = centre(i);
        return radial * (radius + tube * std::cos(angle)) + Vec3(0, tube * std::sin(angle), 0);
    };
    for (int i = 0; i < sides; ++i) {
        for (int j = 0; j < tubeSides; ++j) {
            const Vec3 a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
            // The middle of the tube halfway along this cell's chord, not on the true circle, so
            // that the difference below points straight out of the tube even with few sides.
            const Vec3 axis = (centre(i) + centre(i + 1)) * 0.5f * radius;
            const Vec3 outward = (a + b + c + d) * 0.25f - axis;
            Emit(matrix, a, b, c, color, outward);
            Emit(matrix, a, c, d, color, outward);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(std::span<const Vec2> outline, float depth, Color color, const Place& place,
                                  float bevel) {
    if (outline.size() < 3) return *this;
    std::vector<Vec2> ccw(outline.begin(), outline.end());
    // Triangulate, Inset and the wall directions below all take the outline as counter-clockwise.
    if (SignedArea(ccw) < 0) std::reverse(ccw.begin(), ccw.end());
    const Mat4 matrix = Current(place);
    const float half = depth * 0.5f;
    bevel = std::clamp(bevel, 0.0f, half);
    // Inset keeps the number and order of the points, so cap[i] stays the partner of ccw[i] when
    // the slanted faces are built.
    const std::vector<Vec2> cap = bevel > 0 ? Inset(ccw, bevel) : ccw;
    const std::size_t n = ccw.size();

    for (const auto& [i, j, k] : Triangulate(cap)) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto at = [&](int index) {
                return Vec3(cap[static_cast<std::size_t>(index)], side * half);
            };
            Emit(matrix, at(i), at(j), at(k), color, Vec3(0, 0, side));
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        const Vec2 edge = ccw[next] - ccw[i];
        // The edge turned a quarter clockwise: the bottom edge (1, 0) of a counter-clockwise
        // outline faces (0, -1).
        const Vec3 outward = Vec3(edge.y, -edge.x, 0);
        // Depth 4 with a bevel of 0.5 puts the walls between -1.5 and 1.5 and the caps at -2 and
        // 2. A bevel of half the depth leaves walls of no height, which Emit drops.
        const float inner = half - bevel;
        const Vec3 a(ccw[i], -inner), b(ccw[next], -inner), c(ccw[next], inner), d(ccw[i], inner);
        Emit(matrix, a, b, c, color, outward);
        Emit(matrix, a, c, d, color, outward);
        if (bevel <= 0) continue;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 e(ccw[i], side * inner), f(ccw[next], side * inner);
            const Vec3 g(cap[next], side * half), h(cap[i], side * half);
            const Vec3 slant = Normalized(outward) + Vec3(0, 0, side);
            Emit(matrix, e, f, g, color, slant);
            Emit(matrix, e, g, h, color, slant);
        }
    }
    return *this;
}

// One-sided, and size.y runs along z.
MeshBuilder& MeshBuilder::Quad(Vec2 size, Color color, const Place& place) {
    const Mat4 matrix = Current(place);
    const float x = size.x * 0.5f, z = size.y * 0.5f;
    const Vec3 a(-x, 0, -z), b(x, 0, -z), c(x, 0, z), d(-x, 0, z);
    EmitQuad(matrix, a, b, c, d, color, kUp);
    return *this;
}

// The corners and `outward` are in the space of the current Push, if there is one.
MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, Vec3 outward) {
    Emit(Current({}), a, b, c, color, outward);
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const Place& place) {
    const Mat4 matrix = Current(place);
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling; the
    // plain matrix would tilt them on slopes.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const std::uint32_t index : mesh.indices) {
        // Vertices keep their own colour, uv and bones, and long edges are not cut: Bones and
        // MaxEdge have no effect here. An index out of range throws.
        Vertex vertex = mesh.vertices.at(index);
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(turn * vertex.normal);
        vertices_.push_back(vertex);
    }
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        // Starts at the first vertex just added. The normals already came out mirrored, so only
        // the winding needs turning.
        for (std::size_t i = vertices_.size() - mesh.indices.size(); i + 2 < vertices_.size(); i += 3)
            std::swap(vertices_[i + 1], vertices_[i + 2]);
    }
    return *this;
}

// Takes the raw corners, so the other kit's ground shade is not baked in and the finished mesh is
// shaded once. Because they are copied first, a kit can also be added to itself.
MeshBuilder& MeshBuilder::Add(const MeshBuilder& other, const Place& place) {
    Mesh raw;
    raw.vertices = other.vertices_;
    raw.indices.resize(raw.vertices.size());
    for (std::size_t i = 0; i < raw.indices.size(); ++i) raw.indices[i] = static_cast<std::uint32_t>(i);
    return Add(raw, place);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 thickness, Color color, float bevel) {
    const Vec3 along = to - from;
    const float length = glm::length(along);
    if (length <= 0) return *this;
    // Upright beams keep x as their width; any other keeps its width level.
    const Vec3 direction = along / length;
    // Near the vertical (within about 2.6 degrees) the cross product shrinks toward zero and gives
    // no steady direction, so a fixed one is used.
    const Vec3 side = std::abs(direction.y) > 0.999f ? kRight : Normalized(glm::cross(kUp, direction));
    const Vec3 up = glm::cross(direction, side);
    Mat4 frame(1);
    frame[0] = Vec4(side, 0);
    frame[1] = Vec4(up, 0);
    frame[2] = Vec4(direction, 0);
    frame[3] = Vec4((from + to) * 0.5f, 1);
    // The frame is a matrix rather than a Place, so it goes on the stack directly. The box's z
    // axis runs along the beam, and the pop leaves the caller's stack as it was.
    stack_.push_back((stack_.empty() ? Mat4(1) : stack_.back()) * frame);
    Box({thickness.x, thickness.y, length}, color, {}, bevel);
    stack_.pop_back();
    return *this;
}

// `part` must balance its own Push and Pop calls, since the final Pop takes whatever is on top.
MeshBuilder& MeshBuilder::Part(const Place& place, const std::function<void(MeshBuilder&)>& part) {
    Push(place);
    part(*this);
    return Pop();
}

// Runs `part` twice, so it should add the same shapes each time. State it sets, such as bones,
// carries over into the second run. Emit and Add correct the winding of the mirrored side.
MeshBuilder& MeshBuilder::Mirrored(const std::function<void(MeshBuilder&)>& part) {
    part(*this);
    return Part({.scale = {-1, 1, 1}}, part);
}

MeshBuilder& MeshBuilder::Push(const Place& place) {
    stack_.push_back(Current(place));
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    if (!stack_.empty()) stack_.pop_back();
    return *this;
}

// Holds for shapes added until the next call. The weight is kept in a byte: 0.25 becomes 63.75 and
// is stored as 64.
MeshBuilder& MeshBuilder::Bones(int first, int second, float weight) {
    bone0_ = static_cast<std::uint8_t>(std::clamp(first, 0, 255));
    bone1_ = static_cast<std::uint8_t>(std::clamp(second, 0, 255));
    weight_ = static_cast<std::uint8_t>(std::lround(Clamp01(weight) * 255));
    return *this;
}

// One setting covers the whole mesh, earlier shapes included, and the last call wins. A reach of 0
// turns the shade off.
MeshBuilder& MeshBuilder::GroundShade(float groundY, float reach, float darkest) {
    shade_ = {false, groundY, reach, darkest};
    return *this;
}

Mesh MeshBuilder::BuildMesh() const {
    Mesh mesh;
    mesh.vertices = vertices_;
    Shade shade = shade_;
    if (shade.automatic && !vertices_.empty()) {
        // Measured over the finished corners: a mesh from y = 0 to 10 gets a reach of 4. A flat
        // one gets 0, which skips the shading and its division.
        float bottom = vertices_.front().position.y, top = bottom;
        for (const Vertex& vertex : vertices_) {
            bottom = std::min(bottom, vertex.position.y);
            top = std::max(top, vertex.position.y);
        }
        shade.groundY = bottom;
        shade.reach = (top - bottom) * kAutomaticReach;
    }
    if (shade.reach > 0 && shade.darkest < 1) {
        for (Vertex& vertex : mesh.vertices) {
            const float t = Clamp01((vertex.position.y - shade.groundY) / shade.reach);
            // Rises quickly near the ground and levels off at full strength. At a quarter of the
            // reach, t * (2 - t) is 0.4375, so a darkest of 0.62 gives a factor of about 0.79.
            const float factor = Lerp(shade.darkest, 1.0f, t * (2 - t));
            Color color = vertex.color.ToColor().Shaded(factor);
            vertex.color = Color32::From(color);
        }
    }
    ShareCorners(mesh);
    mesh.MarkChanged();
    return mesh;
}

}  // namespace engine
