/*
 * Edits a string from each frame's typing and mirrors it in a label. While the field is selected,
 * Update first checks for a touch elsewhere, then applies Backspace and typed characters to a
 * decoded copy and hands that to SetValue, which cuts, stores, redraws and announces it. Selection
 * is passed on to Input as wantsText.
 */
#include "engine/widgets/text_input.h"

#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/text/text.h"
#include "engine/widgets/label.h"

namespace engine {
namespace {

constexpr float kCaretPeriod = 1.0f;  // Seconds of one blink.

}  // namespace

void TextInput::Awake() {
    if (!node().Get<TouchArea>()) node().Add<TouchArea>();
    // Must come before Show, which may paint the label in defaultColor and so lose its own colour.
    if (label) textColor_ = label->color;
    Show();
}

void TextInput::SetValue(std::string value) {
    // Counting and cutting decoded characters keeps the cut from splitting a multi-byte sequence.
    std::u32string characters = DecodeUtf8(value);
    if (characterLimit > 0 && static_cast<int>(characters.size()) > characterLimit) {
        characters.resize(static_cast<std::size_t>(characterLimit));
        value = EncodeUtf8(characters);
    }
    // Compared after the cut: with a limit of 3 and "abc" held, setting "abcd" announces nothing.
    if (value == value_) return;
    value_ = std::move(value);
    Show();
    onChange(value_);
}

void TextInput::SetSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    Input::Instance().wantsText = selected;
    Show();
}

void TextInput::Update() {
    if (!selected_) return;
    // Repeated each frame because another field that is deselected sets the flag to false, perhaps
    // after this one was selected.
    Input::Instance().wantsText = true;
    const std::optional<Touch>& touch = Input::CurrentTouch();
    if (touch && touch->phase == TouchPhase::Began && !touch->fromKeyboard) {
        const Ref<TouchArea> hit = TouchDispatch::Instance().HitTest(touch->position);
        if (!hit || !hit->node().IsWithin(node())) {
            SetSelected(false);
            return;
        }
    }
    std::u32string characters = DecodeUtf8(value_);
    bool changed = false;
    if (Input::KeyWentDown(Key::Backspace) && !characters.empty()) {
        characters.pop_back();
        changed = true;
    }
    for (const char32_t c : DecodeUtf8(Input::TypedText())) {
        if (c < 0x20 || c == 0x7F) continue;  // Control characters are keys, not text.
        if (characterLimit > 0 && static_cast<int>(characters.size()) >= characterLimit) break;
        characters.push_back(c);
        changed = true;
    }
    if (changed) SetValue(EncodeUtf8(characters));
    if (Input::KeyWentDown(Key::Return)) {
        // Deselecting first means onSubmit runs with the caret gone, and a listener may select the
        // field again.
        SetSelected(false);
        onSubmit(value_);
        return;
    }
    Show();
}

void TextInput::Show() {
    if (!label) return;
    if (value_.empty() && !selected_) {
        label->SetText(defaultText);
        label->color = defaultColor;
        return;
    }
    label->color = textColor_;
    label->style.markup = false;  // What the player types is shown as typed.
    // Shown in the first half of each period: at 7.3 seconds the caret is there, at 7.8 it is not.
    const bool caret = selected_ && std::fmod(Time::RealNow(), kCaretPeriod) < kCaretPeriod / 2;
    label->SetText(value_ + (caret ? "|" : ""));
}

}  // namespace engine
