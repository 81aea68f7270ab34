// The level popups: "LevelUpPopup" with its badge, multiplier and award tiles; "UnlockNewScreenPopup"
// announcing a city; "PlayerLevelPopup" with the level's details; "NewLevelVersionTip" introducing
// levels to a player from before them.
#include "content/screens/reward_parts.h"
#include "content/screens/screens.h"
#include "content/sounds/sound_table.h"
#include "engine/audio/audio_source.h"
#include "game/core/strings.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/level_up_popup.h"
#include "game/ui/popups/player_level_popup.h"
#include "game/ui/popups/reward_effects.h"
#include "game/ui/ui_screen_controller.h"

namespace content {
namespace {

// An award tile's width and height. AddTile derives the ribbon's place from the height, but the
// glow, icon and bottom label sit at fixed offsets, so a new height moves the ribbon and leaves
// those behind.
constexpr Vec2 kTileSize{170, 190};

// Subscribes a handler to the button with the popup component as its subscriber. ClosePopup is
// given no popup, so the controller decides which one closes, not the owner passed here.
void CloseOnClick(style::KitButton& button, Component& owner) {
    button.button->onClick.Subscribe(&owner, [] {
        // The controller is looked up at the click instead of being captured while building;
        // without one the click does nothing.
        if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->ClosePopup();
    });
}

// A round level badge: the star and the number on it.
Label& AddLevelBadge(Node& parent, Vec3 at, float size) {
    // The number's box, font and offset are all fractions of the size, so the badge scales as one.
    // At 210 the box is 147 by 84, the font 63 and the number sits 8.4 below the star's centre.
    Node& badge = parent.AddChild("badge", at);
    style::AddIcon(badge, "exp_star", size, {}, style::kContent + 2);
    Label& number = style::AddText(badge, "1", {size * 0.7f, size * 0.4f}, size * 0.3f, {0, -size * 0.04f, 0},
                                   style::TextKind::Title, style::kTop);
    number.effectDistance = {4, 4};
    return number;
}

// Builds one tile and hands its icon, ribbon title and bottom label to the award component to be
// filled in. The index goes into the node's name and nowhere else: no position is set here.
game::LevelUpAwardUI& AddTile(Node& parent, int i) {
    Node& tile = parent.AddChild("tile" + std::to_string(i));
    game::LevelUpAwardUI& award = tile.Add<game::LevelUpAwardUI>();
    style::AddSprite(tile, "back", "panel_inset", kTileSize, {}, style::kFrame + 2);
    // The icon a little smaller and higher than the tile's middle, so that a two-line name under it,
    // such as the multiplier's, stays inside the tile.
    style::AddIcon(tile, "glow", 150, {0, 16, 0}, style::kFrame + 3);
    // At 84 high and 16 up, the icon spans -26 to 58, between the bottom label's top at -28 and
    // the ribbon's lower edge at 67.
    award.icon = Ref<Sprite>(style::AddIcon(tile, "A_new_level_score_icon", 84, {0, 16, 0}, style::kContent));
    Sprite& flag =
        style::AddSprite(tile, "flag", "ribbon", {150, 44}, {0, kTileSize.y / 2 - 6, 0}, style::kContent + 1);
    // A child of the ribbon, so its offset counts from the ribbon's centre and it moves along with
    // it.
    award.title = Ref<Label>(style::AddText(flag.node(), "", {130, 32}, 24, {0, 3, 0}, style::TextKind::Title,
                                            style::kContentTop));
    // The box spans -92 to -28, just inside the tile's lower edge at -95.
    award.bottom = Ref<Label>(style::AddText(tile, "", {160, 64}, 22, {0, -60, 0}));
    return award;
}

}  // namespace

// The popup component comes first because the frame is built around it, and the frame next because
// its body is the parent of the content. The empty labels are filled through the references stored
// in the popup.
void BuildLevelUpPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::LevelUpPopUp& popup = root.Add<game::LevelUpPopUp>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {620, 880});
    popup.label_levelup = Ref<Label>(*frame.title);
    Node& body = *frame.body;

    reward::AddRays(body, 240, {0, 280, 0}, style::kFrame + 1);
    popup.level = Ref<Label>(AddLevelBadge(body, {0, 280, 0}, 210));

    style::AddInset(body, {540, 170}, {0, 80, 0});
    popup.label_multiple =
        Ref<Label>(style::AddText(body, "", {500, 40}, 28, {0, 140, 0}, style::TextKind::OnPanel));
    popup.scoreMultiple = reward::AddMultiplier(body, {0, 64, 0}, 84);
    game::ConfettiBurst& burst = reward::AddConfetti(body, {0, 70, 0}, 30);
    // Keeps the burst from going off as soon as the popup is enabled; the popup holds the
    // reference to start it by.
    burst.playOnEnable = false;
    burst.speed = 700;
    popup.scoreMultiplyPs = Ref<game::ConfettiBurst>(burst);

    popup.label_locktip = Ref<Label>(style::AddText(body, "", {500, 40}, 30, {0, -40, 0}));
    Node& tiles = body.AddChild("tiles", {0, -150, 0});
    // The popup's award array must have room for these three. Side by side the tiles take 3 * 170
    // = 510 of the frame's 620.
    for (int i = 0; i < 3; ++i)
        popup.levelUpAwards[static_cast<std::size_t>(i)] = Ref<game::LevelUpAwardUI>(AddTile(tiles, i));

    style::KitButton ok = style::AddButton(body, "ok", style::ButtonColor::Green,
                                           Strings::Get(LanguageKey::UI_POPUP_GET_FREE_REWARD_BUTTON_GET),
                                           {280, 104}, {0, -362, 0});
    CloseOnClick(ok, popup);

    AudioSource& sound = root.AddChild("levelUpSound").Add<AudioSource>();
    sound.clip = sounds::LoadSound(sounds::kLevelUp);
    // As with the confetti, the sound waits to be started through the popup's reference.
    sound.playOnAwake = false;
    popup.audioSource = Ref<AudioSource>(sound);
}

// Rays and icon share one centre, and the lower depth keeps the rays behind. The texts below are
// packed tightly: the tip's box ends at -65 and the content's starts at -70, so a taller box for
// either makes them overlap.
void BuildUnlockNewScreenPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::UnlockNewScreenPopup& popup = root.Add<game::UnlockNewScreenPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {600, 700});
    popup.titleLbl = Ref<Label>(*frame.title);
    Node& body = *frame.body;
    reward::AddRays(body, 230, {0, 150, 0}, style::kFrame + 1);
    style::AddIcon(body, "AX_new_scene_icon", 230, {0, 150, 0}, style::kContent);
    Label& tip = style::AddText(body, "", {540, 70}, 44, {0, -30, 0}, style::TextKind::Title);
    tip.color = style::kYellow;
    popup.tipLbl = Ref<Label>(tip);
    popup.contentLbl = Ref<Label>(style::AddText(body, "", {520, 110}, 28, {0, -125, 0}));
    style::KitButton ok =
        style::AddButton(body, "ok", style::ButtonColor::Green,
                         Strings::Get(LanguageKey::CELEBRATION_POPUP_CONTINUE), {280, 104}, {0, -260, 0});
    CloseOnClick(ok, popup);
}

// Stacks the experience panel, the score multiplier, a tip and the city row from top to bottom.
// The frame's own title serves as the level label, so "LV. 1" is text for the popup to replace.
void BuildPlayerLevelPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::PlayerLevelPopup& popup = root.Add<game::PlayerLevelPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "LV. 1", {620, 880});
    popup.nowLevel = Ref<Label>(*frame.title);
    Node& body = *frame.body;

    style::AddInset(body, {560, 190}, {0, 300, 0});
    popup.headTexture = Ref<UiTexture>(reward::AddAvatar(body, {-190, 300, 0}, 130));
    popup.expDescripe = Ref<Label>(style::AddText(body, "", {330, 40}, 24, {70, 340, 0}));
    popup.expSlider = Ref<game::ProgressBar>(style::AddProgressBar(body, {330, 42}, 0, {70, 285, 0}));
    popup.expLabel = Ref<Label>(
        style::AddText(body, "0/8", {300, 36}, 26, {70, 285, 0}, style::TextKind::OnButton, style::kTop));
    // Centred on the bar's left end: the bar is 330 wide around x 70, so it starts at 70 - 165 =
    // -95.
    style::AddIcon(body, "exp_star", 64, {-95, 285, 0}, style::kTop);

    popup.scoretip = Ref<Label>(style::AddText(body, "", {500, 44}, 32, {0, 165, 0}));
    reward::AddRays(body, 150, {0, 70, 0}, style::kFrame + 1);
    popup.scoreMultiple = reward::AddMultiplier(body, {0, 70, 0}, 110);

    popup.tip = Ref<Label>(style::AddText(body, "", {540, 100}, 26, {0, -60, 0}));

    // The row's parts are its children, placed from its centre, so they follow when it moves. The
    // popup gets the row's sprite itself as lockBg.
    Sprite& row = style::AddSprite(body, "cityRow", "row", {560, 150}, {0, -220, 0}, style::kFrame + 1);
    popup.lockBg = Ref<Sprite>(row);
    style::AddIcon(row.node(), "AX_new_scene_icon", 110, {-205, 0, 0}, style::kContent);
    // The locked and reached nodes hold texts in the same place, so showing both at once would
    // print one over the other. Neither is switched off here. The lock icon belongs to the locked
    // node and is hidden along with it.
    Node& locked = row.node().AddChild("locked");
    style::AddIcon(locked, "icon_lock", 50, {-170, -36, 0}, style::kContentTop);
    popup.lockDescripe = Ref<Label>(style::AddText(locked, "", {390, 110}, 26, {60, 0, 0}));
    Node& reached = row.node().AddChild("reached");
    popup.unlockDescripe = Ref<Label>(style::AddText(reached, "", {390, 110}, 28, {60, 0, 0}));

    style::KitButton ok =
        style::AddButton(body, "ok", style::ButtonColor::Green,
                         Strings::Get(LanguageKey::CELEBRATION_POPUP_CONTINUE), {280, 100}, {0, -365, 0});
    CloseOnClick(ok, popup);
}

// Here the digits are assembled by hand instead of through reward::AddMultiplier. Mind two similar
// fields: scoreMulite is the line of text, scoreMultiple the number sprite under it.
void BuildNewLevelVersionTip(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::NewLevelVersionTip& popup = root.Add<game::NewLevelVersionTip>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {600, 800});
    popup.titleLabel = Ref<Label>(*frame.title);
    Node& body = *frame.body;

    style::AddInset(body, {540, 180}, {0, 250, 0});
    popup.headTexture = Ref<UiTexture>(reward::AddAvatar(body, {-170, 250, 0}, 120));
    popup.levelLabel = Ref<Label>(style::AddText(body, "LV. 1", {300, 50}, 40, {70, 285, 0}));
    popup.expSlider = Ref<game::ProgressBar>(style::AddProgressBar(body, {300, 40}, 0, {70, 225, 0}));
    popup.expLabel = Ref<Label>(
        style::AddText(body, "0/8", {280, 34}, 26, {70, 225, 0}, style::TextKind::OnButton, style::kTop));

    popup.scoreMulite = Ref<Label>(style::AddText(body, "", {500, 44}, 32, {0, 110, 0}));
    reward::AddRays(body, 140, {0, 25, 0}, style::kFrame + 1);
    Node& number = body.AddChild("scoreMultiple", {-70, 25, 0});
    // Draws the 40 by 56 sprites at 68 by about 95. Offsets inside the node grow too: the x mark's
    // -3 becomes about -5.
    number.SetLocalScale(Vec3(1.7f));
    game::NumberSprite& digits = number.Add<game::NumberSprite>();
    // At their natural sizes, which the digits' placing reads; the node scales the whole.
    digits.x = Ref<Sprite>(style::AddSprite(number, "x", "A_sz_x", {40, 56}, {0, -3, 0}, style::kContentTop));
    // Loops over the addresses of the three fields, so that each gets a sprite of its own. All
    // start as the same image on the same spot, until the number sprite places them.
    for (Ref<Sprite>* digit : {&digits.num1, &digits.num2, &digits.num3})
        *digit = Ref<Sprite>(style::AddSprite(number, "num", "A_sz0", {40, 56}, {}, style::kContentTop));
    popup.scoreMultiple = Ref<game::NumberSprite>(digits);

    // The tall box leaves room for several lines: it spans -205 to -55, ending 45 above the
    // button's top edge at -250.
    popup.expPlanLabel = Ref<Label>(style::AddText(body, "", {520, 150}, 28, {0, -130, 0}));
    style::KitButton ok =
        style::AddButton(body, "ok", style::ButtonColor::Green,
                         Strings::Get(LanguageKey::CELEBRATION_POPUP_CONTINUE), {280, 100}, {0, -300, 0});
    CloseOnClick(ok, popup);
}

}  // namespace content
