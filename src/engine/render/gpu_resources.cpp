/*
 * Creates, refreshes and frees the GL objects behind meshes, textures and frame targets. A mesh or
 * texture carries its GPU half in an untyped slot; Upload finds or makes that half for the current
 * context, compares versions and sends data only when they differ. The context token decides
 * whether a destructor may still call GL. FrameTargets stands apart: Ensure rebuilds its
 * framebuffers when size, samples or kind change, and Release frees them.
 */
#include <algorithm>
#include <cstddef>

#include "engine/base/log.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr GLuint kModelAttribute = 5;  // Four columns, 5 to 8.

// A slot must hold only one Gpu type, since the cast is unchecked. The shared_ptr<void> still
// remembers the real type's deleter, so replacing the slot runs the right destructor. A holder
// made for another context is replaced by an empty one, whose zero names make Upload start over.
template <class Gpu>
Gpu& Holder(std::shared_ptr<void>& slot, const std::shared_ptr<int>& context) {
    auto* held = static_cast<Gpu*>(slot.get());
    if (!held || held->context.lock() != context) {
        auto fresh = std::make_shared<Gpu>();
        fresh->context = context;
        // Taken before the move, which leaves `fresh` empty.
        held = fresh.get();
        slot = std::move(fresh);
    }
    return *held;
}

// Points the corner attributes at the vertex buffer bound, laid out as `Vertex` or, packed, as
// `PlainVertex`. A packed mesh has no texture coordinates or bones: those attributes read the values
// every unpacked corner of it would have held.
void DescribeVertices(bool packed) {
    const auto stride = static_cast<GLsizei>(packed ? sizeof(PlainVertex) : sizeof(Vertex));
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          at(packed ? offsetof(PlainVertex, position) : offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          at(packed ? offsetof(PlainVertex, normal) : offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales colour bytes to 0..1, so 255 reads as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(packed ? offsetof(PlainVertex, color) : offsetof(Vertex, color)));
    if (packed) {
        constexpr Vertex kPlain{};
        glDisableVertexAttribArray(3);
        // These constants belong to the context, not to the vertex array, so packed meshes share
        // them; each packed upload sets the same values.
        glVertexAttrib2f(3, kPlain.uv.x, kPlain.uv.y);
        glDisableVertexAttribArray(4);
        glVertexAttrib3f(4, kPlain.bone0, kPlain.bone1, kPlain.weight);
        return;
    }
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(4);
    // One attribute covers three adjacent bytes, bone0, bone1 and weight, so their order in Vertex
    // matters. Unscaled, a weight of 255 reads as 255.0, just as the packed constant does.
    glVertexAttribPointer(4, 3, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(offsetof(Vertex, bone0)));
}

// A matrix attribute takes one location per column. The divisor of 1 moves it on once per instance
// instead of once per vertex; BindInstances sets where the columns are read from.
void DescribeInstances() {
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModelAttribute + column);
        glVertexAttribDivisor(kModelAttribute + column, 1);
    }
}

template <class T>
GLsizeiptr BytesOf(const std::vector<T>& list) {
    return static_cast<GLsizeiptr>(list.size() * sizeof(T));
}

}  // namespace

// Once the token has expired the names went with their context, and deleting them could hit
// another context's objects. Names still 0 are ignored by GL.
GpuMesh::~GpuMesh() {
    if (context.expired()) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

GpuTexture::~GpuTexture() {
    if (!context.expired()) glDeleteTextures(1, &id);
}

// The vertex array is bound here only when it is new or refilled, so a caller about to draw must
// bind `vao` itself.
GpuMesh& Upload(const Mesh& mesh, const std::shared_ptr<int>& context, GLuint instances) {
    auto& gpu = Holder<GpuMesh>(mesh.gpu, context);
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
        glBindVertexArray(gpu.vao);
        // The vertex array records the index buffer binding, so it has to be bound first; the
        // index uploads below rely on that record.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        DescribeInstances();
        BindInstances(instances, 0);
        gpu.version = mesh.Version() + 1;  // Forces the first upload.
    }
    if (gpu.version != mesh.Version()) {
        // What the card keeps alone goes to it packed: the same triangles in less memory, which
        // with a software rasteriser is ours.
        if (mesh.releaseAfterUpload) mesh.Pack();
        glBindVertexArray(gpu.vao);
        // Each attribute pointer captures the buffer bound at the time, so this must precede
        // DescribeVertices. The layout is described again at every upload because a mesh may
        // change between packed and full.
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        if (const PackedTriangles* packed = mesh.Packed()) {
            glBufferData(GL_ARRAY_BUFFER, BytesOf(packed->vertices), packed->vertices.data(), GL_STATIC_DRAW);
            DescribeVertices(true);
            // Pack fills just one of the two index lists. For an empty mesh both are empty, which
            // counts as 16 bits with nothing to draw.
            const bool short16 = packed->indices.empty();
            glBufferData(
                GL_ELEMENT_ARRAY_BUFFER, short16 ? BytesOf(packed->shortIndices) : BytesOf(packed->indices),
                short16 ? static_cast<const void*>(packed->shortIndices.data()) : packed->indices.data(),
                GL_STATIC_DRAW);
            gpu.indexType = short16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
            gpu.indexCount =
                static_cast<GLsizei>(short16 ? packed->shortIndices.size() : packed->indices.size());
        } else {
            glBufferData(GL_ARRAY_BUFFER, BytesOf(mesh.vertices), mesh.vertices.data(), GL_STATIC_DRAW);
            DescribeVertices(false);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, BytesOf(mesh.indices), mesh.indices.data(), GL_STATIC_DRAW);
            // An index past the vertices would have the driver read beyond the buffer: such a mesh
            // is not drawn.
            const bool valid =
                std::ranges::all_of(mesh.indices, [&](std::uint32_t i) { return i < mesh.vertices.size(); });
            if (!valid)
                Log::Error("A mesh of {} vertices names a vertex past its end; it is not drawn",
                           mesh.vertices.size());
            gpu.indexType = GL_UNSIGNED_INT;
            gpu.indexCount = valid ? static_cast<GLsizei>(mesh.indices.size()) : 0;
        }
        // Releasing leaves the version alone, so the emptied mesh is not uploaded again until it
        // is marked changed.
        gpu.version = mesh.Version();
        if (mesh.releaseAfterUpload) mesh.ReleaseUploaded();
    }
    return gpu;
}

// Changes the vertex array currently bound, so bind the mesh's first. With matrices of 64 bytes,
// `first` = 3 puts the columns at bytes 192, 208, 224 and 240. Moving the pointers stands in for a
// base instance, which GL ES 3.0 draws lack.
void BindInstances(GLuint instances, std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const std::size_t base = first * sizeof(Mat4);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(base + column * sizeof(Vec4)));
    }
}

GLuint Upload(const Texture& texture, const std::shared_ptr<int>& context) {
    auto& gpu = Holder<GpuTexture>(texture.gpu, context);
    if (gpu.id == 0) {
        glGenTextures(1, &gpu.id);
        gpu.version = 0;
    }
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (gpu.version != texture.Version()) {
        const Image& image = texture.Pixels();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // With no pixels, null still reserves storage of that size, its contents undefined.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.empty() ? nullptr : image.pixels.data());
        if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        gpu.version = texture.Version();
        if (texture.releaseAfterUpload) texture.ReleaseUploaded();
    }
    // Filter and wrap are set on every call, so changing them needs no new version. Mipmaps are
    // built only during an upload, so turning them on later does.
    const bool linear = texture.filter == Texture::Filter::Linear;
    const GLint magnify = linear ? GL_LINEAR : GL_NEAREST;
    const GLint minify =
        texture.mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return gpu.id;
}

bool FrameTargets::Ensure(int newWidth, int newHeight, int wantedSamples, bool asTexture) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The clamped count is what gets stored and compared: asking for 8 where the card allows 4
    // keeps 4, and asking again rebuilds nothing.
    const int newSamples = asTexture ? 0 : std::min(wantedSamples, static_cast<int>(most));
    if (drawFramebuffer && newWidth == width && newHeight == height && newSamples == samples &&
        asTexture == sampled)
        return false;
    // Must come before the fields change, because Release reads `sampled` to know whether the old
    // colour is a texture or a renderbuffer.
    Release();
    width = newWidth;
    height = newHeight;
    samples = newSamples;
    sampled = asTexture;

    glGenRenderbuffers(1, &resolveColour);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour);

    glGenFramebuffers(1, &drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    if (sampled) {
        glGenTextures(1, &colour);
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    } else {
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        // A count of 0 gives ordinary storage, so this serves the plain target too.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    }
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Depth must have the colour's sample count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return true;
}

void FrameTargets::Release() {
    if (!drawFramebuffer) return;
    glDeleteFramebuffers(1, &drawFramebuffer);
    glDeleteFramebuffers(1, &resolveFramebuffer);
    if (sampled) {
        glDeleteTextures(1, &colour);
    } else {
        glDeleteRenderbuffers(1, &colour);
    }
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &resolveColour);
    // A zero drawFramebuffer marks the targets as absent, so a second Release does nothing and the
    // next Ensure builds afresh.
    drawFramebuffer = resolveFramebuffer = colour = depth = resolveColour = 0;
}

}  // namespace engine
