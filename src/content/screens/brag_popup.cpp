// The best-score popup, made from the standard popup frame: the player's best score, whose it is, and
// a button back.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/online/server_manager.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/settings_popup.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_buttons.h"

namespace content {

// Builds the widget tree once and hands its changing labels to the BragPopup component. The
// component is added before the frame, because the frame builder takes it as an argument, and
// everything after that hangs from the body the frame returns. The score, name and level labels
// start with placeholder text and are kept in the component's fields, so they can be refilled
// without a rebuild.
void BuildBragPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    BragPopup& brag = root.Add<BragPopup>();
    const style::PopupFrame popup =
        style::AddPopupFrame(root, brag, Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE), {600, 760});
    Node& body = *popup.body;

    style::AddSprite(body, "glow", "glow", {400, 400}, {0, 200, 0}, style::kFrame + 1);
    style::AddIcon(body, "menu_rank", 150, {0, 212, 0});
    brag.scoreLbl = style::AddText(body, "0", {480, 110}, 96, {0, 70, 0}, style::TextKind::Title);
    brag.scoreLbl->color = style::kYellow;

    // Whose best it is.
    Sprite& well = style::AddInset(body, {520, 120}, {0, -60, 0});
    style::AddIcon(well.node(), "menu_character", 84, {-200, 0, 0}, style::kContentTop);
    // The three parts share the well's 520 units: the icon ends at -158, the name runs from -150
    // to 130 and the level from 130 to 250. Widening the name makes it run into the level.
    brag.nameLbl = style::AddText(well.node(), ServerManager::DisplayName(ServerManager::kDefaultName),
                                  {280, 48}, 32, {-10, 0, 0}, style::TextKind::OnPanel, style::kContentTop);
    brag.levelLbl = style::AddText(well.node(), "", {120, 44}, 28, {190, 0, 0}, style::TextKind::OnPanel,
                                   style::kContentTop);
    style::AddText(body, Strings::Get(LanguageKey::UI_POPUP_PRE_BRAG_INFO), {520, 56}, 30, {0, -160, 0});

    style::KitButton ok = style::AddButton(body, "ok", style::ButtonColor::Green,
                                           Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_REDEEM_OK),
                                           {300, 110}, {0, -272, 0});
    ok.node->Add<UIButtonChangeScreen>().screenChangeType =
        UIButtonChangeScreen::ScreenChangeType::ClosePopup;
}

}  // namespace content
