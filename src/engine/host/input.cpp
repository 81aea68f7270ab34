/*
 * Queues what the window reports and lets out one touch at each BeginFrame, so a press and release
 * that arrive together are still seen one after the other. Keys, wheel and text are not queued
 * singly: they gather in the next* fields and are swapped in whole.
 */
#include "engine/host/input.h"

#include "engine/host/screen.h"
#include "engine/scene/shared.h"

namespace engine {

Input& Input::Instance() {
    return Shared<Input>();
}

bool Input::PointerWentDown() {
    return CurrentTouch() && CurrentTouch()->phase == TouchPhase::Began;
}

void Input::Press(Vec2 position) {
    // A press while the finger is down first ends the old touch as Canceled, so two Began phases
    // never follow each other without an end between.
    Cancel();
    pointer_ = position;
    fingerDown_ = true;
    Queue(TouchPhase::Began, position);
}

void Input::Move(Vec2 position) {
    pointer_ = position;
    if (!fingerDown_) return;
    // Successive moves collapse into the newest, so they cannot pile up behind a slow frame. No
    // travel is lost, as NextTouch works out the delta from positions.
    if (!queue_.empty() && queue_.back().phase == TouchPhase::Moved) queue_.pop_back();
    Queue(TouchPhase::Moved, position);
}

void Input::Release(Vec2 position) {
    pointer_ = position;
    if (std::exchange(fingerDown_, false)) Queue(TouchPhase::Ended, position);
}

void Input::Cancel() {
    if (std::exchange(fingerDown_, false)) Queue(TouchPhase::Canceled, pointer_);
}

void Input::Perform(Gesture gesture) {
    if (fingerDown_) return;
    const Vec2 centre = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
    if (gesture == Gesture::DoubleTap) {
        for (const TouchPhase phase :
             {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
            Queue(phase, centre, true);
        }
        return;
    }
    // In the order of Gesture, which indexes it. On an 800 by 600 screen SwipeRight goes from
    // (400, 300) to (640, 300).
    const Vec2 directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const Vec2 end = centre + directions[static_cast<int>(gesture)] * centre * 0.6f;
    Queue(TouchPhase::Began, centre, true);
    Queue(TouchPhase::Moved, end, true);
    Queue(TouchPhase::Ended, end, true);
}

void Input::BeginFrame() {
    touch_ = NextTouch();
    keys_ = std::exchange(nextKeys_, 0);
    wheel_ = std::exchange(nextWheel_, 0);
    typed_.swap(nextTyped_);
    nextTyped_.clear();
}

void Input::Queue(TouchPhase phase, Vec2 position, bool fromKeyboard) {
    queue_.push_back({.phase = phase, .position = position, .fromKeyboard = fromKeyboard});
}

std::optional<Touch> Input::NextTouch() {
    // Judged by the last touch let out, not by fingerDown_, which may already be ahead of it.
    const bool held = touch_ && touch_->phase != TouchPhase::Ended && touch_->phase != TouchPhase::Canceled;
    if (queue_.empty()) {
        if (!held) return std::nullopt;
        return Touch{.phase = TouchPhase::Stationary, .position = touch_->position};
    }
    Touch next = queue_.front();
    queue_.pop_front();
    if (held) next.deltaPosition = next.position - touch_->position;
    return next;
}

}  // namespace engine
