// The free experience box popup, and the free gems button that the collection screens carry.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/popups/watch_free_view_popup.h"

namespace content {

void BuildWatchVideoPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    WatchFreeViewPopup& popup = root.Add<WatchFreeViewPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {580, 640});
    popup.titleLbl = *frame.title;
    Node& body = *frame.body;
    style::AddSprite(body, "glow", "glow", {340, 340}, {0, 110, 0}, style::kFrame + 1);
    style::AddIcon(body, "chest_sliver", 190, {0, 110, 0});
    popup.contentLbl = style::AddText(body, "", {500, 90}, 30, {0, -50, 0});
    // The last argument asks for the badge, which is what fills remainGo; without it the remaining
    // count has no label. At this size the badge sits at {158, 50}, near the top right corner.
    CheckRewardVideo& video = AddVideoButton(body, "watch", " ", {340, 120}, {0, -190, 0}, true);
    popup.m_checkrewardvideo = video;
    popup.btn = video.node();
    // The usable look holds a single label, the caption, so the first one found is the right one.
    popup.freeRewardLbl = *video.videobtn_normal->GetInChildren<Label>(Search::IncludeInactive);
    popup.remainGo = video.remainGo;
    if (video.remainGo) popup.remainTimeLbl = video.remainGo->Get<Label>();
    video.btn_collider->onClick.Subscribe(&popup, &WatchFreeViewPopup::OnFreeViewClick);
}

// The component sits on the holder and the button is its child, so the button can be hidden
// without switching the component off. The tip hangs from the holder as well and does not vanish
// with the button.
void AddFreeGemsButton(Node& parent, Vec3 at) {
    Node& holder = parent.AddChild("freeGems", at);
    FreeRewardButton& button = holder.Add<FreeRewardButton>();
    style::KitButton kit =
        style::AddButton(holder, "freeGemsButton", style::ButtonColor::Green, "", {120, 120});
    style::AddIcon(*kit.face, "diamond", 64, {0, 12, 0}, style::kContentTop + 2);
    // Overlaps the diamond's lower right corner, so it needs the higher depth.
    style::AddIcon(*kit.face, "menu_video", 40, {34, -30, 0}, style::kContentTop + 3);
    button.child = *kit.node;
    button.tipLbl = style::AddText(holder, "", {200, 40}, 24, {0, -84, 0}, style::TextKind::OverScene);
}

}  // namespace content
