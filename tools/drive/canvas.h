// The driver's drawing: the renderer on an off-screen surface.
#pragma once

#include "drive/driver.h"
#include "engine/host/window.h"

namespace drive {

class RendererCanvas : public Canvas {
public:
    explicit RendererCanvas(engine::Window& window) : window_(window) {}

    void Draw() override;
    engine::Image Picture() override;
    engine::RenderStats Stats() const override;
    double FinishMilliseconds() const override { return finishMs_; }

private:
    engine::Window& window_;
    double finishMs_ = 0;
};

}  // namespace drive
