// "Box_Open": the chest on a dimmed scene with the prizes-left badge, the tap hint and skip; the
// large card that each prize bursts onto; and the result panel with every prize, its Collect button
// and the double offer.
#include "content/screens/chest_parts.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/popups/chest_reward_card.h"
#include "game/ui/popups/open_box_popup.h"
#include "game/ui/reward_fly.h"
#include "game/ui/ui_buttons.h"
#include "game/ui/ui_finish_panel.h"

namespace content {
namespace {

constexpr Vec3 kChestAt{0, -260, 0};
constexpr Vec3 kHintAt{0, -436, 0};
constexpr Vec2 kHintSize{420, 100};
constexpr float kHintReach = 140;  // How far the chest's touch reaches down, over the tap hint.
constexpr float kChestScale = 52;  // A 5-unit chest fills about 260 units.
constexpr Vec3 kCardAt{0, 250, 0};
constexpr int kMostCards = 5;
constexpr float kTokenBarRoom = 20;  // Kept under a one-row well's cards for a token card's bar.
constexpr float kStartScale = 0.7f;
constexpr float kExperiencePuffSeconds = 0.25f;
constexpr float kDoubledBurstSeconds = 0.2f;

// The rays behind the waiting chest turn once in twelve seconds.
ClipHandle RaysClip() {
    return Resources::Instance().Cached<Clip>("Clips/Chests/Rays", [] {
        auto clip = MakeClip("Rays", WrapMode::Loop);
        for (int quarter = 0; quarter <= 4; ++quarter)
            clip->Rotation("", 3.0f * static_cast<float>(quarter),
                           {0, 0, -90.0f * static_cast<float>(quarter)}, TangentMode::Linear);
        return clip;
    });
}

void AddFinishPanel(Node& frame, game::OpenBoxPopup& popup) {
    Node& finish = frame.AddChild("finish");
    game::UIFinishPanel& panel = finish.Add<game::UIFinishPanel>();
    popup.finishPanel = Ref<game::UIFinishPanel>(panel);
    Node& body = style::AddPanelFrame(finish, "panel", {680, 900}, {0, -40, 0});
    panel.frame = body.Get<Sprite>();
    Node& top = finish.AddChild("top");
    panel.top = Ref<Node>(top);
    style::AddRibbon(top, Strings::Get(LanguageKey::UI_POPUP_GET_FREE_REWARD_TITLE), 600, {0, 404, 0});
    panel.well = Ref<Sprite>(style::AddInset(body, {620, 640}, {0, 40, 0}));
    // Anchors: three across the top with two between them, then two below.
    const Vec3 anchors[] = {{-205, 205, 0}, {-103, 205, 0},  {0, 205, 0},   {103, 205, 0},
                            {205, 205, 0},  {-103, -115, 0}, {103, -115, 0}};
    for (const Vec3& at : anchors) panel.points.push_back(Ref<Node>(body.AddChild("point", at)));
    // One row stands in the middle of the well, and the panel closes up around it by the lower row,
    // less the room a token card's bar takes under the card.
    panel.oneRowCloseUp = anchors[0].y - anchors[5].y - kTokenBarRoom;
    panel.oneRowDrop = (anchors[0].y - anchors[5].y - kTokenBarRoom) / 2;
    for (int i = 0; i < kMostCards; ++i) {
        game::UIChestReward& card =
            chests::AddPrizeCard(body, "card" + std::to_string(i), chests::kSmallPrizeCard, {}, false);
        // One burst as the amount doubles: a looping one went on over the card and hid the new amount.
        ParticleSystem& burst = chests::AddEffect(card.node(), "doubled", chests::Effect::Burst);
        burst.looping = false;
        burst.duration = kDoubledBurstSeconds;
        card.particle = Ref<ParticleSystem>(burst);
        panel.uiChestRewards.push_back(Ref<Node>(card.node()));
    }
    Node& buttons = body.AddChild("buttons", {0, -350, 0});
    panel.getGo = Ref<Node>(buttons);
    style::KitButton ok =
        style::AddButton(buttons, "collect", style::ButtonColor::Green,
                         Strings::Get(LanguageKey::BOX_OPEN_SHOW_ALL_REWARD_BTN), {270, 120}, {-150, 0, 0});
    ok.node->Add<game::UIButtonChangeScreen>().screenChangeType =
        game::UIButtonChangeScreen::ScreenChangeType::ClosePopup;
    panel.okLbl = Ref<Label>(*ok.label);
    panel.okGo = Ref<Node>(*ok.node);
    panel.okBesideDoubleX = -150;
    game::CheckRewardVideo& video =
        AddVideoButton(buttons, "double", Strings::Get(LanguageKey::BOX_OPEN_SHOW_ALL_REWARD_VIDEO_BTN),
                       {270, 120}, {150, 0, 0});
    panel.m_checkrewardvideo = Ref<game::CheckRewardVideo>(video);
    if (video.videobtn_normal) panel.doubleLbl = video.videobtn_normal->GetInChildren<Label>();
    panel.doubleGo = Ref<Node>(video.node());
    video.btn_collider->onClick.Subscribe(&panel, &game::UIFinishPanel::OnDoubleClick);
    // The close button of the panel: the prizes are paid already, so closing loses nothing.
    style::AddCloseButton(top, {310, 390, 0});

    panel.anim = Ref<Tweener>(style::AddPopupSpring(finish, kStartScale));
    finish.SetLocalPosition(game::UIFinishPanel::kParked);
}

// The experience that flies from the card to the level bar.
void AddExperienceFly(Node& root, Node& frame, game::OpenBoxPopup& popup) {
    Node& top = root.AddChild("flyTarget");
    top.Add<Anchor>().side = Anchor::Side::Top;
    Node& target = top.AddChild("level", {-264, -80, 0});
    target.layer = chests::kChestLayer;
    Node& source = frame.AddChild("fly", kCardAt);
    game::Fly& fly = source.Add<game::Fly>();
    fly.target = Ref<Node>(target);
    // One puff as the experience leaves the card: the effect loops unless told otherwise, and nothing
    // stops it, so a looping one stayed as a white cloud over the finished prizes.
    ParticleSystem& puff = chests::AddEffect(source, "start", chests::Effect::Puff);
    puff.looping = false;
    puff.duration = kExperiencePuffSeconds;
    fly.start = Ref<ParticleSystem>(puff);
    ParticleSystem& flying = chests::AddEffect(source, "flying", chests::Effect::Sparkle);
    flying.rate = 0;
    flying.radius = 20 * chests::kWorldPerUnit;
    flying.speed = 500 * chests::kWorldPerUnit;
    flying.lifetime = 3;
    flying.color = Color::Hex(0x8CE65A);
    fly.fly = Ref<ParticleSystem>(flying);
    popup.fly = Ref<game::Fly>(fly);
}

}  // namespace

void BuildBoxOpenPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::OpenBoxPopup& popup = root.Add<game::OpenBoxPopup>();
    // A deep dim: the tap hint and skip stand over whatever screen opened the chest, the shop's
    // cards and footer among them, and must not read as part of it.
    style::AddBlocker(root).color = Color::Hex(0x10182E, 0.88f);
    chests::AddChestCamera(root);

    Node& frame = root.AddChild("frame");
    popup.tween = Ref<Tweener>(style::AddPopupSpring(frame, kStartScale));

    // The chest, turned to show its front and a little of its lid.
    Node& rays = frame.AddChild("rays", kChestAt + Vec3{0, 110, 0});
    style::AddIcon(rays, "rays_bright", 720, {}, style::kBehind + 1).color = Color::Hex(0xFFD23F, 0.6f);
    ClipPlayer& turn = rays.Add<ClipPlayer>();
    turn.clip = RaysClip();
    Sprite& glow = style::AddIcon(frame, "glow", 560, kChestAt + Vec3{0, 110, 0}, style::kBehind + 2);
    glow.color = Color::Hex(0xFFE98C, 0.8f);
    Node& box = frame.AddChild("box", kChestAt);
    box.layer = chests::kChestLayer;
    box.SetLocalScale(kChestScale);
    box.SetLocalEulerAngles({22, 180, 0});
    popup.boxParent = Ref<Node>(box);
    Node& effects = frame.AddChild("effects", kChestAt + Vec3{0, 90, 0});
    effects.layer = chests::kChestLayer;
    popup.appearPs = Ref<ParticleSystem>(chests::AddEffect(effects, "appear", chests::Effect::Puff));
    popup.endPs = Ref<ParticleSystem>(chests::AddEffect(effects, "waiting", chests::Effect::Sparkle));
    popup.openPs = Ref<ParticleSystem>(chests::AddEffect(effects, "open", chests::Effect::Burst, {0, 60, 0}));

    // The whole chest takes the tap: the lid comes up on the press, the prize out on the release. So
    // does the hint under it, which says to go on and is where a finger goes to.
    Node& open = frame.AddChild("openButton", kChestAt + Vec3{0, 110, 0});
    TouchArea& area = open.Add<TouchArea>();
    area.size = {460, 420 + kHintReach};
    area.center = {0, -kHintReach / 2};
    area.depth = style::kContent;
    TouchEvents& events = TouchEvents::On(open);
    events.onPress.Subscribe(&popup, [&popup](bool pressed) {
        if (pressed)
            popup.OnPressed();
        else
            popup.OnReleased();
    });
    popup.openButton = Ref<TouchArea>(area);

    Label& left = style::AddBadge(frame, "0", kChestAt + Vec3{170, 250, 0});
    left.style.fontSize = 34;
    Node& badge = *left.node().Parent();
    badge.SetLocalScale(1.4f);
    TweenScale& bounce = badge.Add<TweenScale>();
    bounce.from = Vec3(0.4f);
    bounce.to = Vec3(1.4f);
    bounce.duration = 0.3f;
    bounce.animationCurve = style::BackOut;
    bounce.SetEnabled(false);
    popup.numberAnim = Ref<Tweener>(bounce);
    popup.numberLbl = Ref<Label>(left);

    // The hint is drawn as the celebration's prompt is, a green button under its words that fades with
    // them; the chest's touch reaches down over it.
    Label& hint = style::AddText(frame, "", {kHintSize.x - 2 * style::kButtonTextEnd, 64}, 42,
                                 kHintAt + Vec3{0, 6, 0}, style::TextKind::OnButton, style::kTop);
    style::AddSprite(hint.node(), "lip", "btn_lip_green", kHintSize, {0, -6, 0}, style::kContent);
    style::AddSprite(hint.node(), "face", "btn_face_green", kHintSize - Vec2{0, 14}, {0, 1, 0},
                     style::kContent + 1);
    popup.tapToCollectLabel = Ref<Label>(hint);
    Node& skip = frame.AddChild("skip", {250, -560, 0});
    Label& skipText = style::AddText(skip, "", {170, 60}, 38, {}, style::TextKind::OverScene);
    popup.skipLbl = Ref<Label>(skipText);
    TouchArea& skipArea = skip.Add<TouchArea>();
    skipArea.size = {190, 100};
    skipArea.depth = style::kContentTop;
    TouchEvents::On(skip).onClick.Subscribe(&popup, &game::OpenBoxPopup::Skip);
    popup.skipButton = Ref<TouchArea>(skipArea);

    game::UIChestReward& card = chests::AddPrizeCard(frame, "card", chests::kLargePrizeCard, kCardAt, true);
    popup.uiChestReward = Ref<game::UIChestReward>(card);
    AddExperienceFly(root, frame, popup);
    AddFinishPanel(frame, popup);
}

}  // namespace content
