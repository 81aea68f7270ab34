// The save-me popup: a clock running down, and the free, video and gem revive buttons, of which the
// popup shows one or two; the close button declines.
#include "game/ui/save_me_popup.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/ui/ui_buttons.h"

namespace content {
namespace {

constexpr Vec2 kButtonSize{250, 130};
constexpr float kButtonsY = -200;

// A revive button with its hint above it; the SaveMeButton on it gets its texts when shown.
SaveMeButton& AddReviveButton(Node& body, const std::string& name, style::ButtonColor color, Vec3 at,
                              SaveMePopup& popup, Button& close) {
    // The name decides how the button is built and what a click does. "free" and "video" are
    // matched by their text and anything else clicks as a gem button, but the gem icon and price
    // are added only for exactly "keys", so a renamed button would lose them.
    Node& holder = body.AddChild(name, at);
    SaveMeButton& button = holder.Add<SaveMeButton>();
    button.saveMePopup = Ref<SaveMePopup>(popup);
    button.cancleCollider = close.node().Get<TouchArea>();
    style::KitButton kit = style::AddButton(holder, name + "Button", color, "", kButtonSize);
    // The name is copied into the handler: the callers pass literals, so the string behind the
    // parameter is a temporary that is gone before the first click. The button can be held by
    // reference because it is a component that stays on its node.
    kit.button->onClick.Subscribe(&button, [name, &button] {
        if (name == "free")
            button.OnFreeReviveClick();
        else if (name == "video")
            button.WatchVideoOnClick();
        else
            button.OnClick();
    });
    // Every button gets the hint label, but only the video one keeps adLbl bound to it. The other
    // two clear the reference below, and their hint stays blank.
    Label& hint = style::AddText(holder, "", {250, 40}, 26, {0, 100, 0});
    button.adLbl = Ref<Label>(hint);
    if (name == "keys") {
        style::AddIcon(*kit.face, "diamond", 64, {-50, 4, 0}, style::kContentTop + 2);
        button.saveMePrice = Ref<Label>(style::AddText(*kit.face, "2", {110, 70}, 52, {40, 4, 0},
                                                       style::TextKind::OnButton, style::kContentTop + 2));
        hint.SetText("");
        button.adLbl = {};
    } else {
        // The icon covers -102 to -42 on the face, so the video text is 140 wide and centred on
        // 30, covering -40 to 100. Without an icon the text is centred and 210 wide.
        if (name == "video") style::AddIcon(*kit.face, "menu_video", 60, {-72, 4, 0}, style::kContentTop + 2);
        Label& text = style::AddText(*kit.face, "", {name == "video" ? 140.0f : 210.0f, 60}, 40,
                                     {name == "video" ? 30.0f : 0.0f, 4, 0}, style::TextKind::OnButton,
                                     style::kContentTop + 2);
        (name == "video" ? button.watchLbl : button.freeLbl) = Ref<Label>(text);
        if (name == "free") button.adLbl = {};
    }
    return button;
}

}  // namespace

// The popup component is added first, because the frame, the clock and the three revive buttons
// are all tied to it. The frame has to bring a close button that already carries a
// UIButtonChangeScreen, since that component is used below without a check.
void BuildSaveMePopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    SaveMePopup& popup = root.Add<SaveMePopup>();
    const style::PopupFrame frame =
        style::AddPopupFrame(root, popup, Strings::Get(LanguageKey::SAVE_ME_POPUP_BUTTON_LABEL), {600, 700});
    popup.titleLabel = Ref<Label>(*frame.title);
    Node& body = *frame.body;

    // The close button declines the revive instead of only closing.
    frame.close->node().Get<UIButtonChangeScreen>()->screenChangeType =
        UIButtonChangeScreen::ScreenChangeType::None;
    SaveMeCancelButton& cancel = frame.close->node().Add<SaveMeCancelButton>();
    cancel.saveMePopup = Ref<SaveMePopup>(popup);
    frame.close->onClick.Subscribe(&cancel, &SaveMeCancelButton::OnClick);

    Node& clock = body.AddChild("clock", {0, 90, 0});
    SaveMeAnimateClock& animate = clock.Add<SaveMeAnimateClock>();
    style::AddSprite(clock, "face", "clock_face", {300, 300}, {}, style::kFrame + 1);
    Sprite& fill = style::AddSprite(clock, "fill", "clock_disc", {264, 264}, {}, style::kFrame + 2);
    fill.color = style::kBlue;
    // A radial fill lets the disc be shown as a shrinking sector; the clock component gets the
    // sprite to drive it.
    fill.type = Sprite::Type::Filled;
    fill.fillDirection = Sprite::FillDirection::Radial360;
    animate.clockSprite = Ref<Sprite>(fill);
    // The cream disc covers the middle of the blue one, so the fill is seen as a ring (264 - 196)
    // / 2 = 34 wide.
    style::AddSprite(clock, "inner", "clock_disc", {196, 196}, {}, style::kFrame + 3).color = style::kCream;
    Label& seconds = style::AddText(clock, "10", {180, 130}, 110, {0, 4, 0});
    animate.timeLabel = Ref<Label>(seconds);
    popup.saveMeAnimateClock = Ref<SaveMeAnimateClock>(animate);

    // The free button sits in the centre and the other two at -140 and 140. At 250 wide those two
    // leave a gap of 30, while the free one would overlap both, so it has to be shown without
    // them.
    popup.FreeBtn = Ref<Node>(
        AddReviveButton(body, "free", style::ButtonColor::Green, {0, kButtonsY, 0}, popup, *frame.close)
            .node());
    popup.WatchVideoBtn = Ref<Node>(
        AddReviveButton(body, "video", style::ButtonColor::Green, {-140, kButtonsY, 0}, popup, *frame.close)
            .node());
    popup.UseKeysBtn = Ref<Node>(
        AddReviveButton(body, "keys", style::ButtonColor::Yellow, {140, kButtonsY, 0}, popup, *frame.close)
            .node());
}

}  // namespace content
