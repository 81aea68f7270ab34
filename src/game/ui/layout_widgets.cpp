/*
 * Fits the interface to the screen and animates small widgets on it. The camera column, node scale
 * and background height are worked out at Start or on request, while the shadow helpers, the
 * scrolling text and the frame counter go on working from frame to frame. UIShadowHelper looks
 * after depth and position itself and leaves the look to withUpdate, which the sprite and label
 * versions define.
 */
#include "game/ui/layout_widgets.h"

#include <algorithm>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/dev_gui.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/core/device_info.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"

namespace game {

UICameraScreenClipping::Column UICameraScreenClipping::ClippingFor(int screenWidth, int screenHeight,
                                                                   bool popupSizedClip) {
    if (UIBaseScreen::IsOutOfProportion(screenWidth, screenHeight))
        return popupSizedClip ? Column{0.085f, 0.83f} : Column{0.05f, 0.9f};
    // The screen's width in units when its height counts as 480: 640 by 960 gives 320. A height of
    // 0 gives 0 units, and the column then takes the whole width.
    const int units = screenHeight > 0 ? screenWidth * 480 / screenHeight : 0;
    const float width =
        units > 0 ? (popupSizedClip ? POPUP_WIDTH : SCREEN_WIDTH) / static_cast<float>(units) : 1;
    // Centred: a width of 0.8 starts at 0.1.
    return {0.5f - width / 2, width};
}

void UICameraScreenClipping::Start() {
    _cam = node().Get<Camera>();
    if (!_cam) {
        Log::Error("The UICameraScreenClipping script is not attached to a Camera");
        return;
    }
    CalculateClipping(false);
}

void UICameraScreenClipping::CalculateClipping(bool popupSizedClip) {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    // Only logged, since the column depends on the screen size and the camera alone and can be set
    // without a root.
    if (!screens || !screens->root) Log::Error("The screen controller has no UI root");
    if (!_cam) return;
    const Column column = ClippingFor(Screen::Width(), Screen::Height(), popupSizedClip);
    _cam->viewport.x = column.x;
    _cam->viewport.width = column.width;
}

void UIScale::Start() {
    if (DeviceInfo::Instance().formFactor != DeviceInfo::FormFactor::iPad) return;
    node().SetLocalScale({iPadSize.x, iPadSize.y, node().LocalScale().z});
}

void UIWidgetResizer::AdjustAnchorBackgroundToResolution() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    Ref<UiRoot> root = screens && screens->root ? screens->root : node().GetInParent<UiRoot>();
    if (!root || !_anchorBackground) return;
    // With an active height of 960 and 40 pixels left outside, the background becomes 920 tall;
    // its width is merely rounded.
    _anchorBackground->size = {std::round(_anchorBackground->size.x),
                               static_cast<float>(root->activeHeight() - _pixelsOutsideTheBackground)};
}

template <class T>
void UIShadowHelper<T>::Awake() {
    _front = node().template Get<T>();
    if (!_front || !shadow) return;
    shadow->depth = _front->depth - 1;
    shadow->node().name = node().name + "Shadow";
}

template <class T>
void UIShadowHelper<T>::OnEnable() {
    if (shadow) shadow->node().SetActive(true);
}

template <class T>
void UIShadowHelper<T>::OnDisable() {
    if (shadow) shadow->node().SetActive(false);
}

template <class T>
void UIShadowHelper<T>::Update() {
    // A widget acting as its own shadow would shift by shadowOffset at every update; dropping the
    // reference makes UpdateNow return early from then on.
    if (shadow && shadow == _front) {
        Log::Error("front and shadow label are the same!");
        shadow = {};
    }
    if (updateDynamically) UpdateNow();
}

template <class T>
void UIShadowHelper<T>::UpdateNow() {
    if (!shadow || !_front) return;
    withUpdate();
    // Keeps the shadow one step behind when the front's depth has changed since Awake.
    if (_front->depth != shadow->depth + 1) shadow->depth = _front->depth - 1;
    shadow->node().SetLocalPosition(_front->node().LocalPosition() + shadowOffset);
}

// The template's members are defined in this source file, so the two types in use are instantiated
// here for other files to link against.
template class UIShadowHelper<Sprite>;
template class UIShadowHelper<Label>;

void UISpriteShadowHelper::withUpdate() {
    if (_front->color != frontColor) _front->color = frontColor;
    if (shadow->color != shadowColor) shadow->color = shadowColor;
    if (shadow->spriteName != _front->spriteName) shadow->spriteName = _front->spriteName;
}

void UITextShadowHelper::withUpdate() {
    if (_front->color != frontColor) _front->color = frontColor;
    if (_front->effectColor != shadowColor) _front->effectColor = shadowColor;
    if (shadow->text() != _front->text()) shadow->SetText(_front->text());
    if (shadow->color != shadowColor) shadow->color = shadowColor;
}

void ScrollingTextLabel::OnEnable() {
    if (label) {
        // Hidden until a scroll begins; the colour kept below is the one a scroll starts from and
        // fades.
        label->SetEnabled(false);
        _labelBaseColor = label->color;
    }
    if (_destroyOnDisable) node().Destroy();
}

// Opacity at progress a when the fade starts at f0: 2 seconds with a 0.5 second fade put f0 at
// 0.75, and an a of 0.875 gives 0.5. An f0 of 1 means no fade and would divide by zero below.
float ScrollingTextLabel::FadeAt(float a, float f0) {
    if (a < f0 || f0 >= 1) return 1;
    return 1 - (a - f0) / (1 - f0);
}

void ScrollingTextLabel::StartScrolling(std::string text, Vec3 startLocalPos, Vec3 endLocalPos,
                                        float duration, float fadeOutDuration, bool destroyWhenDone) {
    if (duration <= 0) {
        Log::Error("Duration must be > 0");
        return;
    }
    // A call during a scroll is dropped, text included, so that two routines never move the same
    // label.
    if (_isScrolling || !label) return;
    _isScrolling = true;
    _destroyOnDisable = destroyWhenDone;
    StartRoutine(Scroll(std::move(text), startLocalPos, endLocalPos, duration, fadeOutDuration));
}

Routine ScrollingTextLabel::Scroll(std::string text, Vec3 from, Vec3 to, float duration,
                                   float fadeOutDuration) {
    // A fade longer than the whole duration clamps this to 0, so fading begins with the scroll.
    const float f0 = std::clamp((duration - fadeOutDuration) / duration, 0.0f, 1.0f);
    label->SetEnabled(true);
    label->SetText(std::move(text));
    label->color = _labelBaseColor;
    from.z = to.z = -1;
    for (float a = 0;;) {
        a = std::clamp(a + Time::Delta() / duration, 0.0f, 1.0f);
        label->node().SetLocalPosition(Lerp(from, to, a));
        label->SetAlpha(_labelBaseColor.a * FadeAt(a, f0));
        // The end is tested after the wait, so the final position, with a at 1, is held until the
        // next frame before the label is hidden.
        co_await NextFrame{};
        if (a >= 1) break;
    }
    label->SetEnabled(false);
    _isScrolling = false;
    if (_destroyOnDisable) node().Destroy();
}

void FPS::Update() {
    const float delta = Time::RealDelta();
    timeleft -= delta;
    // Averages the rates of single frames: at time scale 1, frames of 0.02 and 0.05 seconds add 50
    // and 20 and give 35. A delta of 0 is skipped, as it would divide by zero.
    if (delta > 0) accum += Time::Scale() / delta;
    ++frames;
    if (timeleft <= 0) {
        fps_ = frames > 0 ? accum / static_cast<float>(frames) : 0;
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
    const Color color = fps_ < 20 ? Color{1, 0, 0, 1} : fps_ < 30 ? Color{1, 1, 0, 1} : Color{0, 1, 0, 1};
    DevGui::Label({100, 100, 300, 300}, Format("{0:F2} FPS", fps_), color);
}

}  // namespace game
