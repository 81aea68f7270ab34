#include "desktop/play.h"
#include "engine/audio/audio_system.h"

#include <cstdlib>

#include "desktop/developer_tools.h"
#include "desktop/frame_pacer.h"
#include "desktop/host_events.h"
#include "desktop/launch.h"
#include "desktop/quit_signals.h"
#include "engine/audio/audio_system.h"
#include "engine/base/errors.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"

namespace desktop {
namespace {

WindowGeometry GeometryOf(const engine::Window& window) {
    WindowGeometry geometry{.pixelWidth = window.PixelWidth(), .pixelHeight = window.PixelHeight()};
    SDL_GetWindowSize(static_cast<SDL_Window*>(window.NativeHandle()), &geometry.width, &geometry.height);
    return geometry;
}

// With no display SDL falls back on drawing off screen, where nobody would see the game.
void RequireDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view chosen = driver ? driver : "";
    if (!std::getenv("SDL_VIDEODRIVER") && (chosen == "offscreen" || chosen == "dummy")) {
        throw engine::FatalError("There is no display to show the window on");
    }
}

}  // namespace

int Play(const LaunchOptions& options) {
    CatchQuitSignals();
    // Looked for while the window opens and the game is built; it is only heard once they are.
    engine::AudioDeviceAhead sound = engine::AudioDeviceAhead::Open();
    const game::AppConfig settings = LaunchSettings(options);
    // Paced by the loop below, so that a faster display does not run the game faster.
    const std::unique_ptr<engine::Window> window = engine::Window::Open(
        {.width = options.width, .height = options.height, .fullscreen = options.fullscreen, .vsync = false});
    RequireDisplay();
    const std::unique_ptr<engine::App> app =
        Launch(SystemHost(options), settings, window->PixelWidth(), window->PixelHeight(), options.sdk);
    if (options.developer) AttachDeveloperTools();
    // Only the real game is heard; the driver and the tests stay silent. Without a device it plays on.
    engine::AudioSystem::Instance().OpenDevice(sound);
    SDL_StartTextInput();

    HostEvents events;
    FramePacer pacer(app->targetFrameRate);
    while (!events.closed && !app->QuitRequested() && !QuitSignalled()) {
        const WindowGeometry geometry = GeometryOf(*window);
        for (SDL_Event event; SDL_PollEvent(&event);) events.Handle(event, *app, geometry);
        app->Step(pacer.Next());
        engine::Renderer::Instance().Draw(window->PixelWidth(), window->PixelHeight());
        window->Present();
    }
    app->Quit();
    return 0;
}

}  // namespace desktop
