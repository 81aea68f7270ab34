// Draws the scene into the current GL context: every enabled camera in order of depth, then the
// full-screen fade. Rules never call it; the window and the driver do, between frames.
#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/host/image.h"

namespace engine {

struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
};

class Renderer {
public:
    static Renderer& Instance();

    // `pixels` is the whole drawable area; the portrait view is letterboxed inside it, and
    // Screen::Resize is told its size.
    void Draw(int pixelWidth, int pixelHeight);
    // What the last Draw left in the portrait view, top row first. Waits for the GPU.
    Image ReadPixels() const;
    const RenderStats& LastStats() const { return stats_; }

    // Drawn over everything: black at 1 hides the frame.
    float fade = 0;
    Color fadeColor = kBlack;

private:
    RenderStats stats_;
};

}  // namespace engine
