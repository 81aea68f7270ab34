// Touch input: the first finger becomes swipes and double taps for the current state. A swipe fires
// while the finger still moves, on the first frame it is long enough, and once per touch.
#include <cmath>

#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "game/run/character_state.h"
#include "game/run/game.h"

namespace game {
namespace {

constexpr float kDoubleTapWindow = 0.25f;
constexpr float kTapSlop = 0.1f;       // Squared pixels of movement that end a tap.
constexpr float kProjectionDepth = 2;  // Swipe length is measured this far before the camera.

}  // namespace

void Game::HandleControls() {
    const float now = Time::Now();
    if (doubleTapDelay <= 0) {
        touchCount = 0;
        doubleTapDelay = 0;
    } else {
        doubleTapDelay -= Time::Delta();
    }
    const std::optional<Touch>& touch = Input::CurrentTouch();
    if (_game_paused || !touch) return;
    const Vec3 position{touch->position.x, touch->position.y, 0};

    if (touch->phase == TouchPhase::Began) {
        currentSwipe = Swipe{position, position, now, now};
        if (touchCount == 0) {
            touchCount = 1;
            doubleTapDelay = kDoubleTapWindow;
        } else if (touchCount == 1) {
            touchCount = 2;
            if (characterState) characterState->HandleDoubleTap();
            touchCount = 0;
        }
    }
    if (touch->phase == TouchPhase::Moved) {
        delta += touch->deltaPosition;
        if (delta.x * delta.x + delta.y * delta.y > kTapSlop) touchCount = 0;
    }
    const bool ended = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
    if ((touch->phase == TouchPhase::Moved || ended) && currentSwipe) {
        if (touch->phase == TouchPhase::Ended) delta = {};
        currentSwipe->endTime = now;
        currentSwipe->end = position;
        const SwipeDir dir = AnalyzeSwipe(*currentSwipe);
        if (dir != SwipeDir::None) {
            if (characterState) characterState->HandleSwipe(dir);
            currentSwipe.reset();
        }
    }
    if (touch->phase == TouchPhase::Ended && currentSwipe) {
        currentSwipe->endTime = now;
        currentSwipe->end = position;
        if (AnalyzeSwipe(*currentSwipe) == SwipeDir::None && characterState) wasButtonClicked = false;
    }
}

SwipeDir Game::AnalyzeSwipe(const Swipe& swipe) const {
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        const Vec3 start = camera->ScreenToWorldPoint({swipe.start.x, swipe.start.y, kProjectionDepth});
        const Vec3 end = camera->ScreenToWorldPoint({swipe.end.x, swipe.end.y, kProjectionDepth});
        const Vec3 gap = end - start;
        if (std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z) < this->swipe.distanceMin)
            return SwipeDir::None;
    }
    const Vec3 v = swipe.end - swipe.start;
    const float scores[] = {v.y, -v.y, -v.x, v.x};  // Up, Down, Left, Right.
    float best = 0;
    SwipeDir result = SwipeDir::None;
    for (int index = 0; index < 4; ++index) {
        if (scores[index] > best) {
            best = scores[index];
            result = static_cast<SwipeDir>(index);
        }
    }
    return result;
}

}  // namespace game
