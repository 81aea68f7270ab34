/*
 * Keeps the shared view size, calling OnResized only after a real change, with both new numbers
 * already stored.
 */
#include "engine/host/screen.h"

#include "engine/scene/shared.h"

namespace engine {

Screen& Screen::Instance() {
    return Shared<Screen>();
}

void Screen::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    OnResized();
}

}  // namespace engine
