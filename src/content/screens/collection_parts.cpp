#include "content/screens/collection_parts.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/ui_root.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/carousel.h"
#include "game/ui/ui_buttons.h"
#include "game/ui/ui_footer_handler.h"

namespace content::collection {
namespace {

constexpr float kFooterHeight = 150;
constexpr float kFooterItem = 116;
// The interface is 2 world units high; its own camera sits this far in front of it.
constexpr float kCameraDistance = 1000;
const Vec3 kModelLight{-0.15f, -0.3f, 0.94f};  // In the camera's space: leftward, down and ahead.
const Color kModelShade = Color::Hex(0xB8AAA8);
constexpr float kSwipePixels = 40;  // Of a drag on a cell, to step the carousel.

// The carousel's window. The finger does not slide the row: a swipe steps it and the snapping moves
// it, so the window never takes its content for longer than itself.
class CarouselWindow : public ScrollView {
public:
    CLONEABLE(CarouselWindow, ScrollView)

    Bounds bounds() override { return {}; }
};

struct FooterEntry {
    const char* name;
    const char* icon;
    const char* screen;
};

constexpr std::array<FooterEntry, 5> kFooterEntries{{{"home", "menu_home", "FrontUI"},
                                                     {"characters", "menu_character", "CharacterScreen"},
                                                     {"hoverboards", "menu_hoverboard", "HelmScreen"},
                                                     {"upgrades", "menu_upgrades", "UpgradesUI_shop"},
                                                     {"store", "menu_shop", "CoinsUI_shop"}}};

}  // namespace

void BuildShopFooter(Node& root) {
    root.Add<Anchor>().side = Anchor::Side::Bottom;
    game::UIFooterHandler& handler = root.Add<game::UIFooterHandler>();
    style::AddSprite(root, "bar", "pill", {720, kFooterHeight}, {0, kFooterHeight / 2 - 6, 0}, style::kFrame);
    game::FootItem* items[] = {nullptr, &handler.character, &handler.helm, &handler.upgrade, &handler.store};
    for (std::size_t i = 0; i < kFooterEntries.size(); ++i) {
        const FooterEntry& entry = kFooterEntries[i];
        const Vec3 at{-288 + 144 * static_cast<float>(i), kFooterHeight / 2, 0};
        style::KitButton button =
            style::AddIconButton(root, entry.name, style::ButtonColor::Blue, entry.icon, kFooterItem, at);
        game::UIButtonChangeScreen& change = button.node->Add<game::UIButtonChangeScreen>();
        change.screenChangeType = game::UIButtonChangeScreen::ScreenChangeType::SwitchScreen;
        change.ScreenNameToOpen = entry.screen;
        if (!items[i]) continue;
        // The lit look of the screen's own item: a yellow face and a pointer above it.
        Node& lit = button.node->AddChild("lit");
        style::AddSprite(lit, "fill", "btn_face_yellow", {kFooterItem, kFooterItem - 14}, {0, 7, 0},
                         style::kContent + 2);
        style::AddIcon(lit, entry.icon, 84, {0, 9, 0}, style::kContentTop + 3);
        Sprite& arrow = style::AddIcon(lit, "outfit_marker", 34, {0, kFooterItem / 2 + 14, 0}, style::kTop);
        arrow.node().SetLocalEulerAngles({0, 0, -90});
        items[i]->fill = Ref<Node>(lit);
        items[i]->arrow = Ref<Node>(arrow.node());
        items[i]->fillIcon = Ref<Node>(lit);
        if (i > handler.tips.size()) continue;
        const Label& tip = style::AddBadge(*button.node, "!", {44, 44, 0});
        handler.tips[i - 1] = tip.node().Parent();
    }
}

void BuildNewItemDot(Node& tip) {
    Sprite& dot = tip.Add<Sprite>();
    dot.atlas = style::KitAtlas();
    dot.spriteName = "dot";
    dot.size = {30, 30};
    dot.depth = style::kTop;
    dot.color = style::kRed;
}

void AddModelCamera(Node& root, int layer) {
    Node& eye = root.AddChild("modelCamera", {0, 0, -kCameraDistance});
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.nearClip = 0.01f;
    camera.farClip = 10;
    camera.clear = Camera::Clear::DepthOnly;
    // The menu model stage lies in the interface's space too: its figure is drawn with the carousel.
    camera.cullingMask = (1u << layer) | (1u << content::layer::Gui3D);
    camera.depth = 11;
    // The figures face the viewer: a key light from just above and behind the viewer, a little from
    // the right, that reaches their faces, chins and cheeks included.
    camera.ownLight = kModelLight;
    // A warm, light shade, so that the figures keep their colours on the screen's sunny backdrop.
    camera.ownShade = kModelShade;
}

Carousel AddCarousel(Node& parent, Node& screen, Vec3 at, float cellWidth, Vec2 cellSize, Vec3 cellCenter,
                     float anchorLift, float shelfHeight) {
    Node& band = parent.AddChild("carousel", at);
    style::AddSprite(band, "shelf", "panel_inset", {700, shelfHeight}, {0, cellCenter.y - 10, 0},
                     style::kFrame);
    // A warm boards floor under the models, so the band does not read as an empty text field.
    style::AddSprite(band, "floor", "row", {660, 40}, {0, 0, 0}, style::kFrame + 1).color =
        Color::Hex(0xE9C48A);
    // The window spans the shelf and the cells, as wide as the screen: it clips nothing that would be
    // seen, and its own touch box, behind the cells, covers no other control.
    const float lift = anchorLift + cellCenter.y;
    const float bottom = std::min(cellCenter.y - 10 - shelfHeight / 2, lift - cellSize.y / 2);
    const float top = std::max(cellCenter.y - 10 + shelfHeight / 2, lift + cellSize.y / 2);
    Node& window = band.AddChild("scroll");
    Panel& panel = window.Add<Panel>();
    panel.clipping = true;
    panel.baseClipRegion = {0, (bottom + top) / 2, static_cast<float>(UiRoot::kManualWidth), top - bottom};
    panel.depth = depth::Screen + 1;
    CarouselWindow& scroll = window.Add<CarouselWindow>();
    scroll.movement = ScrollView::Movement::Horizontal;
    scroll.disableDragIfFits = true;
    scroll.restrictWithinPanel = false;
    Carousel made;
    made.scrollPanel = &scroll;
    made.anchor = &window.AddChild("anchor", {0, anchorLift, 0});
    // The cells stand with the items, lifted with them.
    Node& row = window.AddChild("grid", {0, anchorLift, 0});
    made.grid = &row.Add<Grid>();
    made.grid->cellWidth = cellWidth;
    made.centerer = &row.Add<game::CenterOnChild>();
    const Ref<Node> owner(screen);
    made.cell = [owner, cellSize, cellCenter](Node& cell) {
        TouchArea& area = cell.Add<TouchArea>();
        area.size = cellSize;
        area.center = {cellCenter.x, cellCenter.y};
        cell.Add<game::UIDrag>().sensitivity = kSwipePixels;
        cell.Add<game::UIScrollClick>().target = owner;
    };
    return made;
}

VideoButton AddVideoButton(Node& parent, const std::string& name, Vec3 at) {
    VideoButton made;
    made.kit = style::AddButton(parent, name, style::ButtonColor::Blue, "", {150, 130}, at);
    Node& face = *made.kit.face;
    made.icon = &style::AddIcon(face, "menu_video", 50, {0, 26, 0}, style::kContentTop);
    made.top = &style::AddText(face, "", {140, 30}, 24, {0, -14, 0}, style::TextKind::OnButton);
    made.bottom = &style::AddText(face, "", {140, 30}, 24, {0, -40, 0}, style::TextKind::OnButton);
    game::CheckRewardVideo& video = made.kit.node->Add<game::CheckRewardVideo>();
    video.btn_collider = Ref<Button>(*made.kit.button);
    made.video = &video;
    return made;
}

}  // namespace content::collection
