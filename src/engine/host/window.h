// The one window, or an off-screen surface, with an OpenGL ES 3.0 context current on this thread.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Undertube Runner";
    int width = 540, height = 960;  // In the desktop's units; the drawable may have more pixels.
    bool fullscreen = false;
    bool offscreen = false;  // No window: a software surface of exactly this size.
    bool vsync = true;
};

// The window's size in desktop units for a screen whose free area (without its panels) is `areaWidth`
// by `areaHeight`: the asked size where it fits, else the largest of the same shape that does, with
// room left for the window's title bar. A window taller than a laptop's screen has its top bar and
// its bottom buttons beyond the screen's edges.
struct WindowSize {
    int width = 0, height = 0;
};
WindowSize FitWindowToArea(int width, int height, int areaWidth, int areaHeight);

class Window {
public:
    // Throws FatalError with one line naming what is missing when there is no GL ES 3.0.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    virtual ~Window() = default;

    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    virtual float PixelDensity() const = 0;  // Pixels per desktop unit.
    virtual void Present() = 0;
    // Draws go to this window again, as after another window has come and gone.
    virtual void MakeCurrent() = 0;
    // The SDL window, for the event pump; null when off screen.
    virtual void* NativeHandle() const = 0;
};

}  // namespace engine
