/*
 * Builds shapes with known sizes and checks the finished meshes by numbers, not pictures. Parts
 * are chained onto a builder, BuildMesh turns them into vertices and indices, and the result is
 * compared with geometry worked out by hand. Measure does the shared work, reducing a mesh to its
 * signed volume, its closedness and whether its normals agree with its winding. Two tests keep
 * tables of cases, so a new shape needs one more row with its expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

struct Solid {
    float volume = 0;
    Vec3 openness{};           // The area-weighted sum of normals: zero for a closed surface.
    bool normalsAgree = true;  // Each stored normal is the face's, as the winding gives it.
};

// Signed volume by the divergence theorem: positive only if every face is wound to face outward.
Solid Measure(const Mesh& mesh) {
    Solid solid;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        // Each triangle and the origin make a tetrahedron of signed volume a . (b x c) / 6; the
        // edges' cross product gives the same, as its other terms hold a twice. Parts outside the
        // surface cancel, so a closed solid may lie anywhere.
        solid.volume += glm::dot(a.position, cross) / 6;
        solid.openness += cross * 0.5f;
        // A triangle with hardly any area has no dependable direction, so its normal isn't judged.
        // The limit 0.99 allows about 8 degrees, and just the first corner's normal is compared.
        if (glm::length(cross) > 1e-6f && glm::dot(Normalized(cross), a.normal) < 0.99f)
            solid.normalsAgree = false;
    }
    return solid;
}

TEST(MeshBuilder, EveryShapeIsClosedAndFacesOutwardWithAboutItsVolume) {
    struct Case {
        std::string name;
        MeshBuilder kit;
        float volume, tolerance;
    };
    const Vec2 ell[] = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};  // Concave, 6 square units.
    // Radius and height pairs, from the axis at the bottom to the axis at the top, so the turned
    // surface closes itself. The three conical bands hold about 41.36, and 32 flat sides keep
    // 0.9936 of that, hence 41.1 below.
    const Vec2 vase[] = {{0, 0}, {2, 0}, {2.5f, 1}, {1, 3}, {1.5f, 4}, {0, 4}};
    const Place turned{.at = {5, -2, 7}, .turn = {30, 60, 10}};
    // One negative scale reverses the winding of the faces; if the builder did not turn them back,
    // the volume would come out as -24.
    const Place mirrored{.scale = {-1, 1, 1}};
    std::vector<Case> cases;
    cases.push_back({"box", MeshBuilder().Box({2, 3, 4}, kWhite, turned), 24, 1e-3f});
    cases.push_back({"mirrored box", MeshBuilder().Box({2, 3, 4}, kWhite, mirrored), 24, 1e-3f});
    cases.push_back({"bevelled box", MeshBuilder().Box({2, 3, 4}, kWhite, turned, 0.2f), 23.32f, 0.05f});
    cases.push_back({"rounded box", MeshBuilder().RoundedBox({2, 2, 2}, 1, kWhite, {}, 4), 4.0f, 0.3f});
    cases.push_back({"sphere", MeshBuilder().Sphere(1, kWhite, turned, 16), 4.0f, 0.3f});
    // The 4 is the whole length, caps included: 2 units of cylinder give 6.28 and the two half
    // spheres 4.19.
    cases.push_back({"capsule", MeshBuilder().Capsule(1, 4, kWhite, {}, 16), 10.47f, 0.6f});
    cases.push_back({"cylinder", MeshBuilder().Cylinder(1, 2, kWhite, turned, 24), 6.28f, 0.15f});
    cases.push_back({"cone", MeshBuilder().Cone(1, 0, 3, kWhite, {}, 24), 3.14f, 0.1f});
    cases.push_back({"torus", MeshBuilder().Torus(3, 1, kWhite, {}, 32, 16), 59.2f, 2.0f});
    cases.push_back({"extruded L", MeshBuilder().Extrude(ell, 2, kWhite, turned), 12, 1e-3f});
    cases.push_back({"bevelled L", MeshBuilder().Extrude(ell, 2, kWhite, {}, 0.2f), 11.2f, 0.5f});
    cases.push_back({"lathed vase", MeshBuilder().Lathe(vase, kWhite, {}, 32), 41.1f, 0.3f});
    for (Case& c : cases) {
        const Solid solid = Measure(c.kit.BuildMesh());
        EXPECT_NEAR(solid.volume, c.volume, c.tolerance) << c.name;
        EXPECT_LT(glm::length(solid.openness), 1e-2f) << c.name;
        EXPECT_TRUE(solid.normalsAgree) << c.name;
    }
}

// A flat face's triangles draw their shared corners once; corners that differ in anything, a face's
// normal or a colour, stay apart, and no two corners left are the same.
TEST(MeshBuilder, CornersAreSharedWhereTheyAreTheSameInEveryWay) {
    struct Case {
        std::string name;
        MeshBuilder kit;
        std::size_t corners, indices;  // 0 where rounding decides.
    };
    const Place turned{.at = {5, -2, 7}, .turn = {30, 60, 10}};
    std::vector<Case> cases;
    // Six faces of four corners give 24, not 8, since the three faces at a corner differ in
    // normal; two triangles a face give 36 indices.
    cases.push_back({"box", MeshBuilder().Box({2, 3, 4}, kWhite), 24, 36});
    cases.push_back({"mirrored box", MeshBuilder().Box({2, 3, 4}, kWhite, {.scale = {-1, 1, 1}}), 24, 36});
    // Turned, a face's two triangles may round its normal apart: only the check that none are alike.
    cases.push_back({"turned box", MeshBuilder().Box({2, 3, 4}, kWhite, turned), 0, 0});
    // The second box adds no corner of its own but still its 36 indices: equal corners are joined
    // across parts, while equal triangles stay.
    cases.push_back({"a box twice", MeshBuilder().Box(Vec3(1), kWhite).Box(Vec3(1), kWhite), 24, 72});
    cases.push_back(
        {"two colours", MeshBuilder().Box(Vec3(1), kWhite).Box(Vec3(1), Color::Hex(0xC65CF2)), 48, 72});
    cases.push_back({"sphere", MeshBuilder().Sphere(1, kWhite, turned, 16), 0, 0});
    for (Case& c : cases) {
        const Mesh mesh = c.kit.BuildMesh();
        if (c.corners > 0) {
            EXPECT_EQ(mesh.vertices.size(), c.corners) << c.name;
            EXPECT_EQ(mesh.indices.size(), c.indices) << c.name;
        }
        for (const std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size()) << c.name;
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            for (std::size_t j = i + 1; j < mesh.vertices.size(); ++j) {
                const Vertex &a = mesh.vertices[i], &b = mesh.vertices[j];
                EXPECT_FALSE(a.position == b.position && a.normal == b.normal && a.color == b.color &&
                             a.uv == b.uv)
                    << c.name << ": corners " << i << " and " << j;
            }
        }
    }
}

TEST(MeshBuilder, PartsMergeThroughNestedPlacesIntoOneMesh) {
    MeshBuilder kit;
    // Places nest: the box's centre goes to 10 + 2 x 1 = 12 and its size doubles. Pop ends that,
    // so the next box stays at the origin with size 1, and the volumes add up to 8 + 1 = 9.
    kit.Push({.at = {10, 0, 0}, .scale = Vec3(2)});
    kit.Box(Vec3(1), kWhite, {.at = {1, 0, 0}});
    kit.Pop();
    kit.Box(Vec3(1), kWhite);
    MeshBuilder other;
    other.Add(kit, {.at = {0, 5, 0}});
    const Mesh mesh = other.BuildMesh();
    EXPECT_EQ(mesh.TriangleCount(), 24);
    EXPECT_FLOAT_EQ(mesh.LocalBounds().max.x, 13);  // 10 + 2 x (1 + 0.5).
    EXPECT_FLOAT_EQ(mesh.LocalBounds().min.y, 4);   // 5 - 2 x 0.5.
    EXPECT_NEAR(Measure(mesh).volume, 9, 1e-3f);
}

TEST(MeshBuilder, BeamsSpanTheirEndsAndMirroredPartsComeInPairs) {
    const Mesh beam = MeshBuilder().Beam({0, 0, 0}, {3, 4, 0}, {1, 1}, kWhite).BuildMesh();
    EXPECT_NEAR(Measure(beam).volume, 5, 1e-3f);
    const Mesh upright = MeshBuilder().Beam({2, 0, 2}, {2, 6, 2}, {1, 0.5f}, kWhite).BuildMesh();
    EXPECT_NEAR(upright.LocalBounds().Size().x, 1, 1e-4f);
    EXPECT_NEAR(upright.LocalBounds().Size().y, 6, 1e-4f);
    EXPECT_NEAR(upright.LocalBounds().Size().z, 0.5f, 1e-4f);

    MeshBuilder kit;
    kit.Mirrored([](MeshBuilder& side) { side.Box(Vec3(1), kWhite, {.at = {3, 0, 0}}); });
    const Mesh pair = kit.BuildMesh();
    EXPECT_FLOAT_EQ(pair.LocalBounds().min.x, -3.5f);
    EXPECT_FLOAT_EQ(pair.LocalBounds().max.x, 3.5f);
    // A mirrored half left inside out would count as -1 and bring the sum to 0.
    const Solid solid = Measure(pair);
    EXPECT_NEAR(solid.volume, 2, 1e-3f);  // Both halves still face outward.
    EXPECT_TRUE(solid.normalsAgree);
}

// The shade is given as bottom, height and darkest factor: white at y = 0 becomes 255 x 0.5 =
// 127.5, rounded to 128, and above y = 4 it is untouched.
TEST(MeshBuilder, ColoursDarkenTowardTheGround) {
    const Mesh mesh =
        MeshBuilder().GroundShade(0, 4, 0.5f).Box({1, 8, 1}, kWhite, {.at = {0, 4, 0}}).BuildMesh();
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.position.y < 0.01f) {
            EXPECT_EQ(vertex.color.r, 128);
        }
        if (vertex.position.y > 4) {
            EXPECT_EQ(vertex.color.r, 255);
        }
    }
    // By default the shade runs up from the mesh's own bottom.
    const Mesh raised = MeshBuilder().Box({1, 8, 1}, kWhite, {.at = {0, 100, 0}}).BuildMesh();
    for (const Vertex& vertex : raised.vertices) {
        if (vertex.position.y < 97) {
            EXPECT_LT(vertex.color.r, 170);
        }
        if (vertex.position.y > 103) {
            EXPECT_EQ(vertex.color.r, 255);
        }
    }
}

TEST(MeshBuilder, LongFacesAreCutSoTheBendCanCurveThem) {
    const Mesh mesh = MeshBuilder().MaxEdge(10).Box({1, 1, 95}, kWhite).BuildMesh();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = mesh.vertices[mesh.indices[i + k]].position;
            // The modulo closes the triangle, so diagonals are held to the limit too. Ten cells of
            // 9.5 by 1 have diagonals of 9.55, whereas halving 95 until it fits would take sixteen
            // cells.
            const Vec3 b = mesh.vertices[mesh.indices[i + (k + 1) % 3]].position;
            ASSERT_LE(glm::distance(a, b), 10.0f);
        }
    }
    EXPECT_NEAR(Measure(mesh).volume, 95, 1e-2f);
    // Each long face is a row of cells, as many as its length asks: no slivers piled up by halving.
    EXPECT_LE(mesh.TriangleCount(), 4 * 2 * 10 + 2 * 2);
}

TEST(MeshBuilder, PartsCarryTheirBones) {
    MeshBuilder kit;
    // Bone settings hold for the parts chained after them. The first and last vertices stand for
    // the box and the sphere, so the checks lean on parts staying in order; 255 x 0.25 = 63.75 is
    // stored as 64.
    kit.Bone(2).Box(Vec3(1), kWhite).Bones(3, 4, 0.25f).Sphere(1, kWhite);
    const Mesh mesh = kit.BuildMesh();
    EXPECT_EQ(mesh.vertices.front().bone0, 2);
    EXPECT_EQ(mesh.vertices.front().weight, 255);
    EXPECT_EQ(mesh.vertices.back().bone0, 3);
    EXPECT_EQ(mesh.vertices.back().bone1, 4);
    EXPECT_EQ(mesh.vertices.back().weight, 64);
}

}  // namespace
}  // namespace engine
