// Draws the scene into the current GL context: every enabled camera in order of depth, then the
// full-screen fade. Rules never call it; the window and the driver do, between frames.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"
#include "engine/host/image.h"

namespace engine {

struct RendererGpu;

struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
};

// Where the 720 x 1280 portrait view lies in a drawable area of that many pixels: as large as fits,
// centred, whole pixels.
struct ViewPlacement {
    int x = 0, y = 0, width = 0, height = 0;
};
ViewPlacement PlacePortraitView(int pixelWidth, int pixelHeight);

class Renderer {
public:
    Renderer();
    ~Renderer();
    static Renderer& Instance();

    // `pixels` is the whole drawable area; the portrait view is letterboxed inside it, and
    // Screen::Resize is told its size.
    void Draw(int pixelWidth, int pixelHeight);
    // What the last Draw left in the portrait view, top row first. Waits for the GPU.
    Image ReadPixels() const;
    // Waits until the GPU has drawn everything asked of it, for timing a frame.
    void Finish() const;
    const RenderStats& LastStats() const { return stats_; }

    // Drawn over everything: black at 1 hides the frame.
    float fade = 0;
    Color fadeColor = kBlack;
    // How edges are smoothed. Automatic takes four samples a pixel where the GPU offers them, and a
    // cheaper blend along the edges on a software rasteriser, which pays for every sample.
    enum class Smoothing { Automatic, Multisample, EdgeBlend, None };
    Smoothing smoothing = Smoothing::Automatic;

private:
    std::unique_ptr<RendererGpu> gpu_;
    RenderStats stats_;
};

}  // namespace engine
