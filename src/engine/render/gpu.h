// What the renderer keeps on the graphics card: programs, meshes, textures and its own frame
// buffers. Everything here needs the GL context current.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace engine {

class Mesh;
class Texture;

inline constexpr int kMaxBones = 48;  // Fits the 224 uniform vectors every GL ES 3.0 vertex stage has.

struct Program {
    GLuint id = 0;
    GLint viewProjection = -1, inverseViewProjection = -1, forward = -1, distort = -1, bones = -1, color = -1,
          emission = -1, sunDirection = -1, sunColor = -1, ambient = -1, fog = -1, fogColor = -1,
          texture = -1, clipBand = -1, viewport = -1, skyTop = -1, skyHorizon = -1, skyOffset = -1,
          texel = -1, origin = -1, flowLight = -1, uvTransform = -1;
};

enum class ProgramKind { Lit, Unlit, Ui, Particle, Sky, Fade, EdgeBlend, LitSkinned, UnlitSkinned, Count };

// Skinned surfaces have programs of their own, so that rigid ones pay nothing for bones. So do
// textured ones, ones clipped to a band of the view and the sweeping shine over a widget: a
// software rasteriser pays per pixel for every value carried and every branch, even one that no
// pixel takes, and a fragment stage that may discard makes it test depth after shading instead of
// before.
ProgramKind ProgramFor(Shader shader, bool skinned);
struct ProgramVariant {
    bool clipped = false, textured = false;
    bool shine = false;  // Interface surfaces only.

    static constexpr std::size_t kCount = 8;
    std::size_t Index() const { return (clipped ? 1 : 0) + (textured ? 2 : 0) + (shine ? 4 : 0); }
    static ProgramVariant At(std::size_t index) {
        return {(index & 1) != 0, (index & 2) != 0, (index & 4) != 0};
    }
};
Program BuildProgram(ProgramKind kind, ProgramVariant variant);

// Lets GPU objects outlive the renderer that made them without touching a context that is gone.
using ContextToken = std::weak_ptr<int>;

struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    std::uint64_t version = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    ContextToken context;

    ~GpuMesh();
};

struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    ContextToken context;

    ~GpuTexture();
};

// Uploads on first use and whenever the version moves on. `instances` is bound to the model matrix
// attributes of a new mesh.
GpuMesh& Upload(const Mesh& mesh, const std::shared_ptr<int>& context, GLuint instances);
GLuint Upload(const Texture& texture, const std::shared_ptr<int>& context);
// Points the model matrix attributes at the `first` matrix of the instance buffer.
void BindInstances(GLuint instances, std::size_t first);

// The frame is drawn into a target of the view's size: multisampled, plain, or a texture that the
// edge blend reads on its way to the window. Samples are resolved into a plain target, which also
// takes the blended edges when the frame is read back.
struct FrameTargets {
    int width = 0, height = 0, samples = 0;
    bool sampled = false;  // The colour is a texture.
    GLuint drawFramebuffer = 0, colour = 0, depth = 0;
    GLuint resolveFramebuffer = 0, resolveColour = 0;

    // True if the targets were made anew, their pixels undefined.
    bool Ensure(int width, int height, int wantedSamples, bool asTexture);
    void Release();
};

}  // namespace engine
