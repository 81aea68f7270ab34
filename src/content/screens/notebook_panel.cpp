#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/ui/shop_background_screen.h"

namespace content {
namespace {

// A wash of one colour with soft rays from behind the middle of the screen.
Node& AddPicture(Node& root, const std::string& name, Color top, Color rays) {
    Sprite& wash = style::AddSprite(root, name, Atlas::kWhite, {4000, 6000}, {}, style::kBehind);
    wash.color = top;
    Sprite& shine =
        style::AddSprite(wash.node(), "rays", "rays", {1600, 1600}, {0, 120, 0}, style::kBehind + 1);
    shine.color = rays;
    return wash.node();
}

}  // namespace

// The picture behind every full screen: blue for most, warm for the shop and collection screens.
void BuildNotebookPanel(Node& root) {
    style::AddScreenPanel(root, depth::Background);
    ShopBackgroundScreen& screen = root.Add<ShopBackgroundScreen>();
    screen.background1 =
        Ref<Node>(AddPicture(root, "background1", Color::Hex(0x3D8FD9), kWhite.WithAlpha(0.6f)));
    screen.background2 =
        Ref<Node>(AddPicture(root, "background2", Color::Hex(0xF2A23C), kWhite.WithAlpha(0.5f)));
}

}  // namespace content
