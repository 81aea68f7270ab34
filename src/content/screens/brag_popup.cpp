// The best-score popup, made from the standard popup frame: the score, what it earned, how far the
// next medal is, and a button of each kind the kit offers.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_buttons.h"

namespace content {

void BuildBragPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    UIBaseScreen& screen = root.Add<UIBaseScreen>();
    const style::PopupFrame popup =
        style::AddPopupFrame(root, screen, Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE), {600, 900});
    Node& body = *popup.body;

    style::AddSprite(body, "glow", "glow", {420, 420}, {0, 270, 0}, style::kFrame + 1);
    style::AddIcon(body, "menu_rank", 150, {0, 282, 0});
    Label& score = style::AddText(body, "12,480", {480, 110}, 96, {0, 150, 0}, style::TextKind::Title);
    score.color = style::kYellow;

    style::AddInset(body, {520, 120}, {0, 30, 0});
    style::AddCurrencyPill(body, "jinbi", "+1,250", {-120, 30, 0}, false, 210);
    style::AddCurrencyPill(body, "diamond", "+3", {130, 30, 0}, false, 170);

    style::AddProgressBar(body, {440, 44}, 0.7f, {30, -80, 0}, "bar_fill_gold");
    style::AddIcon(body, "menu_achievements", 70, {-226, -80, 0}, style::kContentTop);
    style::AddText(body, "7 / 10", {200, 40}, 28, {30, -80, 0}, style::TextKind::OnButton);
    style::AddText(body, Strings::Get(LanguageKey::UI_POPUP_DAILY_KEEP_CONTINUE), {520, 56}, 30,
                   {0, -148, 0});

    style::KitButton ok = style::AddButton(body, "ok", style::ButtonColor::Green,
                                           Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_REDEEM_OK),
                                           {300, 110}, {0, -246, 0});
    ok.node->Add<UIButtonChangeScreen>().screenChangeType =
        UIButtonChangeScreen::ScreenChangeType::ClosePopup;
    style::AddPriceButton(body, "buy", style::ButtonColor::Yellow, "diamond", "30", {190, 96},
                          {-170, -356, 0});
    style::KitButton video =
        style::AddIconButton(body, "video", style::ButtonColor::Blue, "menu_video", 96, {0, -356, 0});
    style::AddBadge(*video.node, "2", {40, 36, 0});
    style::KitButton unavailable = style::AddPriceButton(body, "locked", style::ButtonColor::Yellow, "jinbi",
                                                         "5,000", {190, 96}, {170, -356, 0});
    unavailable.look->SetInteractable(false);
}

}  // namespace content
