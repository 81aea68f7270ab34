// The in-run screen: score and multiplier at the top left, the run's coins and the pause button at
// the top right, and the resume countdown in the middle. Everything is outlined, over the scene.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_buttons.h"

namespace content {

void BuildIngameUI(Node& root) {
    Panel& panel = style::AddScreenPanel(root, depth::Screen);
    IngameScreen& screen = root.Add<IngameScreen>();
    screen.panel = Ref<Panel>(panel);

    Node& left = root.AddChild("topLeft");
    left.Add<Anchor>().side = Anchor::Side::TopLeft;
    Label& score = style::AddText(left, "000000", {300, 80}, 64, {176, -70, 0}, style::TextKind::OverScene);
    score.style.alignment = TextAlignment::Left;
    screen.scoreLabel = Ref<Label>(score);
    Sprite& box = style::AddSprite(left, "multiplier", "pill", {104, 56}, {80, -142, 0});
    Label& multiplier = style::AddText(box.node(), "x1", {90, 44}, 36, {}, style::TextKind::OverScene);
    screen.multiplierLabel = Ref<Label>(multiplier);

    Node& right = root.AddChild("topRight");
    right.Add<Anchor>().side = Anchor::Side::TopRight;
    style::CurrencyPill coins = style::AddCurrencyPill(right, "jinbi", "0", {-250, -70, 0}, false, 200);
    screen.coinLabel = Ref<Label>(*coins.amount);
    style::KitButton pause =
        style::AddIconButton(right, "pause", style::ButtonColor::Blue, "menu_pause", 96, {-70, -70, 0});
    UIButtonChangeScreen& toPause = pause.node->Add<UIButtonChangeScreen>();
    toPause.ScreenNameToOpen = "PauseUI";
    screen.pauseButton = Ref<Node>(*pause.node);

    Label& ready = style::AddText(root, "", {600, 80}, 56, {0, 170, 0}, style::TextKind::OverScene);
    screen.countdownStartingLabel = Ref<Label>(ready);
    Label& digit = style::AddText(root, "", {260, 220}, 200, {0, 20, 0}, style::TextKind::Title);
    digit.color = style::kYellow;
    screen.countdownLabel = Ref<Label>(digit);
}

}  // namespace content
