/*
 * Keeps a mesh's version, bounds and storage in step. MarkChanged follows every edit; Pack and
 * ReleaseUploaded then give up the full vertices and indices while bounds and triangle count stay.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds to the nearest step: 0.5 becomes 127.5, then 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

}  // namespace

Color32 Color32::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Mesh::MarkChanged() {
    ++version_;
    released_ = false;
    packed_.reset();
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, since an empty box at the origin would stretch the bounds to
    // include it.
    bounds_ = {vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds_.Encapsulate(vertex.position);
}

void Mesh::ReleaseUploaded() const {
    packed_.reset();
    if (released_) return;
    // Counted while the indices are still there.
    releasedTriangles_ = TriangleCount();
    released_ = true;
    // Never made const: meshes are built, then shared as const.
    auto& self = const_cast<Mesh&>(*this);
    // Swapping with an empty vector frees the memory; clear() would keep the capacity.
    std::vector<Vertex>().swap(self.vertices);
    std::vector<std::uint32_t>().swap(self.indices);
}

void Mesh::Pack() const {
    if (released_ || packed_) return;
    constexpr Vertex kPlain{};
    const bool plain = std::ranges::all_of(vertices, [&](const Vertex& vertex) {
        return vertex.uv == kPlain.uv && vertex.bone0 == kPlain.bone0 && vertex.bone1 == kPlain.bone1 &&
               vertex.weight == kPlain.weight;
    });
    const bool inside = std::ranges::all_of(indices, [&](std::uint32_t i) { return i < vertices.size(); });
    if (!plain || !inside) return;
    auto packed = std::make_shared<PackedTriangles>();
    packed->vertices.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        packed->vertices.push_back({vertex.position, vertex.normal, vertex.color});
    // With 65536 vertices the highest index is 65535, which still fits 16 bits.
    if (vertices.size() <= std::size_t{1} << 16) {
        packed->shortIndices.reserve(indices.size());
        for (const std::uint32_t i : indices) packed->shortIndices.push_back(static_cast<std::uint16_t>(i));
    } else {
        packed->indices = indices;
    }
    // Must run before the assignment, because it resets `packed_`.
    ReleaseUploaded();
    packed_ = std::move(packed);
}

}  // namespace engine
