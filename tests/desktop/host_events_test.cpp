/*
 * Feeds hand-made SDL events to HostEvents and checks what the engine's input and app make of
 * them. The helpers build an event and pass it on through Send, and Touches then steps frames to
 * collect the finger's phases. Input shows up only when a frame is stepped, while focus, pause and
 * closing can be read straight after the event.
 */
#include "desktop/host_events.h"

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "support/app_test.h"

namespace desktop {
namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

class HostEventsTest : public AppTest {
protected:
    void Send(SDL_Event event) { events.Handle(event, *app, window); }

    void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        Send(event);
    }

    void KeyDown(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        Send(event);
    }

    void Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        Send(event);
    }

    // The phases and positions of the touches of the next frames, until the finger is up.
    std::vector<engine::Touch> Touches() {
        // Reads one touch a frame and stops at the first frame without one, so no input gives an
        // empty list. The limit of ten frames keeps a finger that is never lifted from looping for
        // ever.
        std::vector<engine::Touch> touches;
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            if (!Input::CurrentTouch()) break;
            touches.push_back(*Input::CurrentTouch());
        }
        return touches;
    }

    HostEvents events;
    // A wide window at twice the density: the 1080 by 1920 view stands in the middle of 2000 pixels.
    WindowGeometry window{.width = 1000, .height = 960, .pixelWidth = 2000, .pixelHeight = 1920};
};

TEST_F(HostEventsTest, TheMouseIsAFingerInTheViewsPixelsFromTheBottom) {
    Mouse(SDL_MOUSEBUTTONDOWN, 230, 0);  // The top left corner of the view.
    // Press and release are both sent before any frame runs, yet must appear in two separate
    // frames, or the game would miss a quick click.
    Mouse(SDL_MOUSEBUTTONUP, 769, 959);  // Its bottom right corner.
    const std::vector<engine::Touch> touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    // The bars beside the view are (2000 - 1080) / 2 = 460 pixels wide. The middle of window point
    // 230 is pixel 230.5 * 2 = 461, which is 1 in the view. The middle of row 0 is 1 pixel from
    // the top, so 1919 from the bottom.
    EXPECT_EQ(touches[0].position, Vec2(1, 1919));
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].position, Vec2(1079, 1));
    EXPECT_FALSE(touches[0].fromKeyboard);
}

TEST_F(HostEventsTest, ArrowsAndLettersSwipeAndSpaceTapsTwice) {
    const struct {
        SDL_Keycode key;
        float dx, dy;
    } swipes[] = {{SDLK_LEFT, -1, 0}, {SDLK_a, -1, 0}, {SDLK_RIGHT, 1, 0}, {SDLK_d, 1, 0},
                  {SDLK_UP, 0, 1},    {SDLK_w, 0, 1},  {SDLK_DOWN, 0, -1}, {SDLK_s, 0, -1}};
    for (const auto& [key, dx, dy] : swipes) {
        KeyDown(key);
        const std::vector<engine::Touch> touches = Touches();
        ASSERT_EQ(touches.size(), 3u) << key;
        EXPECT_TRUE(touches[0].fromKeyboard);
        const Vec2 travel = touches[2].position - touches[0].position;
        // The dot product measures travel along the expected direction: a left swipe of -150 times
        // dx -1 gives 150, while a swipe the wrong way comes out negative.
        EXPECT_GT(travel.x * dx + travel.y * dy, 100) << key;
    }

    KeyDown(SDLK_SPACE);
    std::vector<TouchPhase> phases;
    for (const engine::Touch& touch : Touches()) phases.push_back(touch.phase);
    EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                             TouchPhase::Ended));
}

TEST_F(HostEventsTest, LettersAreTextWhileAFieldTakesTypingAndHeldKeysDoNotRepeat) {
    // SDL reports a typed letter both as a key press and as text. While a field wants text the key
    // press must be dropped, or typing an a would also swipe left.
    Input::Instance().wantsText = true;
    KeyDown(SDLK_a);
    EXPECT_TRUE(Input::Instance().Idle());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "a");
    Send(text);
    Step();
    EXPECT_EQ(Input::TypedText(), "a");

    Input::Instance().wantsText = false;
    // The repeat flag marks an event SDL sends because the key is still held. It must not start
    // another swipe.
    KeyDown(SDLK_LEFT, true);
    EXPECT_TRUE(Input::Instance().Idle());
}

TEST_F(HostEventsTest, EscapeIsTheBackKey) {
    KeyDown(SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    Step();
    // The press is seen for one frame only, so a single Escape does not go back twice.
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
}

TEST_F(HostEventsTest, FocusMinimisingAndClosingReachTheApp) {
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(app->Focused());
    const std::vector<engine::Touch> touches = Touches();  // The finger does not stay down.
    ASSERT_EQ(touches.size(), 2u);
    // The touch ends as Canceled and not Ended, so losing the focus can be told apart from lifting
    // the finger.
    EXPECT_EQ(touches[1].phase, TouchPhase::Canceled);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(app->Focused());
    Window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(app->Paused());
    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(app->Paused());
    // Losing focus, minimising and restoring have left this flag alone, so the close event that
    // follows is what sets it.
    EXPECT_FALSE(events.closed);
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(events.closed);
}

}  // namespace
}  // namespace desktop
