// The finger and the few keys, as the game sees them: fixed for the length of a frame.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};  // Screen pixels from the bottom left corner.
    Vec2 deltaPosition{};
    bool fromKeyboard = false;  // A gesture made by a key: it steers the run, and widgets ignore it.
};

enum class Key { Escape, Home, Backspace, Return };
enum class Gesture { SwipeLeft, SwipeRight, SwipeUp, SwipeDown, DoubleTap };

class Input {
public:
    static Input& Instance();

    // There is one finger. Its press and its release are never in the same frame.
    static const std::optional<Touch>& CurrentTouch() { return Instance().touch_; }
    static bool PointerWentDown();
    static bool KeyWentDown(Key key) { return Instance().keys_ >> static_cast<int>(key) & 1; }
    static const std::string& TypedText() { return Instance().typed_; }
    static float Wheel() { return Instance().wheel_; }  // Notches this frame; away from the user is positive.
    static Vec2 PointerPosition() { return Instance().pointer_; }  // Known even with no finger down.

    // For the window and the driver. What they report is seen from the next frame on.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    void Perform(Gesture gesture);
    void PressKey(Key key) { nextKeys_ |= 1u << static_cast<int>(key); }
    void Type(std::string_view text) { nextTyped_ += text; }
    void TurnWheel(float notches) { nextWheel_ += notches; }
    bool Idle() const { return queue_.empty(); }

    // Set by a text field while it takes typing, so that letters are not read as swipes.
    bool wantsText = false;

    void BeginFrame();

private:
    void Queue(TouchPhase phase, Vec2 position, bool fromKeyboard = false);
    std::optional<Touch> NextTouch();

    std::deque<Touch> queue_;
    bool fingerDown_ = false;  // At the end of the queue.
    std::optional<Touch> touch_;
    Vec2 pointer_{};
    unsigned keys_ = 0, nextKeys_ = 0;
    std::string typed_, nextTyped_;
    float wheel_ = 0, nextWheel_ = 0;
};

}  // namespace engine
