/*
 * Opens an SDL window or off-screen surface with an OpenGL ES context and wraps the two in a
 * Window. Open works in a fixed order: hints, video subsystem, size, context attributes, window,
 * context, since each step relies on those before it. On success SdlWindow owns the window, the
 * context and one count on the video subsystem. A failure on the way gives back what was already
 * taken and throws FatalError.
 */
#include "engine/host/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* window, SDL_GLContext context, bool offscreen)
        : window_(window), context_(context), offscreen_(offscreen) {}

    ~SdlWindow() override {
        // The context goes before the window it draws to. SDL counts the starts of a subsystem, so
        // this ends only the one made in Open, and another open window keeps its video.
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void MakeCurrent() override { SDL_GL_MakeCurrent(window_, context_); }

    int PixelWidth() const override {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        return width;
    }
    int PixelHeight() const override {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        return height;
    }
    float PixelDensity() const override {
        int unitsWide = 0, units = 0;
        SDL_GetWindowSize(window_, &unitsWide, &units);
        // 1920 pixels over 960 units give 2. A height of zero gives 1 instead of a division by
        // zero.
        return units > 0 ? static_cast<float>(PixelHeight()) / static_cast<float>(units) : 1.0f;
    }
    void Present() override { SDL_GL_SwapWindow(window_); }
    void* NativeHandle() const override { return offscreen_ ? nullptr : window_; }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
    bool offscreen_;
};

void AskForGles() {
    // SDL keeps these attributes globally and reads them when it creates a window and context, so
    // anything set for an earlier window is cleared first.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

// What a window manager's title bar and frame take, in desktop units.
constexpr int kWindowFrame = 40;

}  // namespace

// Takes the tighter of the two ratios for both sides, which keeps the shape. Asked for 540x960 in
// an area of 1000x760, the room is 720 high, the scale is 720/960 = 0.75 and the window becomes
// 405x720.
WindowSize FitWindowToArea(int width, int height, int areaWidth, int areaHeight) {
    const int roomWide = areaWidth, roomHigh = areaHeight - kWindowFrame;
    // With no usable size or room there is no ratio to take, so the asked size stands.
    if (width <= 0 || height <= 0 || roomWide <= 0 || roomHigh <= 0) return {width, height};
    if (width <= roomWide && height <= roomHigh) return {width, height};
    const double scale =
        std::min(static_cast<double>(roomWide) / width, static_cast<double>(roomHigh) / height);
    // Rounding down keeps the result within the room; the floor of 1 keeps a very thin window from
    // shrinking to nothing.
    return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // The off-screen driver renders through a software EGL context and needs no display server.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Asks the window manager to leave desktop compositing on while the window is open. The hints
    // come before the video subsystem starts, because SDL picks its video driver then.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw FatalError(fmt::format("No display for the window: {}", SDL_GetError()));

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    // Off screen wins when both are asked for. This kind of full screen keeps the desktop's
    // resolution.
    if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    // Full-screen and off-screen surfaces keep the asked size, as does a window whose screen
    // cannot be measured.
    WindowSize size{options.width, options.height};
    if (SDL_Rect area{};
        !options.offscreen && !options.fullscreen && SDL_GetDisplayUsableBounds(0, &area) == 0) {
        size = FitWindowToArea(options.width, options.height, area.w, area.h);
        if (size.width != options.width || size.height != options.height)
            Log::Info("The window is {}x{}, to fit the screen's {}x{}", size.width, size.height, area.w,
                      area.h);
    }

    // The renderer smooths edges in a multisampled buffer of its own, so the window needs none.
    AskForGles();
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // Copied before the clean-up, as further SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw FatalError(fmt::format("No OpenGL ES 3.0 context: {}", reason));
    }
    // Owned from here on, so the throw below releases everything through the destructor. Creating
    // the context also made it current, which the GL calls need.
    auto opened = std::make_unique<SdlWindow>(window, context, options.offscreen);

    int major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) throw FatalError("No OpenGL ES 3.0: the driver offers an older version only");
    if (!options.offscreen) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Null when the query fails, hence the substitute name.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info("Drawing with {}", renderer ? renderer : "an unnamed renderer");
    return opened;
}

}  // namespace engine
