// The no-network toast, the offline tip and the new-version popup with its two reward cells.
#include "game/ui/popups/system_popups.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "engine/particles/particle_system.h"
#include "game/core/strings.h"

namespace content {
namespace {

UIRewardHelper& AddRewardCell(Node& parent, const char* name, float x) {
    Node& cell = parent.AddChild(name, {x, 0, 0});
    UIRewardHelper& helper = cell.Add<UIRewardHelper>();
    style::AddSprite(cell, "well", "panel_inset", {200, 200}, {}, style::kFrame + 1);
    style::AddIcon(cell, "glow", 170, {0, 20, 0}, style::kContent);
    helper.Icon = style::AddIcon(cell, "jinbi", 110, {0, 20, 0}, style::kContentTop);
    helper.Number = style::AddText(cell, "", {180, 46}, 34, {0, -70, 0}, style::TextKind::OverScene);
    return helper;
}

}  // namespace

// A toast with no frame: it fades in, stays a moment and fades out, and takes no touches.
void BuildNoNetworkPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    NoNetworkPopup& popup = root.Add<NoNetworkPopup>();
    Node& toast = root.AddChild("toast", {0, -120, 0});
    // The pill is drawn navy: tinted navy again, it came out nearly black, a grey box over the screen.
    Sprite& back = style::AddSprite(toast, "background", "pill", {600, 110}, {}, style::kFrame);
    popup.background = back;
    style::AddIcon(toast, "icon_nonetwork", 72, {-240, 0, 0}, style::kContentTop);
    style::AddText(toast, Strings::Get("TIP_VIDEO_BUTTON_NO_NETWORK"), {440, 60}, 34, {36, 2, 0},
                   style::TextKind::OverScene);
    TweenAlpha& fade = TweenAlpha::Begin(toast, 0.25f, 1);
    fade.from = 0;
    popup.tweenAlpha = fade;
}

void BuildNoNetworkTipPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    NoNetworkTipPopup& popup = root.Add<NoNetworkTipPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {580, 520});
    popup.titleLbl = *frame.title;
    style::AddIcon(*frame.body, "icon_nonetwork", 120, {0, 90, 0});
    popup.tipLbl = style::AddText(*frame.body, "", {500, 200}, 30, {0, -90, 0});
}

// The collect form pays on collect, so only the invitation to update has a close button.
void BuildNewUpdatePopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    NewUpdatePopup& popup = root.Add<NewUpdatePopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {600, 760});
    popup.titleLbl = *frame.title;
    popup.closeGo = frame.close->node();
    frame.close->node().SetActive(false);
    Node& body = *frame.body;
    popup.contentLbl = style::AddText(body, "", {520, 120}, 30, {0, 230, 0});
    Node& cells = body.AddChild("rewards", {0, 20, 0});
    popup.uiReward1 = AddRewardCell(cells, "reward1", -120);
    popup.uiReward2 = AddRewardCell(cells, "reward2", 120);

    style::KitButton update =
        style::AddButton(body, "update", style::ButtonColor::Green, " ", {320, 110}, {0, -250, 0});
    popup.updateGo = *update.node;
    popup.updateLbl = *update.label;
    update.button->onClick.Subscribe(&popup, &NewUpdatePopup::GetApp);
    style::KitButton get =
        style::AddButton(body, "get", style::ButtonColor::Green, " ", {320, 110}, {0, -250, 0});
    popup.getRewardGo = *get.node;
    popup.rewardLbl = *get.label;
    get.button->onClick.Subscribe(&popup, &NewUpdatePopup::GetReward);
    // Around the panel: its object stays on after the popup closes, so the burst is seen.
    ParticleSystem& burst = root.AddChild("burst", {0, 0, -50}).Add<ParticleSystem>();
    burst.playOnAwake = false;
    burst.looping = false;
    burst.rate = 0;
    burst.simulationSpace = ParticleSystem::Space::Local;
    burst.lifetime = 0.9f;
    burst.speed = 500;
    burst.speedSpread = 200;
    burst.size = 24;
    burst.coneAngle = 180;
    burst.color = style::kCoin;
    popup.getRewardPs = burst;
}

}  // namespace content
