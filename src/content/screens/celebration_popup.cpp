// "CelebrationPopup": a dimmed stage with its own camera for the boxes and reward models, rays and
// confetti for arrivals, the prompt, the label block under the reward and the double offer.
#include "game/ui/popups/celebration_popup.h"
#include "content/models/celebration_models.h"
#include "content/screens/collection_parts.h"
#include "content/screens/reward_parts.h"
#include "content/screens/screens.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/strings.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/celebration_label.h"
#include "game/ui/popups/reward_effects.h"

namespace content {
namespace {

constexpr Vec2 kOpenArea{460, 460};
constexpr float kSpringStart = 0.85f;

// The label block: a big line and a smaller one under it, inside the object that shows them.
void BuildLabelBlock(Node& root) {
    style::AddScreenPanel(root, depth::Popup + 1);
    game::CelebrationPopupLabelTemplate& block = root.Add<game::CelebrationPopupLabelTemplate>();
    Node& shown = root.AddChild("normalState");
    block.normalStateGO = Ref<Node>(shown);
    Label& big = style::AddText(shown, "", {660, 80}, 56, {}, style::TextKind::Title, style::kTop);
    big.effect = Label::Effect::Outline;
    big.effectDistance = {4, 4};
    block.bigLabel = Ref<Label>(big);
    Label& sub =
        style::AddText(shown, "", {620, 48}, 30, {0, -64, 0}, style::TextKind::OverScene, style::kTop);
    sub.effect = Label::Effect::Outline;
    block.subLabel = Ref<Label>(sub);
}

// The prompt: one line on a green button, which reads as the way on over the dark rays.
// The button lies under the label, so that it fades with it.
void BuildPrompt(Node& root) {
    style::AddScreenPanel(root, depth::Popup + 1);
    // Its words at the size a fat button of its height gives them, clear of its rounded ends.
    Label& line = style::AddText(root, "", {420 - 2 * style::kButtonTextEnd, 64}, 42, {0, 6, 0},
                                 style::TextKind::OnButton, style::kTop);
    style::AddSprite(line.node(), "lip", "btn_lip_green", {420, 100}, {0, -6, 0}, style::kContent);
    style::AddSprite(line.node(), "face", "btn_face_green", {420, 86}, {0, 1, 0}, style::kContent + 1);
    // Any release goes on once the reward asks for it; the prompt is where a finger would go.
    Node& area = root.AddChild("continue");
    area.Add<TouchArea>().size = {420, style::kMinTouch};
    area.Add<Button>();
}

void AddDoubleOffer(Node& root, game::CelebrationPopup& popup) {
    // Low and compact, so that its ribbon stays clear of the prompt above it.
    Node& offer = root.AddChild("watchDoublePanel", {0, -530, 0});
    style::AddPanelFrame(offer, "panel", {560, 210}, {}, style::kContent);
    popup.doubleLabe = Ref<Label>(style::AddRibbon(offer, "", 520, {0, 85, 0}, style::kContent + 2));
    popup.doubleScriptLabel = Ref<Label>(style::AddText(offer, "", {500, 44}, 26, {0, 14, 0}));
    style::KitButton watch =
        style::AddButton(offer, "watchDouble", style::ButtonColor::Green, "", {300, 92}, {0, -60, 0});
    style::AddIcon(*watch.face, "menu_video", 62, {-82, 4, 0}, style::kContentTop);
    Label& twice = style::AddText(*watch.face, "x2", {140, 70}, 54, {40, 4, 0}, style::TextKind::OnButton,
                                  style::kContentTop);
    twice.color = style::kYellow;
    popup.watchDoubleButton = watch.node->Get<TouchArea>();
    for (const Ref<Sprite>& sprite : watch.node->GetAllInChildren<Sprite>(Search::IncludeInactive))
        popup.watchSprites.push_back(sprite);
    watch.button->onClick.Subscribe(&popup, &game::CelebrationPopup::OnDoubleClick);
    TouchEvents::On(*watch.node).onPress.Subscribe(&popup, &game::CelebrationPopup::OnWatchPressed);
    popup.watchDoublePanel = Ref<Node>(offer);
    offer.SetActive(false);
}

}  // namespace

void BuildCelebrationPopup(Node& root) {
    Panel& background = style::AddScreenPanel(root, depth::Popup);
    game::CelebrationPopup& popup = root.Add<game::CelebrationPopup>();
    popup._backgroundPanel = Ref<Panel>(background);

    // A tap anywhere speeds a running reveal up. The dim is nearly opaque, so that the rays stand
    // on navy whatever screen lies beneath: over the orange of the collection screens a lighter one
    // turned muddy brown.
    Sprite& dim = style::AddBlocker(root);
    dim.color = Color::Hex(0x10182E, 0.92f);
    popup.continueButton = dim.node().Get<TouchArea>();
    TouchEvents::On(dim.node()).onClick.Subscribe(&popup, &game::CelebrationPopup::SkipNow);

    Node& stage = root.AddChild("stage");
    Node& rays = reward::AddStageRays(stage, 330, {0, 40, 0}, style::kFrame);
    rays.SetActive(false);
    popup.rays = Ref<Node>(rays);
    game::ConfettiBurst& confetti = reward::AddConfetti(stage, {0, 120, 0}, 56, style::kContent);
    confetti.playOnEnable = false;
    confetti.speed = 1300;
    popup.confetti = Ref<game::ConfettiBurst>(confetti);

    // The 3D: boxes, reward models and their glow, drawn by the popup's own camera.
    Node& boxes = root.AddChild("boxParent");
    boxes.layer = layer::Celebration;
    popup.boxParent = Ref<Node>(boxes);
    // Our chests and rewards are modelled at the track's scale: these bring them to the stage's.
    popup._boxScale = Vec3(44);
    popup._boxRotation = {14, 200, -6};
    popup._rewardStartScale = Vec3(14);
    popup._rewardEndScale = Vec3(34);
    popup._rewardLocalPosition = {0, 30, 0};
    popup._outOfScreenPosition = {0, -900, 0};
    popup._labelPosition = {0, -200, -5};
    popup._labelPositionUnlock = {0, -190, -5};
    MeshRenderer& glow =
        AddCelebrationGlow(boxes, game::CelebrationPopup::FIRST_SLOT_POSITION + Vec3{0, 20, 60});
    glow.node().layer = layer::Celebration;
    glow.node().SetLocalScale(Vec3(5));
    popup.GlowEffect = Ref<MeshRenderer>(glow);
    collection::AddModelCamera(root, layer::Celebration);

    // The box itself is the control: an area of its own over it, drawing nothing.
    Node& open = root.AddChild("openButton", {0, 40, 0});
    TouchArea& area = open.Add<TouchArea>();
    area.size = kOpenArea;
    area.depth = style::kContent;
    popup.openButton = Ref<TouchArea>(area);
    open.Add<Button>();
    TouchEvents::On(open).onPress.Subscribe(&popup, [&popup](bool pressed) {
        if (pressed)
            popup.OnPressed();
        else
            popup.OnReleased();
    });

    Node& overlay = root.AddChild("overlay");
    popup.overlay = Ref<Node>(overlay);
    popup.rewardLabelTemplate = BuildLabelBlock;
    popup.tapToStartLabelTemplate = BuildPrompt;
    AddDoubleOffer(root, popup);

    popup.chestTemplate = CelebrationBoxTemplate(game::ChestType::Normal);
    popup.superChestTemplate = CelebrationBoxTemplate(game::ChestType::Gold);
    popup.miniChestTemplate = CelebrationBoxTemplate(game::ChestType::Sliver);
    popup.superChestEffectTemplate = SuperChestEffectTemplate();
    popup.rewardCoins = CelebrationRewardTemplate(CelebrationRewardModel::Coins);
    popup.rewardKey = CelebrationRewardTemplate(CelebrationRewardModel::Key);
    popup.rewardSymbolLee = CelebrationRewardTemplate(CelebrationRewardModel::SymbolLee);
    popup.rewardSymbolTurtlefok = CelebrationRewardTemplate(CelebrationRewardModel::SymbolTurtlefok);
    popup.rewardPowerupHeadstart2000 = CelebrationRewardTemplate(CelebrationRewardModel::Headstart);
    popup.rewardPowerupScoreBooster = CelebrationRewardTemplate(CelebrationRewardModel::ScoreBooster);

    // Its enter and exit: the stage springs up from a little smaller.
    TweenScale& spring = stage.Add<TweenScale>();
    spring.from = Vec3(kSpringStart);
    spring.to = Vec3(1);
    spring.duration = style::kPopupSpringSeconds;
    spring.SetEnabled(false);
    popup.tween = Ref<Tweener>(spring);
}

}  // namespace content
