// The achievements screen: the currency bar, a ribbon title, the scrolling list of achievement cells
// and the button back to the menu. A cell shows the achievement's badge, its goal, a progress bar,
// the reward and a claim button that pulses once it can be claimed.
#include "game/ui/shop/achievement_screen.h"
#include "content/screens/screens.h"
#include "content/screens/shop_parts.h"
#include "content/style/style.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_buttons.h"

namespace content {
namespace {

// Builds the screen's nodes in code and hands the sprites, labels and buttons to the game-side
// components, which hold them as references. BuildAchievementScreen lays out the list, title and
// back button, but makes no cell itself: it stores BuildCell on the screen as the cell template.
// BuildCell turns the node it is given into a complete cell, with the unclaimed and claimed looks
// both present.
constexpr Vec2 kListSize{680, 900};
constexpr Vec3 kListAt{0, -30, 0};
constexpr float kCellWidth = 620;
// The row art is drawn 10 shorter, at 140, which leaves 5 units free above and below it within the
// cell.
constexpr float kCellHeight = 150;

void BuildCell(Node& cell) {
    game::AchievementCell& view = cell.Add<game::AchievementCell>();
    // Both backgrounds share one place, size and depth, two below the content, so the rest of the
    // cell draws over either of them.
    view.fillWhilte = Ref<Sprite>(
        style::AddSprite(cell, "open", "row", {kCellWidth, kCellHeight - 10}, {}, style::kContent - 2));
    Sprite& green =
        style::AddSprite(cell, "done", "row", {kCellWidth, kCellHeight - 10}, {}, style::kContent - 2);
    green.color = Color::Hex(0xD8F5C8);
    view.fillGreen = Ref<Sprite>(green);
    view.iconSpr = Ref<Sprite>(style::AddIcon(cell, "ach_coins", 100, {-248, 0, 0}));
    Sprite& check = style::AddIcon(cell, "icon_check", 48, {-212, -36, 0}, style::kContentTop);
    view.checkMark = Ref<Sprite>(check);
    // 300 wide around -42, the text runs from -192 to 108: it starts 6 units right of the badge,
    // which ends at -198, and stops before the claim button, which begins at 125.
    Label& text = style::AddText(cell, "", {300, 70}, 26, {-42, 24, 0});
    text.style.alignment = TextAlignment::Left;
    view.context = Ref<Label>(text);
    view.unConcentColor = style::kNavy;
    view.getContentColor = Color::Hex(0x2E7D32);
    view.progressSlider =
        Ref<game::ProgressBar>(style::AddProgressBar(cell, {300, 34}, 0, {-42, -38, 0}, "bar_fill_gold"));
    // Centred on the bar and at the top depth, so the fill cannot cover the numbers as it grows.
    view.progressLabel = Ref<Label>(
        style::AddText(cell, "", {280, 30}, 22, {-42, -38, 0}, style::TextKind::OnButton, style::kTop));

    view.rewardIconSpr = Ref<Sprite>(style::AddIcon(cell, "jinbi", 40, {166, 46, 0}));
    Label& amount = style::AddText(cell, "", {110, 40}, 28, {246, 46, 0});
    amount.style.alignment = TextAlignment::Left;
    view.rewardLbl = Ref<Label>(amount);

    // The claim button: its sprite says whether it can be claimed, grey until then.
    Sprite& fill = style::AddSprite(cell, "claim", "AX_grayBtn", {170, 88}, {210, -26, 0}, style::kContent);
    Node& claim = fill.node();
    Button& button = claim.Add<Button>();
    button.tweenTarget = Ref<Widget>(fill);
    // A white tint changes no colour, so a disabled button shows its sprite as drawn.
    button.disabledColor = kWhite;
    button.onClick.Subscribe(&view, &game::AchievementCell::OnClick);
    Label& label =
        style::AddText(claim, "", {150, 50}, 30, {0, 4, 0}, style::TextKind::OnButton, style::kContentTop);
    view.getRewardLbl = Ref<Label>(label);
    view.getColor = kWhite;
    view.unColor = Color::Hex(0xEEF0F4);
    view.getRewardBtn = Ref<Node>(claim);
    view.rewardFillSpr = Ref<Sprite>(fill);
    // On the claim node itself, so the label under it grows along with the sprite. It starts
    // disabled, and view.ts is the handle for turning it on.
    TweenScale& pulse = claim.Add<TweenScale>();
    pulse.from = Vec3(1);
    pulse.to = Vec3(1.08f);
    pulse.duration = 0.6f;
    pulse.style = Tweener::Style::PingPong;
    pulse.SetEnabled(false);
    view.ts = Ref<Tweener>(pulse);

    // A tick and a word, not a green button: a claimed cell takes no more taps.
    Node& taken = cell.AddChild("claimed", {210, -26, 0});
    style::AddIcon(taken, "icon_check", 48, {-62, 0, 0}, style::kContentTop);
    Label& claimed = style::AddText(taken, "", {120, 40}, 26, {26, 0, 0});
    claimed.style.alignment = TextAlignment::Left;
    view.hasGetRewardLbl = Ref<Label>(claimed);
    view.hasGetReward = Ref<Node>(taken);
    // This node stands exactly where the claim button does, at {210, -26}, so only one of the two
    // may show at a time.
    taken.SetActive(false);
}

}  // namespace

void BuildAchievementScreen(Node& root) {
    style::AddScreenPanel(root, depth::Screen);
    game::AchievementScreen& screen = root.Add<game::AchievementScreen>();
    shop::ScrollList list = shop::AddScrollList(root, kListSize, kListAt, depth::Screen + 1);
    shop::AddEntrance(screen, list);
    // The ribbon's centre is 4 units above the frame's top edge, so it straddles the edge. As a
    // child of the list's panel it keeps that place wherever the panel goes.
    screen.titleLbl =
        Ref<Label>(style::AddRibbon(*list.panel, "", 560, {0, list.frameHeight / 2 + 4, 0}, style::kTop));
    screen.scrollView = Ref<ScrollView>(*list.scroll);
    screen.table = Ref<Table>(*list.table);
    screen.achievementCellTemplate = BuildCell;

    Node& bottom = root.AddChild("bottom");
    bottom.Add<Anchor>().side = Anchor::Side::Bottom;
    style::KitButton back =
        style::AddIconButton(bottom, "back", style::ButtonColor::Blue, "menu_home", 116, {-270, 84, 0});
    game::UIButtonChangeScreen& change = back.node->Add<game::UIButtonChangeScreen>();
    change.screenChangeType = game::UIButtonChangeScreen::ScreenChangeType::SwitchScreen;
    // The same screen name that the update notice compares with the top screen, so a rename has to
    // reach both.
    change.ScreenNameToOpen = "FrontUI";
}

}  // namespace content
