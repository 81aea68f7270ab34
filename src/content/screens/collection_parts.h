// Pieces the collection screens share: the footer of the shop-type screens, the camera that draws the
// carousel's models over the interface, the shelf the carousel stands on, and a video button.
#pragma once

#include <string>

#include "content/prelude.h"
#include "content/screens/screens.h"
#include "content/style/style.h"

namespace game {
class CenterOnChild;
class CheckRewardVideo;
}  // namespace game

namespace content::collection {

inline constexpr const char* kShopFooter = "Prefabs/DynamicLoad/ShopFooter";

// The footer: home, then characters, hoverboards, upgrades and the store, the screen's own item lit.
void BuildShopFooter(Node& root);

// An orthographic camera over the interface's own that draws the models on `layer` and the stage's.
void AddModelCamera(Node& root, int layer);

// The opening of a collection screen with a model stage: its panel, the screen itself with the
// shop footer on entry `footerButton`, the camera for the models on the screen's `kModelLayer`, and
// the free-gems button.
template <class Screen>
Screen& AddModelStageScreen(Node& root, int footerButton) {
    style::AddScreenPanel(root, depth::Screen);
    Screen& screen = root.Add<Screen>();
    screen.FooterPrefab = [](Node& footer) { BuildShopFooter(footer); };
    screen.selectedFooterButton = footerButton;
    AddModelCamera(root, Screen::kModelLayer);
    AddFreeGemsButton(root, {258, 330, 0});
    return screen;
}

// The red dot a carousel puts on an item that is new.
void BuildNewItemDot(Node& tip);

// The shelf, and the carousel sliding on it: a window over the shelf whose content the snapping
// slides, holding `anchor`, where the items go, at their feet, and the grid of invisible cells that
// the snapping centres, one `cellWidth` apart. The shelf stands around the cells, `shelfHeight` tall.
// `cell` makes one cell: its touch box, its swipe detector, and its click forwarded to `screen`.
struct Carousel {
    ScrollView* scrollPanel = nullptr;
    Node* anchor = nullptr;
    Grid* grid = nullptr;
    game::CenterOnChild* centerer = nullptr;
    Template cell;
};
Carousel AddCarousel(Node& parent, Node& screen, Vec3 at, float cellWidth, Vec2 cellSize, Vec3 cellCenter,
                     float anchorLift = 0, float shelfHeight = 250);

// A blue button with the video icon and two lines of text, driven by its video component.
struct VideoButton {
    style::KitButton kit;
    Sprite* icon = nullptr;
    Label* top = nullptr;
    Label* bottom = nullptr;
    game::CheckRewardVideo* video = nullptr;
};
VideoButton AddVideoButton(Node& parent, const std::string& name, Vec3 at);

}  // namespace content::collection
