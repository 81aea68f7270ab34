/*
 * Draws through the shared renderer at the window's pixel size, then reads pictures and figures
 * back from it.
 */
#include "drive/canvas.h"

#include <GLES3/gl3.h>

#include <chrono>

namespace drive {

void RendererCanvas::Draw() {
    engine::Renderer::Instance().Draw(window_.PixelWidth(), window_.PixelHeight());
    // Taken once the renderer returns, so finishMs_ holds the wait in glFinish alone, while a
    // caller timing Draw gets both.
    const auto handed = std::chrono::steady_clock::now();
    glFinish();  // So that the time taken includes the rasterising.
    finishMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - handed).count();
}

// Draws nothing itself, so `shot` calls Draw first.
engine::Image RendererCanvas::Picture() {
    return engine::Renderer::Instance().ReadPixels();
}

engine::RenderStats RendererCanvas::Stats() const {
    return engine::Renderer::Instance().LastStats();
}

}  // namespace drive
