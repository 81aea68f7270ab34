/*
 * Assembles the node groups that reward popups are put together from. Apart from the frame, each
 * group hangs a named holder under the given parent, places its sprites relative to that holder,
 * and returns the part its owner goes on to drive. Sizes follow from one size or height argument,
 * so a group scales as a whole. AddMultiplier builds on AddDigits and adds to the holder made
 * there.
 */
#include "content/screens/reward_parts.h"

#include "engine/widgets/opaque_cover.h"
#include "engine/widgets/ui_texture.h"
#include "game/ui/popups/reward_effects.h"
#include "game/ui/ui_base_screen.h"

namespace content::reward {
namespace {

constexpr float kStartScale = 0.6f;
constexpr Color kPrizeDim = Color::Hex(0x10182E, 0.8f);
constexpr std::array kConfettiColours = {style::kYellow, style::kGreen, style::kBlue,
                                         style::kGem,    style::kRed,   style::kCream};

}  // namespace

// Fills in only frame, body and title of the result. Its close member is never set, so callers
// must not reach for it as they do after style::AddPopupFrame. The spring is handed to
// screen.tween, which gives the screen its hold on the opening motion.
style::PopupFrame AddFrame(Node& root, game::UIBaseScreen& screen, const std::string& title, Vec2 size) {
    // Deeper than a popup's dim: what is won mostly comes over the popup that won it, whose ribbon
    // stands out above this one's unless it recedes.
    style::AddBlocker(root).color = kPrizeDim;
    style::PopupFrame made;
    Node& frame = root.AddChild("frame");
    made.frame = &frame;
    style::AddPanelFrame(frame, "panel", size).Add<engine::OpaqueCover>();
    made.body = &frame.AddChild("body");
    // The ribbon is 80 wider than the panel, up to a cap: a width of 560 gives 640, while 620
    // gives 680 and not 700.
    made.title = &style::AddRibbon(frame, title, std::min(size.x + 80, 680.0f), {0, size.y / 2 - 6, 0});
    screen.tween = Ref<Tweener>(style::AddPopupSpring(frame, kStartScale));
    return made;
}

// Two copies of the same sprite turn against each other, one full turn in 20 s and in about 33 s,
// so the pattern keeps shifting. A size of 100 gives rays of 240 and 200 and a glow of 150. The
// glow takes depth + 1, so content in front needs at least depth + 2.
Node& AddRays(Node& parent, float size, Vec3 at, int depth) {
    Node& holder = parent.AddChild("rays", at);
    Sprite& rays = style::AddSprite(holder, "spin", "rays", Vec2(size * 2.4f), {}, depth);
    rays.color = Color::Hex(0xFFE27A, 0.9f);
    rays.node().Add<game::UISpin>().degreesPerSecond = 18;
    Sprite& back = style::AddSprite(holder, "spinBack", "rays", Vec2(size * 2.0f), {}, depth);
    back.color = Color::Hex(0xFFFFFF, 0.5f);
    back.node().Add<game::UISpin>().degreesPerSecond = -11;
    style::AddSprite(holder, "glow", "glow", Vec2(size * 1.5f), {}, depth + 1);
    return holder;
}

Node& AddStageRays(Node& parent, float size, Vec3 at, int depth) {
    Node& holder = parent.AddChild("rays", at);
    Sprite& back = style::AddSprite(holder, "spinBack", "rays_bright", Vec2(size * 2.3f), {}, depth);
    back.color = Color::Hex(0xFFF1C4, 0.35f);
    // The paler layer starts 15 degrees round, so the two sets of rays do not begin in line.
    back.node().SetLocalEulerAngles({0, 0, 15});
    back.node().Add<game::UISpin>().degreesPerSecond = -11;
    Sprite& rays = style::AddSprite(holder, "spin", "rays_bright", Vec2(size * 2.6f), {}, depth);
    rays.color = Color::Hex(0xFFD23F, 0.8f);
    rays.node().Add<game::UISpin>().degreesPerSecond = 18;
    style::AddSprite(holder, "glow", "glow", Vec2(size * 1.8f), {}, depth + 1);
    return holder;
}

game::ConfettiBurst& AddConfetti(Node& parent, Vec3 at, int count, int depth) {
    Node& holder = parent.AddChild("confetti", at);
    game::ConfettiBurst& burst = holder.Add<game::ConfettiBurst>();
    for (int i = 0; i < count; ++i) {
        Sprite& piece =
            style::AddSprite(holder, "piece" + std::to_string(i), "confetti", {14, 22}, {}, depth);
        // The colours repeat in order: piece 6 is yellow again, and 36 pieces give six of each
        // colour.
        piece.color = kConfettiColours[static_cast<std::size_t>(i) % kConfettiColours.size()];
        // Pieces start switched off and are also listed in the burst, which is what has them to
        // show.
        piece.SetEnabled(false);
        burst.pieces.emplace_back(piece);
    }
    return burst;
}

std::array<Ref<Sprite>, 3> AddDigits(Node& parent, Vec3 at, float height, int depth) {
    Node& holder = parent.AddChild("digits", at);
    std::array<Ref<Sprite>, 3> digits;
    // Keeps the 40 to 56 proportion of a digit: a height of 56 gives a width of 40. With the 0.9
    // spacing below, the centres then lie at -36, 0 and 36.
    const float width = height * 40 / 56;
    for (int i = 0; i < 3; ++i) {
        Sprite& digit = style::AddSprite(holder, "digit" + std::to_string(i), "A_sz0", {width, height},
                                         {(static_cast<float>(i) - 1) * width * 0.9f, 0, 0}, depth);
        digits[static_cast<std::size_t>(i)] = Ref<Sprite>(digit);
    }
    return digits;
}

// Takes four depths, from depth to depth + 3, with the picture on top of the drawn figure. The
// ring is 16 larger than the disc, so 8 of navy shows all round.
UiTexture& AddAvatar(Node& parent, Vec3 at, float size, int depth) {
    Node& holder = parent.AddChild("avatar", at);
    style::AddSprite(holder, "ring", "dot", Vec2(size + 16), {}, depth).color = style::kNavy;
    style::AddSprite(holder, "back", "dot", Vec2(size), {}, depth + 1).color = style::kBlue;
    style::AddIcon(holder, "menu_character", size * 0.9f, {0, -size * 0.04f, 0}, depth + 2);
    UiTexture& head = holder.AddChild("head").Add<UiTexture>();
    head.size = Vec2(size);
    head.depth = depth + 3;
    return head;
}

std::array<Ref<Sprite>, 3> AddMultiplier(Node& parent, Vec3 at, float height, int depth) {
    const float width = height * 40 / 56;
    // Centred on the digits with the "x" before them: shift the group right by half a digit.
    std::array<Ref<Sprite>, 3> digits = AddDigits(parent, at + Vec3{width * 0.45f, 0, 0}, height, depth);
    // The holder made by AddDigits, already shifted; as its child the "x" moves together with the
    // digits.
    Node& holder = *digits[0]->node().Parent();
    style::AddSprite(holder, "x", "A_sz_x", {width * 0.8f, height * 0.8f}, {-width, -height * 0.06f, 0},
                     depth);
    return digits;
}

// The fallback is returned unchecked, so it should be a name the atlas is known to have.
std::string SpriteOr(const std::string& name, const std::string& fallback) {
    return style::HasSprite(name) ? name : fallback;
}

}  // namespace content::reward
