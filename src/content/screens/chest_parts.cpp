#include "content/screens/chest_parts.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/chest_reward_card.h"

namespace content::chests {
namespace {

constexpr float kCameraDistance = 1000;

// The cream label that the card's picture (prize_card_large.svg, drawn at every size of card) holds
// for the prize's name, as parts of the card's width and height: the name is kept on it. Three lines
// of the smallest type fit it on the small card, for the names no language breaks shorter.
constexpr float kLabelWidth = 76.0f / 96, kLabelHeight = 49.0f / 120, kLabelMiddle = 86.5f / 120;
// The icon and the amount share the blue above it, the amount just over the label.
constexpr float kIconMiddle = 0.24f, kAmountMiddle = 0.46f, kAmountHeight = 0.13f;
constexpr float kLabelPadding = 2;  // Interface units on each side, so that no letter touches the edge.

ClipHandle CardAppearClip() {
    return Resources::Instance().Cached<Clip>("Clips/Chests/CardAppear", [] {
        auto clip = MakeClip("Appear");
        // The card flips in from its edge and overshoots a little.
        clip->Scale("", 0, {0.05f, 0.4f, 1}).Scale("", 0.18f, {1.15f, 1.15f, 1}).Scale("", 0.3f, Vec3(1));
        clip->Rotation("", 0, {0, 0, -12}).Rotation("", 0.18f, {0, 0, 4}).Rotation("", 0.3f, {0, 0, 0});
        return clip;
    });
}

}  // namespace

void AddChestCamera(Node& root) {
    Node& eye = root.AddChild("chestCamera", {0, 0, -kCameraDistance});
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.nearClip = 0.01f;
    camera.farClip = 2000;
    camera.clear = Camera::Clear::DepthOnly;
    camera.cullingMask = 1u << kChestLayer;
    camera.depth = 12;
    // The chests keep the light of the day whatever the station does with its sun while the menu is
    // up: from above, behind the viewer's right, so that their lids and fronts catch it.
    camera.ownLight = RenderSettings{}.sunDirection;
}

game::UIChestReward& AddPrizeCard(Node& parent, const std::string& name, Vec2 size, Vec3 at, bool large) {
    Node& card = parent.AddChild(name, at);
    game::UIChestReward& reward = card.Add<game::UIChestReward>();
    Sprite& back = style::AddSprite(card, "fill", large ? "prize_card_large" : "prize_card_small", size, {},
                                    style::kContent);
    reward.fillSpr = Ref<Sprite>(back);
    reward.iconSize = large ? 0.45f : 0.4f;
    const float top = size.y / 2;
    reward.iconSpr = Ref<Sprite>(style::AddIcon(card, "jinbi", size.x * reward.iconSize,
                                                {0, top - size.y * kIconMiddle, 0}, style::kContent + 2));
    Label& amount =
        style::AddText(card, "0", {size.x - 20, size.y * kAmountHeight}, large ? 50 : 34,
                       {0, top - size.y * kAmountMiddle, 0}, style::TextKind::OverScene, style::kContentTop);
    reward.numberLbl = Ref<Label>(amount);
    const Vec2 label{size.x * kLabelWidth - 2 * kLabelPadding, size.y * kLabelHeight};
    reward.descripeLbl =
        Ref<Label>(style::AddText(card, "", label, large ? 28 : 22, {0, top - size.y * kLabelMiddle, 0},
                                  style::TextKind::OnPanel, style::kContentTop));
    // The token bar: above the large card, clear of the chest below it; under a small one.
    Node& slider = card.AddChild("slider", {0, large ? top + 34 : -top - 28, 0});
    reward.sliderGo = Ref<Node>(slider);
    reward.slider =
        Ref<game::ProgressBar>(style::AddProgressBar(slider, {size.x - 20, 34}, 0, {}, "bar_fill_gold"));
    reward.progressLbl = Ref<Label>(style::AddText(slider, "0/0", {size.x - 30, 30}, 22, {0, 0, 0},
                                                   style::TextKind::OnButton, style::kTop));
    slider.SetActive(false);
    TweenScale& pop = card.Add<TweenScale>();
    // A pop that starts and ends at the card's own size.
    pop.from = Vec3(1);
    pop.to = Vec3(1.3f);
    pop.duration = 0.35f;
    pop.animationCurve = [](float t) { return std::sin(t * kPi); };
    pop.SetEnabled(false);
    reward.tweenScale = Ref<Tweener>(pop);
    if (large) {
        ClipPlayer& player = card.Add<ClipPlayer>();
        player.playAutomatically = false;
        player.AddClip(CardAppearClip());
        reward.anim = Ref<ClipPlayer>(player);
    }
    return reward;
}

ParticleSystem& AddEffect(Node& parent, const std::string& name, Effect kind, Vec3 at) {
    Node& node = parent.AddChild(name, at);
    node.layer = kChestLayer;
    ParticleSystem& ps = node.Add<ParticleSystem>();
    ps.playOnAwake = false;
    ps.simulationSpace = ParticleSystem::Space::Local;
    switch (kind) {
        case Effect::Sparkle:
            ps.rate = 24;
            ps.lifetime = 1.1f;
            ps.lifetimeSpread = 0.4f;
            ps.speed = 40;
            ps.speedSpread = 20;
            ps.size = 40 * kWorldPerUnit;
            ps.sizeSpread = 10 * kWorldPerUnit;
            ps.endSize = 0.2f;
            ps.radius = 170;
            ps.coneAngle = 180;
            ps.color = Color::Hex(0xFFE98C);
            ps.endColor = Color::Hex(0xFFFFFF, 0);
            break;
        case Effect::Puff:
            ps.rate = 90;
            ps.lifetime = 0.5f;
            ps.speed = 260;
            ps.speedSpread = 80;
            ps.size = 60 * kWorldPerUnit;
            ps.endSize = 1.8f;
            ps.coneAngle = 180;
            ps.drag = 3;
            ps.color = Color::Hex(0xFFF6E3, 0.8f);
            ps.endColor = Color::Hex(0xFFFFFF, 0);
            break;
        case Effect::Burst:
            ps.rate = 260;
            ps.lifetime = 0.7f;
            ps.lifetimeSpread = 0.3f;
            ps.speed = 620;
            ps.speedSpread = 240;
            ps.size = 34 * kWorldPerUnit;
            ps.sizeSpread = 14 * kWorldPerUnit;
            ps.endSize = 0.3f;
            ps.coneAngle = 70;
            ps.drag = 2.5f;
            ps.gravity = Vec3{0, -500, 0} * kWorldPerUnit;
            ps.color = Color::Hex(0xFFD84A);
            ps.endColor = Color::Hex(0xF25C54, 0);
            // Up, out of the chest.
            node.SetLocalEulerAngles({-90, 0, 0});
            break;
    }
    ps.speed *= kWorldPerUnit;
    ps.speedSpread *= kWorldPerUnit;
    ps.radius *= kWorldPerUnit;
    return ps;
}

}  // namespace content::chests
