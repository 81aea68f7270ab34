// What the driver draws on in a drawing test: the shared window, at the phone's size.
#pragma once

#include "drive/driver.h"
#include "engine/host/image.h"
#include "engine/render/renderer.h"

class PhoneCanvas : public drive::Canvas {
public:
    void Draw() override {
        engine::Renderer::Instance().Draw(540, 960);
        picture_ = engine::Renderer::Instance().ReadPixels();
    }
    engine::Image Picture() override { return picture_; }
    engine::RenderStats Stats() const override { return engine::Renderer::Instance().LastStats(); }

private:
    engine::Image picture_;
};
