// "HelmetPopup": the single-use hoverboard with the player's count, what it does, the coins and gems
// held, a pack for coins and three boards for a video.
#include "game/ui/collection/helmet_popup.h"
#include "content/screens/collection_parts.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"

namespace content {
namespace {

constexpr int kPackSize = 5;
constexpr Vec2 kPackButtonSize{250, 120};

// The free boards' button, the size of the price button beside it and laid out as it is: the video's
// icon at the near end, what it gives in the room left.
collection::VideoButton AddWideVideoButton(Node& parent, const std::string& name, Vec2 size, Vec3 at) {
    collection::VideoButton made;
    made.kit = style::AddPriceButton(parent, name, style::ButtonColor::Blue, "menu_video", " ", size, at);
    made.bottom = made.kit.label;
    game::CheckRewardVideo& video = made.kit.node->Add<game::CheckRewardVideo>();
    video.btn_collider = Ref<Button>(*made.kit.button);
    made.video = &video;
    return made;
}
constexpr float kCountPop = 1.25f;

}  // namespace

void BuildHelmetPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::HelmetPopup& popup = root.Add<game::HelmetPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {620, 900});
    popup.popupTitle = Ref<Label>(*frame.title);
    Node& body = *frame.body;

    popup.coinsLabel =
        Ref<Label>(*style::AddCurrencyPill(body, "jinbi", "", {-140, 330, 0}, false, 230).amount);
    popup.gemsLabel =
        Ref<Label>(*style::AddCurrencyPill(body, "diamond", "", {150, 330, 0}, false, 200).amount);

    Sprite& well = style::AddInset(body, {540, 240}, {0, 150, 0});
    style::AddIcon(well.node(), "glow", 230, {-130, 0, 0}, style::kContent);
    style::AddIcon(well.node(), "icon_helmet", 150, {-130, 0, 0}, style::kContentTop);
    Label& count = style::AddText(well.node(), "", {180, 90}, 72, {120, 0, 0});
    popup.helmetAmountLabel = Ref<Label>(count);
    TweenScale& pop = count.node().Add<TweenScale>();
    pop.from = Vec3(kCountPop);
    pop.to = Vec3(1);
    pop.duration = 0.3f;
    popup.tweenScale = Ref<Tweener>(pop);
    style::AddText(well.node(), "x", {40, 50}, 40, {30, 0, 0});

    popup.helmetDescription1 = Ref<Label>(style::AddText(body, "", {540, 70}, 26, {0, -20, 0}));
    popup.helmetDescription2 = Ref<Label>(style::AddText(body, "", {540, 70}, 26, {0, -90, 0}));

    style::KitButton buy = style::AddPriceButton(body, "buyPack", style::ButtonColor::Yellow, "jinbi", "0",
                                                 kPackButtonSize, {-135, -230, 0});
    style::AddText(body, "x" + std::to_string(kPackSize), {120, 40}, 30, {-135, -148, 0});
    game::BuyHelmetButton& pack = buy.node->Add<game::BuyHelmetButton>();
    pack.number = kPackSize;
    pack.priceLabel = Ref<Label>(*buy.label);
    buy.button->onClick.Subscribe(&pack, &game::BuyHelmetButton::OnBuyClick);

    collection::VideoButton video = AddWideVideoButton(body, "video", kPackButtonSize, {135, -230, 0});
    pack.freeViewGo = Ref<Node>(*video.kit.node);
    pack.freeViewLbl = Ref<Label>(*video.bottom);
    pack.m_checkrewardvideo = Ref<game::CheckRewardVideo>(*video.video);
    popup.getLbl = Ref<Label>(*video.bottom);
    // The video's caption sits over its button, as the pack's count does over the price, and goes with it.
    popup.adLbl = Ref<Label>(style::AddText(*video.kit.node, "", {220, 40}, 26, {0, 82, 0}));
}

}  // namespace content
