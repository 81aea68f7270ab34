// The size of the portrait view that the game draws into, in pixels. Any letterbox lies outside it.
#pragma once

#include "engine/base/event.h"

namespace engine {

class Screen {
public:
    static Screen& Instance();

    static int Width() { return Instance().width_; }
    static int Height() { return Instance().height_; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    void Resize(int width, int height);

    Event<> OnResized;

private:
    int width_ = 540, height_ = 960;
};

}  // namespace engine
