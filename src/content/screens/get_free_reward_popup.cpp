// "GetFreeRewardPopup": the reward's icon in turning rays with a burst of confetti, its amount, and
// Get; a level-up reward may be doubled by the video button beside it. The currency bar or, for
// experience, the level bar sits at the top, where the reward flies to.
#include "game/ui/popups/get_free_reward_popup.h"
#include "content/screens/reward_parts.h"
#include "content/screens/screens.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/reward_fly.h"

namespace content {
namespace {

constexpr Vec2 kPanelSize{580, 620};
constexpr Vec3 kIconAt{0, 70, 0};
constexpr Vec2 kWellSize{480, 350};
constexpr Vec3 kWellAt{0, 50, 0};
// The amount stands in the well under the icon, clear of the well's lower edge.
constexpr Vec3 kAmountAt{0, -74, 0};
constexpr float kTipHeight = 56;
constexpr float kIconSize = 190;
constexpr Vec2 kButtonSize{240, 112};
constexpr float kButtonsY = -215;

// The icon of each reward kind, in the order of RewardType from coins on; the sprite of the kind,
// else a drawn one that stands for it.
struct KindIcon {
    const char* sprite;
    const char* fallback;
};
constexpr std::array<KindIcon, 10> kKindIcons{{
    {"jinbi", "jinbi"},
    {"diamond", "diamond"},
    {"icon_upgrades_headstart", "icon_headstart"},
    {"icon_upgrades_scorebooster", "icon_scorebooster"},
    {"token_lee", "token_lee"},
    {"token_turtlefok", "token_turtlefok"},
    {"icon_upgrades_helmet", "icon_helmet"},
    {"exp_box_small", "exp_star"},
    {"exp_box_medium", "exp_star"},
    {"exp_box_large", "exp_star"},
}};

// The level bar for experience: avatar, level, points over the need.
void AddLevelBar(Node& root, game::GetFreeRewardPopup& popup) {
    Node& top = root.AddChild("topRight", {0, 520, 0});
    top.Add<Anchor>().side = Anchor::Side::Top;
    // Below the screen's own top bar, which stays in sight.
    Node& bar = top.AddChild("levelPanel", {0, -205, 0});
    style::AddSprite(bar, "back", "pill", {460, 100}, {}, style::kContent);
    bar.Add<TouchArea>();
    style::AddSprite(bar, "avatarRing", "dot", {96, 96}, {-190, 0, 0}, style::kContent + 1).color =
        style::kNavy;
    style::AddIcon(bar, "menu_character", 80, {-190, 0, 0}, style::kContent + 2);
    UiTexture& head = bar.AddChild("head", {-190, 0, 0}).Add<UiTexture>();
    head.size = {80, 80};
    head.depth = style::kContent + 3;
    popup.headTexture = Ref<UiTexture>(head);
    popup.levelLabel = Ref<Label>(
        style::AddText(bar, "LV. 1", {130, 44}, 32, {-80, 18, 0}, style::TextKind::OverScene, style::kTop));
    popup.expSlider = Ref<game::ProgressBar>(style::AddProgressBar(bar, {280, 30}, 0, {50, -20, 0}));
    popup.expLabel = Ref<Label>(
        style::AddText(bar, "0/8", {240, 30}, 24, {50, -20, 0}, style::TextKind::OnButton, style::kTop));
    style::AddIcon(bar, "exp_star", 70, {190, 8, 0}, style::kContentTop);
    popup.topRight = Ref<Node>(top);
    popup.itemEnd = Ref<Node>(bar);
}

}  // namespace

void BuildGetFreeRewardPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::GetFreeRewardPopup& popup = root.Add<game::GetFreeRewardPopup>();
    const style::PopupFrame frame =
        reward::AddFrame(root, popup, Strings::Get(LanguageKey::UI_POPUP_GET_FREE_REWARD_TITLE), kPanelSize);
    popup.anchor = Ref<Node>(*frame.frame);
    Node& body = *frame.body;

    // The currency bar the coins and gems fly to.
    Node& topLeft = root.AddChild("topLeft");
    BuildCoinbox(topLeft);
    popup.topLeft = Ref<Node>(topLeft);
    if (const Ref<Node> coins = topLeft.FindDeep("coins")) popup.coinEnd = coins->FindDeep("jinbi");
    if (const Ref<Node> keys = topLeft.FindDeep("keys")) popup.keyEnd = keys->FindDeep("diamond");
    AddLevelBar(root, popup);
    if (!popup.itemEnd) popup.itemEnd = Ref<Node>(topLeft);

    Node& panel = body.AddChild("hideGo");
    popup.hideGo = Ref<Node>(panel);
    // The cream panel and its ribbon go with the reward at Get, so that the icon flies on alone
    // over the dim rather than out of an empty frame.
    for (const char* part : {"panel", "ribbon"})
        if (const Ref<Node> piece = frame.frame->Find(part)) piece->SetParent(Ref<Node>(panel));
    Sprite& well = style::AddInset(panel, kWellSize, kWellAt);
    well.color = Color::Hex(0x2A3B66);
    // The reward's title heads its well: over the scene, above the panel, it ran into the title of
    // whatever lay behind the popup, the missions' or the results'.
    Label& tip = style::AddText(panel, "", {kWellSize.x - 40, kTipHeight}, 40,
                                kWellAt + Vec3{0, kWellSize.y / 2 - kTipHeight / 2 - 8, 0},
                                style::TextKind::Title, style::kTop);
    tip.color = style::kYellow;
    popup.sharetip = Ref<Label>(tip);
    // Light on the navy well, and no wider than it: the rays fade out before its edges.
    constexpr float kRaysSize = 128;
    Node& rays = reward::AddStageRays(panel, kRaysSize, kIconAt, style::kContent);
    popup.bgPs = Ref<Node>(rays);

    // The icons, their start and their flight share one parent, which stays when the panel goes:
    // the flight moves them in its space.
    Node& icons = body.AddChild("icons", kIconAt);
    Node& iconStart = icons.AddChild("iconStart");
    for (std::size_t i = 0; i < kKindIcons.size(); ++i) {
        const std::string sprite = reward::SpriteOr(kKindIcons[i].sprite, kKindIcons[i].fallback);
        Node& holder = icons.AddChild("icon" + std::to_string(i + 1));
        style::AddIcon(holder, sprite, kIconSize, {}, style::kContentTop);
        holder.SetActive(false);
        *popup.Icons()[i] = Ref<Node>(holder);
    }
    Label& amount =
        style::AddText(panel, "x1", {300, 80}, 72, kAmountAt, style::TextKind::OverScene, style::kTop);
    popup.amountOfItemLbl = Ref<Label>(amount);
    reward::AddConfetti(panel, kIconAt);

    style::KitButton get = style::AddButton(panel, "get", style::ButtonColor::Green,
                                            Strings::Get(LanguageKey::UI_POPUP_GET_FREE_REWARD_BUTTON_GET),
                                            kButtonSize, {0, kButtonsY, 0});
    popup.getLbl = Ref<Label>(*get.label);
    popup.getButton = Ref<Node>(*get.node);
    get.button->onClick.Subscribe(&popup, &game::GetFreeRewardPopup::GetBtnOnClick);

    Node& twice = panel.AddChild("doubleGo", {135, kButtonsY, 0});
    game::CheckRewardVideo& video = AddVideoButton(
        twice, "double", Strings::Get(LanguageKey::BOX_OPEN_SHOW_ALL_REWARD_VIDEO_BTN), kButtonSize);
    Label& badge =
        style::AddText(twice, "x2", {90, 50}, 40, {kButtonSize.x / 2 - 10, kButtonSize.y / 2 + 4, 0},
                       style::TextKind::OverScene, style::kTop);
    badge.color = style::kYellow;
    popup.m_checkrewardvideo = Ref<game::CheckRewardVideo>(video);
    if (video.videobtn_normal) popup.doubleLbl = video.videobtn_normal->GetInChildren<Label>();
    video.btn_collider->onClick.Subscribe(&popup, &game::GetFreeRewardPopup::OnFreeViewClick);
    popup.doubleGo = Ref<Node>(twice);
    twice.SetActive(false);

    // The icon's flight to the top bar; the experience sparks have no particles of their own.
    game::FlyHelper& flight = icons.Add<game::FlyHelper>();
    flight.start = Ref<Node>(iconStart);
    flight.curveY = Curve::Linear(0, 0, 1, 1);
    flight.curveScale = Curve::Linear(0, 1, 1, 0.45f);
    popup.flyHelper = Ref<game::FlyHelper>(flight);
    popup.fly = Ref<game::Fly>(root.AddChild("expFly").Add<game::Fly>());
}

}  // namespace content
