// A worked example of a full screen made from the style kit: the currency pills at the top, a
// ribbon-titled panel holding a list, and the two fat buttons at the bottom. The friends list shows
// the player's best score among a few made-up rivals; there is no friends service behind it.
#include <array>

#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_buttons.h"

namespace content {
namespace {

struct Rival {
    const char* name;
    int score;
};

constexpr std::array<Rival, 5> kRivals{
    {{"Mika", 48210}, {"Jonas", 31755}, {"Aiko", 22040}, {"Priya", 15980}, {"Tomas", 9120}}};
constexpr float kRowHeight = 120;

void AddRow(Node& list, int rank, const Rival& rival, float y) {
    Sprite& row =
        style::AddSprite(list, "row" + std::to_string(rank), "row", {560, kRowHeight - 12}, {0, y, 0});
    Node& node = row.node();
    Label& place = style::AddText(node, std::to_string(rank), {60, 60}, 44, {-236, 0, 0});
    place.color = rank == 1 ? Color::Hex(0xE89B00) : style::kNavy;
    style::AddIcon(node, "menu_character", 76, {-164, 0, 0});
    Label& name = style::AddText(node, rival.name, {200, 50}, 36, {-16, 0, 0});
    name.style.alignment = TextAlignment::Left;
    style::AddIcon(node, "menu_rank", 44, {110, 0, 0});
    Label& score = style::AddText(node, Format("{0:N0}", rival.score), {130, 46}, 32, {196, 0, 0});
    score.style.alignment = TextAlignment::Right;
}

}  // namespace

void BuildFriendsScreen(Node& root) {
    style::AddScreenPanel(root, depth::Screen);
    root.Add<UIBaseScreen>();
    const PlayerInfo& player = PlayerInfo::Instance();

    // The top bar: coins and gems over the background.
    Node& top = root.AddChild("top");
    top.Add<Anchor>().side = Anchor::Side::Top;
    style::AddCurrencyPill(top, "jinbi", Format("{0:N0}", player.amountOfCoins()), {-170, -70, 0});
    style::AddCurrencyPill(top, "diamond", Format("{0:N0}", player.amountOfKeys()), {170, -70, 0});

    Node& panel = style::AddPanelFrame(root, "panel", {640, 820}, {0, 30, 0});
    style::AddRibbon(panel, Strings::Get(LanguageKey::UI_SCREEN_RANK_FRIEND_TITLE), 520, {0, 404, 0});
    Sprite& well = style::AddInset(panel, {588, 640}, {0, -10, 0});
    for (int i = 0; i < static_cast<int>(kRivals.size()); ++i)
        AddRow(well.node(), i + 1, kRivals[static_cast<std::size_t>(i)], 256 - i * kRowHeight);
    style::AddText(panel, Strings::Get(LanguageKey::UI_SCREEN_RANK_MEDAL_BOTTOM), {580, 60}, 26,
                   {0, -366, 0});

    Node& bottom = root.AddChild("bottom");
    bottom.Add<Anchor>().side = Anchor::Side::Bottom;
    style::KitButton back =
        style::AddIconButton(bottom, "back", style::ButtonColor::Blue, "menu_home", 120, {-230, 110, 0});
    UIButtonChangeScreen& change = back.node->Add<UIButtonChangeScreen>();
    change.screenChangeType = UIButtonChangeScreen::ScreenChangeType::SwitchScreen;
    change.ScreenNameToOpen = "FrontUI";
    style::KitButton play = style::AddButton(
        bottom, "play", style::ButtonColor::Green,
        Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_PLAY), {320, 120}, {90, 110, 0});
    play.node->Add<UIButtonGame>();
    style::AddIcon(*play.face, "menu_play", 54, {-112, 2, 0}, style::kContentTop + 2);
}

}  // namespace content
