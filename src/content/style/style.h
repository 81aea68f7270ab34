// The style kit every screen and popup is made from: one atlas of drawn sprites (the SVGs under
// data/Sprites/Kit), the palette, and builders for the pieces of the shared look. A screen template is
// a few dozen lines of these calls; see src/content/screens/friends_screen.cpp for a worked example.
//
//     Node& popup = root;                                  // the template's node
//     style::PopupFrame frame = style::AddPopupFrame(popup, screen, title, {600, 760});
//     style::AddIcon(*frame.body, "jinbi", 96, {-200, 180, 0});
//     style::KitButton ok = style::AddButton(*frame.body, "ok", style::ButtonColor::Green, okText,
//                                             {320, 110}, {0, -300, 0});
//     ok.button->onClick.Subscribe(...);
//
// Units are the portrait view's (720 wide). Every builder adds widgets at a depth inside the nearest
// panel; a screen or popup root carries one panel (AddScreenPanel), so that the controller can lift
// a pushed popup above the one it covers.
#pragma once

#include <memory>
#include <string>

#include "content/prelude.h"
#include "engine/widgets/widgets.h"

namespace game {
class FatButton;
class ProgressBar;
class UIBaseScreen;
}  // namespace game

namespace content::style {

// The palette.
inline constexpr Color kCream = Color::Hex(0xFFF6E3);
inline constexpr Color kNavy = Color::Hex(0x1E2A4A);
inline constexpr Color kGreen = Color::Hex(0x4CC552);
inline constexpr Color kYellow = Color::Hex(0xFFC629);
inline constexpr Color kBlue = Color::Hex(0x2F9BF0);
inline constexpr Color kGrey = Color::Hex(0xA9B0BA);
inline constexpr Color kGem = Color::Hex(0xC65CF2);
inline constexpr Color kCoin = Color::Hex(0xFFD84A);
inline constexpr Color kRed = Color::Hex(0xF25C54);
inline constexpr Color kDim = Color::Hex(0x10182E, 0.55f);

// No type is smaller than this; touch targets are at least kMinTouch square.
inline constexpr float kMinFontSize = 22;
inline constexpr float kMinTouch = 88;
// A fat button's face has a navy rim and round corners: its text keeps this far from either end.
inline constexpr float kButtonTextEnd = 26;
// Popups spring in within this.
inline constexpr float kPopupSpringSeconds = 0.25f;
// Depths of widgets inside a panel, from the back.
enum Depth : int { kBehind = -10, kFrame = 0, kRibbon = 4, kContent = 6, kContentTop = 10, kTop = 14 };

// The atlas of every sprite under data/Sprites/Kit, built once. Each SVG's width and height are its
// natural size in units; a `data-slice="left right top bottom"` attribute makes it nine-sliced.
std::shared_ptr<Atlas> KitAtlas();
// Starts rasterising the kit's drawings on threads of their own, for the first KitAtlas to pack;
// the launch calls it before it draws the launch picture, which takes the main thread meanwhile.
void PrepareKitAtlas();
// The sprites of the atlas, for a sprite-less fallback: whether it has one of that name.
bool HasSprite(const std::string& name);

enum class TextKind {
    OnPanel,    // navy on cream, no outline
    OverScene,  // white with a navy outline, for anything over the world or a dimmed scene
    OnButton,   // white with a dark outline
    Title,      // the ribbon's: white, thick navy outline
};

Sprite& AddSprite(Node& parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 at = {},
                  int depth = kContent);
// A square icon of its natural proportions.
Sprite& AddIcon(Node& parent, const std::string& sprite, float size, Vec3 at = {}, int depth = kContent);
Label& AddText(Node& parent, const std::string& text, Vec2 box, float fontSize, Vec3 at = {},
               TextKind kind = TextKind::OnPanel, int depth = kContentTop);

// The panel every screen and popup root carries, at its draw depth.
Panel& AddScreenPanel(Node& root, int depth);
// A full-screen dim that swallows the touches meant for what lies under it.
Sprite& AddBlocker(Node& parent, int depth = kBehind);
// A rounded cream panel with a navy edge; its children go on the returned node.
Node& AddPanelFrame(Node& parent, const std::string& name, Vec2 size, Vec3 at = {}, int depth = kFrame);
// A lighter well inside a panel, for lists and groups.
Sprite& AddInset(Node& parent, Vec2 size, Vec3 at = {}, int depth = kFrame + 1);
// The title ribbon across a panel's top edge.
Label& AddRibbon(Node& parent, const std::string& title, float width, Vec3 at = {}, int depth = kRibbon);

enum class ButtonColor { Green, Yellow, Blue };

struct KitButton {
    Node* node = nullptr;  // The button's own node, named as asked: tap targets find it by that name.
    Button* button = nullptr;
    game::FatButton* look = nullptr;
    Node* face = nullptr;    // Put icons and texts here, so that they sink with it.
    Label* label = nullptr;  // Null when made without text.
};

// A fat button: a face on a darker lip. `size` is grown to the touch minimum.
KitButton AddButton(Node& parent, const std::string& name, ButtonColor color, const std::string& text,
                    Vec2 size, Vec3 at = {}, int depth = kContent);
// A price button: the icon of the currency, then the amount.
KitButton AddPriceButton(Node& parent, const std::string& name, ButtonColor color,
                         const std::string& currency, const std::string& amount, Vec2 size, Vec3 at = {},
                         int depth = kContent);
// A round button holding an icon, such as the menu's entries.
KitButton AddIconButton(Node& parent, const std::string& name, ButtonColor color, const std::string& icon,
                        float size, Vec3 at = {}, int depth = kContent);
// The round red close button; 88 units.
Button& AddCloseButton(Node& parent, Vec3 at, int depth = kTop);

// A red dot with a count, for the corner of a button; hidden by deactivating its node. A count that
// can run to three or four digits (how many of a thing a balance buys) takes a wider pill instead.
Label& AddBadge(Node& parent, const std::string& count, Vec3 at, int depth = kTop);
Label& AddWideBadge(Node& parent, const std::string& count, Vec3 at, int depth = kTop);
// A bar on a navy track; `fill` is "bar_fill", "bar_fill_gold" or "bar_fill_gem".
game::ProgressBar& AddProgressBar(Node& parent, Vec2 size, float value, Vec3 at = {},
                                  const std::string& fill = "bar_fill", int depth = kContent);

struct CurrencyPill {
    Node* node = nullptr;
    Label* amount = nullptr;
    Button* plus = nullptr;  // The green plus at its right end; null when made without.
};
// A navy pill with the currency's icon over its left end and the amount in it.
CurrencyPill AddCurrencyPill(Node& parent, const std::string& icon, const std::string& amount, Vec3 at,
                             bool withPlus = true, float width = 240, int depth = kContent);

struct PopupFrame {
    Node* frame = nullptr;  // Springs in and out; holds the panel.
    Node* body = nullptr;   // Where the popup's content goes: the panel's middle.
    Label* title = nullptr;
    Button* close = nullptr;  // Closes the head popup.
};
// The standard popup: the blocker, the cream panel with its ribbon and close button, and the
// spring that shows and hides it, set as the screen's transition.
PopupFrame AddPopupFrame(Node& root, game::UIBaseScreen& screen, const std::string& title, Vec2 size);
// Eases out past the end and settles back, as popups spring in.
float BackOut(float t);
// The spring a popup's frame enters with: from `startScale` to full size, switched off until the
// screen plays it. The frame starts at `startScale`.
TweenScale& AddPopupSpring(Node& frame, float startScale);

// The title logo, about 560 units wide at scale 1.
Node& AddLogo(Node& parent, Vec3 at, float scale = 1, int depth = kContent);

}  // namespace content::style
