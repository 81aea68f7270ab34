// "LotteryPopup": the lucky wheel in a popup frame. Eight slots of the prize tables, each drawn at
// the angle the wheel stops at for it; a pointer at the top that ticks against the pegs; the spin
// button with its free, video and coin looks and the countdown to the next free spin.
#include <cmath>

#include "content/screens/chest_popups.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/economy/free_reward_manager.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/lottery_button_help.h"
#include "game/ui/popups/wheel_motion.h"
#include "game/ui/popups/wheel_surf_popup.h"

namespace content {
namespace {

constexpr Vec3 kWheelAt{0, 60, 0};
constexpr float kWheelDiameter = 540;
constexpr float kFaceRadius = 236;
constexpr float kIconRadius = 128, kCountRadius = -62;
constexpr int kPegs = 16;
// The first game-over spin of an installation wins the large coin prize.
constexpr int kFirstGameOverPrize = 4;
constexpr Color kSliceColors[] = {Color::Hex(0xFFC629), Color::Hex(0x2F9BF0), Color::Hex(0x4CC552),
                                  Color::Hex(0xF25C54)};

// Slot widths in weight units; each is at least 5, so that a landing two units inside either
// edge always exists.
std::vector<int> DisplayWeights() {
    std::vector<int> weights;
    for (const game::WheelReward& reward : game::DefaultWheelDisplayRewards())
        weights.push_back(static_cast<int>(reward.probability));
    return weights;
}

void AddWheel(Node& body, game::WheelSurfPopup& popup) {
    Node& holder = body.AddChild("wheelHolder", kWheelAt);
    style::AddIcon(holder, "glow", kWheelDiameter + 120, {}, style::kFrame + 1).color =
        Color::Hex(0xFFE98C, 0.7f);
    style::AddSprite(holder, "rim", "wheel_rim", {kWheelDiameter, kWheelDiameter}, {}, style::kFrame + 2);
    Node& wheel = holder.AddChild("wheel");
    popup.wheel = Ref<Node>(wheel);
    const std::vector<int>& weights = popup.rewardDisplayWeights;
    int total = 0;
    for (const int w : weights) total += w;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const int start = game::wheel::SlotStart(weights, static_cast<int>(i));
        // Position p lies under the pointer at wheel angle StopAngle(p), and each slot's icon is turned
        // back by it; the slice's fill runs from the node's top towards the start of the slot.
        Node& slice = wheel.AddChild("slice" + std::to_string(i));
        slice.SetLocalEulerAngles(
            {0, 0, -game::wheel::StopAngle(static_cast<float>(start), weights[0], total)});
        Sprite& fill = style::AddSprite(slice, "fill", "clock_disc", {2 * kFaceRadius, 2 * kFaceRadius}, {},
                                        style::kFrame + 3);
        fill.type = Sprite::Type::Filled;
        fill.fillDirection = Sprite::FillDirection::Radial360;
        fill.fillAmount = static_cast<float>(weights[i]) / static_cast<float>(total);
        fill.color = kSliceColors[i % std::size(kSliceColors)];

        const float centre = static_cast<float>(start) + static_cast<float>(weights[i]) / 2;
        Node& arm = wheel.AddChild("slot" + std::to_string(i));
        arm.SetLocalEulerAngles({0, 0, -game::wheel::StopAngle(centre, weights[0], total)});
        game::RewardUI ui;
        ui.icon = Ref<Sprite>(style::AddIcon(arm, "jinbi", 80, {0, kIconRadius, 0}, style::kContent));
        ui.count = Ref<Label>(style::AddText(arm, "X0", {120, 40}, 30, {0, kIconRadius - kCountRadius, 0},
                                             style::TextKind::OverScene, style::kContentTop));
        popup.rewardUIs.push_back(ui);
    }
    for (int k = 0; k < kPegs; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / kPegs;
        style::AddSprite(wheel, "peg", "wheel_peg", {22, 22},
                         {std::sin(a) * (kFaceRadius + 12), std::cos(a) * (kFaceRadius + 12), 0},
                         style::kContentTop);
    }
    style::AddSprite(holder, "hub", "wheel_hub", {120, 120}, {}, style::kContentTop + 2);
    popup.luckySpr =
        Ref<Sprite>(style::AddIcon(holder, "label_good_luck_en", 84, {0, 2, 0}, style::kContentTop + 3));

    // The pointer hangs from its pivot above the rim, its tip between two pegs.
    Node& pointer = holder.AddChild("pointer", {0, kWheelDiameter / 2 + 14, 0});
    style::AddSprite(pointer, "arrow", "wheel_pointer", {80, 110}, {0, -40, 0}, style::kTop);
    popup.pointer = Ref<Node>(pointer);
}

void AddSpinButton(Node& body, game::WheelSurfPopup& popup) {
    Node& holder = body.AddChild("spinHolder", {0, -320, 0});
    game::LotteryButtonHelp& help = holder.Add<game::LotteryButtonHelp>();
    popup.buttonHelp = Ref<game::LotteryButtonHelp>(help);
    style::KitButton spin = style::AddButton(holder, "spin", style::ButtonColor::Green, "", {340, 130});
    spin.button->onClick.Subscribe(&help, &game::LotteryButtonHelp::OnClick);
    help.fill = spin.look->face;
    help.look = Ref<game::FatButton>(*spin.look);
    help.freeFillSpriteName = "green";
    help.payFillSpriteName = "yellow";
    game::CheckRewardVideo& video = spin.node->Add<game::CheckRewardVideo>();
    video.btn_collider = Ref<Button>(*spin.button);
    help.m_checkrewardvideo = Ref<game::CheckRewardVideo>(video);
    Node& face = *spin.face;

    Node& free = face.AddChild("free");
    help.free = Ref<Node>(free);
    Label& freeText =
        style::AddText(free, "", {300, 70}, 46, {0, 4, 0}, style::TextKind::OnButton, style::kContentTop + 2);
    help.freeLabel = Ref<Label>(freeText);
    popup.freeSpinLbl = Ref<Label>(freeText);

    Node& watch = face.AddChild("watchVideo");
    help.watchVideo = Ref<Node>(watch);
    video.videobtn_normal = Ref<Node>(watch);
    style::AddIcon(watch, "menu_video", 64, {-110, 4, 0}, style::kContentTop + 2);
    help.freeVideoLabel =
        Ref<Label>(style::AddText(watch, Strings::Get(LanguageKey::UI_POPUP_LOTTERY_AD_SPIN_TIP), {200, 60},
                                  40, {36, 4, 0}, style::TextKind::OnButton, style::kContentTop + 2));

    Node& pay = face.AddChild("usePay");
    help.usePay = Ref<Node>(pay);
    popup.spinLbl = Ref<Label>(style::AddText(pay, "", {150, 60}, 42, {-64, 4, 0}, style::TextKind::OnButton,
                                              style::kContentTop + 2));
    style::AddIcon(pay, "jinbi", 50, {40, 4, 0}, style::kContentTop + 2);
    help.usecoinAmound = Ref<Label>(style::AddText(pay, "500", {100, 50}, 36, {110, 4, 0},
                                                   style::TextKind::OnButton, style::kContentTop + 2));

    // The two-per-day video spins say so above the button.
    help.adLbl = Ref<Label>(style::AddText(holder, "", {360, 34}, 24, {0, 90, 0}));
    help.adLbl->node().SetActive(false);
    Node& next = holder.AddChild("nextFreeTime", {0, -100, 0});
    help.nextFreeTimeGo = Ref<Node>(next);
    // The words end where the time begins, so that the two read as one line in every language.
    help.nextLbl = Ref<Label>(style::AddText(next, "", {300, 36}, 26, {-80, 0, 0}));
    help.nextLbl->style.alignment = TextAlignment::Right;
    help.timeLbl = Ref<Label>(style::AddText(next, "00:00:00", {150, 36}, 28, {157, 0, 0}));
    help.timeLbl->style.alignment = TextAlignment::Left;
    next.SetActive(false);

    TweenScale& pulse = spin.node->Add<TweenScale>();
    pulse.from = Vec3(1);
    pulse.to = Vec3(1.06f);
    pulse.duration = 0.6f;
    pulse.style = Tweener::Style::PingPong;
    pulse.SetEnabled(false);
    help.tweenScale = Ref<Tweener>(pulse);
}

}  // namespace

void BuildLotteryPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::WheelSurfPopup& popup = root.Add<game::WheelSurfPopup>();
    popup.rewardDisplayWeights = DisplayWeights();
    popup.rewardItems_FrontUI = game::DefaultWheelRewards();
    popup.rewardItems_GameOverUI = game::DefaultWheelDisplayRewards();
    popup.bestGameoverRewards = {kFirstGameOverPrize, 0};
    popup.targetAngel = 6 * 360;
    popup.targetVelocity = 720;
    popup.acc = 900;
    popup.dec = 360;
    popup.isClockWise = true;
    popup.pointerTargetAngel = 28;
    popup.pointerFrequency = kPegs;

    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {640, 960});
    popup.titleLbl = Ref<Label>(*frame.title);
    Node& body = *frame.body;
    popup.coinLabel = Ref<Label>(*style::AddCurrencyPill(body, "jinbi", "0", {0, 376, 0}, false, 230).amount);
    AddWheel(body, popup);
    AddSpinButton(body, popup);

    // While the wheel turns nothing else takes a tap, the close button included.
    Node& mask = root.AddChild("mask");
    style::AddScreenPanel(mask, depth::Popup + 1);
    Sprite& cover = style::AddBlocker(mask, style::kTop);
    cover.color = Color::Hex(0x000000, 0);
    popup.mask = Ref<Node>(mask);
    mask.SetActive(false);
}

}  // namespace content
