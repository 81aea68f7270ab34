#include "drive/canvas.h"

#include <GLES3/gl3.h>

namespace drive {

void RendererCanvas::Draw() {
    engine::Renderer::Instance().Draw(window_.PixelWidth(), window_.PixelHeight());
    glFinish();  // So that the time taken includes the rasterising.
}

engine::Image RendererCanvas::Picture() {
    return engine::Renderer::Instance().ReadPixels();
}

engine::RenderStats RendererCanvas::Stats() const {
    return engine::Renderer::Instance().LastStats();
}

}  // namespace drive
