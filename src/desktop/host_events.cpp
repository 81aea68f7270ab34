/*
 * Turns SDL events into the engine's input and the app's focus and pause state. Handle sorts the
 * events: mouse positions pass through ViewPosition, key presses through KeyOf and then GestureOf,
 * and window events go to HandleWindow. A request to close only sets `closed`, which is left for
 * the owner to act on.
 */
#include "desktop/host_events.h"

#include "engine/host/input.h"
#include "engine/render/renderer.h"

namespace desktop {
namespace {

using engine::Gesture;
using engine::Input;
using engine::Key;

std::optional<Gesture> GestureOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a: return Gesture::SwipeLeft;
        case SDLK_RIGHT:
        case SDLK_d: return Gesture::SwipeRight;
        case SDLK_UP:
        case SDLK_w: return Gesture::SwipeUp;
        case SDLK_DOWN:
        case SDLK_s: return Gesture::SwipeDown;
        case SDLK_SPACE: return Gesture::DoubleTap;
        default: return std::nullopt;
    }
}

std::optional<Key> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_HOME: return Key::Home;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        default: return std::nullopt;
    }
}

}  // namespace

// Window units may be coarser than pixels, so the point is scaled first, from the middle of its
// unit. SDL counts y from the top and the view from the bottom, hence the subtraction. In a 400 by
// 800 window of 800 by 1600 pixels, (100, 200) becomes (201, 1199), less the view's own corner. A
// width or height of zero is taken as 1 to avoid dividing by zero.
engine::Vec2 ViewPosition(int x, int y, const WindowGeometry& window) {
    const float scaleX =
        static_cast<float>(window.pixelWidth) / static_cast<float>(std::max(window.width, 1));
    const float scaleY =
        static_cast<float>(window.pixelHeight) / static_cast<float>(std::max(window.height, 1));
    const engine::ViewPlacement view = engine::PlacePortraitView(window.pixelWidth, window.pixelHeight);
    return {(static_cast<float>(x) + 0.5f) * scaleX - static_cast<float>(view.x),
            static_cast<float>(window.pixelHeight) - (static_cast<float>(y) + 0.5f) * scaleY -
                static_cast<float>(view.y)};
}

void HostEvents::Handle(const SDL_Event& event, engine::App& app, const WindowGeometry& window) {
    Input& input = Input::Instance();
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window, app); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Press(ViewPosition(event.button.x, event.button.y, window));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.Release(ViewPosition(event.button.x, event.button.y, window));
            }
            break;
        case SDL_MOUSEMOTION: input.Move(ViewPosition(event.motion.x, event.motion.y, window)); break;
        case SDL_MOUSEWHEEL:
            // SDL reports a flipped wheel with its sign reversed; negating it gives both kinds the
            // same direction.
            input.TurnWheel(static_cast<float>(
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
            break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (input.wantsText) input.Type(event.text.text);
            break;
        default: break;
    }
}

void HostEvents::HandleKey(const SDL_KeyboardEvent& key) {
    // A held key acts once, on the first press, so it cannot repeat a swipe.
    if (key.repeat) return;
    Input& input = Input::Instance();
    // Named keys come first and work even while text is wanted. Gestures do not, or typing an "a"
    // into a field would also swipe left.
    if (const std::optional<Key> pressed = KeyOf(key.keysym.sym)) {
        input.PressKey(*pressed);
    } else if (const std::optional<Gesture> gesture = GestureOf(key.keysym.sym);
               gesture && !input.wantsText) {
        input.Perform(*gesture);
    }
}

void HostEvents::HandleWindow(const SDL_WindowEvent& event, engine::App& app) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: app.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A button held as the focus leaves may be let go where this window never hears of it.
            Input::Instance().Cancel();
            app.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: app.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: app.SetPaused(false); break;
        case SDL_WINDOWEVENT_CLOSE: closed = true; break;
        default: break;
    }
}

}  // namespace desktop
