// "UpgradesUI_shop": a list of power-up rows in a cream panel, under the currency bar and over the
// shop footer. A row has the power-up's icon, name, what an upgrade does, its tier pips and a button
// that buys the next tier or, on the free offer, gives it for a video.
#include "content/screens/collection_parts.h"
#include "content/screens/screens.h"
#include "content/screens/shop_parts.h"
#include "content/style/style.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/shop/upgrade_row.h"
#include "game/ui/shop/upgrade_screen.h"

namespace content {
namespace {

constexpr Vec2 kListSize{680, 960};
constexpr Vec3 kListAt{0, 10, 0};
constexpr float kRowWidth = 620;
constexpr float kRowHeight = 158;
constexpr Vec3 kButtonAt{212, -4, 0};
constexpr float kPipScale = 0.8f;

void AddBuyButton(Node& row, game::UpgradeHelper& helper) {
    Node& show = row.AddChild("showGo");
    style::KitButton kit =
        style::AddButton(show, "upgrade", style::ButtonColor::Yellow, "", {172, 108}, kButtonAt);
    game::BuyButtonIngame& buy = kit.node->Add<game::BuyButtonIngame>();
    kit.button->onClick.Subscribe(&buy, &game::BuyButtonIngame::OnClick);
    buy.fill = Ref<game::FatButton>(*kit.look);
    buy.btnCollider = Ref<Button>(*kit.button);
    buy.showGo = Ref<Node>(show);
    // What is shown moves with the face.
    Node& face = *kit.face;
    Node& buyGo = face.AddChild("buyGo");
    buy.buyGo = Ref<Node>(buyGo);
    buy.upgradeLbl = Ref<Label>(style::AddText(buyGo, "", {150, 32}, 24, {0, 20, 0},
                                               style::TextKind::OnButton, style::kContentTop + 2));
    style::AddIcon(buyGo, "jinbi", 36, {-52, -18, 0}, style::kContentTop + 2);
    Label& price = style::AddText(buyGo, "", {110, 38}, 30, {18, -18, 0}, style::TextKind::OnButton,
                                  style::kContentTop + 2);
    buy.priceLbl = Ref<Label>(price);
    Node& freeGo = face.AddChild("freeGo");
    buy.freeGo = Ref<Node>(freeGo);
    style::AddIcon(freeGo, "menu_video", 40, {-60, 2, 0}, style::kContentTop + 2);
    buy.freelbl = Ref<Label>(style::AddText(freeGo, "", {116, 40}, 26, {22, 2, 0}, style::TextKind::OnButton,
                                            style::kContentTop + 2));
    // The video logic leaves the button's touches to the row: it sells when it is not on offer.
    game::CheckRewardVideo& video = kit.node->Add<game::CheckRewardVideo>();
    buy.m_checkrewardvideo = Ref<game::CheckRewardVideo>(video);

    Node& hide = row.AddChild("hideGo", kButtonAt);
    buy.hideGo = Ref<Node>(hide);
    // The last tier is a tick where the price stood, not a green button that no tap answers.
    style::AddIcon(hide, "icon_check", 72, {}, style::kContentTop);
    hide.SetActive(false);

    TweenScale& flourish = row.Add<TweenScale>();
    flourish.from = Vec3(1.06f);
    flourish.to = Vec3(1);
    flourish.duration = 0.35f;
    flourish.SetEnabled(false);
    buy.upgradePs = Ref<Tweener>(flourish);
    helper.button = Ref<game::BuyButtonIngame>(buy);
}

void BuildUpgradeRow(Node& row) {
    game::UpgradeHelper& helper = row.Add<game::UpgradeHelper>();
    style::AddSprite(row, "bg", "row", {kRowWidth, kRowHeight - 8}, {}, style::kContent - 1);
    Sprite& disc = style::AddSprite(row, "iconBg", "clock_disc", {104, 104}, {-248, 0, 0}, style::kContent);
    disc.color = Color::Hex(0xFFE7B0);
    Sprite& icon = style::AddIcon(row, "icon_flypack", 84, {-248, 0, 0}, style::kContent + 1);
    helper.powerupIcon = Ref<Sprite>(icon);
    // Name, what an upgrade does and the pips, each a little in from the row's edges.
    Label& title = style::AddText(row, "", {310, 36}, 28, {-34, 50, 0});
    title.style.alignment = TextAlignment::Left;
    helper.titleLbl = Ref<Label>(title);
    Label& description = style::AddText(row, "", {310, 70}, 22, {-34, -4, 0});
    description.style.alignment = TextAlignment::Left;
    description.color = Color::Hex(0x4A5675);
    helper.decriptionLbl = Ref<Label>(description);
    Node& pips = row.AddChild("tiers", {-188, -58, 0});
    pips.SetLocalScale(kPipScale);
    game::UITierHelper& tiers = pips.Add<game::UITierHelper>();
    tiers.usedAtlas = style::KitAtlas();
    helper.tierHelper = Ref<game::UITierHelper>(tiers);
    AddBuyButton(row, helper);
}

}  // namespace

void BuildUpgradesScreen(Node& root) {
    style::AddScreenPanel(root, depth::Screen);
    game::UpgradeScreen& screen = root.Add<game::UpgradeScreen>();
    screen.FooterPrefab = [](Node& footer) { collection::BuildShopFooter(footer); };
    screen.selectedFooterButton = 3;
    shop::ScrollList list = shop::AddScrollList(root, kListSize, kListAt, depth::Screen + 1);
    shop::AddEntrance(screen, list);
    screen._table = Ref<Table>(*list.table);
    screen._parentDragPanel = Ref<ScrollView>(*list.scroll);
    screen.PermanentTemplate = BuildUpgradeRow;
    screen.listTitleComponent = [](Node& row) { shop::BuildListTitle(row, kRowWidth); };
}

}  // namespace content
