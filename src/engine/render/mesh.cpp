#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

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
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    bounds_ = {vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds_.Encapsulate(vertex.position);
}

void Mesh::ReleaseUploaded() const {
    if (released_) return;
    releasedTriangles_ = TriangleCount();
    released_ = true;
    // Never made const: meshes are built, then shared as const.
    auto& self = const_cast<Mesh&>(*this);
    std::vector<Vertex>().swap(self.vertices);
    std::vector<std::uint32_t>().swap(self.indices);
}

}  // namespace engine
