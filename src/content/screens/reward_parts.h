// Pieces the reward popups share: the spring-in frame without a close button (popups that pay on
// collect must be collected), turning rays behind a reward, a confetti burst, and digit sprites.
#pragma once

#include <array>
#include <string>

#include "content/prelude.h"
#include "content/style/style.h"

namespace game {
class ConfettiBurst;
class UIBaseScreen;
}  // namespace game

namespace content::reward {

// The blocker, a cream panel with its ribbon and the 0.25 s spring; no close button.
style::PopupFrame AddFrame(Node& root, game::UIBaseScreen& screen, const std::string& title, Vec2 size);
// Gold rays turning slowly behind a soft glow; `size` is the glow's.
Node& AddRays(Node& parent, float size, Vec3 at, int depth = style::kContent);
// The same for a dark stage, where the pale rays of the panels turn a dull grey: warm gold light that
// fades from the centre outwards.
Node& AddStageRays(Node& parent, float size, Vec3 at, int depth = style::kContent);
// Scraps in the palette's colours, thrown from `at` each time the node is enabled.
game::ConfettiBurst& AddConfetti(Node& parent, Vec3 at, int count = 36, int depth = style::kTop);
// Three digit sprites left to right, for the score multiplier; shown by their owner.
std::array<Ref<Sprite>, 3> AddDigits(Node& parent, Vec3 at, float height, int depth = style::kContentTop);
// The player's picture in a navy ring over a drawn stand-in, until the picture has come.
UiTexture& AddAvatar(Node& parent, Vec3 at, float size, int depth = style::kContent);
// A "x" and three digits after it, centred on `at`; the digits are laid out by their owner.
std::array<Ref<Sprite>, 3> AddMultiplier(Node& parent, Vec3 at, float height, int depth = style::kContentTop);
// A sprite of the atlas when it has that name, else the fallback.
std::string SpriteOr(const std::string& name, const std::string& fallback);

}  // namespace content::reward
