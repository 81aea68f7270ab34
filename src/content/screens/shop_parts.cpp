#include "content/screens/shop_parts.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "game/ui/scroll_view_recycle.h"

namespace content::shop {
namespace {

constexpr float kMargin = 18;
constexpr float kTitleRowHeight = 150;
constexpr float kEntranceScale = 0.9f;

}  // namespace

ScrollList AddScrollList(Node& parent, Vec2 size, Vec3 at, int panelDepth) {
    ScrollList made;
    made.panel = &style::AddPanelFrame(parent, "listFrame", size, at);
    const Vec2 inner = size - Vec2(2 * kMargin);
    style::AddInset(*made.panel, inner);
    Node& window = made.panel->AddChild("list");
    Panel& clip = window.Add<Panel>();
    clip.depth = panelDepth;
    clip.clipping = true;
    clip.baseClipRegion = {0, 0, inner.x - 8, inner.y - 8};
    made.window = &window;
    made.scroll = &window.Add<ScrollView>();
    made.scroll->disableDragIfFits = true;
    made.content = &window.AddChild("table", {-inner.x / 2 + 8, inner.y / 2 - 10, 0});
    made.table = &made.content->Add<Table>();
    made.table->columns = 1;
    made.table->padding = {0, 4};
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
