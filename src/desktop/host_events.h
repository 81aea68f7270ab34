// Turns the window's events into what the game sees: the mouse is the finger, arrows or WASD are
// swipes and space a double tap, and focus, minimising and closing reach the App.
#pragma once

#include <SDL.h>

#include "engine/scene/app.h"

namespace desktop {

// The window in its two measures: desktop units, as the mouse reports, and drawable pixels.
struct WindowGeometry {
    int width = 540, height = 960;
    int pixelWidth = 540, pixelHeight = 960;
};

class HostEvents {
public:
    void Handle(const SDL_Event& event, engine::App& app, const WindowGeometry& window);

    // The window was closed.
    bool closed = false;

private:
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleWindow(const SDL_WindowEvent& event, engine::App& app);
};

// The portrait view's point under a mouse position, in its pixels from the bottom left corner.
engine::Vec2 ViewPosition(int x, int y, const WindowGeometry& window);

}  // namespace desktop
