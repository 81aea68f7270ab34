// The online rewards popup: the clock over a bar across the four zones, a row per zone with its gift,
// its time and its rewards, and the collect button with a burst for each kind of reward.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "engine/particles/particle_system.h"
#include "game/core/strings.h"
#include "game/economy/online_reward_manager.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/online_rewards_popup.h"

namespace content {
namespace {

// One row is built per zone, and the heights are laid out for four: rows stand at 210, 60, -90 and
// -240, the last ending at -308, and the collect button begins at -345. A fifth row at -390 would
// land on the button.
constexpr int kZones = OnlineRewardManager::NUMBER_OF_ONLINEZONE;
constexpr int kCellsPerRow = 2;
constexpr float kRowPitch = 150;

// The emitter has no rate and does not play on awake, so it waits for whoever holds the returned
// reference to set it off. It sits 40 above the centre of the collect button, which is at -400.
ParticleSystem& Burst(Node& parent, const char* name, Color color) {
    Node& node = parent.AddChild(name, {0, -360, -50});
    ParticleSystem& burst = node.Add<ParticleSystem>();
    burst.playOnAwake = false;
    burst.looping = false;
    burst.rate = 0;
    // Local space ties the flying particles to this node, so they move along with the popup.
    burst.simulationSpace = ParticleSystem::Space::Local;
    burst.lifetime = 0.8f;
    burst.speed = 420;
    burst.speedSpread = 160;
    burst.size = 26;
    burst.endSize = 0.4f;
    burst.coneAngle = 180;
    burst.gravity = {0, -600, 0};
    burst.color = color;
    return burst;
}

// Builds one zone's row and hands its parts to the line, then the line to the popup. Rows must be
// added in ascending zone order, so that a row's place in rewardLines equals its index.
OnlineRewardLine& AddRow(Node& parent, OnlineRewardsPopup& popup, int zone) {
    Node& row = parent.AddChild(fmt::format("zone{}", zone), {0, 210 - zone * kRowPitch, 0});
    OnlineRewardLine& line = row.Add<OnlineRewardLine>();
    line.index = zone;
    Sprite& well = style::AddInset(row, {560, 136});
    Sprite& mask = style::AddSprite(row, "mask", "panel", {572, 148}, {}, style::kFrame + 2);
    mask.color = Color::Hex(0xFFE7A8);
    line.maskSpr = mask;
    (void)well;
    // The closed and the open gift share one spot and nothing here hides either, so which one
    // shows is up to the line.
    line.box_closed_Spr = style::AddIcon(row, "menu_gift", 96, {-220, 0, 0}, style::kContentTop);
    line.box_opened_Spr = style::AddIcon(row, "gift_open", 96, {-220, 0, 0}, style::kContentTop);
    line.signSpr = style::AddIcon(row, "icon_tick", 52, {-184, -34, 0}, style::kTop);
    line.timeLbl = style::AddText(row, "", {200, 44}, 28, {-60, 0, 0});
    Node& rewards = row.AddChild("rewards", {150, 0, 0});
    line.rewardsParent = rewards;
    for (int k = 0; k < kCellsPerRow; ++k) {
        Node& cell = rewards.AddChild(fmt::format("reward{}", k), {k * 110.0f - 40, 0, 0});
        OnLineRewardHelper& helper = cell.Add<OnLineRewardHelper>();
        helper.icon = style::AddIcon(cell, "jinbi", 64, {0, 12, 0}, style::kContentTop);
        helper.number = style::AddText(cell, "0", {100, 34}, 26, {0, -38, 0});
        line.rewardHelpers.push_back(helper);
    }
    // A tap on a row shows its rewards.
    Button& button = row.Add<Button>();
    // The area matches the inset's size. With rows 150 apart and 136 high, 14 units between
    // neighbours belong to neither.
    row.Add<TouchArea>().size = {560, 136};
    button.onClick.Subscribe(&line, &OnlineRewardLine::OnClick);
    popup.rewardLines.push_back(line);
    return line;
}

}  // namespace

void BuildOnlineRewardsPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    OnlineRewardsPopup& popup = root.Add<OnlineRewardsPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {640, 1000});
    popup.titleLbl = *frame.title;
    Node& body = *frame.body;

    style::AddIcon(body, "menu_online", 80, {-240, 380, 0}, style::kContentTop);
    popup.time = style::AddText(body, "00:00", {240, 70}, 56, {0, 380, 0}, style::TextKind::Title);
    game::ProgressBar& bar = style::AddProgressBar(body, {540, 40}, 0, {0, 310, 0}, "bar_fill_gold");
    popup.slider = bar;
    for (int k = 0; k < kZones; ++k) AddRow(body, popup, k);

    style::KitButton get =
        style::AddButton(body, "collect", style::ButtonColor::Green, " ", {300, 110}, {0, -400, 0});
    popup.getGo = *get.node;
    popup.getLbl = *get.label;
    popup.getSpr = get.node->Get<Sprite>();
    popup.getCollider = get.node->Get<TouchArea>();
    // Begin is given only the length and the end scale, so the start is set afterwards. Ping-pong
    // then swings the button between 1 and 1.06, 0.6 each way, and the popup keeps the tween to
    // control it.
    TweenScale& pulse = TweenScale::Begin(*get.node, 0.6f, Vec3(1.06f));
    pulse.from = Vec3(1);
    pulse.style = Tweener::Style::PingPong;
    popup.getTween = pulse;

    // The four bursts share one position and differ only in name and colour.
    popup.coinPS = Burst(body, "coins", style::kCoin);
    popup.keyPS = Burst(body, "gems", style::kGem);
    popup.headstartPS = Burst(body, "headstarts", style::kBlue);
    popup.scoreboostPS = Burst(body, "boosters", style::kGreen);
}

}  // namespace content
