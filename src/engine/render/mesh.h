// Triangles with a colour at every corner, built once by the modelling kit or each frame by widgets.
// The renderer keeps a copy on the graphics card and refreshes it when the version moves on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(Color color);
    Color ToColor() const { return Color::Bytes(r, g, b, a); }
    friend bool operator==(Color32, Color32) = default;
};

struct Vertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    Color32 color;
    Vec2 uv{};
    // Skinned meshes only: up to two bones of the renderer's bone list, the first weighted
    // `weight` / 255 and the second the rest.
    std::uint8_t bone0 = 0, bone1 = 0, weight = 255;
};

// A corner as the card is given it when nothing but its place, normal and colour is set: a vertex
// of 28 bytes instead of 40.
struct PlainVertex {
    Vec3 position{};
    Vec3 normal{};
    Color32 color;
};

// The triangles of a mesh packed for the card (`Mesh::Pack`): plain corners, and indices of 16 bits
// wherever the corners are few enough, else of 32.
struct PackedTriangles {
    std::vector<PlainVertex> vertices;
    std::vector<std::uint16_t> shortIndices;
    std::vector<std::uint32_t> indices;
};

class Mesh {
public:
    Mesh() = default;
    // A copy has the same triangles but a GPU copy of its own.
    Mesh(const Mesh& other)
        : vertices(other.vertices),
          indices(other.indices),
          version_(other.version_),
          bounds_(other.bounds_),
          released_(other.released_),
          releasedTriangles_(other.releasedTriangles_),
          packed_(other.packed_) {}
    Mesh(Mesh&&) = default;
    Mesh& operator=(Mesh&&) = default;
    Mesh& operator=(const Mesh& other) {
        if (this != &other) {
            vertices = other.vertices;
            indices = other.indices;
            bounds_ = other.bounds_;
            released_ = other.released_;
            releasedTriangles_ = other.releasedTriangles_;
            packed_ = other.packed_;
            ++version_;
        }
        return *this;
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // Three a triangle, wound clockwise seen from the front.

    // Call after changing the vertices or indices; it refreshes the bounds too.
    void MarkChanged();
    std::uint64_t Version() const { return version_; }
    const Bounds& LocalBounds() const { return bounds_; }
    int TriangleCount() const {
        return released_ ? releasedTriangles_ : static_cast<int>(indices.size() / 3);
    }

    // For a static mesh that nothing reads once the graphics card has it, such as a piece of
    // scenery: the renderer lets go of its vertices and indices after the first upload, and the
    // card's copy is the only one. Its bounds and triangle count stay.
    bool releaseAfterUpload = false;
    // What the renderer calls once it has uploaded such a mesh. The triangles belong to the
    // storage, not to what the mesh is, so a shared const mesh may let go of them.
    void ReleaseUploaded() const;
    bool Released() const { return released_; }
    // For such a mesh, as soon as it is built: when no corner has texture coordinates or bones, its
    // triangles are kept packed as the card will be given them, a third smaller, and its vertices and
    // indices let go. What is drawn is the same. Nothing when the mesh has texture coordinates or
    // bones, names a vertex past its end, or is packed or let go already.
    void Pack() const;
    const PackedTriangles* Packed() const { return packed_.get(); }

    // What the renderer keeps for this mesh; nobody else touches it.
    mutable std::shared_ptr<void> gpu;

private:
    std::uint64_t version_ = 0;
    Bounds bounds_{};
    mutable bool released_ = false;
    mutable int releasedTriangles_ = 0;
    mutable std::shared_ptr<const PackedTriangles> packed_;
};

}  // namespace engine
