/*
 * Runs one message at a time through a single routine: ShowMessage fills the label and restarts
 * the routine, whose end clears the label and calls for the next message.
 */
#include "game/ui/ui_message_helper.h"

#include "engine/widgets/label.h"
#include "game/ui/ui_slider_in_controller.h"

namespace game {
namespace {

constexpr float kBigFontSize = 50;
constexpr float kFontSize = 40;
constexpr float kShownSeconds = 2;
constexpr float kSquashSeconds = 0.2f;
constexpr float kGapSeconds = 0.5f;

}  // namespace

void UIMessageHelper::Awake() {
    _label = node().Get<Label>();
    if (_label) _label->SetAlpha(0);
    node().SetActive(false);
}

void UIMessageHelper::ShowMessage(const std::string& message, bool bigText) {
    _wasPermanentlyHidden = false;
    node().SetActive(true);
    if (!_label) return;
    _label->SetEnabled(true);
    _label->SetText(message);
    _label->color = shownColor;
    _label->style.fontSize = bigText ? kBigFontSize : kFontSize;
    // The earlier countdown is stopped, or it would blank the new text before its time.
    fading_.Stop();
    fading_ = StartRoutine(FadeOut());
}

Routine UIMessageHelper::FadeOut() {
    co_await Seconds{kShownSeconds};
    const Ref<Node> label = _label ? Ref<Node>(&_label->node()) : Ref<Node>();
    const Vec3 scaleFrom = label ? label->LocalScale() : Vec3(1);
    const Vec3 scaleTo{scaleFrom.x, 0, scaleFrom.z};
    for (float t = 0; t < 1;) {
        t += Time::Delta() / kSquashSeconds;
        // The clamp stops the squash at flat: a t of 1.1 would otherwise give a negative height.
        if (label) label->SetLocalScale(Lerp(scaleFrom, scaleTo, Clamp01(t)));
        co_await NextFrame{};
    }
    co_await Seconds{kGapSeconds};
    if (_label) _label->SetText("");
    // Restored only after the text is cleared, so the old message does not flash up at full
    // height.
    if (label) label->SetLocalScale(scaleFrom);
    // Switched off before the controller is told; in the other order, a message shown from within
    // that call would be switched off at once.
    node().SetActive(false);
    if (const Ref<UISliderInController> slider = UISliderInController::Instance())
        slider->ReadyForNextMessage();
}

void UIMessageHelper::DisableShowLabel() {
    if (!_label) return;
    // An empty label is not marked, so SetTemporaryHidden(false) can enable it again.
    _wasPermanentlyHidden = !_label->text().empty();
    _label->SetEnabled(false);
}

void UIMessageHelper::SetTemporaryHidden(bool hidden) {
    if (_label) _label->SetEnabled(!hidden && !_wasPermanentlyHidden);
}

}  // namespace game
