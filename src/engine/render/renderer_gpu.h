// The renderer's own state on the graphics card, and the scratch space of one camera's pass.
// Only the renderer's files include this.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/draw_order.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;

struct ScissorBox {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScissorBox&, const ScissorBox&) = default;
};

// Kept between frames so that its vectors keep their room: drawing allocates nothing once warm.
struct FrameScratch {
    DrawList list;
    std::vector<int> layers;  // Of each item in `list`.
    std::vector<QueuedDraw> queued;
    std::vector<Mat4> instances;
    std::vector<Mat4> bones;
    std::vector<const Camera*> cameras;
    // Where the pass being drawn need not shade, since a camera after it covers those parts.
    std::vector<ScissorBox> hidden, shown;  // The latter, those of the pass before.
    // The pass's own covers, by where they begin among its draws: until then, the draws beneath.
    struct OwnCover {
        ScissorBox box;
        DrawStage from;
    };
    std::vector<OwnCover> beneath;
    std::vector<Drawable*> drawables;
    RenderStats stats;
};

struct RendererGpu {
    RendererGpu();
    ~RendererGpu();
    RendererGpu(const RendererGpu&) = delete;

    const Program& Use(ProgramKind kind) const;
    // Built the first time it is asked for: of the programs and their variants a frame draws with
    // few, and the loading screen's first frame would otherwise wait for all of them. One that
    // serves nothing (a shine on anything but a widget, a variant of a full-screen pass) stays
    // empty.
    const Program& Find(ProgramKind kind, ProgramVariant variant) const;
    void DrawFullScreen();

    std::shared_ptr<int> context = std::make_shared<int>(0);
    mutable std::array<std::array<Program, ProgramVariant::kCount>,
                       static_cast<std::size_t>(ProgramKind::Count)>
        programs;
    GLuint instances = 0;
    GLuint emptyVertexArray = 0;
    FrameTargets targets;
    ViewPlacement view;
    // The part of the view this frame draws: all of it, or the part of a still picture that changes.
    ScissorBox region;
    bool software = false;  // A rasteriser on the CPU, where every sample costs.
    FrameScratch frame;
};

// Clears as the camera says, then draws what it sees into the bound target.
void DrawCameraPass(RendererGpu& gpu, const Camera& camera);

}  // namespace engine
