#include "content/screens/shop_parts.h"

#include <algorithm>

#include "engine/widgets/anchor.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_root.h"
#include "game/ui/scroll_view_height_resizer.h"
#include "game/ui/scroll_view_optimize.h"
#include "game/ui/scroll_view_recycle.h"

namespace content::shop {
namespace {

constexpr float kMargin = 18;
constexpr float kTitleRowHeight = 150;
constexpr float kEntranceScale = 0.9f;
constexpr float kBarWidth = 8;
constexpr float kBarInset = -5;  // Inside the well, clear of the rows.
constexpr int kBehindTheList = -1000;

}  // namespace

ScrollList AddScrollList(Node& parent, Vec2 size, Vec3 at, int panelDepth) {
    ScrollList made;
    // A screen taller than the layout gives its extra height to the list: the frame grows here, the
    // clipping panel, its bar and its drag box through the resizer, by the same amount.
    const Ref<UiRoot> root = UiRoot::Instance();
    const float rootHeight = static_cast<float>(root ? root->activeHeight() : UiRoot::kManualHeight);
    const float extra = std::max(0.0f, rootHeight - static_cast<float>(UiRoot::kManualHeight));
    const Vec2 frame{size.x, size.y + extra};
    made.panel = &style::AddPanelFrame(parent, "listFrame", frame, at);
    made.frameHeight = frame.y;
    const Vec2 inner = frame - Vec2(2 * kMargin);
    style::AddInset(*made.panel, inner);
    const float clipHeight = inner.y - 8;

    // The window's origin is the top of its clip region, where the rows begin.
    Node& window = made.panel->AddChild("list", {0, clipHeight / 2, 0});
    Panel& clip = window.Add<Panel>();
    clip.depth = panelDepth;
    clip.clipping = true;
    clip.baseClipRegion = {0, 0, inner.x - 8, clipHeight};
    clip.clipOffset = {0, -clipHeight / 2};
    made.window = &window;
    game::ScrollViewOptimize& scroll = window.Add<game::ScrollViewOptimize>();
    scroll.disableDragIfFits = true;
    scroll.panelTrans = Ref<Node>(window);
    made.scroll = &scroll;
    window.Add<game::ScrollPanelPixelPerfect>();
    Node& grid = window.AddChild("grid");
    made.content = &grid.AddChild("table", {-inner.x / 2 + 8, -6, 0});
    made.table = &made.content->Add<Table>();
    made.table->columns = 1;
    made.table->padding = {0, 4};

    // The resizer stands at the bottom of the screen; the bar runs down the right side of the well.
    Node& fit = parent.AddChild("listResizer");
    fit.Add<Anchor>().side = Anchor::Side::Bottom;
    game::ScrollViewHeightResizer& resizer = fit.Add<game::ScrollViewHeightResizer>();
    resizer._staticObjectsHeight = rootHeight - clipHeight;
    resizer._centerOffset = at.y;
    resizer._scrollPanel = Ref<Panel>(clip);
    resizer._grid = Ref<Node>(grid);
    Node& catcher = fit.AddChild("scrollCollider", {at.x, 0, 0});
    catcher.SetLocalScale({inner.x - 8, 1, 1});
    TouchArea& box = catcher.Add<TouchArea>();
    box.size = {1, 1};
    box.depth = kBehindTheList;
    resizer._scrollCollider = Ref<Node>(catcher);
    Node& barBase =
        fit.AddChild("barBase", {at.x + inner.x / 2 + kBarInset, at.y + resizer._staticObjectsHeight / 2, 0});
    Node& barNode = barBase.AddChild("scrollBar");
    ScrollBar& bar = barNode.Add<ScrollBar>();
    bar.background = Ref<Widget>(
        style::AddSprite(barNode, "track", "scroll_track", {kBarWidth, clipHeight}, {}, style::kContent));
    bar.foreground = Ref<Widget>(
        style::AddSprite(barNode, "thumb", "scroll_thumb", {kBarWidth, clipHeight}, {}, style::kContent + 1));
    resizer._scrollBar = Ref<Node>(barNode);
    scroll.verticalScrollBar = Ref<ScrollBar>(bar);
    return made;
}

void AddEntrance(game::UIBaseScreen& screen, const ScrollList& list) {
    TweenScale& entrance = list.panel->Add<TweenScale>();
    entrance.from = Vec3(kEntranceScale);
    entrance.to = Vec3(1);
    entrance.duration = style::kPopupSpringSeconds;
    entrance.SetEnabled(false);
    screen.tween = Ref<Tweener>(entrance);
}

void BuildListTitle(Node& row, float width) {
    game::ListTitleComponentHelper& helper = row.Add<game::ListTitleComponentHelper>();
    // An invisible spacer gives the row its height in the table.
    Sprite& spacer = style::AddSprite(row, "spacer", "dot", {width, kTitleRowHeight}, {}, style::kBehind);
    spacer.color = Color{1, 1, 1, 0};
    Label& big = style::AddRibbon(row, "", width - 40, {0, 26, 0});
    helper.bigLabel = Ref<Label>(big);
    Label& small = style::AddText(row, "", {width - 60, 40}, 24, {0, -48, 0});
    helper.smallLabel = Ref<Label>(small);
}

}  // namespace content::shop
