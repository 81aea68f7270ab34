// The popups of buying: the shortfall with its free gift for a video, the confirmation of a list
// purchase, the store of coin and gem packs, and the subscription.
#include "content/screens/screens.h"
#include "content/screens/shop_parts.h"
#include "content/style/style.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/panel_static_delayer.h"
#include "game/ui/popups/not_enough_curency_popup.h"
#include "game/ui/popups/ui_buy_popup.h"
#include "game/ui/scroll_view_recycle.h"
#include "game/ui/ui_buttons.h"
#include "game/ui/ui_screen_controller.h"

namespace content {
namespace {

constexpr Vec2 kRowSize{620, 150};
constexpr float kRowPitch = 166;
// The store's cream frame around the list's origin, from under the home button down to near the
// screen's bottom edge; its well, and the window on the rows inside that.
constexpr Vec2 kFrameSize{680, 990};
constexpr Vec3 kFrameAt{0, -75, 0};
constexpr Vec2 kWellSize{644, 954};
constexpr Vec4 kListWindow{0, -75, 636, 946};
constexpr float kPulseScale = 1.06f;
constexpr float kPulseSeconds = 0.6f;

// A close button that runs the popup's own handler instead of only closing.
template <class Owner>
void TakeOverClose(Button& close, Owner& owner, void (Owner::*handler)()) {
    close.node().Get<UIButtonChangeScreen>()->screenChangeType = UIButtonChangeScreen::ScreenChangeType::None;
    close.onClick.Subscribe(&owner, handler);
}

Label& VideoText(CheckRewardVideo& video) {
    return *video.videobtn_normal->GetInChildren<Label>(Search::IncludeInactive);
}

// One pack of the store: its icon, what it holds, the subscriber's mark and the price.
void BuildPackRow(Node& root) {
    Node& row = style::AddPanelFrame(root, "pack", kRowSize);
    CoinButtonHelper& helper = row.Add<CoinButtonHelper>();
    style::AddSprite(row, "glow", "glow", {150, 150}, {-230, 0, 0}, style::kFrame + 1);
    helper.icon = style::AddIcon(row, "jinbi1", 110, {-230, 0, 0});
    helper.description = style::AddText(row, "", {250, 90}, 30, {-30, 0, 0});
    Node& vip = style::AddIcon(row, "vip_badge", 64, {-300, 48, 0}, style::kContentTop).node();
    helper.vipTip = vip;
    vip.SetActive(false);
    style::KitButton buy =
        style::AddButton(row, "buy", style::ButtonColor::Yellow, "$0.99", {190, 100}, {190, 0, 0});
    helper.price = *buy.label;
    buy.button->onClick.Subscribe(&helper, &CoinButtonHelper::OnClick);
}

// The store's title row: a ribbon, as on the shop's other lists.
void BuildStoreTitle(Node& root) {
    shop::BuildListTitle(root, kRowSize.x);
}

// A blue, underlined text that a tap opens as a page; the touch area reaches the minimum height.
Label& AddLink(Node& body, const std::string& name, Vec3 at) {
    Label& label = style::AddText(body, "", {270, 40}, 24, at);
    label.color = style::kBlue;
    label.node().name = name;
    style::AddSprite(label.node(), game::SubscriptionPopup::kUnderline, "bar_fill", {270, 3}, {0, -17, 0})
        .color = style::kBlue;
    label.node().Add<Button>().pressedColor = Color::Hex(0x9FC8F0);
    label.node().Add<TouchArea>().size = {270, style::kMinTouch};
    return label;
}

}  // namespace

void BuildNotEnoughCurencyPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    NotEnoughCurencyPopup& popup = root.Add<NotEnoughCurencyPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {600, 700});
    popup.popupTitle = *frame.title;
    TakeOverClose(*frame.close, popup, &NotEnoughCurencyPopup::OnCancelClicked);
    Node& body = *frame.body;
    popup.popupDescription = style::AddText(body, "", {520, 130}, 32, {0, 190, 0});

    Sprite& well = style::AddInset(body, {420, 200}, {0, 10, 0});
    style::AddIcon(well.node(), "glow", 200, {-90, 0, 0}, style::kContent);
    popup.iconSpr = style::AddIcon(well.node(), "jinbi", 120, {-90, 0, 0}, style::kContentTop);
    Label& gift = style::AddText(well.node(), "600", {200, 90}, 64, {90, 0, 0});
    gift.color = style::kNavy;
    popup.amountLbl = gift;
    style::AddText(well.node(), "+", {40, 60}, 48, {-10, 0, 0});

    CheckRewardVideo& video = AddVideoButton(body, "free", "", {360, 120}, {0, -215, 0});
    popup.m_checkrewardvideo = video;
    popup.free = video.node();
    popup.freeLbl = VideoText(video);
    video.btn_collider->onClick.Subscribe(&popup, &NotEnoughCurencyPopup::OnFreeViewClick);

    style::KitButton buy =
        style::AddButton(body, "buy", style::ButtonColor::Yellow, " ", {240, 110}, {150, -215, 0});
    popup.buy = *buy.node;
    popup.buyLbl = *buy.label;
}

void BuildBuyPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    UIBuyPopup& popup = root.Add<UIBuyPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {580, 620});
    popup.titleLbl = *frame.title;
    Node& body = *frame.body;
    Sprite& well = style::AddInset(body, {460, 260}, {0, 90, 0});
    style::AddIcon(well.node(), "glow", 250, {0, 20, 0}, style::kContent);
    popup.iconSpr = style::AddIcon(well.node(), "jinbi", 150, {0, 20, 0}, style::kContentTop);
    Label& amount = style::AddText(well.node(), "1", {300, 60}, 48, {0, -95, 0}, style::TextKind::Title);
    popup.amountLbl = amount;

    style::KitButton buy =
        style::AddButton(body, "buy", style::ButtonColor::Yellow, " ", {300, 120}, {0, -170, 0});
    buy.button->onClick.Subscribe(&popup, &UIBuyPopup::OnButtonClick);
    popup.buyIconSpr = style::AddIcon(*buy.face, "jinbi", 60, {-80, 4, 0}, style::kContentTop + 2);
    popup.priceLbl = style::AddText(*buy.face, "", {150, 70}, 48, {30, 4, 0}, style::TextKind::OnButton,
                                    style::kContentTop + 2);
    popup.payLbl = style::AddText(*buy.face, "", {260, 70}, 48, {0, 4, 0}, style::TextKind::OnButton,
                                  style::kContentTop + 2);
}

void BuildCoinScreen(Node& root) {
    style::AddScreenPanel(root, depth::Screen);
    CoinScreen& screen = root.Add<CoinScreen>();
    style::AddBlocker(root);
    screen.coinTemplate = BuildPackRow;
    screen.listTitleComponent = BuildStoreTitle;

    Node& top = root.AddChild("top");
    top.Add<Anchor>().side = Anchor::Side::Top;
    style::KitButton back =
        style::AddIconButton(top, "back", style::ButtonColor::Blue, "menu_home", 100, {-290, -200, 0});
    back.button->onClick.Subscribe(&screen, [] {
        if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->BackToPrevious();
    });

    // The list: a clipped scroll panel under the top bar.
    Node& listParent = root.AddChild("listParent", {0, -40, 0});
    screen._parentDragPanel = listParent;
    Node& frame = style::AddPanelFrame(listParent, "listFrame", kFrameSize, kFrameAt);
    style::AddInset(frame, kWellSize);
    Node& list = listParent.AddChild("list");
    Panel& clip = list.Add<Panel>();
    clip.depth = depth::Screen + 2;
    clip.clipping = true;
    clip.baseClipRegion = kListWindow;
    // The rows are made at the first showing; after that the list of them stays as it is.
    list.Add<UIPanelStaticDelayer>().refreshOnEnable = true;
    ScrollView& scroll = list.Add<ScrollView>();
    scroll.disableDragIfFits = true;
    screen.scrollView = scroll;
    TouchArea& drag = list.Add<TouchArea>();
    drag.size = {kListWindow.z, kListWindow.w};
    drag.center = {kListWindow.x, kListWindow.y};
    drag.depth = 1;
    // The rows begin a little under the window's top edge, clear of the well's rim.
    Node& table = list.AddChild("table", {0, kListWindow.y + kListWindow.w / 2 - 10, 0});
    Grid& grid = table.Add<Grid>();
    grid.arrangement = Grid::Arrangement::Vertical;
    grid.cellWidth = 700;
    grid.cellHeight = kRowPitch;
    grid.pivot = {0.5f, 1};
    screen._table = table;
}

void BuildSubscriptionPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    SubscriptionPopup& popup = root.Add<SubscriptionPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {640, 1060});
    popup.titleLbl = *frame.title;
    Node& body = *frame.body;
    style::AddIcon(body, "vip_badge", 130, {0, 400, 0});
    popup.reminderLbl = style::AddText(body, "", {560, 44}, 26, {0, 310, 0});
    // Only buttons open this popup, so there is no reminder to turn off.
    popup.reminderLbl->node().SetActive(false);

    Sprite& well = style::AddInset(body, {560, 420}, {0, 70, 0});
    struct Benefit {
        const char* icon;
        Ref<Label>* label;
    };
    const Benefit benefits[] = {{"menu_video", &popup.removeLbl},
                                {"diamond", &popup.gemLbl},
                                {"menu_character", &popup.roleLbl},
                                {"jinbi", &popup.doubleCoinsLbl}};
    float y = 150;
    for (const Benefit& benefit : benefits) {
        style::AddIcon(well.node(), benefit.icon, 64, {-220, y, 0}, style::kContentTop);
        *benefit.label = style::AddText(well.node(), "", {400, 60}, 28, {40, y, 0});
        y -= 100;
    }
    popup.adsLbl = style::AddText(well.node(), "", {400, 30}, 22, {40, 122, 0});
    popup.adsLbl->node().SetActive(false);
    popup.roleTypeLbl = style::AddText(well.node(), "", {400, 30}, 22, {40, -78, 0});
    popup.roleTypeLbl->color = style::kGem;
    popup.roleLbl->node().SetLocalPosition({40, -40, 0});

    style::KitButton buy =
        style::AddButton(body, "subscribe", style::ButtonColor::Green, " ", {420, 120}, {0, -210, 0});
    popup.purchaseBtn = *buy.node;
    popup.btnNameLbl = *buy.label;
    TweenScale& pulse = TweenScale::Begin(*buy.node, kPulseSeconds, Vec3(kPulseScale));
    pulse.from = Vec3(1);
    pulse.style = Tweener::Style::PingPong;
    popup.trialDescripeLbl = style::AddText(body, "", {560, 44}, 26, {0, -292, 0});
    popup.tipLbl = style::AddText(body, "", {580, 128}, 22, {0, -386, 0});
    popup.termsLbl = AddLink(body, "terms", {-140, -474, 0});
    popup.policyLbl = AddLink(body, "privacy", {140, -474, 0});
}

}  // namespace content
