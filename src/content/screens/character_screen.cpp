// "CharacterScreen": the shown character's name on a ribbon, its outfit row down the left, its
// free-revive skill on the right, the stage in the middle, the carousel shelf of small figures, and
// the big button with its two video buttons; the footer at the bottom.
#include "game/ui/collection/character_screen.h"
#include "content/screens/collection_parts.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/collection/character_select_button.h"
#include "game/ui/collection/character_theme_shifter.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_buttons.h"

namespace content {
namespace {

using game::CharacterScreenSelectButton;
using game::CharacterThemeButton;
using game::UICharacterThemeShifter;

constexpr float kOutfitButton = 110;
constexpr float kCellWidth = 180;
constexpr float kEntranceScale = 0.6f;
// The figures' feet. The shelf ends a little above the buttons' row, which ends above the footer.
constexpr Vec3 kCarouselAt{0, -293, 0};
constexpr Vec3 kButtonRowAt{0, -260, 0};  // The big button sits below this by the tuning offset.
constexpr Vec3 kTryInfoAt{46, 28, 0};     // From the try button's face's centre.
constexpr float kTryInfoSize = 52;
constexpr Vec3 kSkillBoxAt{222, 120, 0};

CharacterThemeButton& AddOutfitButton(Node& parent, const std::string& name, Vec3 at,
                                      const std::string& icon) {
    Sprite& tile = style::AddSprite(parent, name, "character_bg_common", {kOutfitButton, kOutfitButton}, at,
                                    style::kContent);
    Node& node = tile.node();
    node.Add<Button>();
    CharacterThemeButton& button = node.Add<CharacterThemeButton>();
    button._background = Ref<Sprite>(tile);
    button._icon = Ref<Sprite>(style::AddIcon(node, icon, 84, {0, 2, 0}, style::kContent + 1));
    button._locked = Ref<Sprite>(style::AddIcon(node, "icon_lock", 42, {34, -34, 0}, style::kContent + 3));
    button._select =
        Ref<Sprite>(style::AddIcon(node, "outfit_ring", kOutfitButton + 14, {}, style::kContent + 2));
    Sprite& tip = style::AddIcon(node, "dot", 26, {44, 44, 0}, style::kContent + 4);
    tip.color = style::kRed;
    button._tip = Ref<Sprite>(tip);
    return button;
}

UICharacterThemeShifter& AddOutfitRow(Node& root) {
    Node& row = root.AddChild("outfits", {-258, 330, 0});
    UICharacterThemeShifter& shifter = row.Add<UICharacterThemeShifter>();
    Sprite& back = style::AddSprite(row, "back", "panel", {146, 250}, {0, 72, 0}, style::kFrame);
    back.pivot = {0.5f, 1};
    shifter._bg = Ref<Sprite>(back);
    // Moved onto the shown outfit's button; the arrow points at it from the left.
    Node& marker = row.AddChild("marker");
    style::AddIcon(marker, "outfit_marker", 40, {-74, 0, 0}, style::kContentTop);
    shifter._selectedMarker = Ref<Node>(marker);
    shifter._defaultCharacterThemeButton =
        Ref<CharacterThemeButton>(AddOutfitButton(row, "0CharThemeBtn", {}, "menu_character"));
    shifter._customCharacterThemeButton = Ref<CharacterThemeButton>(AddOutfitButton(
        row, "1CharThemeBtn", {0, -game::UICharacterThemeShifter::kButtonPitch, 0}, "outfit_shirt"));
    return shifter;
}

void AddSkillBox(Node& root, game::CharacterScreen& screen) {
    // Under the free gems button, which holds the corner above it, and clear of the figure.
    Node& box = style::AddPanelFrame(root, "skill", {250, 170}, kSkillBoxAt);
    style::AddIcon(box, "Try_r_skill_icon1", 56, {-82, 30, 0});
    Label& title = style::AddText(box, "", {150, 40}, 28, {30, 32, 0});
    Label& content = style::AddText(box, "", {220, 70}, 24, {0, -34, 0});
    screen.saveMeSkillGo = Ref<Node>(box);
    screen.skillLbl = Ref<Label>(title);
    screen.skillContentLbl = Ref<Label>(content);
}

// One panel per state of the big button, on its face, so that each sinks with it.
void AddSelectButton(Node& root, game::CharacterScreen& screen) {
    Node& row = root.AddChild("buttonRow", kButtonRowAt);
    style::KitButton big =
        style::AddButton(row, "select", style::ButtonColor::Yellow, "", {330, 130}, {0, -145, 0});
    CharacterScreenSelectButton& button = big.node->Add<CharacterScreenSelectButton>();
    big.button->onClick.Subscribe(&button, &CharacterScreenSelectButton::OnClick);
    button.fill = Ref<game::FatButton>(*big.look);
    Node& face = *big.face;
    const auto panel = [&face](const char* name) { return Ref<Node>(face.AddChild(name)); };
    const auto text = [](const Ref<Node>& on, Vec2 box, float size, Vec3 at) {
        return Ref<Label>(style::AddText(*on, "", box, size, at, style::TextKind::OnButton));
    };

    button.select = panel("selectPanel");
    button.selectedLabel = text(button.select, {300, 60}, 44, {});

    button.buy = panel("buyPanel");
    button.buyCoinSprite =
        Ref<Sprite>(style::AddIcon(*button.buy, "jinbi", 60, {-80, 0, 0}, style::kContentTop));
    button.buyKeySprite =
        Ref<Sprite>(style::AddIcon(*button.buy, "diamond", 60, {-80, 0, 0}, style::kContentTop));
    button.buyPriceLabel = text(button.buy, {170, 60}, 46, {30, 0, 0});

    button.lockedTheme = panel("lockedThemePanel");
    button.lockedThemeCoin =
        Ref<Sprite>(style::AddIcon(*button.lockedTheme, "jinbi", 44, {-70, 22, 0}, style::kContentTop));
    button.lockedThemeKey =
        Ref<Sprite>(style::AddIcon(*button.lockedTheme, "diamond", 44, {-70, 22, 0}, style::kContentTop));
    button.lockedThemeAmount = text(button.lockedTheme, {140, 44}, 36, {20, 22, 0});
    button.lockedThemeFeedback = text(button.lockedTheme, {300, 40}, 24, {0, -26, 0});

    button.lockedSymbol = panel("lockedSymbolPanel");
    button.lockedSymbolToken =
        Ref<Sprite>(style::AddIcon(*button.lockedSymbol, "token_lee", 60, {-110, 0, 0}, style::kContentTop));
    button.findLbl = text(button.lockedSymbol, {200, 32}, 24, {30, 30, 0});
    button.lockedSymbolProgress = text(button.lockedSymbol, {200, 44}, 38, {30, -4, 0});
    button.inLbl = text(button.lockedSymbol, {200, 32}, 24, {30, -38, 0});

    button.Level = panel("levelPanel");
    style::AddIcon(*button.Level, "icon_lock", 50, {-118, 0, 0}, style::kContentTop);
    button.levelLbl = text(button.Level, {230, 60}, 32, {24, 0, 0});

    button.daily = panel("dailyPanel");
    style::AddIcon(*button.daily, "menu_daily", 56, {-118, 0, 0}, style::kContentTop);
    button.dailyLbl = text(button.daily, {230, 80}, 26, {24, 0, 0});

    button.exclusive = panel("exclusivePanel");
    button.vip = Ref<Node>(style::AddIcon(face, "vip_badge", 64, {150, 58, 0}, style::kTop).node());

    collection::VideoButton tryVideo =
        collection::AddVideoButton(root, "try", kButtonRowAt + Vec3{258, -145, 0});
    button.tryButton = Ref<Node>(*tryVideo.kit.node);
    button.watchLbl = Ref<Label>(*tryVideo.top);
    button.tryLbl = Ref<Label>(*tryVideo.bottom);
    button.m_checkrewardvideo_5try = Ref<game::CheckRewardVideo>(*tryVideo.video);
    // What a try gives, on a round chip in the try button's upper corner, which comes and goes with
    // it. Drawn small, so that it sits on the button rather than over the carousel's shelf above, and
    // touched over the full target.
    tryVideo.icon->node().SetLocalPosition({-12, 26, 0});
    Sprite& tryInfo = style::AddIcon(*tryVideo.kit.face, "info_dot", kTryInfoSize, kTryInfoAt, style::kTop);
    tryInfo.node().name = "tryInfo";
    tryInfo.node().Add<TouchArea>().size = Vec2(style::kMinTouch);
    tryInfo.node().Add<Button>().pressedColor = Color::Hex(0xC8C8C8);
    style::AddText(tryInfo.node(), "?", {kTryInfoSize, kTryInfoSize}, 30, {0, 2, 0},
                   style::TextKind::OnButton, style::kTop + 1);
    auto& openInfo = tryInfo.node().Add<game::UIButtonChangeScreen>();
    openInfo.screenChangeType = game::UIButtonChangeScreen::ScreenChangeType::QueuePopup;
    openInfo.ScreenNameToOpen = "TryCharacterPopup";

    collection::VideoButton unlock =
        collection::AddVideoButton(root, "unlock", kButtonRowAt + Vec3{-258, -145, 0});
    style::AddIcon(*unlock.kit.face, "diamond", 34, {50, 44, 0}, style::kTop);
    button.rightGo = Ref<Node>(*unlock.kit.node);
    button.rightLbl = Ref<Label>(*unlock.bottom);
    unlock.top->SetText("+2");
    unlock.bottom->style.fontSize = 22;
    button.m_checkrewardvideo_right = Ref<game::CheckRewardVideo>(*unlock.video);
    screen._characterSelectButton = Ref<CharacterScreenSelectButton>(button);
}

}  // namespace

void BuildCharacterScreen(Node& root) {
    game::CharacterScreen& screen = collection::AddModelStageScreen<game::CharacterScreen>(root, 1);

    screen.characterNameLbl = Ref<Label>(style::AddRibbon(root, "", 480, {0, 470, 0}));
    // The entrance: the name's ribbon pops in. The guide's finger waits for it to end.
    TweenScale& entrance = screen.characterNameLbl->node().Parent()->Add<TweenScale>();
    entrance.from = Vec3(kEntranceScale);
    entrance.to = Vec3(1);
    entrance.duration = style::kPopupSpringSeconds;
    entrance.SetEnabled(false);
    screen.tween = Ref<Tweener>(entrance);
    screen.characterThemeShifter = Ref<UICharacterThemeShifter>(AddOutfitRow(root));
    AddSkillBox(root, screen);

    const collection::Carousel carousel =
        collection::AddCarousel(root, root, kCarouselAt, kCellWidth, {170, 230}, {0, 100, 0});
    screen.scrollPanel = Ref<ScrollView>(*carousel.scrollPanel);
    screen.characterGrid = Ref<Grid>(*carousel.grid);
    screen.characterAnchor = Ref<Node>(*carousel.anchor);
    screen.dummyObject = carousel.cell;
    screen.tipTemplate = collection::BuildNewItemDot;
    // Beside the figure's head, where the news belongs to it, rather than up in the shelf's air.
    screen.tipOffset = {50, 150, 0};
    AddSelectButton(root, screen);
}

}  // namespace content
