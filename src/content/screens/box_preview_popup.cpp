// "BoxPreviewPopup": the chest turning slowly on its glow, the button that opens it by its kind's
// way (a yellow price, a green free button with the countdown, or a blue video button), the two
// headline prizes and a card for each kind of prize it can hold. Also the chest shortcut button.
#include "game/ui/popups/box_preview_popup.h"
#include "content/screens/chest_parts.h"
#include "content/screens/chest_popups.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "engine/animation/clip_player.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/carousel.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/box_helper.h"
#include "game/ui/popups/chest_button.h"

namespace content {
namespace {

// Builds the chest preview's nodes and wires them to the game-side components: the popup holds the
// title, prize texts and cards, while UIChestButton holds the chest model and three alternative
// open buttons. Taps on the chest and on each of those buttons reach the same
// UIChestButton::OnClick, so the handler is not told which was touched. BuildBoxPreviewPopup makes
// the frame first, because AddChestButton hangs everything on its body. AddChestShortcut stands
// apart from the popup and builds a small button with its own helper.
constexpr Vec3 kChestAt{0, 140, 0};
// By the opening popup's measure of a 5-unit chest, this makes it about 220 units across, against
// 260 there.
constexpr float kChestScale = 44;
constexpr Vec3 kOpenButtonAt{0, 30, 0};
constexpr Vec2 kOpenButtonSize{300, 120};
// With cards 100 wide, this leaves 12 units between neighbours.
constexpr float kFeatureSpacing = 112;
constexpr float kFeatureSize = 100;

// The chest swings 20 degrees to each side of 180, the yaw at which the opening popup shows its
// front, and is back after 4 seconds. The first and last keys are equal, so the loop restarts
// without a jump. The clip is cached under its name, so the name must stay unique and the clip is
// shared by whoever asks for it.
ClipHandle TurnClip() {
    return Resources::Instance().Cached<Clip>("Clips/Chests/PreviewTurn", [] {
        auto clip = MakeClip("Turn", WrapMode::Loop);
        clip->Rotation("", 0, {22, 160, 0}).Rotation("", 2, {22, 200, 0}).Rotation("", 4, {22, 160, 0});
        return clip;
    });
}

// Fills a node that already exists, so the same look serves both the two cards placed by the popup
// and the ones made through its featureTemplate.
game::UICard& BuildFeatureCard(Node& node) {
    game::UICard& card = node.Add<game::UICard>();
    card.bg = Ref<Sprite>(style::AddSprite(node, "bg", "prize_card_small", {kFeatureSize, kFeatureSize}, {}));
    card.icon = Ref<Sprite>(style::AddIcon(node, "jinbi", kFeatureSize * 0.66f, {}, style::kContent + 2));
    return card;
}

game::UICard& AddFeatureCard(Node& parent, const std::string& name, Vec3 at) {
    return BuildFeatureCard(parent.AddChild(name, at));
}

void AddChestButton(Node& body, game::BoxPreviewPopup& popup) {
    Node& holder = body.AddChild("chestButton");
    game::UIChestButton& chest = holder.Add<game::UIChestButton>();
    popup.chestButton = Ref<game::UIChestButton>(chest);
    style::AddIcon(holder, "glow", 420, kChestAt + Vec3{0, 40, 0}, style::kFrame + 1).color =
        Color::Hex(0xFFE98C, 0.8f);
    style::AddIcon(holder, "rays", 460, kChestAt + Vec3{0, 40, 0}, style::kFrame + 1).color =
        Color::Hex(0xFFFFFF, 0.35f);
    // The chest hangs under this node and takes its scale and turn from here. The clip writes only
    // the rotation, so the scale set here stays. The layer goes with the chest camera that the
    // popup adds to its root.
    Node& model = holder.AddChild("model", kChestAt);
    model.layer = chests::kChestLayer;
    model.SetLocalScale(kChestScale);
    ClipPlayer& turn = model.Add<ClipPlayer>();
    turn.clip = TurnClip();
    chest.chestModelParent = Ref<Node>(model);
    // A tap on the chest itself opens it too.
    Node& tap = holder.AddChild("chestTap", kChestAt + Vec3{0, 60, 0});
    // Centred at y 200 and 200 tall, the area covers 100 to 300. The open button ends at 90, so
    // the two touch areas do not overlap and one tap cannot land on both.
    TouchArea& area = tap.Add<TouchArea>();
    area.size = {300, 200};
    area.depth = style::kContent;
    TouchEvents::On(tap).onClick.Subscribe(&chest, &game::UIChestButton::OnClick);

    // The price, free and video buttons are all built on this one spot at the same size and none
    // is hidden here, so just one of them may be left showing.
    Node& button = holder.AddChild("button", kOpenButtonAt);
    chest.button = Ref<Node>(button);

    style::KitButton buy =
        style::AddPriceButton(button, "buy", style::ButtonColor::Yellow, "jinbi", "0", kOpenButtonSize);
    buy.button->onClick.Subscribe(&chest, &game::UIChestButton::OnClick);
    chest.buyGo = Ref<Node>(*buy.node);
    chest.buyPrice = Ref<Label>(*buy.label);
    // The price button's currency icon is the last thing on its face.
    chest.buyIcon = buy.face->Child(buy.face->ChildCount() - 1).Get<Sprite>();
    Label& count =
        style::AddWideBadge(*buy.node, "1", {kOpenButtonSize.x / 2 - 24, kOpenButtonSize.y / 2 - 4, 0});
    // AddWideBadge returns the label, while the badge's background belongs to its parent. The
    // parent is kept here so that the whole badge can be hidden, not just its number.
    chest.tipGo = count.node().Parent();
    chest.amountTipLbl = Ref<Label>(count);

    Node& free = button.AddChild("freeGo");
    chest.freeGo = Ref<Node>(free);
    Sprite& ready = style::AddIcon(free, "glow", 360, {}, style::kFrame + 2);
    ready.color = Color::Hex(0x8CE65A, 0.7f);
    chest.fillSpr = Ref<Sprite>(ready);
    style::KitButton open = style::AddButton(free, "free", style::ButtonColor::Green, "", kOpenButtonSize);
    open.button->onClick.Subscribe(&chest, &game::UIChestButton::OnClick);
    chest.boxCollider = open.node->Get<TouchArea>();
    // This label and the time label below share one place on the face, so they are meant to take
    // turns: both at once would print over each other.
    chest.freeLbl = Ref<Label>(style::AddText(*open.face, "", {260, 64}, 46, {0, 4, 0},
                                              style::TextKind::OnButton, style::kContentTop + 2));
    chest.timeLbl = Ref<Label>(style::AddText(*open.face, "", {260, 60}, 40, {0, 4, 0},
                                              style::TextKind::OnButton, style::kContentTop + 2));
    // Beside the button on its right, the finger pointing back at it (the drawn finger points up).
    Node& pointer = free.AddChild("pointer", {200, 0, 0});
    style::AddIcon(pointer, "finger", 80, {}, style::kTop).node().SetLocalEulerAngles({0, 0, 90});
    // The tween sets the position outright, so the pointer sways between 196 and 222 rather than
    // around the 200 it was created at. At its nearest, the 80-unit finger begins at 156, still 6
    // clear of the button's edge at 150.
    TweenPosition& bob = pointer.Add<TweenPosition>();
    bob.from = {196, 0, 0};
    bob.to = {222, 0, 0};
    bob.duration = 0.5f;
    bob.style = Tweener::Style::PingPong;
    chest.tipTween = Ref<Tweener>(bob);

    style::KitButton watch = style::AddButton(button, "watch", style::ButtonColor::Blue, "", kOpenButtonSize);
    watch.button->onClick.Subscribe(&chest, &game::UIChestButton::OnClick);
    chest.viewGo = Ref<Node>(*watch.node);
    // The icon covers -120 to -60 and the label -60 to 120, so together they sit centred on the
    // button.
    Sprite& icon = style::AddIcon(*watch.face, "menu_video", 60, {-90, 4, 0}, style::kContentTop + 2);
    chest.viewSprs.push_back(Ref<Sprite>(icon));
    chest.viewLbl = Ref<Label>(style::AddText(*watch.face, "", {180, 60}, 40, {30, 4, 0},
                                              style::TextKind::OnButton, style::kContentTop + 2));
    // The guide's copy: the free button's look, which the popup gives a touch area of its own.
    popup.tutorialButton = [](Node& copy) {
        // The lip spans -67 to 53 and the face, 14 shorter, -53 to 53: their tops meet and 14
        // units of lip show below. The function captures nothing, so it can be called after this
        // one has returned.
        style::AddSprite(copy, "lip", "btn_lip_green", kOpenButtonSize, {0, -7, 0}, style::kContent);
        style::AddSprite(copy, "face", "btn_face_green", kOpenButtonSize - Vec2{0, 14}, {0, 0, 0},
                         style::kContent + 1);
        style::AddText(copy, Strings::Get(LanguageKey::SHOP_BOX_LABEL_FERR), {260, 64}, 46, {0, 4, 0},
                       style::TextKind::OnButton, style::kContentTop + 2);
    };
    // The video check gets the same button that UIChestButton listens to, and the popup keeps the
    // reference to it.
    game::CheckRewardVideo& video = watch.node->Add<game::CheckRewardVideo>();
    video.btn_collider = Ref<Button>(*watch.button);
    popup.m_checkrewardvideo = Ref<game::CheckRewardVideo>(video);
}

}  // namespace

void BuildBoxPreviewPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::BoxPreviewPopup& popup = root.Add<game::BoxPreviewPopup>();
    chests::AddChestCamera(root);
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {620, 900});
    popup.titleLbl = Ref<Label>(*frame.title);
    Node& body = *frame.body;
    AddChestButton(body, popup);

    // The well spans y -400 to -100 in the body, below the open button's lower edge at -30. What
    // follows is placed from the well's centre, not the body's.
    Sprite& well = style::AddInset(body, {560, 300}, {0, -250, 0});
    Node& inside = well.node();
    popup.rewardLbl = Ref<Label>(style::AddText(inside, "", {520, 50}, 34, {0, 110, 0}));
    popup.oneSpr = Ref<Sprite>(style::AddIcon(inside, "jinbi", 70, {-222, 45, 0}));
    popup.oneLbl = Ref<Label>(style::AddText(inside, "", {180, 50}, 34, {-90, 45, 0}));
    popup.twoSpr = Ref<Sprite>(style::AddIcon(inside, "diamond", 70, {60, 45, 0}));
    popup.twoLbl = Ref<Label>(style::AddText(inside, "", {160, 50}, 34, {170, 45, 0}));

    Node& view = inside.AddChild("scoreView");
    popup.scoreView = Ref<Node>(view);
    Node& cards = view.AddChild("features", {0, -75, 0});
    popup.featureParent = Ref<Node>(cards);
    // The left end of a centred row of five: -224, -112, 0, 112, 224. The outer cards reach 274
    // from the middle, just inside the well's half width of 280. Only the first two places are
    // filled here.
    const float first = -2 * kFeatureSpacing;
    popup.defaultFeature = Ref<game::UICard>(AddFeatureCard(cards, "1Card", {first, 0, 0}));
    popup.cusomFeature = Ref<game::UICard>(AddFeatureCard(cards, "2Card", {first + kFeatureSpacing, 0, 0}));
    // The wrapper drops the returned card, which can still be found as a component on the node.
    popup.featureTemplate = [](Node& card) { BuildFeatureCard(card); };
}

// The badge offset follows the size, so it stays at the top right corner: a size of 100 puts it at
// {42, 42}. The node is returned so that the caller can go on working with it.
Node& AddChestShortcut(Node& parent, Vec3 at, float size) {
    style::KitButton kit =
        style::AddIconButton(parent, "chests", style::ButtonColor::Blue, "chest_gold", size, at);
    game::BoxHelper& helper = kit.node->Add<game::BoxHelper>();
    helper.look = Ref<game::FatButton>(*kit.look);
    kit.button->onClick.Subscribe(&helper, &game::BoxHelper::OnClick);
    Label& badge = style::AddBadge(*kit.node, "!", {size / 2 - 8, size / 2 - 8, 0});
    helper.tipGo = badge.node().Parent();
    // The pulse scales the button's own node, so the badge swells with it. It starts disabled and
    // is handed to the helper as boxAnim.
    TweenScale& pulse = kit.node->Add<TweenScale>();
    pulse.from = Vec3(1);
    pulse.to = Vec3(1.08f);
    pulse.duration = 0.5f;
    pulse.style = Tweener::Style::PingPong;
    pulse.SetEnabled(false);
    helper.boxAnim = Ref<Tweener>(pulse);
    return *kit.node;
}

}  // namespace content
